#pragma once

#include <QFileDialog>

namespace report {

// A file dialog that speaks Brazilian Portuguese through and through. Qt's own dialog
// takes most of its texts from the pt_BR translations but writes the type of a folder
// ("Folder") and the modification dates (month names) in the machine's language, and
// leaves its date column too narrow for "Data de modificação". This one shows the type
// and the date in Portuguese ("Pasta", "Arquivo PDF", "31/12/2016 14:05") and widens the
// columns to their headings. The same dialog on every platform, so it says the same.
class PortugueseFileDialog : public QFileDialog {
    Q_OBJECT

public:
    PortugueseFileDialog(QWidget* parent, const QString& caption, const QString& file, const QString& filter);

    // The path chosen to save to, or an empty text when the user cancelled.
    static QString saveFileName(QWidget* parent, const QString& caption, const QString& file, const QString& filter);

protected:
    void showEvent(QShowEvent* event) override;
};

}  // namespace report
