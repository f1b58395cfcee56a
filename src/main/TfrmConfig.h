#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QButtonGroup;
class QTabWidget;

namespace veror {

// The settings dialog: the four output settings of CONFIG.INI that every statement
// run applies. Loads them when shown; "Salvar" writes all four atomically and closes,
// "Cancelar" closes without writing. A file that cannot be written leaves the dialog
// open (the error goes to the application handler).
class TfrmConfig : public QDialog {
    Q_OBJECT
public:
    explicit TfrmConfig(QString programFolder, QWidget* parent = nullptr);

    QCheckBox* cbImpVisualizar() const { return m_impVisualizar; }
    QComboBox* cbImpNoCopias() const { return m_impNoCopias; }
    QCheckBox* cbImpOrdenador() const { return m_impOrdenador; }
    QButtonGroup* rdgTC02Ordem() const { return m_tc02Ordem; }

    // "Salvar": throws core::Error when CONFIG.INI cannot be written.
    void save();

private:
    void load();

    QString m_programFolder;
    QTabWidget* m_pages;
    QCheckBox* m_impVisualizar;
    QComboBox* m_impNoCopias;
    QCheckBox* m_impOrdenador;
    QButtonGroup* m_tc02Ordem;
};

}  // namespace veror
