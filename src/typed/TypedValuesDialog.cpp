/*
 * Builds the frame shared by the typing windows: a bold, coloured title strip, a grid over a
 * DatasetTableModel with single-cell selection, and the restart, import and close buttons.
 * Subclasses supply closePeriod and restartPeriod. Restart runs inside guarded, so its errors
 * reach the error handler. Every close path goes through done(), which commits a pending cell
 * edit, then writes the period, and closes only when that write succeeds.
 */
#include "TypedValuesDialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace typed {
namespace {

QLabel* titleStrip(const QString& caption, QWidget* parent)
{
    auto* title = new QLabel(caption, parent);
    QFont font = title->font();
    font.setBold(true);
    // Scales the inherited point size by 1.2, e.g. 10pt becomes 12pt.
    font.setPointSizeF(font.pointSizeF() * 1.2);
    title->setFont(font);
    // Without auto-fill the label paints no background, so the Window colour set below would not
    // show.
    title->setAutoFillBackground(true);
    QPalette palette = title->palette();
    palette.setColor(QPalette::Window, QColor(0x1f, 0x3a, 0x68));
    palette.setColor(QPalette::WindowText, Qt::white);
    title->setPalette(palette);
    title->setMargin(8);
    return title;
}

}  // namespace

TypedValuesDialog::TypedValuesDialog(const QString& caption, const QString& restartCaption, core::Prompter& prompter,
                                     ErrorHandler errorHandler, QWidget* parent)
    : QDialog(parent), m_prompter(prompter), m_errorHandler(std::move(errorHandler))
{
    // The title bar gets the caption trimmed, while the strip shows it exactly as given.
    setWindowTitle(caption.trimmed());
    m_title = titleStrip(caption, this);
    // The model shares the dialog's error handler, so errors from grid edits take the same path as
    // errors from the buttons.
    m_model = new DatasetTableModel(m_errorHandler, this);
    m_grid = new QTableView(this);
    m_grid->setModel(m_model);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 8);
    // As in a data grid: typing over a cell, F2 or a double click start editing it.
    m_grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                            | QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);

    auto* restart = new QPushButton(restartCaption, this);
    auto* import = new QPushButton(u"Importação"_s, this);
    auto* close = new QPushButton(u"Fechar"_s, this);
    for (QPushButton* button : {restart, import, close})
        button->setAutoDefault(false);
    connect(restart, &QPushButton::clicked, this, [this] { guarded([this] { restartPeriod(); }); });
    connect(import, &QPushButton::clicked, this, &TypedValuesDialog::showImport);
    // Fechar goes through accept(), which ends in done(), and so in commitPendingEdit and
    // closePeriod.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(restart);
    buttons->addWidget(import);
    buttons->addStretch();
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(m_title);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(8, 0, 8, 0);
    body->addWidget(m_grid, 1);
    body->addLayout(buttons);
    layout->addLayout(body, 1);
    resize(900, 560);
}

void TypedValuesDialog::commitPendingEdit()
{
    // The editor of a cell being typed belongs to the grid's current cell.
    if (QWidget* editor = m_grid->indexWidget(m_grid->currentIndex()))
        Q_EMIT m_grid->itemDelegate()->commitData(editor);
}

void TypedValuesDialog::done(int result)
{
    // Committing first puts the value still in the cell editor into the model before closePeriod
    // writes the period.
    commitPendingEdit();
    // When closePeriod throws, guarded returns false and QDialog::done is skipped, so the window
    // stays open with its values.
    if (guarded([this] { closePeriod(); }))
        QDialog::done(result);
}

void TypedValuesDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Gives the grid the focus, so typing starts in a cell at once.
    m_grid->setFocus();
}

void TypedValuesDialog::showImport()
{
    m_prompter.inform(windowTitle(), u"Em desenvolvimento"_s, core::MessageIcon::Information);
}

}  // namespace typed
