#include "TFrmAnexo20.h"

#include "core/DataModule.h"
#include "core/SqlConditions.h"
#include "core/fb/Query.h"
#include "core/fb/QueryTable.h"
#include "main/ReportBinding.h"

using namespace Qt::StringLiterals;

namespace veror {
namespace {

using core::FieldType;

// Personnel expense: the elements of group 3.1.90 and the allocations of the
// consignment accounts 3236, counted with them.
const QString PersonnelAllocations = u"(DESDIS.CATEC LIKE '3.1.90%' OR DESDIS.BALCO LIKE '3236%')"_s;
const QString ByOrgan = u" GROUP BY DESDIS.PODER, DESDIS.ORGAO"_s;

// One organ total: the table it is read into and the columns of the organ list it fills.
struct OrganTotal {
    QString dataset;
    QString column;
    bool inMonth;    // the reference month, otherwise the year up to the month's end
    bool committed;  // commitments, otherwise payments
    QStringList fills;
};

const OrganTotal OrganTotals[] = {
    {u"qrPago"_s, u"PAGO"_s, true, false, {u"TotPago"_s}},
    {u"qrPagoAcu"_s, u"PAGOACU"_s, false, false, {u"PagoAcu"_s, u"TotPagoAcu"_s}},
    {u"qrEmpenhado"_s, u"EMPENHADO"_s, true, true, {u"Empenhado"_s}},
    {u"qrEmpenhadoAcu"_s, u"EMPENHADOACU"_s, false, true, {u"EmpenhadoAcu"_s}},
};

// A reserve of appropriation ("RD") and the commitments that adjust one are no expense.
// A commitment without type is not a reserve, and one without parent adjusts none: both
// count.
QString notReserve()
{
    return u" AND "_s + core::sql::notEqual(u"DESPES.TPEM"_s, u"'RD'"_s) + u" AND "_s
        + core::sql::notIn(u"DESPES.PKEMPA"_s, u"R.PKEMP"_s, u"DESPES R"_s, u"R.TPEM = 'RD'"_s);
}

// From the first day (:INICIO) or from the start of the year, up to the end of the last
// day (:FIM is the day after it, so an entry stamped during that day counts).
QString dated(const QString& column, bool inMonth)
{
    return (inMonth ? column + u" >= :INICIO AND "_s : QString()) + core::sql::before(column, u"FIM"_s);
}

QString organTotalSql(const OrganTotal& total, const SqlCondition& vinculo)
{
    const QString source = total.committed ? u"DESPES"_s : u"VIEWVAPAG"_s;
    const QString amount = total.committed ? u"DESPES.VADEM"_s : u"VIEWVAPAG.VAPAG"_s;
    const QString date = total.committed ? u"DESPES.DATAE"_s : u"VIEWVAPAG.DTPAG"_s;
    return u"SELECT DESDIS.PODER, DESDIS.ORGAO, CAST(SUM("_s + amount + u") AS NUMERIC(18,2)) AS "_s + total.column
        + u" FROM "_s + source + u" INNER JOIN DESDIS ON "_s + source + u".FICHA = DESDIS.FICHA WHERE "_s
        + dated(date, total.inMonth) + (total.committed ? notReserve() : QString()) + u" AND "_s + PersonnelAllocations
        + vinculo.text + ByOrgan;
}

// The organs with personnel allocations. An organ missing from the organ table still
// prints, without a name, so that its expense is not left out.
QString organsSql(const SqlCondition& vinculo)
{
    return u"SELECT DISTINCT DESDIS.PODER, DESDIS.ORGAO, TABORGAO.NOME AS NOUNI FROM DESDIS "
           u"LEFT JOIN TABORGAO ON TABORGAO.ORGAO = DESDIS.ORGAO AND TABORGAO.PODER = DESDIS.PODER WHERE "_s
        + PersonnelAllocations + vinculo.text + u" ORDER BY DESDIS.PODER, DESDIS.ORGAO"_s;
}

core::FieldDef money(const QString& name)
{
    return {name, FieldType::Decimal, 18, 2};
}

std::vector<core::FieldDef> analiticoFields()
{
    return {
        {u"PODER"_s, FieldType::String, 2, 0, true},
        {u"ORGAO"_s, FieldType::String, 3, 0, true},
        {u"nouni"_s, FieldType::String, 60},
        money(u"Empenhado"_s),
        money(u"EmpenhadoAcu"_s),
        money(u"TotPago"_s),
        money(u"PagoAcu"_s),
        money(u"TotPagoAcu"_s),
    };
}

}  // namespace

const StatementInfo TFrmAnexo20::Info = {.form = u"TFrmAnexo20"_s,
                                         .layout = u":/layouts/anexo20.json"_s,
                                         .name = u"Anexo 20"_s,
                                         .period = PeriodRule::Movement};

TFrmAnexo20::TFrmAnexo20(StatementServices& services, const RunContext& context)
    : AnnexForm(Info, services, context), m_qrAnalitico(u"qrAnalitico"_s, analiticoFields())
{}

void TFrmAnexo20::compute()
{
    fb::Connection& connection = services().dm.Conexao();
    const Period days = period();

    std::vector<core::Dataset> totals;
    for (const OrganTotal& total : OrganTotals) {
        const SqlCondition vinculo = context().vinculo.DEVOLVE_FILTRO(total.committed ? u"DESPES"_s : u"VIEWVAPAG"_s);
        fb::Query query(connection, organTotalSql(total, vinculo));
        if (total.inMonth)
            query.bind(u"INICIO"_s, days.first);
        query.bind(u"FIM"_s, core::sql::dayAfter(days.last)).bind(vinculo).execute();
        totals.emplace_back(total.dataset,
                            std::vector<core::FieldDef>{{u"PODER"_s, FieldType::String, 2},
                                                        {u"ORGAO"_s, FieldType::String, 3},
                                                        money(total.column)});
        fb::appendRows(query, totals.back());
    }

    const SqlCondition vinculo = context().vinculo.DEVOLVE_FILTRO(u"DESDIS"_s);
    fb::Query organs(connection, organsSql(vinculo));
    organs.bind(vinculo).execute();
    m_qrAnalitico.emptyTable();
    fb::appendRows(organs, m_qrAnalitico);
    for (m_qrAnalitico.first(); !m_qrAnalitico.eof(); m_qrAnalitico.next()) {
        const std::vector<core::Value> organ = {m_qrAnalitico.value(u"PODER"), m_qrAnalitico.value(u"ORGAO")};
        for (std::size_t t = 0; t < totals.size(); ++t)
            for (const QString& field : OrganTotals[t].fills)
                m_qrAnalitico.setValue(field, totals[t].lookup(u"PODER;ORGAO", organ, OrganTotals[t].column));
    }
    m_qrAnalitico.first();
}

void TFrmAnexo20::bind(ReportBinding& report)
{
    // The organ's code: its power and organ side by side, as "01002".
    report.onBeforePrint(u"PODER"_s, [](report::ElementPrint& print) {
        print.text = print.row.value(u"PODER").toString() + print.row.value(u"ORGAO").toString();
    });
    report.addTable(u"qrAnalitico"_s, m_qrAnalitico);
}

}  // namespace veror
