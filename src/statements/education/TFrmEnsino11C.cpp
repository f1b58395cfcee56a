/*
 * Builds Anexo XI C by calling the procedure SPX_MV_IN22_TC11C once for each of sections 1, 2 and
 * 3, and appending each call's rows to one dataset. Each appended row is stamped with its section
 * number and title, so the report can group on SECAO. Rows come out in call order, and within a
 * section by OUT_SEQUENCIA. bind only hands the dataset to the report.
 */
#include "TFrmEnsino11C.h"

#include "core/DataModule.h"
#include "core/fb/Query.h"
#include "core/fb/QueryTable.h"
#include "main/ReportBinding.h"

using namespace Qt::StringLiterals;

namespace veror {
namespace {

using core::FieldType;

std::vector<core::FieldDef> sectionFields()
{
    return {
        {u"SECAO"_s, FieldType::Integer},
        {u"TITULO"_s, FieldType::String, 80},
        {u"OUT_SEQUENCIA"_s, FieldType::Integer},
        {u"OUT_DESCRICAO"_s, FieldType::String, 80},
        {u"OUT_VALOR"_s, FieldType::Decimal, 14, 2},
    };
}

const QString SectionSql = u"SELECT OUT_SEQUENCIA, OUT_DESCRICAO, OUT_VALOR FROM SPX_MV_IN22_TC11C(:SECAO) "
                           u"ORDER BY OUT_SEQUENCIA"_s;

}  // namespace

const StatementInfo TFrmEnsino11C::Info = {.form = u"TFrmEnsino11C"_s,
                                           .layout = u":/layouts/ensino11c.json"_s,
                                           .name = u"Ensino Anexo 11C"_s,
                                           .period = PeriodRule::Calendar,
                                           .groupNameAsEntity = false};

TFrmEnsino11C::TFrmEnsino11C(StatementServices& services, const RunContext& context)
    : AnnexForm(Info, services, context), m_sections(u"secoes"_s, sectionFields())
{}

void TFrmEnsino11C::appendSection(int section, const QString& title)
{
    fb::Query query(services().dm.Conexao(), SectionSql);
    query.bind(u"SECAO"_s, section).execute();
    // The row count is taken before appending so that only this call's rows are stamped. For
    // example, if section 1 returned rows 0 to 4, section 2 stamps from row 5 on.
    const int first = m_sections.totalRowCount();
    fb::appendRows(query, m_sections);
    for (int row = first; row < m_sections.totalRowCount(); ++row) {
        // setValue writes at the cursor, so the cursor has to be moved to each new row first.
        m_sections.goTo(row);
        m_sections.setValue(u"SECAO", section);
        m_sections.setValue(u"TITULO", title);
    }
}

void TFrmEnsino11C::compute()
{
    // Emptied so that a rerun does not duplicate sections; the order of the three calls below is
    // the print order.
    m_sections.emptyTable();
    appendSection(1, u"I. MOVIMENTAÇÃO FINANCEIRA"_s);
    appendSection(2, u"II. APLICAÇÃO DE RECURSOS COM PROFISSIONAIS DO MAGISTÉRIO E OUTRAS DESPESAS"_s);
    appendSection(3, u"III. GASTOS COM EDUCAÇÃO DE JOVENS E ADULTOS"_s);
    m_sections.first();
}

void TFrmEnsino11C::bind(ReportBinding& report)
{
    report.addTable(u"secoes"_s, m_sections);
}

}  // namespace veror
