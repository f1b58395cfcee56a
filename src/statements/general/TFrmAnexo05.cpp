/*
 * Builds the Anexo 05 allocation table. compute reads the ordinary allocations of viewdesdis,
 * under the vínculo filter, into qrContas. For each row it then copies the measures
 * BudgetExecutionMeasures holds for that row's FICHA and derives the computed columns from them.
 * computeColumns works on the current row, so it runs only while the loop's cursor stands on the
 * row just filled. bind hands the table to the report.
 */
#include "TFrmAnexo05.h"

#include "BudgetExecutionMeasures.h"

#include "core/DataModule.h"
#include "core/fb/Query.h"
#include "core/fb/QueryTable.h"
#include "main/ReportBinding.h"

using namespace Qt::StringLiterals;

namespace veror {
namespace {

using core::Decimal;
using core::FieldType;

// The allocation list: its columns come first in the table, in this order.
const QString ContasSql =
    u"select codlo, poder, npoder, poder||orgao orgao, norgao, nunidade, funcao, nfuncao, projativ, nprojativ, "
    u"ficha, cfpro, nacao, subfuncao, nsubfuncao, programa, nprograma, catec, dotac from viewdesdis "
    u"where extra = 'N'"_s;

// Read from each allocation's own measure query.
const QString MeasureFields[] = {
    u"SuplePosAnt"_s,   u"SupleNegAnt"_s,   u"SuplePosMes"_s,   u"SupleNegMes"_s,   u"EmpMes"_s, u"EmpAcu"_s,
    u"LIQMES"_s,        u"LIQACU"_s,        u"PAGOMES"_s,       u"PAGOACU"_s,       u"ANUMES"_s, u"ANUACU"_s,
    u"RESERVAEMPMES"_s, u"RESERVAEMPANO"_s, u"RESERVALIQMES"_s, u"RESERVALIQANO"_s,
};

// Filled only by computeColumns, row by row, after the measures are set.
const QString ComputedFields[] = {
    u"Suplementacao"_s,   u"SuplementacaoAcu"_s, u"DotacaoAtu"_s, u"RESMES"_s,     u"RESACU"_s,
    u"SaldoDisponivel"_s, u"RestosPagar"_s,      u"apagarliq"_s,  u"apagarNliq"_s,
};

// The detail amounts that print "0,00" when the allocation has no row in their query.
const QString ZeroWhenMissing[] = {u"EmpMes"_s,  u"EmpAcu"_s,  u"LIQMES"_s, u"LIQACU"_s,
                                   u"PAGOMES"_s, u"PAGOACU"_s, u"ANUMES"_s, u"ANUACU"_s};

core::FieldDef money(const QString& name)
{
    return {name, FieldType::Decimal, 19, 4};
}

std::vector<core::FieldDef> contasFields()
{
    // ORGAO holds poder||orgao from the query, the power code followed by the organ code, so its
    // width has to cover both.
    std::vector<core::FieldDef> fields = {
        {u"CODLO"_s, FieldType::String, 7},
        {u"PODER"_s, FieldType::String, 2},
        {u"NPODER"_s, FieldType::String, 60},
        {u"ORGAO"_s, FieldType::String, 5},
        {u"NORGAO"_s, FieldType::String, 60},
        {u"NUNIDADE"_s, FieldType::String, 60},
        {u"FUNCAO"_s, FieldType::String, 2},
        {u"NFUNCAO"_s, FieldType::String, 60},
        {u"PROJATIV"_s, FieldType::String, 4},
        {u"NPROJATIV"_s, FieldType::String, 60},
        {u"FICHA"_s, FieldType::Integer},
        {u"CFPRO"_s, FieldType::String, 21},
        {u"NACAO"_s, FieldType::String, 60},
        {u"SUBFUNCAO"_s, FieldType::String, 3},
        {u"NSUBFUNCAO"_s, FieldType::String, 60},
        {u"PROGRAMA"_s, FieldType::String, 4},
        {u"NPROGRAMA"_s, FieldType::String, 60},
        {u"CATEC"_s, FieldType::String, 12},
        money(u"dotac"_s),
    };
    for (const QString& field : MeasureFields)
        fields.push_back(money(field));
    for (const QString& field : ComputedFields)
        fields.push_back(money(field));
    return fields;
}

}  // namespace

const StatementInfo TFrmAnexo05::Info = {.form = u"TFrmAnexo05"_s,
                                         .layout = u":/layouts/anexo05.json"_s,
                                         .name = u"Anexo 05"_s,
                                         .period = PeriodRule::Calendar};

TFrmAnexo05::TFrmAnexo05(StatementServices& services, const RunContext& context)
    : AnnexForm(Info, services, context), m_qrContas(u"qrContas"_s, contasFields())
{}

void TFrmAnexo05::compute()
{
    // Built once for the month and vínculo; the loop below only looks values up in it by field
    // name and allocation number.
    const BudgetExecutionMeasures measures(services().dm.Conexao(), month(), context().vinculo);
    // Its text is pasted straight after extra = 'N' and before the order by, and its parameters
    // are bound along with it before execute.
    const SqlCondition vinculo = context().vinculo.DEVOLVE_FILTRO(u"viewdesdis"_s);
    fb::Query contas(services().dm.Conexao(), ContasSql + vinculo.text + u" order by codlo, cfpro, catec"_s);
    contas.bind(vinculo).execute();
    // Emptied so that a second compute replaces the rows rather than adding to them.
    m_qrContas.emptyTable();
    fb::appendRows(contas, m_qrContas);
    for (m_qrContas.first(); !m_qrContas.eof(); m_qrContas.next()) {
        const int allocation = static_cast<int>(m_qrContas.value(u"FICHA").toInt());
        for (const QString& field : MeasureFields)
            m_qrContas.setValue(field, measures.value(field, allocation));
        // Must follow the measure loop, because every computed column reads measures of this same
        // row.
        computeColumns();
    }
    m_qrContas.first();
}

// The computed columns of the current row; an empty measure counts as 0. Annulments
// are negative commitment values: subtracting them gives the annulled amount back to
// the balance of appropriation, adding them reduces what is left to pay.
void TFrmAnexo05::computeColumns()
{
    // The sets below run in this order because later ones read earlier results. Example: dotac
    // 1000, SuplePosMes 200, SupleNegMes -50, SuplePosAnt 100 and SupleNegAnt 0 give Suplementacao
    // 150, SuplementacaoAcu 250 and DotacaoAtu 1250. With EmpAcu 600, ANUACU -100 and RESACU 50,
    // SaldoDisponivel is 1250 + 100 - 650 = 700. With PAGOACU 300 and LIQACU 400, RestosPagar is
    // 600 - 300 - 100 = 200, apagarliq is 100 and apagarNliq is 100.
    const auto amount = [this](QStringView field) { return m_qrContas.value(field).toDecimal(); };
    const auto set = [this](QStringView field, const Decimal& value) { m_qrContas.setValue(field, value); };

    set(u"Suplementacao", amount(u"SuplePosMes") + amount(u"SupleNegMes"));
    set(u"SuplementacaoAcu", amount(u"SuplePosAnt") + amount(u"SupleNegAnt") + amount(u"Suplementacao"));
    set(u"DotacaoAtu", amount(u"dotac") + amount(u"SuplementacaoAcu"));
    set(u"RESMES", amount(u"RESERVALIQMES") + amount(u"RESERVAEMPMES"));
    set(u"RESACU", amount(u"RESERVALIQANO") + amount(u"RESERVAEMPANO"));
    set(u"SaldoDisponivel", amount(u"DotacaoAtu") - amount(u"ANUACU") - (amount(u"RESACU") + amount(u"EmpAcu")));
    set(u"RestosPagar", amount(u"EmpAcu") - amount(u"PAGOACU") + amount(u"ANUACU"));
    set(u"apagarliq", amount(u"LIQACU") - amount(u"PAGOACU"));
    set(u"apagarNliq", amount(u"RestosPagar") - amount(u"apagarliq"));
}

void TFrmAnexo05::bind(ReportBinding& report)
{
    // Only these eight columns get the zero, and only in the printed value: the dataset row keeps
    // its null, and the other measures are left untouched.
    for (const QString& element : ZeroWhenMissing)
        report.onBeforePrint(element, [](report::ElementPrint& print) {
            if (print.value.isNull())
                print.value = Decimal(0, 2);
        });
    report.addTable(u"qrContas"_s, m_qrContas);
}

}  // namespace veror
