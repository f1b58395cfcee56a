/*
 * Builds, for one fund annex, a table of the amounts committed, liquidated (when the rules ask for
 * it) and paid on each line, both for the month and up to the month's end. compute() picks where
 * the lines come from. With no annex it always uses the element lines. Otherwise it asks the user
 * whether to compute by element, by the line definitions stored in MVE1, or by values typed into a
 * file. The first two sources go through INSERE, which runs one SUM query per amount kind in
 * amounts(). Typed values are copied over without any query. m_inserted counts the computed lines
 * for the progress display.
 */
#include "FundExpenseByElement.h"

#include "core/DataModule.h"
#include "core/Error.h"
#include "core/Prompter.h"
#include "core/SqlConditions.h"
#include "core/fb/Query.h"
#include "main/ReportBinding.h"
#include "report/Progress.h"
#include "typed/In14Block.h"
#include "typed/TypedFile.h"

using namespace Qt::StringLiterals;

namespace veror {

// One kind of amount: the result table's columns for the month and up to it, and where
// the postings are read.
struct FundExpenseByElement::AmountKind {
    // month and year name the result columns. from, amount and date are spliced into the query
    // text in amounts().
    QString month, year;
    QString from, amount, date;
};

namespace {

using AmountKind = FundExpenseByElement::AmountKind;

using core::FieldType;

// Committed sums DESPES itself by commitment date. Liquidated and Paid read their views and join
// back to DESPES and DESDIS so that line conditions can test the same columns.
const AmountKind Committed{u"EMPMES"_s, u"EMPANO"_s, u"DESPES INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA"_s,
                           u"DESPES.VADEM"_s, u"DESPES.DATAE"_s};
const AmountKind Liquidated{u"LIQMES"_s, u"LIQANO"_s,
                            u"VIEWLIQ INNER JOIN DESPES ON DESPES.PKEMP = VIEWLIQ.PKEMP "
                            u"INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA"_s,
                            u"VIEWLIQ.VADEM"_s, u"VIEWLIQ.DATAE"_s};
const AmountKind Paid{u"PAGMES"_s, u"PAGANO"_s,
                      u"VIEWVAPAG INNER JOIN DESPES ON DESPES.PKEMP = VIEWVAPAG.PKEMP "
                      u"INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA"_s,
                      u"VIEWVAPAG.VAPAG"_s, u"VIEWVAPAG.DTPAG"_s};

// A reserve of appropriation is no expense, nor is a commitment that adjusts one. A
// commitment without type is not a reserve, and one without parent adjusts none.
const QString NotReserve = core::sql::notEqual(u"DESPES.TPEM"_s, u"'RD'"_s) + u" AND "_s
    + core::sql::notIn(u"DESPES.PKEMPA"_s, u"R.PKEMP"_s, u"DESPES R"_s, u"R.TPEM = 'RD'"_s);

// Example: without liquidations the columns are LINHA, NOME, EMPMES, EMPANO, PAGMES and PAGANO,
// six in all; with liquidations LIQMES and LIQANO come between, making eight.
std::vector<core::FieldDef> linesFields(bool withLiquidations)
{
    std::vector<core::FieldDef> fields{{u"LINHA"_s, FieldType::Integer}, {u"NOME"_s, FieldType::String, 50}};
    for (const AmountKind* kind : {&Committed, &Liquidated, &Paid})
        if (kind != &Liquidated || withLiquidations) {
            fields.push_back({kind->month, FieldType::Decimal, 18, 2});
            fields.push_back({kind->year, FieldType::Decimal, 18, 2});
        }
    return fields;
}

// Doubles embedded quotes, so the text O'Neil becomes 'O''Neil'.
QString quoted(const QString& text)
{
    return u'\'' + QString(text).replace(u'\'', u"''"_s) + u'\'';
}

}  // namespace

std::span<const ElementLine> teachingPayLines()
{
    static const ElementLine lines[] = {
        {u"Salário ou Vencimento Bruto"_s,
         u"DESPES.CATEC LIKE '3.1.90.11%' AND DESPES.CATEC NOT IN ('3.1.90.11.10', '3.1.90.11.11', '3.1.90.11.12', "
         u"'3.1.90.11.13', '3.1.90.11.14', '3.1.90.11.15')"_s},
        {u"Substituições"_s, u"DESPES.CATEC = '3.1.90.16.10'"_s},
        {u"13º Salário"_s, u"DESPES.CATEC = '3.1.90.11.10'"_s},
        {u"Férias"_s, u"DESPES.CATEC = '3.1.90.11.11'"_s},
        {u"Auxilio Doença"_s, u"DESPES.CATEC = '3.1.90.11.12'"_s},
        {u"Abonos"_s, u"DESPES.CATEC = '3.1.90.11.13'"_s},
        {u"Gratificações e Adicionais"_s, u"DESPES.CATEC = '3.1.90.11.14'"_s},
        {u"Ajuda de Custo"_s, u"DESPES.CATEC = '3.1.90.11.15'"_s},
        {u"Horas Extras"_s, u"DESPES.CATEC = '3.1.90.16.11'"_s},
        {u"Salário Família (estatutários)"_s, u"DESPES.CATEC LIKE '3.1.90.09%'"_s},
        {u"Encargos Patronais"_s, u"DESPES.CATEC LIKE '3.1.90.13%'"_s},
        {u"OUTRAS"_s, u"DESPES.CATEC = '3'"_s},
    };
    return lines;
}

// In LIKE, "_" matches any single character, so '4._.__.52%' takes element 52 under any category
// and group, such as '4.4.90.52.…'.
std::span<const ElementLine> otherExpenseLines()
{
    static const ElementLine lines[] = {
        {u"Remuneração de Pessoal Técnico-Adm"_s, u"DESPES.CATEC LIKE '3.1.90.11%'"_s},
        {u"Capacitação de RH"_s, u"DESPES.CATEC = '3.3.90.39.01'"_s},
        {u"Aquisição de Equipamentos"_s, u"DESPES.CATEC LIKE '4._.__.52%'"_s},
        {u"Ampliação da Rede Física"_s, u"DESPES.CATEC LIKE '4._.__.51%'"_s},
        {u"Manutenção de Equip. e Intalações"_s, u"DESPES.CATEC = '3.3.90.39.02'"_s},
        {u"Estudos e Pesquisas"_s, u"DESPES.CATEC LIKE '3.3.90.16%'"_s},
        {u"Serviços Diversos"_s, u"DESPES.CATEC = '3.3.90.39.03'"_s},
        {u"Material didático-escolar"_s, u"DESPES.CATEC LIKE '3.3.90.32%'"_s},
        {u"Transporte Escolar"_s, u"DESPES.CATEC = '3.3.90.39.04'"_s},
        {u"OUTRAS"_s, u"DESPES.CATEC = '3'"_s},
    };
    return lines;
}

FundExpenseByElement::FundExpenseByElement(const StatementInfo& info, FundExpenseRules rules,
                                           StatementServices& services, const RunContext& context)
    : AnnexForm(info, services, context), m_rules(rules),
      m_qrEmpenhos(u"QREMPENHOS"_s, linesFields(rules.withLiquidations))
{}

LineSource FundExpenseByElement::CALCULAR_POR()
{
    // Three answers: "&Elemento" (yes), "Centro &Custo" (no) and "&Digitado" (cancel,
    // also closing the box).
    switch (services().prompter.ask(u"Escolha o tipo de calculo!"_s, u"Calcular por ?"_s, true, core::Answer::Yes)) {
    case core::Answer::Yes: return LineSource::Elements;
    case core::Answer::No: return LineSource::LineDefinitions;
    case core::Answer::Cancel: break;
    }
    // An answer outside the three listed cases also ends here and falls back to the typed values.
    return LineSource::TypedValues;
}

// A single query returns both amounts. The month sum takes only postings dated on or after
// :INICIO, while the year sum takes every posting dated before FIM. Example for March: 100 paid on
// 10 February counts only in the year sum, and 50 paid on 5 March counts in both. The reserve
// exclusion applies to commitments only.
std::pair<core::Value, core::Value> FundExpenseByElement::amounts(const AmountKind& kind, const QString& condition)
{
    // The stored condition goes in parenthesised: an OR inside it must not escape the
    // period or the reserve exclusion around it.
    const QString sql = u"SELECT CAST(SUM(CASE WHEN "_s + kind.date + u" >= :INICIO THEN "_s + kind.amount
        + u" ELSE 0 END) AS NUMERIC(18,2)), CAST(SUM("_s + kind.amount + u") AS NUMERIC(18,2)) FROM "_s + kind.from
        + u" WHERE "_s + core::sql::before(kind.date, u"FIM"_s)
        + (&kind == &Committed ? u" AND "_s + NotReserve : QString()) + u" AND ("_s + condition + u')';
    fb::Query query(services().dm.Conexao(), sql);
    query.bind(u"INICIO"_s, period().first).bind(u"FIM"_s, core::sql::dayAfter(period().last)).execute();
    // A SUM over no rows is null, so orZero turns it into a two-decimal zero and an empty line
    // prints 0,00.
    query.next();
    const auto orZero = [](const core::Value& sum) { return sum.isNull() ? core::Value(core::Decimal(0, 2)) : sum; };
    return {orZero(query.value(0)), orZero(query.value(1))};
}

// Appends one line and fills each enabled kind's month and year columns. When liquidations are
// off, the LIQ columns do not exist in the table and are skipped. Each call then advances the
// progress by one line.
void FundExpenseByElement::INSERE(int linha, const QString& nome, const QString& condition)
{
    m_qrEmpenhos.appendRow();
    m_qrEmpenhos.setValue(u"LINHA", linha);
    m_qrEmpenhos.setValue(u"NOME", nome);
    for (const AmountKind* kind : {&Committed, &Liquidated, &Paid}) {
        if (kind == &Liquidated && !m_rules.withLiquidations)
            continue;
        // A line without condition is a heading: no amounts.
        const auto [month, year] = condition.trimmed().isEmpty()
            ? std::pair<core::Value, core::Value>(core::Decimal(0, 2), core::Decimal(0, 2))
            : amounts(*kind, condition);
        m_qrEmpenhos.setValue(kind->month, month);
        m_qrEmpenhos.setValue(kind->year, year);
    }
    if (services().progress)
        services().progress->step(++m_inserted);
}

void FundExpenseByElement::startProgress(int lines)
{
    if (services().progress)
        services().progress->start(info().name, lines);
}

void FundExpenseByElement::insertElementLines()
{
    // The share goes in as a quoted literal, and both the fixed lines and the "others" query are
    // limited to it.
    const QString share = u"DESDIS.TIPO = "_s + quoted(m_rules.share);
    // Every other element of the share's budget lines, also one without code: the fixed
    // lines, "OUTRAS" included, take the rest, so no commitment prints twice.
    QStringList fixed;
    // Each fixed line's condition is parenthesised, so their OR forms one clean test. The query
    // then keeps only elements that match none of them, plus a null CATEC, because NOT over a null
    // comparison would drop it.
    for (const ElementLine& line : m_rules.lines)
        fixed += u"("_s + line.elements + u')';
    // Inside the budget a line bears the element's name, outside it the unit's; a name
    // missing from its table leaves the element's code, so the line still prints.
    fb::Query others(services().dm.Conexao(),
                     u"SELECT DISTINCT DESDIS.FICHA, DESPES.CATEC, COALESCE(CASE WHEN DESDIS.EXTRA = 'S' "
                     u"THEN TABUNIDADE.NOME ELSE TABCATEC.NOME END, DESPES.CATEC, '') AS NOME "
                     u"FROM DESPES INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA "
                     u"LEFT JOIN TABCATEC ON TABCATEC.CATEC = DESPES.CATEC "
                     u"LEFT JOIN TABUNIDADE ON TABUNIDADE.CODLO = DESDIS.CODLO WHERE "_s
                         + share + u" AND (DESPES.CATEC IS NULL OR NOT ("_s + fixed.join(u" OR "_s)
                         + u")) ORDER BY DESDIS.FICHA, DESPES.CATEC"_s);
    others.execute();
    struct Other {
        QString nome, condition;
    };
    std::vector<Other> rest;
    while (others.next()) {
        const core::Value& catec = others.value(1);
        // Each leftover becomes an indented line with its own condition on the budget line and the
        // element. A null element gets IS NULL, because "= NULL" never matches.
        rest.push_back({u"  "_s + others.value(2).toString(),
                        u" DESDIS.FICHA = "_s + QString::number(others.value(0).toInt()) + u" AND DESPES.CATEC"_s
                            + (catec.isNull() ? u" IS NULL"_s : u"="_s + quoted(catec.toString()))});
    }

    const int fixedLines = static_cast<int>(m_rules.lines.size());
    // The whole count is known before any line is inserted, so the progress can show its total
    // from the start.
    startProgress(fixedLines + static_cast<int>(rest.size()));
    for (int i = 0; i < fixedLines; ++i)
        INSERE(i + 1, m_rules.lines[i].caption, share + u" AND "_s + m_rules.lines[i].elements);
    int linha = fixedLines;
    for (const Other& other : rest)
        INSERE(++linha, other.nome, other.condition);
}

void FundExpenseByElement::insertLineDefinitions()
{
    // No ORDER BY: the lines print in the order the accounting system keeps them.
    fb::Query lines(services().dm.Conexao(), u"SELECT ORDEM, NOME, FILTRO FROM MVE1 WHERE ANEXO = :ANEXO"_s);
    lines.bind(u"ANEXO"_s, m_rules.annex).execute();
    struct Definition {
        int ordem;
        QString nome, filtro;
    };
    // The definitions are all read first, so their count can start the progress before the first
    // INSERE.
    std::vector<Definition> definitions;
    while (lines.next())
        definitions.push_back(
            {static_cast<int>(lines.value(0).toInt()), lines.value(1).toString(), lines.value(2).toString()});
    startProgress(static_cast<int>(definitions.size()));
    for (const Definition& definition : definitions)
        INSERE(definition.ordem, definition.nome, definition.filtro);
}

void FundExpenseByElement::copyTypedValues()
{
    // The typed file is looked up in the folder the data module returns for "D".
    const typed::TypedFile file(typed::mvin14File(), services().dm.folders().RETORNA_DIRETORIO(u"D"_s));
    // Nothing typed yet: nothing to print, and nothing to say.
    if (!file.exists())
        throw core::Cancelled();
    const core::Dataset typedValues = file.read();  // by annex, year, month, group and item
    // Only the rows of this annex, year and month are copied.
    const typed::In14Period block{m_rules.annex, QString::number(year()), QString::number(month())};
    const int item = typedValues.fieldIndex(u"ITEM");
    const int especificacao = typedValues.fieldIndex(u"ESPECIFICACAO");
    for (int row = 0; row < typedValues.totalRowCount(); ++row) {
        if (!block.contains(typedValues, row))
            continue;
        m_qrEmpenhos.appendRow();
        m_qrEmpenhos.setValue(u"LINHA", typedValues.value(row, item));
        m_qrEmpenhos.setValue(u"NOME", typedValues.value(row, especificacao));
        // Each amount column is copied by name from the typed row, with no SUM queries and no
        // progress steps.
        for (const AmountKind* kind : {&Committed, &Liquidated, &Paid})
            for (const QString& column : {kind->month, kind->year})
                m_qrEmpenhos.setValue(column, typedValues.value(row, typedValues.fieldIndex(column)));
    }
}

void FundExpenseByElement::compute()
{
    m_qrEmpenhos.emptyTable();
    // Resetting the count makes each run's progress start again from the first line.
    m_inserted = 0;
    // Line definitions and typed values are both keyed by annex, so without an annex only the
    // element lines apply and the user is not asked.
    switch (m_rules.annex.isEmpty() ? LineSource::Elements : CALCULAR_POR()) {
    case LineSource::Elements: insertElementLines(); break;
    case LineSource::LineDefinitions: insertLineDefinitions(); break;
    case LineSource::TypedValues: copyTypedValues(); break;
    }
    // The cursor is left on the first row for the report.
    m_qrEmpenhos.first();
}

void FundExpenseByElement::bind(ReportBinding& report)
{
    report.addTable(u"QREMPENHOS"_s, m_qrEmpenhos);
}

}  // namespace veror
