/*
 * Opens a grid for typing over one month's results lines. A BoundTable holds the whole file, a
 * filter shows only the month's rows in groups below 4, and a DatasetTableModel behind the
 * AlternatingRows proxy presents GRUPO, NOME, QUANT and EMPMES. Insert appends a row of the month,
 * and "Importar do ZEP" merges the payroll's staff categories into the table and saves it. done
 * commits any open editor before closing the bound table. Errors of the model, Insert, the import
 * and the closing go through m_errorHandler.
 */
#include "PhysicalFinancialTypingWindow.h"

#include "PayrollImport.h"
#include "PhysicalFinancialForm.h"

#include "core/Error.h"
#include "core/Funcoes.h"
#include "main/TitleStrip.h"
#include "typed/GuardedAction.h"

#include <QColor>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace veror {
namespace {

// The grid's rows on alternating backgrounds by record number, black text.
class AlternatingRows : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        // Colours follow the view row: row 0 gives (0+1)%2 == 1 and the first shade, row 1 the
        // second, and so on.
        if (role == Qt::BackgroundRole)
            return (index.row() + 1) % 2 == 1 ? QColor(0xef, 0xef, 0xe6) : QColor(0xf7, 0xf7, 0xef);
        if (role == Qt::ForegroundRole)
            return QColor(Qt::black);
        return QIdentityProxyModel::data(index, role);
    }
};

// The default chooser opens in the folder CAMINHO_ALIAS gives for "CONTAS" and lists only files
// named C_ANEXO9.DB; QFileDialog returns an empty string on cancel.
QString choosePayrollExport(QWidget* parent)
{
    return QFileDialog::getOpenFileName(parent, u"Importar do ZEP"_s, core::CAMINHO_ALIAS(u"CONTAS"_s),
                                        u"C_ANEXO9.DB (C_ANEXO9.DB)"_s);
}

}  // namespace

