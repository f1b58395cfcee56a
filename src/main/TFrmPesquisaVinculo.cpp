/*
 * Lets the user pick a vínculo group and code from the database, shown as a two-level tree. Each
 * group becomes a bold, dark header row, and its codes are the child rows. `load` runs the query
 * chosen by the check box and fills both the tree and `m_cdsLocVinculo`. Each code item stores its
 * index in that vector. Selection changes move `m_currentRow`, and `current()` returns the row at
 * that index. Every activation of the window reloads the list, which puts the answer back on the
 * last row.
 */
#include "TFrmPesquisaVinculo.h"

#include "TitleStrip.h"

#include "core/Prompter.h"
#include "core/fb/Query.h"

#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace veror {
namespace {

// Codes that some RECDIS, DESDIS or DESCON row refers to. The inner join also drops codes whose
// group has no VINGRUPO row.
const QString UsedCodesSql =
    u"SELECT A.* , VINGRUPO.VINGRUPONOME FROM VINCODIGO A INNER JOIN VINGRUPO ON VINGRUPO.VINGRUPO = A.VINGRUPO "
    u"WHERE EXISTS (SELECT 1 FROM RECDIS WHERE RECDIS.VINGRUPO = A.VINGRUPO AND RECDIS.VINCODIGO = A.VINCODIGO) "
    u"OR EXISTS (SELECT 1 FROM DESDIS WHERE DESDIS.VINGRUPO = A.VINGRUPO AND DESDIS.VINCODIGO = A.VINCODIGO) "
    u"OR EXISTS (SELECT 1 FROM DESCON WHERE DESCON.VINGRUPO = A.VINGRUPO AND DESCON.VINCODIGO = A.VINCODIGO) "
    u"ORDER BY A.VINGRUPO, A.VINCODIGO"_s;

// Every code, ordered by group. The left join keeps codes without a group row; their group name
// reads as empty text.
const QString AllCodesSql = u"SELECT VINCODIGO.*,VINGRUPO.VINGRUPONOME FROM VINCODIGO LEFT JOIN VINGRUPO ON "
                            u"VINGRUPO.VINGRUPO=VINCODIGO.VINGRUPO ORDER BY VINCODIGO.VINGRUPO,VINCODIGO.VINCODIGO"_s;

// Holds, in each code item, the index of its row in `m_cdsLocVinculo`. Group items carry none.
constexpr int RowRole = Qt::UserRole;

// Rows a few pixels taller than the bold font, so that the accents of capitals (É, Ã)
// and the cedilla (Ç) stay clear of the dark group bars above and below them.
QSize rowSizeFor(const QTreeWidget& tree)
{
    QFont bold = tree.font();
    bold.setBold(true);
    const int height = QFontMetrics(bold).height();
    // Example: a bold font 16 pixels high gets max(3, 4) = 4 pixels above and below, for a
    // 24-pixel row. Fonts under 12 pixels keep the 3-pixel minimum.
    return {0, height + 2 * std::max(3, height / 4)};
}

}  // namespace

TFrmPesquisaVinculo::TFrmPesquisaVinculo(fb::Connection& connection, core::Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_connection(connection), m_prompter(prompter), m_tree(new QTreeWidget),
      m_check(new QCheckBox(u"Mostrar somente Vinculos com ficha ou conta"_s))
{
    setWindowTitle(u"Pesquisa de Vínculos"_s);
    // No header, no expand arrows and no collapsing: the tree reads as a flat list with group
    // bars.
    m_tree->setHeaderHidden(true);
    m_tree->setRootIsDecorated(false);
    m_tree->setItemsExpandable(false);
    m_tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The list starts out limited to the vínculos in use.
    m_check->setChecked(true);

    auto* ok = new QPushButton(u"&Ok"_s);
    auto* cancel = new QPushButton(u"&Cancela"_s);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Ticking or unticking reloads the list right away, with the other query.
    connect(m_check, &QCheckBox::clicked, this, &TFrmPesquisaVinculo::load);
    connect(m_tree, &QTreeWidget::itemSelectionChanged, this, &TFrmPesquisaVinculo::selectionChanged);
    // A double click or Enter on a row accepts the dialog with whatever row is current then.
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(m_tree, &QTreeWidget::itemActivated, this, &QDialog::accept);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_check);
    bottom->addStretch();
    bottom->addWidget(ok);
    bottom->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new TitleStrip(u"  Pesquisa de Vínculos"_s));
    layout->addWidget(m_tree);
    layout->addLayout(bottom);
    setFixedSize(620, 460);
}

