/*
 * Keeps one MVIN14 block open at a time. AbrirXML records the period, filters the table to it and
 * fills an empty block; fechar totals the block and writes it; reiniciar empties it and rebuilds
 * it. The filter, prepareBlock and reiniciar all read the period stored in m_period, so AbrirXML
 * must come first.
 */
#include "In14Values.h"

#include "RestartQuestion.h"

using namespace Qt::StringLiterals;

namespace typed {

In14Values::In14Values(fb::Connection& connection, const core::Folders& folders)
    : m_connection(connection), m_folders(folders)
{}

TypedFile In14Values::file() const
{
    return TypedFile(mvin14File(), m_folders.RETORNA_DIRETORIO(u"D"_s));
}

void In14Values::CriarXML()
{
    file().create();
}

void In14Values::AbrirXML(const QString& anexo, int ano, int mes)
{
    m_period = {anexo, QString::number(ano), QString::number(mes)};
    m_table.open(file());
    core::Dataset& mvin14 = m_table.table();
    // The lambda holds its own copy of the period, so the filter follows the period of this call.
    mvin14.setFilter([period = m_period](const core::Dataset& table, int row) { return period.contains(table, row); });
    if (mvin14.rowCount() == 0)
        prepareBlock();
    mvin14.first();
}

void In14Values::prepareBlock()
{
    core::Dataset& mvin14 = m_table.table();
    if (m_period.mes == u"1"_s)
        appendLineDefinitions(m_connection, mvin14, m_period);
    else
        carryPreviousMonth(mvin14, m_period);
    // Rows are appended at the end, so sorting puts the new block in the file's order.
    mvin14.sortBy(mvin14File().order);
}

void In14Values::fechar()
{
    if (!isOpen())
        return;
    accumulateVisibleRows(m_table.table());
    m_table.close();
}

bool In14Values::reiniciar(core::Prompter& prompter)
{
    if (!confirmRestart(prompter))
        return false;
    core::Dataset& mvin14 = m_table.table();
    // Only the filtered block is deleted; rows of other periods stay in the file.
    for (mvin14.first(); !mvin14.eof();)
        mvin14.deleteRow();
    m_table.save();
    // Reopening finds the block empty and prepares it again.
    AbrirXML(m_period.anexo, m_period.ano.toInt(), m_period.mes.toInt());
    return true;
}

}  // namespace typed
