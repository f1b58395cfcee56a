#pragma once

#include "StatementCatalogue.h"

#include <QDialog>

class QPlainTextEdit;

namespace core {
class DataModule;
}

namespace veror {

// The observation dialog: the free text printed under a statement for one month, and
// the last confirmation before the statement runs. "Salvar" stores the text (insert the
// first time, then update) and keeps the dialog open; "Imprimir/Visualizar" goes on to
// print with the text as it stands, saved or not; "Cancela" ends the run.
class TFRMOBS : public QDialog {
    Q_OBJECT
public:
    TFRMOBS(core::DataModule& dm, ObservationCodes codes, int year, int month, QWidget* parent = nullptr);

    QPlainTextEdit* memo() const { return m_memo; }
    QString text() const;
    // "Salvar"; a database error reaches the caller and the text stays in the dialog.
    void save();

private:
    core::DataModule& m_dm;
    ObservationCodes m_codes;
    int m_year;
    int m_month;
    QPlainTextEdit* m_memo;
};

}  // namespace veror
