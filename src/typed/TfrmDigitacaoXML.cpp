/*
 * Connects the Anexo 06 and 24 information to the dialog's grid, showing every field. Opening,
 * restarting and closing detach the model while the table changes. FecharXML, addRow and
 * restartPeriod first commit the grid's pending edit, so typed text reaches the table before it is
 * written or rows change. Insert adds a row through guarded, so an error from it goes to the error
 * handler.
 */
#include "TfrmDigitacaoXML.h"

#include <QHeaderView>
#include <QShortcut>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace typed {

TfrmDigitacaoXML::TfrmDigitacaoXML(fb::Connection& connection, const core::Folders& folders, core::Prompter& prompter,
                                   ErrorHandler errorHandler, QWidget* parent)
    : TypedValuesDialog(u"  Digitação de Informações (VER-OR)"_s, u"Iniciar/Reiniciar"_s, prompter,
                        std::move(errorHandler), parent),
      m_values(connection, folders)
{
    setObjectName(u"frmDigitacaoXML"_s);
    auto* insert = new QShortcut(QKeySequence(Qt::Key_Insert), &grid());
    // The key works while focus is on the grid or on one of its children, such as a cell editor.
    insert->setContext(Qt::WidgetWithChildrenShortcut);
    connect(insert, &QShortcut::activated, this, [this] { guarded([this] { addRow(); }); });
}

void TfrmDigitacaoXML::CriarXML()
{
    m_values.CriarXML();
}

void TfrmDigitacaoXML::AbrirXML(const QString& anexo, int ano, int mes, const QString& vinGrupo,
                                const QString& vinCodigo)
{
    model().setTable(nullptr, {});
    m_values.AbrirXML(anexo, ano, mes, vinGrupo, vinCodigo);
    showTable();
}

void TfrmDigitacaoXML::FecharXML()
{
    commitPendingEdit();
    m_values.FecharXML();
    model().setTable(nullptr, {});
}

void TfrmDigitacaoXML::showTable()
{
    model().setTable(&m_values.table(), DatasetTableModel::everyField(m_values.table()));
    grid().resizeColumnsToContents();
}

void TfrmDigitacaoXML::addRow()
{
    commitPendingEdit();
    m_values.novaLinha();
    // The model is reloaded to pick up the appended row, which is the last one.
    model().reload();
    // For example, with 12 rows the new one is row 11, selected in the first column.
    const int last = model().rowCount() - 1;
    grid().setCurrentIndex(model().index(last, 0));
}

void TfrmDigitacaoXML::closePeriod()
{
    FecharXML();
}

void TfrmDigitacaoXML::restartPeriod()
{
    commitPendingEdit();
    model().setTable(nullptr, {});
    m_values.reiniciar(prompter());
    if (m_values.isOpen())
        showTable();
}

}  // namespace typed
