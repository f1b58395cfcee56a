/*
 * Holds the open table of Anexo 06 or 24 for the information window. annexOf picks from kAnnexes
 * the file definition, whether rows are filtered per month, and the preparation routine. AbrirXML
 * must run first, since file() needs the chosen annex and CriarXML, prepareBlock and reiniciar all
 * go through it. The period and vínculo texts are kept so that reiniciar can reopen with the same
 * arguments and novaLinha can stamp new rows.
 */
#include "InformationValues.h"

#include "Anexo06Preparation.h"
#include "Anexo24Preparation.h"
#include "RestartQuestion.h"

#include "core/Error.h"

#include <array>

using namespace Qt::StringLiterals;

namespace typed {

// What differs between the two annexes of the window.
struct InformationAnnex {
    QStringView anexo;
    const TypedFileDefinition& (*file)();
    bool monthlyBlocks;  // "06": a block per month; "24": the whole file is the year's block
    void (*prepare)(fb::Connection& connection, core::Dataset& table, int ano, int mes);
};

namespace {

// Anexo 24's entry wraps prepararAnexo24 in a lambda that ignores year and month, so both entries
// share one signature.
const std::array kAnnexes = {
    InformationAnnex{u"06", mvin13tc06File, true, prepararAnexo06},
    InformationAnnex{
        u"24", mvin13tc24File, false,
        [](fb::Connection& connection, core::Dataset& table, int, int) { prepararAnexo24(connection, table); }},
};

const InformationAnnex& annexOf(const QString& anexo)
{
    for (const InformationAnnex& annex : kAnnexes) {
        if (annex.anexo == anexo)
            return annex;
    }
    // The throw happens before AbrirXML assigns anything, so an unknown annex leaves the previous
    // annex and period in place.
    throw core::InternalFault(u"no typed information for annex "_s + anexo);
}

}  // namespace

InformationValues::InformationValues(fb::Connection& connection, const core::Folders& folders)
    : m_connection(connection), m_folders(folders)
{}

TypedFile InformationValues::file() const
{
    if (!m_annex)
        throw core::InternalFault(u"typed information used before AbrirXML"_s);
    return TypedFile(m_annex->file(), m_folders.RETORNA_DIRETORIO(u"D"_s));
}

void InformationValues::CriarXML()
{
    file().create();
}

void InformationValues::AbrirXML(const QString& anexo, int ano, int mes, const QString& vinGrupo,
                                 const QString& vinCodigo)
{
    m_annex = &annexOf(anexo);
    m_anexo = anexo;
    m_ano = QString::number(ano);
    m_mes = QString::number(mes);
    m_vinGrupo = vinGrupo;
    m_vinCodigo = vinCodigo;
    m_table.open(file());
    core::Dataset& table = m_table.table();
    if (m_annex->monthlyBlocks) {
        const int anoField = table.fieldIndex(u"ANO");
        const int mesField = table.fieldIndex(u"MES");
        // Year and month are compared as integer values. For ano 2016 and mes 3, only rows with
        // ANO 2016 and MES 3 stay visible.
        table.setFilter([=](const core::Dataset& t, int row) {
            return t.value(row, anoField) == core::Value(ano) && t.value(row, mesField) == core::Value(mes);
        });
    }
    // For "24" there is no filter, so preparation runs only when the whole file is empty.
    if (table.rowCount() == 0)
        prepareBlock();
    table.first();
}

void InformationValues::prepareBlock()
{
    core::Dataset& table = m_table.table();
    m_annex->prepare(m_connection, table, m_ano.toInt(), m_mes.toInt());
    table.sortBy(m_annex->file().order);
}

void InformationValues::FecharXML()
{
    m_table.close();
}

bool InformationValues::reiniciar(core::Prompter& prompter)
{
    if (!confirmRestart(prompter))
        return false;
    core::Dataset& table = m_table.table();
    for (table.first(); !table.eof();)
        table.deleteRow();
    m_table.save();
    // Reopens with the stored arguments; the block is now empty, so it is prepared again.
    AbrirXML(m_anexo, m_ano.toInt(), m_mes.toInt(), m_vinGrupo, m_vinCodigo);
    return true;
}

void InformationValues::novaLinha()
{
    core::Dataset& table = m_table.table();
    table.appendRow();
    // findField guards annex files without ANO or MES. The stored text is written as an integer,
    // so "3" becomes 3.
    for (const auto& [name, value] : {std::pair{u"ANO", m_ano}, std::pair{u"MES", m_mes}}) {
        if (table.findField(name) >= 0)
            table.setValue(name, value.toInt());
    }
}

}  // namespace typed
