/*
 * Defines the lines of the physical-financial statement and the sums behind them. fixedLines gives
 * the fixed captions of groups 1 to 3, some with a condition on the expense tables; elementLines
 * adds a group-3 line for each other budget line and element of the FO share; amount sums the
 * committed or paid value of one condition over a period, leaving cancellations out; fundRevenue
 * sums the fund's revenue between two month numbers.
 */
#include "PhysicalFinancialLines.h"

#include "core/SqlConditions.h"
#include "core/fb/Query.h"

using namespace Qt::StringLiterals;

namespace veror {
namespace {

using core::sql::notLike;

// A literal pattern on the element, restricted to budget lines of type FO; the condition carries
// no parameters.
core::SqlCondition fundElement(const QString& pattern)
{
    return {u"DESPES.CATEC LIKE '"_s + pattern + u"' AND DESDIS.TIPO = 'FO'"_s, {}};
}

// A line without a condition gets no amount from here.
PhysicalFinancialLine line(int group, const QString& caption, std::optional<core::SqlCondition> condition = {})
{
    return {group, caption, std::move(condition)};
}

// The elements the fixed lines of group 3 count, left out of the element lines so
// that no commitment counts twice in the group. Equipment ('4._.__.52%') is among
// them: it prints on "d)UNIDADES DE EQUIP. ADQUIRIDOS".
const QString CountedElements[] = {u"3.1.90.11%"_s, u"4._.__.51.10"_s, u"4._.__.51.11"_s, u"4._.__.51.12"_s,
                                   u"3.3.90.16%"_s, u"3.3.90.18%"_s,   u"3.3.90.32%"_s,   u"4._.__.52%"_s};

// Commitments that are not cancellations ("RD") nor adjust one; a commitment without
// type or parent counts.
QString notCancelled()
{
    return u" AND "_s + core::sql::notEqual(u"DESPES.TPEM"_s, u"'RD'"_s) + u" AND "_s
        + core::sql::notIn(u"DESPES.PKEMPA"_s, u"R.PKEMP"_s, u"DESPES R"_s, u"R.TPEM = 'RD'"_s);
}

}  // namespace

// Group 1 has its heading, limited to FM budget lines, and eight category lines without condition;
// group 2 has three captions and group 3 fifteen, 27 lines in all.
std::vector<PhysicalFinancialLine> PhysicalFinancialLines::fixedLines()
{
    std::vector<PhysicalFinancialLine> lines{
        line(1, u"3.1 PROFISSIONAIS DO MAGIST. ENS. FUND. PAGOS"_s, core::SqlCondition{u"DESDIS.TIPO = 'FM'"_s, {}})};
    for (const QString& caption :
         {u"a)DOCENTES HABILITADOS"_s, u"b)DOCENTES LEIGOS"_s, u"c)DIRETORES DE ESCOLA"_s,
          u"d)ADMINISTRADORES ESCOLARES"_s, u"e)TÉCNICOS EM PLANEJ. ESCOLAR"_s, u"f)INSPETORES DE ENSINO"_s,
          u"g)SUPERVISORES EDUCACIONAIS"_s, u"h)ORIENTADORES EDUCACIONAIS"_s})
        lines.push_back(line(1, caption));
    for (const QString& caption :
         {u"3.2 CAPACIT. DE PROFESSORES LEIGOS"_s, u"a)NÍVEL MÉDIO(MAGISTÉRIO)"_s, u"b)NÍVEL SUPERIOR"_s})
        lines.push_back(line(2, caption));
    const std::vector<PhysicalFinancialLine> otherActions{
        line(3, u"3.3 OUTRAS DESP. COM MANUT. DES. ENS. FUND."_s),
        line(3, u"a)ESCOLAS CONSTRUÍDAS/CONCLUÍDAS"_s, fundElement(u"4._.__.51.10"_s)),
        line(3, u"b)ESCOLAS AMPLIADAS"_s, fundElement(u"4._.__.51.11"_s)),
        line(3, u"c)ESCOLAS REFORMADAS"_s, fundElement(u"4._.__.51.12"_s)),
        line(3, u"d)UNIDADES DE EQUIP. ADQUIRIDOS"_s, fundElement(u"4._.__.52%"_s)),
        line(3, u"e)PROFIS. DO ENS. FUND. CAPACITADOS"_s),
        line(3, u"f)PESSOAS TEC/ADM DO ENS. FUND. CAPACITADOS"_s, fundElement(u"3.1.90.11%"_s)),
        line(3, u"g)VEÍCULOS DE USO ESCOLAR ADQUIRIDOS"_s),
        line(3, u"h)VEÍCULOS DE USO ESCOLAR MANTIDOS"_s),
        line(3, u"i)SERVIÇOS DE CONSERVAÇÃO E LIMPEZA"_s),
        line(3, u"j)SERVIÇOS DE SEGURANÇA/VIGILÂNCIA"_s),
        line(3, u"l)ESTUDOS OU PESQUISAS REALIZADAS"_s, fundElement(u"3.3.90.16%"_s)),
        line(3, u"m)BOLSAS DE ESTUDO A ALUNOS"_s, fundElement(u"3.3.90.18%"_s)),
        line(3, u"n)MÓDULO DE MAT. DID./ESC. ADQUIRIDO/DISTR"_s, fundElement(u"3.3.90.32%"_s)),
        line(3, u"o)OUTRAS"_s)};
    lines.insert(lines.end(), otherActions.begin(), otherActions.end());
    return lines;
}

// One line per distinct budget line and element of the FO share, except the elements
// CountedElements lists.
std::vector<PhysicalFinancialLine> PhysicalFinancialLines::elementLines() const
{
    // A budget line outside the budget ("EXTRA" = 'S') is named by its unit, any other
    // by the element; a commitment without element still gets its line.
    QString sql = u"SELECT DISTINCT DESDIS.FICHA, DESPES.CATEC, "
                  u"CASE WHEN DESDIS.EXTRA = 'S' THEN TABUNIDADE.NOME ELSE TABCATEC.NOME END AS NOME "
                  u"FROM DESPES JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA "
                  u"LEFT JOIN TABCATEC ON TABCATEC.CATEC = DESPES.CATEC "
                  u"LEFT JOIN TABUNIDADE ON TABUNIDADE.CODLO = DESDIS.CODLO "
                  u"WHERE DESDIS.TIPO = 'FO'"_s;
    // Each counted pattern adds its own NOT LIKE, so an element matching any of them is left out.
    for (const QString& pattern : CountedElements)
        sql += u" AND "_s + notLike(u"DESPES.CATEC"_s, u"'"_s + pattern + u"'"_s);
    // Ordered by budget line, then element, as the lines print.
    fb::Query query(m_connection, sql + u" ORDER BY 1, 2"_s);
    query.execute();
    std::vector<PhysicalFinancialLine> lines;
    while (query.next()) {
        // IS NOT DISTINCT FROM also matches a null element, so a commitment without element sums
        // on its own line.
        core::SqlCondition condition{u"DESDIS.FICHA = :FICHA AND DESPES.CATEC IS NOT DISTINCT FROM :CATEC"_s,
                                     {{u"FICHA"_s, query.value(0)}, {u"CATEC"_s, query.value(1)}}};
        lines.push_back(line(3, u"  "_s + query.value(2).toString().trimmed(), std::move(condition)));
    }
    return lines;
}

// Committed amounts sum DESPES.VADEM by commitment date; paid amounts sum VIEWVAPAG.VAPAG by
// payment date, joined back to the commitment for its element and type. Either way the line's
// condition and the exclusion of cancellations are appended.
core::Decimal PhysicalFinancialLines::amount(const core::SqlCondition& condition, const Period& month) const
{
    const QString sql = m_amount == PhysicalFinancialBasis::Amount::Committed
        ? u"SELECT SUM(CAST(DESPES.VADEM AS NUMERIC(15,2))) FROM DESPES "
          u"JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA "
          u"WHERE DESPES.DATAE >= :INICIO AND "_s
            + core::sql::before(u"DESPES.DATAE"_s, u"FIM"_s)
        : u"SELECT SUM(CAST(VIEWVAPAG.VAPAG AS NUMERIC(15,2))) FROM VIEWVAPAG "
          u"JOIN DESDIS ON DESDIS.FICHA = VIEWVAPAG.FICHA JOIN DESPES ON DESPES.PKEMP = VIEWVAPAG.PKEMP "
          u"WHERE VIEWVAPAG.DTPAG >= :INICIO AND "_s
            + core::sql::before(u"VIEWVAPAG.DTPAG"_s, u"FIM"_s);
    fb::Query query(m_connection, sql + notCancelled() + u" AND "_s + condition.text);
    // bind(condition) also binds the condition's own parameters, such as FICHA and CATEC of an
    // element line.
    query.bind(u"INICIO"_s, month.first).bind(u"FIM"_s, core::sql::dayAfter(month.last)).bind(condition);
    return query.scalar().toDecimal().rescaled(2);
}

// Sums the 1724 transfers and the 1325 revenue of type FU by month number alone, bounds included:
// 1 to 3 covers January to March.
core::Decimal PhysicalFinancialLines::fundRevenue(int fromMonth, int toMonth) const
{
    fb::Query query(m_connection,
                    u"SELECT SUM(RECEIT.VAREC) FROM RECEIT JOIN RECDIS ON RECDIS.FICHA = RECEIT.FICHA "
                    u"WHERE (RECDIS.CODRE LIKE '1724%' OR (RECDIS.CODRE LIKE '1325%' AND RECDIS.TIPO = 'FU')) "
                    u"AND EXTRACT(MONTH FROM RECEIT.DTLAN) BETWEEN :DE AND :ATE"_s);
    query.bind(u"DE"_s, fromMonth).bind(u"ATE"_s, toMonth);
    return query.scalar().toDecimal().rescaled(2);
}

}  // namespace veror
