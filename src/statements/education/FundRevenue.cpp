/*
 * Builds the education fund's revenue statement from the postings of its budget lines. compute
 * reads the transfer codes with their month and year-to-date amounts into QREMPENHOS, the single
 * earnings row into Query1 and, when the rules ask for it, the receiving bank accounts into
 * QCONTA, then merges accounts and revenue lines into the printed table. bind must follow compute:
 * it sums those datasets for the earnings and total labels and hides each band on rows of another
 * section. FundRevenueRules switches whole-year counting, zero shares, codes without budget lines
 * and the account listing.
 */
#include "FundRevenue.h"

#include "core/DataModule.h"
#include "core/NumberMask.h"
#include "core/SqlConditions.h"
#include "core/fb/Query.h"
#include "core/fb/QueryTable.h"
#include "main/ReportBinding.h"
#include "statements/base/RevenueBase.h"

using namespace Qt::StringLiterals;

namespace veror {
namespace {

using core::Decimal;
using core::FieldType;

// The sections of the printed rows, in print order.
const QString BankAccountSection = u"C"_s;
// Bank account rows come before revenue rows because fillPrintedRows appends them first; the band
// hooks compare SECAO against these strings.
const QString RevenueSection = u"R"_s;

// The budget lines the fund's money arrives on: the transfers and the earnings of the
// fund's own bank balances.
const QString FundBudgetLines = u"(RECDIS.CODRE LIKE '1724%' OR RECDIS.CODRE LIKE '1325.01.02%')"_s;

// The month's range: from :INICIO up to :FIM, which bindDates sets to the day after the period's
// last day; a query using it must bind both parameters.
QString inMonth(const QString& column)
{
    return column + u" >= :INICIO AND "_s + core::sql::before(column, u"FIM"_s);
}

// Shared by the revenue lines, the earnings row and the printed rows; only the name width differs
// (60, or 50 for Query1). PERCE stays null unless a share is computed.
std::vector<core::FieldDef> linesFields(int nameSize)
{
    return {
        {u"CODRE"_s, FieldType::String, 13},     {u"NOMRE"_s, FieldType::String, nameSize},
        {u"MES"_s, FieldType::Decimal, 15, 2},   {u"ANO"_s, FieldType::Decimal, 15, 2},
        {u"PERCE"_s, FieldType::Decimal, 15, 2},
    };
}

// The columns readBankAccounts selects, in the same order.
std::vector<core::FieldDef> accountFields()
{
    return {
        {u"AGENCIA"_s, FieldType::String, 6}, {u"CONTA"_s, FieldType::String, 12}, {u"RECUR"_s, FieldType::String, 30},
        {u"BANCO"_s, FieldType::String, 3},   {u"TITCO"_s, FieldType::String, 60},
    };
}

// Every account and line column plus the section and group key, so that fillPrintedRows can copy
// any field of either source by name.
std::vector<core::FieldDef> printedFields()
{
    std::vector<core::FieldDef> fields{{u"SECAO"_s, FieldType::String, 1}, {u"CHAVE"_s, FieldType::String, 12}};
    for (const core::FieldDef& field : accountFields())
        fields.push_back(field);
    for (const core::FieldDef& field : linesFields(60))
        fields.push_back(field);
    // The forecast of the consolidated statement's comparison, summed by its totals only.
    fields.push_back({u"PREVISAO"_s, FieldType::Decimal, 15, 2});
    return fields;
}

// The mask is compiled again on every call.
QString amountText(const Decimal& amount)
{
    return core::NumberMask::compile(u"#,0.00"_s).format(amount);
}

// A summary percentage: "0,00" when nothing was collected up to the month.
QString summaryShare(const Decimal& month, const Decimal& year)
{
    const auto share = RevenueBase::share(month, year);
    return amountText(share.value_or(Decimal(0, 2)));
}

// Registers a hook that runs before each print of the band; the section is captured by value so
// the hook outlives this call. Sharing one table, each band shows only on rows of its own section.
void hideUnlessSection(ReportBinding& report, const QString& band, const QString& section)
{
    report.onBeforeBand(
        band, [section](report::BandPrint& print) { print.visible = print.row.value(u"SECAO").toString() == section; });
}

}  // namespace

// Query1 keeps a 50-character name, the other line datasets 60.
FundRevenue::FundRevenue(const StatementInfo& info, FundRevenueRules rules, StatementServices& services,
                         const RunContext& context)
    : AnnexForm(info, services, context), m_rules(std::move(rules)), m_qrEmpenhos(u"QREMPENHOS"_s, linesFields(60)),
      m_query1(u"Query1"_s, linesFields(50)), m_qConta(u"QCONTA"_s, accountFields()),
      m_printed(u"impressao"_s, printedFields())
{}

// An empty share means the year-to-date amount gives nothing to divide by; it becomes 0,00 only
// under zeroShareWhenNothingCollected, otherwise PERCE stays blank.
std::optional<Decimal> FundRevenue::lineShare(const Decimal& month, const Decimal& year) const
{
    const auto share = RevenueBase::share(month, year);
    if (!share && m_rules.zeroShareWhenNothingCollected)
        return Decimal(0, 2);
    return share;
}

// Under wholeYear the year's amounts get no date condition at all, so every posting in the
// database counts.
QString FundRevenue::upToMonth(const QString& column) const
{
    return m_rules.wholeYear ? QString() : core::sql::before(column, u"FIM"_s);
}

// Both callers include inMonth, so INICIO is always present; FIM is bound only when the SQL holds
// it.
void FundRevenue::bindDates(fb::Query& query) const
{
    query.bind(u"INICIO"_s, period().first);
    if (query.hasParameter(u"FIM"_s))
        query.bind(u"FIM"_s, core::sql::dayAfter(period().last));
}

void FundRevenue::readRevenueLines()
{
    // Used twice: to keep codes without a budget line out, and to tell them apart in the amounts.
    const QString hasBudgetLine = u"EXISTS (SELECT 1 FROM RECDIS WHERE RECDIS.CODRE = RECTAB.CODRE)"_s;
    // The postings of every budget line of the code, summed once per code.
    const auto collected = [&](const QString& dates) {
        // Yields NULL for a code without a budget line and 0 for one whose budget lines have no
        // postings. All budget lines of a code are summed in one subquery, so a code with two
        // budget lines still gives one row. An empty date condition sums every posting.
        return u"CASE WHEN "_s + hasBudgetLine
            + u" THEN COALESCE((SELECT SUM(RECEIT.VAREC) FROM RECEIT INNER JOIN RECDIS ON RECDIS.FICHA = RECEIT.FICHA "
              u"WHERE RECDIS.CODRE = RECTAB.CODRE"_s
            + (dates.isEmpty() ? QString() : u" AND "_s + dates) + u"), 0) END"_s;
    };
    // The year's column uses upToMonth, so under wholeYear it has no date bound while MES keeps
    // the month's.
    const QString sql = u"SELECT RECTAB.CODRE, RECTAB.NOMRE, "_s + collected(inMonth(u"RECEIT.DTLAN"_s))
        + u" AS MES, "_s + collected(upToMonth(u"RECEIT.DTLAN"_s))
        + u" AS ANO FROM RECTAB WHERE RECTAB.CODRE LIKE '1724%'"_s
        + (m_rules.listsCodesWithoutBudgetLine ? QString() : u" AND "_s + hasBudgetLine) + u" ORDER BY RECTAB.CODRE"_s;
    fb::Query query(services().dm.Conexao(), sql);
    bindDates(query);
    query.execute();
    // Emptied first so that a second compute does not append the rows again.
    m_qrEmpenhos.emptyTable();
    fb::appendRows(query, m_qrEmpenhos);
    // Fills PERCE row by row from MES and ANO; rows with a null ANO keep a blank share.
    for (m_qrEmpenhos.first(); !m_qrEmpenhos.eof(); m_qrEmpenhos.next()) {
        const core::Value& year = m_qrEmpenhos.value(u"ANO");
        if (year.isNull())
            continue;  // a code without budget line: nothing to compare
        if (const auto share = lineShare(m_qrEmpenhos.value(u"MES").toDecimal(), year.toDecimal()))
            m_qrEmpenhos.setValue(u"PERCE", *share);
    }
}

void FundRevenue::readEarnings()
{
    // One aggregate row: the month is chosen inside the CASE and the year by the WHERE, and
    // COALESCE turns an empty sum into 0. The rules' condition is parenthesised so that an OR in
    // it cannot escape the AND that follows.
    QString sql = u"SELECT COALESCE(SUM(CASE WHEN "_s + inMonth(u"RECEIT.DTLAN"_s)
        + u" THEN RECEIT.VAREC ELSE 0 END), 0) AS MES, COALESCE(SUM(RECEIT.VAREC), 0) AS ANO "
          u"FROM RECEIT INNER JOIN RECDIS ON RECDIS.FICHA = RECEIT.FICHA WHERE ("_s
        + m_rules.earningsBudgetLines + u')';
    if (const QString dates = upToMonth(u"RECEIT.DTLAN"_s); !dates.isEmpty())
        sql += u" AND "_s + dates;
    fb::Query query(services().dm.Conexao(), sql);
    bindDates(query);
    query.execute();
    // An aggregate without GROUP BY returns exactly one row, so a single next() reaches it.
    query.next();
    m_query1.emptyTable();
    m_query1.appendRow();
    // The earnings row's code is fixed; it does not come from the query.
    m_query1.setValue(u"CODRE", u"1325.00.00.00"_s);
    m_query1.setValue(u"NOMRE", m_rules.earningsCaption);
    const Decimal month = query.value(u"MES"_s).toDecimal();
    const Decimal year = query.value(u"ANO"_s).toDecimal();
    m_query1.setValue(u"MES", month);
    m_query1.setValue(u"ANO", year);
    if (const auto share = lineShare(month, year))
        m_query1.setValue(u"PERCE", *share);
}

// Emptied before the rules check, so QCONTA is empty when the statement does not list accounts.
void FundRevenue::readBankAccounts()
{
    m_qConta.emptyTable();
    if (!m_rules.listsBankAccounts)
        return;
    // An account outside the chart of accounts still prints, without its title.
    fb::Query query(services().dm.Conexao(),
                    u"SELECT DISTINCT DESCON.AGENCIA, DESCON.CONTA, DESCON.RECUR, DESCON.BANCO, CONPLA.TITCO "
                    u"FROM RECEIT INNER JOIN RECDIS ON RECDIS.FICHA = RECEIT.FICHA "
                    u"INNER JOIN DESCON ON DESCON.CONTA = RECEIT.CONTA "
                    u"LEFT JOIN CONPLA ON CONPLA.BALCO = DESCON.BALCO WHERE "_s
                        + FundBudgetLines + (m_rules.wholeYear ? QString() : u" AND "_s + upToMonth(u"RECEIT.DTLAN"_s))
                        + u" ORDER BY DESCON.BANCO, DESCON.AGENCIA, DESCON.CONTA"_s);
    // Only FIM can occur here: the accounts have no month range, and under wholeYear the guard
    // above leaves no date condition and no parameter.
    if (query.hasParameter(u"FIM"_s))
        query.bind(u"FIM"_s, core::sql::dayAfter(period().last));
    query.execute();
    fb::appendRows(query, m_qConta);
}

void FundRevenue::fillPrintedRows()
{
    m_printed.emptyTable();
    // Copies one source row into a new printed row by field name. For example the second bank
    // account (row 1) gets CHAVE "C1", while every revenue row shares "R" and so forms one group.
    const auto copy = [this](const core::Dataset& from, const QString& section, int row) {
        m_printed.appendRow();
        m_printed.setValue(u"SECAO", section);
        // Each bank account is a group of its own, so that its band prints once per account.
        m_printed.setValue(u"CHAVE", section == BankAccountSection ? section + QString::number(row) : section);
        for (const core::FieldDef& field : from.fields())
            m_printed.setValue(field.name, from.value(row, from.fieldIndex(field.name)));
    };
    for (int row = 0; row < m_qConta.totalRowCount(); ++row)
        copy(m_qConta, BankAccountSection, row);
    for (int row = 0; row < m_qrEmpenhos.totalRowCount(); ++row)
        copy(m_qrEmpenhos, RevenueSection, row);
    // Rewinds so the report walks the rows from the first.
    m_printed.first();
}

// The order matters: fillPrintedRows copies the rows the three reads produced.
void FundRevenue::compute()
{
    readRevenueLines();
    readEarnings();
    readBankAccounts();
    fillPrintedRows();
}

void FundRevenue::bind(ReportBinding& report)
{
    // The sub-total sums the transfer codes only; the totals add the earnings row to it.
    const Decimal subMonth = m_qrEmpenhos.sum(u"MES");
    const Decimal subYear = m_qrEmpenhos.sum(u"ANO");
    const Decimal earningsMonth = m_query1.sum(u"MES");
    const Decimal earningsYear = m_query1.sum(u"ANO");
    const Decimal totalMonth = subMonth + earningsMonth;
    const Decimal totalYear = subYear + earningsYear;

    // Positions Query1 on its single row before its caption and share are read.
    m_query1.first();
    report.setText(u"RENDRotulo"_s, m_query1.value(u"NOMRE").toString());
    report.setText(u"RENDANO"_s, amountText(earningsYear));
    report.setText(u"TOTANO"_s, amountText(totalYear));
    // The consolidated statement of the whole year has neither month nor share.
    if (!m_rules.wholeYear) {
        const core::Value& earningsShare = m_query1.value(u"PERCE");
        // The sub-total's share, from the summed month and year of the codes.
        report.setText(u"ppLabel14"_s, summaryShare(subMonth, subYear));
        report.setText(u"RENDMES"_s, amountText(earningsMonth));
        // A blank earnings share stays blank rather than printing 0,00.
        report.setText(u"RENDPERCE"_s, earningsShare.isNull() ? QString() : amountText(earningsShare.toDecimal()));
        report.setText(u"TOTMES"_s, amountText(totalMonth));
        report.setText(u"TOTPERCE"_s, summaryShare(totalMonth, totalYear));
    }
    // Without an account listing every printed row is a revenue row, so no band needs hiding.
    if (m_rules.listsBankAccounts) {
        hideUnlessSection(report, u"cabecalhoBancos"_s, BankAccountSection);
        hideUnlessSection(report, u"linhaConta"_s, BankAccountSection);
        hideUnlessSection(report, u"cabecalhoReceitas"_s, RevenueSection);
        hideUnlessSection(report, u"detalhe"_s, RevenueSection);
    }
    report.addTable(u"impressao"_s, m_printed);
}

}  // namespace veror
