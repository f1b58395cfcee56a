/*
 * Connects the MVIN14 values to the dialog's grid. AbrirXML and restartPeriod detach the model
 * before the table changes, then showTable binds it to five columns of the open block. closePeriod
 * lets the values total and write the block before detaching.
 */
#include "TfrmDigitacaoIN14.h"

#include <QHeaderView>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace typed {

TfrmDigitacaoIN14::TfrmDigitacaoIN14(fb::Connection& connection, const core::Folders& folders, core::Prompter& prompter,
                                     ErrorHandler errorHandler, QWidget* parent)
    : TypedValuesDialog(u"  Digitação de Valores (Instrução Normativa 14/2005 - TCEMV)"_s, u"Iniciar/Reiniciar Mês"_s,
                        prompter, std::move(errorHandler), parent),
      m_values(connection, folders)
{
    setObjectName(u"frmDigitacaoIN14"_s);
}

void TfrmDigitacaoIN14::CriarXML()
{
    m_values.CriarXML();
}

void TfrmDigitacaoIN14::AbrirXML(const QString& anexo, int ano, int mes)
{
    // Detached first, so the grid never reads a table being reloaded and stays empty if opening
    // throws.
    model().setTable(nullptr, {});
    m_values.AbrirXML(anexo, ano, mes);
    showTable();
}

void TfrmDigitacaoIN14::showTable()
{
    const core::Dataset& mvin14 = m_values.table();
    // Columns follow this list, so header sections 0 to 4 below are Item, Especificação and the
    // three month amounts.
    model().setTable(&m_values.table(),
                     {{mvin14.fieldIndex(u"ITEM"), u"Item"_s, true, true},
                      {mvin14.fieldIndex(u"ESPECIFICACAO"), u"Especificação"_s, true, false},
                      {mvin14.fieldIndex(u"EMPMES"), u"Empenhado"_s},
                      {mvin14.fieldIndex(u"LIQMES"), u"Liquidado"_s},
                      {mvin14.fieldIndex(u"PAGMES"), u"Pago"_s}});
    QHeaderView& header = *grid().horizontalHeader();
    header.setSectionResizeMode(0, QHeaderView::ResizeToContents);
    header.setSectionResizeMode(1, QHeaderView::Stretch);
    // The three amount columns get a fixed width of 130.
    for (int column = 2; column < 5; ++column) {
        header.setSectionResizeMode(column, QHeaderView::Fixed);
        header.resizeSection(column, 130);
    }
}

void TfrmDigitacaoIN14::closePeriod()
{
    m_values.fechar();
    model().setTable(nullptr, {});
}

void TfrmDigitacaoIN14::restartPeriod()
{
    // Commits the edit in progress before detaching, so after a No the typed value is still in the
    // table.
    commitPendingEdit();
    model().setTable(nullptr, {});
    m_values.reiniciar(prompter());
    // Shown again after Yes or No, as long as a table is still open.
    if (m_values.isOpen())
        showTable();
}

}  // namespace typed
