#include "EducationPaidExpense.h"

#include "core/DataModule.h"
#include "core/fb/Query.h"
#include "core/fb/QueryTable.h"
#include "main/ReportBinding.h"

using namespace Qt::StringLiterals;

namespace veror {
namespace {

using core::FieldType;

// The columns of every budget-line procedure: MVE has PROGRAMA and no PROJATIVNOME, the
// others the other way round; a column the procedure lacks stays empty.
std::vector<core::FieldDef> empenhosFields()
{
    return {
        {u"PROGRAMA"_s, FieldType::String, 4},       {u"PROJATIV"_s, FieldType::String, 4},
        {u"PROJATIVNOME"_s, FieldType::String, 120}, {u"CATEC"_s, FieldType::String, 12},
        {u"EMPMES"_s, FieldType::Decimal, 14, 2},    {u"EMPANO"_s, FieldType::Decimal, 14, 2},
        {u"LIQMES"_s, FieldType::Decimal, 14, 2},    {u"LIQANO"_s, FieldType::Decimal, 14, 2},
        {u"PAGOMES"_s, FieldType::Decimal, 14, 2},   {u"PAGOANO"_s, FieldType::Decimal, 14, 2},
        {u"CONTA"_s, FieldType::String, 16},         {u"DTPAG"_s, FieldType::Date},
    };
}

}  // namespace

EducationPaidExpense::EducationPaidExpense(const StatementInfo& info, StatementCaptions captions, QString source,
                                           StatementServices& services, const RunContext& context)
    : AnnexForm(info, services, context), m_captions(std::move(captions)), m_source(std::move(source)),
      m_qrEmpenhos(u"QREMPENHOS"_s, empenhosFields())
{}

bool EducationPaidExpense::isBudgetLine(const report::Row& row)
{
    return row.value(u"CONTA").toString().isEmpty();
}

void EducationPaidExpense::compute()
{
    fb::Query query(services().dm.Conexao(), m_source);
    query.bind(u"INICIO"_s, period().first).bind(u"FIM"_s, period().last).execute();
    m_qrEmpenhos.emptyTable();
    fb::appendRows(query, m_qrEmpenhos);
    m_qrEmpenhos.first();
}

void EducationPaidExpense::bind(ReportBinding& report)
{
    m_captions.print(report);
    // A line's own row is shaded, its payments are not.
    report.onBeforePrint(u"grifa"_s, [](report::ElementPrint& print) { print.visible = isBudgetLine(print.row); });
    // A line's PAGOMES already holds its payments listed below it: the totals add the
    // lines' own rows, not their payments again.
    for (const report::Band& band : report.layout().bands)
        for (const report::Element& element : band.elements)
            if (element.kind == report::ElementKind::Total)
                report.onTotalLine(element.name, isBudgetLine);
    report.addTable(u"QREMPENHOS"_s, m_qrEmpenhos);
}

}  // namespace veror
