#pragma once

#include <QDialog>

#include <optional>
#include <vector>

class QCheckBox;
class QTreeWidget;
class QTreeWidgetItem;

namespace fb {
class Connection;
}
namespace core {
class Prompter;
}

namespace veror {

struct VinculoRow {
    QString vingrupo;
    QString vingruponome;
    QString vincodigo;
    QString vincodigonome;
};

// The vínculo lookup: the groups and codes of the accounting database as a tree (only
// those some budget line or account uses, while `CHECK` is ticked). The answer is the
// current row of `cdsLocVinculo`: the code picked, or the last row of the list when
// nothing was picked.
class TFrmPesquisaVinculo : public QDialog {
    Q_OBJECT
public:
    TFrmPesquisaVinculo(fb::Connection& connection, core::Prompter& prompter, QWidget* parent = nullptr);

    QTreeWidget* tree() const { return m_tree; }
    QCheckBox* CHECK() const { return m_check; }
    // Reloads the tree from the database (on activation and when CHECK is clicked).
    void load();
    std::optional<VinculoRow> current() const;

protected:
    bool event(QEvent* event) override;

private:
    void selectionChanged();

    fb::Connection& m_connection;
    core::Prompter& m_prompter;
    QTreeWidget* m_tree;
    QCheckBox* m_check;
    std::vector<VinculoRow> m_cdsLocVinculo;
    int m_currentRow = -1;
};

}  // namespace veror
