/*
 * Builds the bank-accounts list of Anexo 02. One query over DESCON, the bank names and a
 * cash-movement subquery gives a row per account of chart groups 311 and 312, with its balance up
 * to the reference month, restricted by the run's vínculo. compute() fills qrAnalitico with it.
 * bind() then sets the date label, numbers the rows by account for ppVariable1 from the table as
 * compute() left it, and hands the table to the report.
 */
#include "TFrmAnexo02.h"

#include "core/DataModule.h"
#include "core/SqlConditions.h"
#include "core/fb/Query.h"
#include "core/fb/QueryTable.h"
#include "main/ReportBinding.h"

using namespace Qt::StringLiterals;

namespace veror {
namespace {

using core::FieldType;

// The balance of a bank account: its credits less its debits in the cash movements of
// the year up to the reference month (the database holds one year). A movement written
// on one side only leaves the other empty: that side counts as 0.
const QString BalanceSubquery = u"(SELECT SUM("_s
    + core::sql::difference(u"CAST(ORDCAI.CREDI AS NUMERIC(14,2))"_s, u"CAST(ORDCAI.DEBIT AS NUMERIC(14,2))"_s)
    + u") FROM ORDCAI WHERE ORDCAI.CONTA = DESCON.CONTA AND EXTRACT(MONTH FROM DTLAN) <= :MES)"_s;

std::vector<core::FieldDef> analiticoFields()
{
    return {
        {u"GRUPO"_s, FieldType::String, 8, 0, true}, {u"NOMEGRUPO"_s, FieldType::String, 50},
        {u"BALCO"_s, FieldType::String, 6, 0, true}, {u"NOME"_s, FieldType::String, 59},
        {u"BANCO"_s, FieldType::String, 3, 0, true}, {u"CONTA"_s, FieldType::String, 12, 0, true},
        {u"SALDO"_s, FieldType::Decimal, 15, 2},
    };
}

}  // namespace

const StatementInfo TFrmAnexo02::Info = {.form = u"TFrmAnexo02"_s,
                                         .layout = u":/layouts/anexo02.json"_s,
                                         .name = u"Anexo 02"_s,
                                         .period = PeriodRule::Calendar};

TFrmAnexo02::TFrmAnexo02(StatementServices& services, const RunContext& context)
    : AnnexForm(Info, services, context), m_qrAnalitico(u"qrAnalitico"_s, analiticoFields())
{}

QString TFrmAnexo02::orderColumns(int tc02Ordem)
{
    // Positions in the SELECT list: 1 GRUPO, 3 BALCO, 5 BANCO, 6 CONTA; setting 2 gives " 1, 5, 6
    // ".
    static const QString byOrdering[] = {u" 1, 3 "_s, u" 1, 6 "_s, u" 1, 5, 6 "_s};
    // Any other setting, such as 3 or -1, orders by group alone.
    return tc02Ordem >= 0 && tc02Ordem < 3 ? byOrdering[tc02Ordem] : u" 1 "_s;
}

QString TFrmAnexo02::analiticoSql(const QString& vinculoCondition) const
{
    // GRUPO is the code's first four characters with "00" added ("311105" → "311100"), and it is
    // named from the general chart. The COALESCEs keep NOME from turning null when the resource or
    // the bank is missing, since BANCOS is a LEFT JOIN. They also give an account without
    // movements a SALDO of 0 rather than null.
    QString sql = u"SELECT (SUBSTRING(DESCON.BALCO FROM 1 FOR 4)||'00') AS GRUPO, "
                  u"(SELECT CONPLA.TITCO FROM CONPLA WHERE CONPLA.BALCO = SUBSTRING(DESCON.BALCO FROM 1 FOR 4)||'00') "
                  u"AS NOMEGRUPO, "
                  u"DESCON.BALCO, COALESCE(DESCON.RECUR, '')||' - '||COALESCE(BANCOS.NOME, '') AS NOME, "
                  u"DESCON.BANCO, DESCON.CONTA, COALESCE("_s
        + BalanceSubquery
        + u", 0) AS SALDO "
          u"FROM DESCON LEFT JOIN BANCOS ON DESCON.BANCO = BANCOS.BANCO "
          u"WHERE SUBSTRING(DESCON.BALCO FROM 1 FOR 3) IN ('311', '312')"_s
        + vinculoCondition;
    // The subquery is repeated rather than referring to SALDO. With its null taken as 0, an
    // account that has no movements is left out as well.
    if (context().option == u"Não"_s)
        sql += u" AND COALESCE("_s + BalanceSubquery + u", 0) <> 0 "_s;
    return sql + u" ORDER BY "_s + orderColumns(context().tc02Ordem);
}

void TFrmAnexo02::compute()
{
    const SqlCondition vinculo = context().vinculo.DEVOLVE_FILTRO(u"DESCON"_s);
    fb::Query query(services().dm.Conexao(), analiticoSql(vinculo.text));
    // MES is the month number, compared with EXTRACT(MONTH ...), so every month from 1 through it
    // counts.
    query.bind(u"MES"_s, month()).bind(vinculo).execute();
    // Emptied first, so a rerun replaces the rows instead of appending to them.
    m_qrAnalitico.emptyTable();
    fb::appendRows(query, m_qrAnalitico);
    m_qrAnalitico.first();
}

std::map<QString, int> TFrmAnexo02::rowNumbersByAccount() const
{
    std::map<QString, int> numbers;
    const int conta = m_qrAnalitico.fieldIndex(u"CONTA");
    // emplace keeps the first row of an account number. For CONTA values "123", "456", "123", the
    // numbers are 1 and 2, and the third row also prints 1.
    for (int row = 0; row < m_qrAnalitico.totalRowCount(); ++row)
        numbers.emplace(m_qrAnalitico.value(row, conta).toString(), row + 1);
    return numbers;
}

void TFrmAnexo02::bind(ReportBinding& report)
{
    report.setText(u"ppLabel19"_s, period().last.toString(u"dd/MM/yyyy"_s));
    // The numbers are computed once and captured by value. A row whose account is not found keeps
    // the element's own text.
    report.onBeforePrint(u"ppVariable1"_s, [numbers = rowNumbersByAccount()](report::ElementPrint& print) {
        if (const auto found = numbers.find(print.row.value(u"CONTA").toString()); found != numbers.end())
            print.text = QString::number(found->second);
    });

    report.addTable(u"qrAnalitico"_s, m_qrAnalitico);
}

}  // namespace veror
