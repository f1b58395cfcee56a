#include "RevenueBase.h"

#include "core/DataModule.h"
#include "core/NumberMask.h"
#include "core/fb/Query.h"
#include "main/ReportBinding.h"

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace veror {
namespace {

using core::Decimal;
using core::FieldType;

std::vector<core::FieldDef> receitasFields()
{
    return {
        {u"ORDEM"_s, FieldType::Integer},        {u"NOMRE"_s, FieldType::String, 50},
        {u"MES"_s, FieldType::Decimal, 15, 2},   {u"ANO"_s, FieldType::Decimal, 15, 2},
        {u"PERCE"_s, FieldType::Decimal, 15, 2},
    };
}

}  // namespace

RevenueBase::RevenueBase(const StatementInfo& info, QString lineTable, StatementServices& services,
                         const RunContext& context)
    : AnnexForm(info, services, context), m_lineTable(std::move(lineTable)),
      m_qrReceitas(u"QRRECEITAS"_s, receitasFields())
{}

std::optional<Decimal> RevenueBase::share(const Decimal& month, const Decimal& year)
{
    const std::int64_t whole = year.rescaled(2).units();
    if (whole == 0)
        return std::nullopt;
    // month / year * 100 at two decimals: units of 0.01 %, rounded half away from zero.
    // A month of up to a trillion reais stays inside 64 bits.
    const std::int64_t numerator = month.rescaled(2).units() * 10000;
    const std::int64_t magnitude = std::abs(numerator);
    const std::int64_t divisor = std::abs(whole);
    const std::int64_t units = (2 * magnitude + divisor) / (2 * divisor);
    return Decimal((numerator < 0) != (whole < 0) ? -units : units, 2);
}

Decimal RevenueBase::collected(const QString& monthComparison, const QString& filtro)
{
    // The stored condition is the accounting system's own SQL over RECEIT and RECDIS:
    // running it is the point. Parenthesised, so an OR inside it stays inside the
    // period. The database holds one financial year: the month alone places a collection.
    const QString sql = u"SELECT SUM(RECEIT.VAREC) FROM RECEIT INNER JOIN RECDIS ON RECDIS.FICHA = RECEIT.FICHA "
                        u"WHERE EXTRACT(MONTH FROM RECEIT.DTLAN) "_s
        + monthComparison + u" :MES AND ("_s + filtro + u')';
    fb::Query query(services().dm.Conexao(), sql);
    return query.bind(u"MES"_s, month()).scalar().toDecimal();
}

void RevenueBase::ADICIONA(int ordem, const QString& nome, const QString& filtro)
{
    const bool heading = filtro.trimmed().isEmpty();
    const Decimal mes = heading ? Decimal(0, 2) : collected(u"="_s, filtro);
    const Decimal ano = heading ? Decimal(0, 2) : collected(u"<="_s, filtro);
    m_qrReceitas.appendRow();
    m_qrReceitas.setValue(u"ORDEM", ordem);
    m_qrReceitas.setValue(u"NOMRE", nome.left(50));
    m_qrReceitas.setValue(u"MES", mes);
    m_qrReceitas.setValue(u"ANO", ano);
    if (const auto perce = share(mes, ano))
        m_qrReceitas.setValue(u"PERCE", *perce);
}

void RevenueBase::compute()
{
    m_qrReceitas.emptyTable();
    // No ORDER BY: the lines print in the order the accounting system keeps them.
    fb::Query lines(services().dm.Conexao(),
                    u"SELECT ORDEM, NOME, FILTRO FROM "_s + m_lineTable + u" WHERE ANEXO = '1'"_s);
    lines.execute();
    while (lines.next())
        ADICIONA(static_cast<int>(lines.value(0).toInt()), lines.value(1).toString(), lines.value(2).toString());
    m_qrReceitas.first();
}

void RevenueBase::bind(ReportBinding& report)
{
    // The share of the totals, not a sum of the lines' shares.
    const auto total = share(m_qrReceitas.sum(u"MES"), m_qrReceitas.sum(u"ANO"));
    report.setText(u"PERCETOTAL"_s, total ? core::NumberMask::compile(u"#,0.00"_s).format(*total) : u"0,00"_s);
    report.addTable(u"QRRECEITAS"_s, m_qrReceitas);
}

}  // namespace veror
