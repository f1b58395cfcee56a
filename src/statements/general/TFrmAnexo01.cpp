#include "TFrmAnexo01.h"

#include "core/DataModule.h"
#include "core/Funcoes.h"
#include "core/fb/Query.h"
#include "main/MainWindowRules.h"
#include "report/DatasetPipeline.h"
#include "report/Progress.h"
#include "report/ReportEngine.h"

using namespace Qt::StringLiterals;

namespace veror {
namespace {

using core::Decimal;
using core::FieldType;

const QString AccountsSql =
    u"select distinct substring(condia.balco from 1 for 1) as ORDEM, condia.balco as BALCO, "
    u"conpla_kalda.titco as NOME_CONTA, conpla_kalda.d_c as D_C "
    u"from condia left join conpla_kalda on conpla_kalda.balco = condia.balco and conpla_kalda.empresa = condia.empresa "
    u"where condia.balco is not null "
    u"union "
    u"select substring(conpla.balco from 1 for 1), conpla.balco, conpla.titco, conpla.d_c "
    u"from conpla where substring(balco from 5 for 2)='00' "
    u"order by 1, 4, 2"_s;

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

TFrmAnexo01::TFrmAnexo01(StatementServices& services, const RunContext& context)
    : AnnexForm(services, context, u":/layouts/anexo01.json"_s), m_qrAnalitico(u"qrAnalitico"_s, accountFields())
{
}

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

void TFrmAnexo01::readAccounts()
{
    fb::Query accounts(services().dm.Conexao(), AccountsSql);
    accounts.execute();
    while (accounts.next()) {
        m_qrAnalitico.appendRow();
        for (int field = 0; field < 4; ++field)
            m_qrAnalitico.setValue(field, accounts.value(field));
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
    const Period movement = period(PeriodRule::Movement);
    TrialBalanceEntries entries(services().dm.Conexao(), movement.first, movement.last, context().vinculo);
    entries.CALCULO();
    if (month() == 12)
        entries.REVERSO();
    readAccounts();
    fillBalances(entries.sumsByAccount());
    m_qrAnalitico.first();
}

void TFrmAnexo01::SpeedButton1Click()
{
    const Period movement = period(PeriodRule::Movement);
    compute();

    report::ReportEngine engine(relatorio());
    fillHeader(engine, PREENCHE_CABECALHO(HeaderStyle::PeriodEnd, movement.last),
               {.entity = u"P"_s, .city = u"cidade"_s, .accountantName = u"nome1"_s, .accountantOffice = u"cargo1"_s,
                .mayorName = u"nome2"_s, .mayorOffice = u"cargo2"_s, .officerName = u"pplbNomeOrdenador"_s,
                .officerOffice = u"pplbCargoOrdenador"_s, .officerLine = u"pplbLinhaOrdenador"_s});
    setText(engine, u"PMES"_s, core::ZEROS_ESQUERDA(QString::number(month()), 2) + u" - "_s + NomeMes(month()));

    // A class total adds only its second-level accounts: each already holds its subtree.
    for (const QString& total : {u"totalDevAnt"_s, u"totalCreAnt"_s, u"totalDevMov"_s, u"totalCreMov"_s,
                                 u"totalDevSal"_s, u"totalCreSal"_s})
        engine.onTotalLine(total, [](const report::Row& row) { return row.value(u"BALCO").toString().size() == 2; });

    report::DatasetPipeline balancete(u"balancete"_s, m_qrAnalitico);
    engine.addPipeline(balancete);
    print(engine, u"Anexo 01"_s);
}

}  // namespace veror
