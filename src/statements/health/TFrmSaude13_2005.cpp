#include "TFrmSaude13_2005.h"

#include "core/DataModule.h"
#include "core/NumberMask.h"
#include "core/fb/Query.h"
#include "main/ReportBinding.h"

using namespace Qt::StringLiterals;

namespace veror {
namespace {

using core::FieldType;

std::vector<core::FieldDef> empenhosFields()
{
    return {
        {u"CFPRO"_s, FieldType::String, 21},       {u"CATEC"_s, FieldType::String, 12},
        {u"EMPMES"_s, FieldType::Decimal, 14, 2},  {u"EMPANO"_s, FieldType::Decimal, 14, 2},
        {u"LIQMES"_s, FieldType::Decimal, 14, 2},  {u"LIQANO"_s, FieldType::Decimal, 14, 2},
        {u"PAGOMES"_s, FieldType::Decimal, 14, 2}, {u"PAGOANO"_s, FieldType::Decimal, 14, 2},
        {u"CONTA"_s, FieldType::String, 16},       {u"DTPAG"_s, FieldType::Date},
    };
}

}  // namespace

const StatementInfo TFrmSaude13_2005::Info = {.form = u"TFrmSaude13_2005"_s,
                                              .layout = u":/layouts/saude13.json"_s,
                                              .name = u"Saúde Anexo 13"_s,
                                              .period = PeriodRule::Calendar,
                                              .groupNameAsEntity = false};

TFrmSaude13_2005::TFrmSaude13_2005(StatementServices& services, const RunContext& context)
    : HealthExpenseForm(Info, u"SELECT * FROM MVS(:INICIO, :FIM)"_s, empenhosFields(), services, context)
{}

void TFrmSaude13_2005::compute()
{
    // The paid column of the classification rows is the allocations' own figure; the
    // month's total is what the payments of the month, account by account, add up to.
    fb::Query total(services().dm.Conexao(),
                    u"SELECT SUM(PAGOMES) AS PAGOMES FROM MVS(:INICIO, :FIM) WHERE DTPAG IS NOT NULL"_s);
    total.bind(u"INICIO"_s, period().first).bind(u"FIM"_s, period().last);
    m_totalPagoMes = total.scalar().toDecimal().rescaled(2);
    HealthExpenseForm::compute();
}

void TFrmSaude13_2005::bind(ReportBinding& report)
{
    report.setText(u"LtotalPago"_s, core::NumberMask::compile(u"#,0.00;-#,0.00"_s).format(m_totalPagoMes));
    // Classification rows have no account: they print on the grey bar, their payments plain.
    report.onBeforePrint(u"grifa"_s, [](report::ElementPrint& print) {
        print.visible = print.row.value(u"CONTA").toString().isEmpty();
    });
    HealthExpenseForm::bind(report);
}

}  // namespace veror
