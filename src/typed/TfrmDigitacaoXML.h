#pragma once

#include "InformationValues.h"
#include "TypedValuesDialog.h"

namespace typed {

// The window of the typed information of Anexos 06 and 24 ("MVIN13TC06.XML",
// "MVIN13TC24.XML"). Created once and kept; for each use the caller opens the period,
// then either lets the user edit it or closes it at once:
//
//   window.AbrirXML(u"06"_s, 2016, 3, vinGrupo, vinCodigo);  // may throw
//   if (edit) window.exec();   // closing the window writes the file (FecharXML)
//   else window.FecharXML();   // may throw
//
// The grid shows every field of the file titled with its name; the Insert key adds a
// row, which takes the window's year and month.
class TfrmDigitacaoXML : public TypedValuesDialog {
    Q_OBJECT
public:
    TfrmDigitacaoXML(fb::Connection& connection, const core::Folders& folders, core::Prompter& prompter,
                     ErrorHandler errorHandler, QWidget* parent = nullptr);

    // Creates the file of the annex of the last AbrirXML when it is missing.
    void CriarXML();
    // `anexo` "06" or "24" (InformationValues::AbrirXML).
    void AbrirXML(const QString& anexo, int ano, int mes, const QString& vinGrupo, const QString& vinCodigo);
    // Writes the table back and closes it (InformationValues::FecharXML).
    void FecharXML();

    InformationValues& values() { return m_values; }

protected:
    void closePeriod() override;
    void restartPeriod() override;

private:
    void showTable();
    void addRow();

    InformationValues m_values;
};

}  // namespace typed