bool TFrmPesquisaVinculo::event(QEvent* event)
{
    // Reloading on every activation also runs the first load when the dialog is shown. It repeats
    // after any other window had the focus, and each time the current row goes back to the last
    // row.
    if (event->type() == QEvent::WindowActivate)
        load();
    return QDialog::event(event);
}

void TFrmPesquisaVinculo::load()
{
    // Signals are blocked while the tree is cleared and refilled. Otherwise each change would call
    // `selectionChanged`, and an empty selection shows a message.
    m_tree->setUpdatesEnabled(false);
    const QSignalBlocker blocker(m_tree);
    m_tree->clear();
    m_cdsLocVinculo.clear();
    fb::Query query(m_connection, m_check->isChecked() ? UsedCodesSql : AllCodesSql);
    query.execute();
    const QSize rowSize = rowSizeFor(*m_tree);
    QTreeWidgetItem* group = nullptr;
    QString previousGroupText;
    while (query.next()) {
        const auto text = [&query](const QString& field) { return query.value(field).toString(); };
        m_cdsLocVinculo.push_back(
            {text(u"VINGRUPO"_s), text(u"VINGRUPONOME"_s), text(u"VINCODIGO"_s), text(u"VINCODIGONOME"_s)});
        const VinculoRow& row = m_cdsLocVinculo.back();
        const QString groupText = row.vingrupo + u"   "_s + row.vingruponome;
        // The rows come ordered by group, so a new header starts only when the group text changes.
        // Each group therefore gets one header followed by its codes.
        if (!group || groupText != previousGroupText) {
            group = new QTreeWidgetItem(m_tree, {groupText});
            QFont bold = group->font(0);
            bold.setBold(true);
            group->setFont(0, bold);
            group->setForeground(0, Qt::white);
            group->setBackground(0, QColor(0x1f, 0x3a, 0x5f));
            group->setSizeHint(0, rowSize);
            previousGroupText = groupText;
        }
        // Example: group "01" with code "05" named "Saúde" shows as "01 05   Saúde" under the
        // header "01   " plus the group's name.
        auto* code = new QTreeWidgetItem(group, {row.vingrupo + u' ' + row.vincodigo + u"   "_s + row.vincodigonome});
        // The index stored is that of the row just appended, which is the vector's last index.
        code->setData(0, RowRole, static_cast<int>(m_cdsLocVinculo.size()) - 1);
        code->setSizeHint(0, rowSize);
    }
    m_tree->expandAll();
    // Like the result set it mirrors, the answer stands on the last row once loaded.
    m_currentRow = static_cast<int>(m_cdsLocVinculo.size()) - 1;
    m_tree->setUpdatesEnabled(true);
    m_tree->setFocus();
}

void TFrmPesquisaVinculo::selectionChanged()
{
    const QList<QTreeWidgetItem*> selected = m_tree->selectedItems();
    // Nothing selected is taken as a click beside the codes. The message tells the user how to
    // choose, and the selection stays empty.
    if (selected.isEmpty()) {
        m_prompter.inform(u"Atenção"_s, u"Clique duas vezes sobre o grupo e escolha o vínculo!"_s,
                          core::MessageIcon::None);
        m_tree->setFocus();
        return;
    }
    QTreeWidgetItem* item = selected.front();
    if (item->childCount() > 0) {  // a group: its first code is meant
        // Moving the current item to the first code selects it, which calls this method again with
        // that code.
        m_tree->setCurrentItem(item->child(0));
        return;
    }
    m_currentRow = item->data(0, RowRole).toInt();
}

std::optional<VinculoRow> TFrmPesquisaVinculo::current() const
{
    // Guards against -1 and against an index left from before the list shrank.
    if (m_currentRow < 0 || m_currentRow >= static_cast<int>(m_cdsLocVinculo.size()))
        return std::nullopt;
    return m_cdsLocVinculo[m_currentRow];
}

}  // namespace veror