// The model's error callback uses m_errorHandler, which is declared, and so initialised, before
// m_model; without a chooser choosePayrollExport is used.
PhysicalFinancialTypingWindow::PhysicalFinancialTypingWindow(PhysicalFinancialForm& form, QWidget* parent,
                                                             ErrorHandler errorHandler, FileChooser chooseFile)
    : QDialog(parent), m_form(form), m_errorHandler(std::move(errorHandler)),
      m_chooseFile(chooseFile ? std::move(chooseFile) : FileChooser(choosePayrollExport)),
      m_model(new typed::DatasetTableModel(
          [this](const std::exception& e) {
              if (m_errorHandler)
                  m_errorHandler(e);
          },
          this)),
      m_shown(new AlternatingRows(this)), m_grid(new QTableView(this))
{
    setObjectName(form.basis().typingName);
    setWindowTitle(form.basis().typingTitle.trimmed());
    m_shown->setSourceModel(m_model);
    m_grid->setModel(m_shown);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // Any key starts editing, so typing over a selected cell replaces its value directly.
    m_grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                            | QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    QPalette palette = m_grid->palette();
    palette.setColor(QPalette::Highlight, QColor(0xf7, 0xde, 0x9c));
    palette.setColor(QPalette::HighlightedText, Qt::black);
    m_grid->setPalette(palette);
    auto* insert = new QShortcut(QKeySequence(Qt::Key_Insert), m_grid);
    // Insert reacts only while the focus is in the grid or one of its children.
    insert->setContext(Qt::WidgetWithChildrenShortcut);
    connect(insert, &QShortcut::activated, this, [this] { typed::runGuarded(m_errorHandler, [this] { addLine(); }); });

    auto* import = new QPushButton(u"Importar do ZEP"_s);
    auto* close = new QPushButton(u"&Fechar"_s);
    // Off so that Enter while editing the grid does not press a button.
    for (QPushButton* button : {import, close})
        button->setAutoDefault(false);
    connect(import, &QPushButton::clicked, this,
            [this] { typed::runGuarded(m_errorHandler, [this] { importPayroll(); }); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(import);
    buttons->addStretch();
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(new TitleStrip(form.basis().typingTitle));
    auto* body = new QVBoxLayout;
    body->setContentsMargins(8, 0, 8, 0);
    body->addWidget(m_grid, 1);
    body->addLayout(buttons);
    layout->addLayout(body, 1);

    // The file is opened before showMonth, which needs the table to filter and map.
    m_table.open(form.results().file());
    showMonth();
    // Example: name width 300 and amount width 100 give 300 + 2*100 + 160 = 660 pixels.
    resize(form.basis().nameWidth + 2 * form.basis().amountWidth + 160, 560);
}

QAbstractItemModel& PhysicalFinancialTypingWindow::model()
{
    return *m_shown;
}

void PhysicalFinancialTypingWindow::showMonth()
{
    core::Dataset& table = m_table.table();
    const int mes = table.fieldIndex(u"MES"), grupo = table.fieldIndex(u"GRUPO");
    // Sorts the whole table, then filters it; 4 here is the totals group, which the grid never
    // shows.
    table.sortBy(u"MES;GRUPO;LINHA");
    table.setFilter([mes, grupo, month = m_form.month()](const core::Dataset& rows, int row) {
        return rows.value(row, grupo).toInt() < 4 && rows.value(row, mes).toInt() == month;
    });
    const PhysicalFinancialBasis& basis = m_form.basis();
    m_model->setTable(&table,
                      {{grupo, u"GRUPO"_s},
                       {table.fieldIndex(u"NOME"), u"NOME"_s},
                       {table.fieldIndex(u"QUANT"), u"QUANT"_s},
                       {table.fieldIndex(u"EMPMES"), basis.amountTitle}});
    QHeaderView& header = *m_grid->horizontalHeader();
    // Section 1 is NOME and 3 is EMPMES, following the order of the column mapping above.
    header.resizeSection(1, basis.nameWidth);
    header.resizeSection(3, basis.amountWidth);
}

void PhysicalFinancialTypingWindow::addLine()
{
    // An open editor is committed first, or its value would be lost when the model reloads.
    commitPendingEdit();
    core::Dataset& table = m_table.table();
    table.appendRow();
    table.setValue(u"MES", m_form.month());
    m_model->reload();
    // The appended row is taken to be the last one in the view, and its first cell becomes
    // current.
    m_grid->setCurrentIndex(m_shown->index(m_shown->rowCount() - 1, 0));
}

void PhysicalFinancialTypingWindow::importPayroll()
{
    core::Prompter& prompter = m_form.services().prompter;
    // The default answer is No; anything but Yes, or a cancelled file choice, leaves the table as
    // it is.
    if (prompter.ask(u"Atenção"_s, u"Deseja importar os cargos do arquivo gerado pela folha de pagamento?"_s, false,
                     core::Answer::No)
        != core::Answer::Yes)
        return;
    const QString path = m_chooseFile(this);
    if (path.isEmpty())
        return;
    commitPendingEdit();
    const QString month = QString::number(m_form.month());
    std::vector<PayrollCategory> categories;
    // A core::Error while reading is shown as a warning and ends the import with the table
    // unchanged; other exceptions reach the guard.
    try {
        categories = PayrollImport::read(path, m_form.month(), m_form.year());
    } catch (const core::Error& e) {
        prompter.inform(u"Atenção"_s, e.message(), core::MessageIcon::Warning);
        return;
    }
    if (categories.empty()) {
        prompter.inform(u"Atenção"_s,
                        u"Nenhum cargo foi encontrado para o mês! Verifique se o arquivo da folha foi gerado para esse "
                        u"mês!"_s
                            + month,
                        core::MessageIcon::Warning);
        return;
    }
    // The model is detached while apply changes the rows; showMonth attaches it again after
    // saving.
    m_model->setTable(nullptr, {});
    PayrollImport::apply(m_table.table(), m_form.month(), categories);
    m_table.save();
    showMonth();
    prompter.inform(u"Atenção"_s, u"Importação efetuada com sucesso!"_s + month, core::MessageIcon::Warning);
}

void PhysicalFinancialTypingWindow::commitPendingEdit()
{
    // The delegate's commitData pushes the editor's text into the model; only a cell with an open
    // editor has one.
    if (QWidget* editor = m_grid->indexWidget(m_grid->currentIndex()))
        Q_EMIT m_grid->itemDelegate()->commitData(editor);
}

void PhysicalFinancialTypingWindow::done(int result)
{
    commitPendingEdit();
    bool closed = false;
    // If closing throws, closed stays false and the dialog stays open, so the typed data is not
    // thrown away.
    typed::runGuarded(m_errorHandler, [this, &closed] {
        m_table.close();
        m_model->setTable(nullptr, {});
        closed = true;
    });
    if (closed)
        QDialog::done(result);
}

}  // namespace veror
