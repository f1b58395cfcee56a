#pragma once

#include "In14Values.h"
#include "TypedValuesDialog.h"

namespace typed {

// The window of the typed values of the education annexes 08 and 09 ("MVIN14.XML").
// Created once and kept; for each use the caller opens a period and shows it modally:
//
//   window.AbrirXML(u"8"_s, 2016, 3);   // may throw: database or unreadable file
//   window.exec();                      // closing accumulates and writes the file
//
// The grid shows the block's lines: "Item" and "Especificação" (read-only) and the
// month's "Empenhado", "Liquidado" and "Pago", which the user types.
class TfrmDigitacaoIN14 : public TypedValuesDialog {
    Q_OBJECT
public:
    TfrmDigitacaoIN14(fb::Connection& connection, const core::Folders& folders, core::Prompter& prompter,
                      ErrorHandler errorHandler, QWidget* parent = nullptr);

    void CriarXML();
    // Opens the block of `anexo` ("8" or "9"), `ano` and `mes` (1..12) and shows it in
    // the grid (In14Values::AbrirXML).
    void AbrirXML(const QString& anexo, int ano, int mes);

    In14Values& values() { return m_values; }

protected:
    void closePeriod() override;
    void restartPeriod() override;

private:
    void showTable();

    In14Values m_values;
};

}  // namespace typed
