#include "TFrmAnexo01.h"

#include "core/DataModule.h"
#include "core/fb/Query.h"
#include "main/MainWindowRules.h"
#include "main/ReportBinding.h"
#include "report/Progress.h"

#include <array>
#include <set>
#include <tuple>

using namespace Qt::StringLiterals;

namespace veror {
namespace {

using core::Decimal;
using core::FieldType;

// The accounts list is the union, without repeated lines, of the accounts with entries
// (named by the chart of their unit) and the synthetic accounts of the chart, ordered by
// class, nature and code. The accounts with entries come from the same pass over the
// ledger that sums it; the charts are small and read whole.
const QString UnitChartSql = u"select balco, empresa, titco, d_c from conpla_kalda"_s;
const QString GeneralChartSql = u"select balco, titco, d_c from conpla"_s;

// One line of the list before its amounts: class, code, name, nature (null stays null).
using AccountLine = std::array<core::Value, 4>;

bool lessByClassNatureCode(const AccountLine& a, const AccountLine& b)
{
    // Nulls sort first, as the database sorts them.
    const auto key = [](const AccountLine& line, int field) {
        return std::pair(!line[field].isNull(), line[field].toString());
    };
    return std::tuple(key(a, 0), key(a, 3), key(a, 1)) < std::tuple(key(b, 0), key(b, 3), key(b, 1));
}

std::vector<core::FieldDef> accountFields()
{
    std::vector<core::FieldDef> fields = {
        {u"ORDEM"_s, FieldType::String, 6},
        {u"BALCO"_s, FieldType::String, 6},
        {u"NOME_CONTA"_s, FieldType::String, 50},
        {u"D_C"_s, FieldType::String, 1},
    };
    for (const QString& money : {u"DEVANT"_s, u"CREANT"_s, u"DEVMOV"_s, u"CREMOV"_s, u"DEVSAL"_s, u"CRESAL"_s})
        fields.push_back({money, FieldType::Decimal, 15, 2});
    return fields;
}

Decimal sumOver(const std::map<QString, AccountSums>& sums, const AccountSelection& selection,
                Decimal AccountSums::*column)
{
    Decimal total;
    if (!selection.prefix) {
        if (const auto found = sums.find(selection.value); found != sums.end())
            total = found->second.*column;
        return total;
    }
    for (auto it = sums.lower_bound(selection.value); it != sums.end() && selection.matches(it->first); ++it)
        total += it->second.*column;
    return total;
}

}  // namespace

const StatementInfo TFrmAnexo01::Info = {.form = u"TFrmAnexo01"_s,
                                         .layout = u":/layouts/anexo01.json"_s,
                                         .name = u"Anexo 01"_s,
                                         .period = PeriodRule::Movement};

TFrmAnexo01::TFrmAnexo01(StatementServices& services, const RunContext& context)
    : AnnexForm(Info, services, context), m_qrAnalitico(u"qrAnalitico"_s, accountFields())
{}

QString TFrmAnexo01::printedCode(const QString& balco)
{
    if (balco.mid(4, 2) != u"00"_s)
        return balco;
    QString code = balco.left(6);
    while (code.size() > 1 && code.back() == u'0')
        code.chop(1);
    return code;
}

AccountSelection TFrmAnexo01::selectionFor(const QString& printedCode)
{
    if (printedCode.size() == 1)
        return {false, printedCode + u"00000"_s};
    if (printedCode.size() < 6)
        return {true, printedCode};
    return {false, printedCode};
}

void TFrmAnexo01::readAccounts(const std::vector<std::pair<QString, core::Value>>& accountsWithEntries,
                               const std::vector<WorkingEntry>& computed)
{
    std::map<std::pair<QString, QString>, std::pair<core::Value, core::Value>> unitChart;
    fb::Query chart(services().dm.Conexao(), UnitChartSql);
    chart.execute();
    while (chart.next())
        unitChart[{chart.value(0).toString(), chart.value(1).toString()}] = {chart.value(2), chart.value(3)};
    std::map<QString, std::pair<core::Value, core::Value>> generalChart;
    fb::Query general(services().dm.Conexao(), GeneralChartSql);
    general.execute();
    while (general.next())
        generalChart[general.value(0).toString()] = {general.value(1), general.value(2)};

    std::vector<AccountLine> lines;
    std::set<QString> listed;
    for (const auto& [balco, empresa] : accountsWithEntries) {
        const auto named = empresa.isNull() ? unitChart.end() : unitChart.find({balco, empresa.toString()});
        const bool found = named != unitChart.end();
        lines.push_back({balco.left(1), balco, found ? named->second.first : core::Value(),
                         found ? named->second.second : core::Value()});
        listed.insert(balco);
    }
    // The transfers and the year-end closing reach accounts without entries of their own
    // in the year (the closing's 132101, 321104...): each gets its line too, named by the
    // general chart, or else to the first unit's chart that has it, so that the lines'
    // debits and credits add up to the same sums.
    for (const WorkingEntry& entry : computed) {
        if (entry.balco.isEmpty() || !listed.insert(entry.balco).second)
            continue;
        std::pair<core::Value, core::Value> named;
        if (const auto found = generalChart.find(entry.balco); found != generalChart.end())
            named = found->second;
        else if (const auto unit = unitChart.lower_bound({entry.balco, QString()});
                 unit != unitChart.end() && unit->first.first == entry.balco)
            named = unit->second;
        lines.push_back({entry.balco.left(1), entry.balco, named.first, named.second});
    }
    // The synthetic accounts of the chart (characters 5 and 6 are "00") always have their line.
    for (const auto& [balco, named] : generalChart)
        if (balco.mid(4, 2) == u"00"_s)
            lines.push_back({balco.left(1), balco, named.first, named.second});

    std::sort(lines.begin(), lines.end(), lessByClassNatureCode);
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    for (const AccountLine& line : lines) {
        m_qrAnalitico.appendRow();
        for (int field = 0; field < 4; ++field)
            m_qrAnalitico.setValue(field, line[field]);
        for (int field = 4; field < m_qrAnalitico.fieldCount(); ++field)
            m_qrAnalitico.setValue(field, Decimal(0, 2));
    }
}

void TFrmAnexo01::fillBalances(const std::map<QString, AccountSums>& sums)
{
    const int balco = m_qrAnalitico.fieldIndex(u"BALCO"_s);
    const int nature = m_qrAnalitico.fieldIndex(u"D_C"_s);
    const int devAnt = m_qrAnalitico.fieldIndex(u"DEVANT"_s);
    if (services().progress)
        services().progress->start(u"Anexo 01"_s, m_qrAnalitico.rowCount());
    int done = 0;
    m_qrAnalitico.first();
    while (!m_qrAnalitico.eof()) {
        if (services().progress)
            services().progress->step(++done);
        const QString code = printedCode(m_qrAnalitico.value(balco).toString());
        const AccountSelection selection = selectionFor(code);
        const Decimal dp = sumOver(sums, selection, &AccountSums::previousDebit);
        const Decimal cp = sumOver(sums, selection, &AccountSums::previousCredit);
        const Decimal dm = sumOver(sums, selection, &AccountSums::monthDebit);
        const Decimal cm = sumOver(sums, selection, &AccountSums::monthCredit);
        // Balances stand on the side of the account's nature; against it they turn negative.
        const bool debitNature = m_qrAnalitico.value(nature).toString() == u"D"_s;
        const Decimal previous = debitNature ? dp - cp : cp - dp;
        const Decimal current = previous + (debitNature ? dm - cm : cm - dm);
        m_qrAnalitico.setValue(balco, code);
        m_qrAnalitico.setValue(devAnt + (debitNature ? 0 : 1), previous);
        m_qrAnalitico.setValue(devAnt + 2, dm);
        m_qrAnalitico.setValue(devAnt + 3, cm);
        m_qrAnalitico.setValue(devAnt + (debitNature ? 4 : 5), current);

        bool allZero = true;
        for (int field = devAnt; field < devAnt + 6; ++field)
            allZero = allZero && m_qrAnalitico.value(field).toDecimal().isZero();
        if (allZero && code.size() >= 2)
            m_qrAnalitico.deleteRow();  // the cursor moves to the row that followed
        else
            m_qrAnalitico.next();
    }
}

void TFrmAnexo01::compute()
{
    const Period movement = period();
    TrialBalanceEntries entries(services().dm.Conexao(), movement.first, movement.last, context().vinculo);
    entries.CALCULO();
    if (month() == 12)
        entries.REVERSO();
    readAccounts(entries.accountsWithEntries(), entries.appended());
    fillBalances(entries.sumsByAccount());
    m_qrAnalitico.first();
}

void TFrmAnexo01::bind(ReportBinding& report)
{
    report.setText(u"PMES"_s, monthCaption(month()));
    // A class total adds only its second-level accounts: each already holds its subtree.
    for (const QString& total :
         {u"totalDevAnt"_s, u"totalCreAnt"_s, u"totalDevMov"_s, u"totalCreMov"_s, u"totalDevSal"_s, u"totalCreSal"_s})
        report.onTotalLine(total, [](const report::Row& row) { return row.value(u"BALCO").toString().size() == 2; });
    report.addTable(u"balancete"_s, m_qrAnalitico);
}

}  // namespace veror
