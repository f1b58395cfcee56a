/*
 * Checks the report frame in three parts: the first and last day that each PeriodRule gives for a
 * month and year, the vínculo filter that turns typed group and code prefixes into SQL text with
 * bound LIKE patterns, and the report header filled from a client record and a RunContext. Each
 * test walks a table of cases and tags every failed expectation with the case's name or month.
 */
#include "main/Period.h"
#include "main/ReportHeader.h"
#include "main/RunContext.h"
#include "main/VinculoFilter.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using veror::Period;
using veror::PeriodRule;

// Across these cases Movement differs from Calendar only in January, and YearToDate runs from 1
// January to the end of the chosen month; for example, month 3 of 2016 gives 1 January to 31
// March.
TEST(Frame, PeriodRules)
{
    struct Case {
        const char* name;
        PeriodRule rule;
        int month, year;
        QDate first, last;
    };
    const Case cases[] = {
        {"January, movement: the opening entries stay out", PeriodRule::Movement, 1, 2016, QDate(2016, 1, 2),
         QDate(2016, 1, 31)},
        {"January, calendar", PeriodRule::Calendar, 1, 2016, QDate(2016, 1, 1), QDate(2016, 1, 31)},
        {"leap February", PeriodRule::Movement, 2, 2016, QDate(2016, 2, 1), QDate(2016, 2, 29)},
        {"year to date", PeriodRule::YearToDate, 3, 2016, QDate(2016, 1, 1), QDate(2016, 3, 31)},
        {"December", PeriodRule::Calendar, 12, 2015, QDate(2015, 12, 1), QDate(2015, 12, 31)},
    };
    for (const Case& c : cases) {
        const Period period = Period::of(c.rule, c.month, c.year);
        EXPECT_EQ(period.first, c.first) << c.name;
        EXPECT_EQ(period.last, c.last) << c.name;
    }
}

TEST(Frame, VinculoConditionTravelsAsParameters)
{
    struct Case {
        const char* name;
        QString grupo, codigo;
        QString where, andForm;
        QStringList patterns;
    };
    // The typed value never appears in the SQL text: each condition binds a named parameter, casts
    // it to VARCHAR(40) and declares backslash as the LIKE escape, so only the parameter values
    // change from case to case.
    const QString g = u"T.VINGRUPO LIKE CAST(:FILTRO_VINGRUPO AS VARCHAR(40)) ESCAPE '\\'"_s;
    const QString c = u"T.VINCODIGO LIKE CAST(:FILTRO_VINCODIGO AS VARCHAR(40)) ESCAPE '\\'"_s;
    // The expected patterns show the rules: blanks are trimmed (" 12 " gives "12%"), a trailing %
    // makes the value a prefix, the group comes before the code, and typed % and _ are escaped
    // with a backslash ("5%_" gives "5\%\_%").
    const Case cases[] = {
        {"none", {}, {}, {}, {}, {}},
        {"group with blanks", u" 12 "_s, {}, u" WHERE "_s + g, u" AND "_s + g, {u"12%"_s}},
        {"both",
         u"1"_s,
         u"001"_s,
         u" WHERE "_s + g + u" AND "_s + c,
         u" AND "_s + g + u" AND "_s + c,
         {u"1%"_s, u"001%"_s}},
        {"only a code", {}, u"2"_s, u" WHERE "_s + c, u" AND "_s + c, {u"2%"_s}},
        // What the user types is a prefix, nothing more: quotes and wildcards are plain characters.
        {"typed quote and wildcards",
         u"1' OR '1'='1"_s,
         u"5%_"_s,
         u" WHERE "_s + g + u" AND "_s + c,
         u" AND "_s + g + u" AND "_s + c,
         {u"1' OR '1'='1%"_s, u"5\\%\\_%"_s}},
    };
    for (const Case& k : cases) {
        const veror::Vinculo vinculo{k.grupo, k.codigo};
        // RETORNA_FILTRO gives the " WHERE ..." form and DEVOLVE_FILTRO the " AND ..." form for a
        // query that already has a WHERE; both are empty when neither group nor code is set, and
        // "T" is the alias put before each column.
        const auto where = vinculo.RETORNA_FILTRO(u"T"_s);
        EXPECT_EQ(where.text, k.where) << k.name;
        EXPECT_EQ(vinculo.DEVOLVE_FILTRO(u"T"_s).text, k.andForm) << k.name;
        QStringList patterns;
        // The names are ignored and only the values are kept in iteration order, so the expected
        // list also fixes that group comes before code.
        for (const auto& [name, value] : where.params)
            patterns.append(value.toString());
        EXPECT_EQ(patterns, k.patterns) << k.name;
    }
}

TEST(Frame, HeaderStylesAndOfficerLine)
{
    const veror::ClientRecord client{u"PREFEITURA MUNICIPAL DE SÃO JOSÉ DO VALE"_s,
                                     u"São José do Vale"_s,
                                     u"2016"_s,
                                     u"Maria Contadora"_s,
                                     u"Contadora CRC 1234"_s,
                                     u"João Prefeito"_s,
                                     u"Prefeito"_s};
    veror::RunContext context;
    context.month = 2;
    context.year = 2016;
    const QDate today(2016, 3, 31);

    // PeriodEnd takes the reference from the context month and year and builds the city line from
    // the client's city in upper case plus the period-end date passed in, leaving the date field
    // empty; with no group set the officer line stays hidden.
    auto header = veror::ReportHeader::PREENCHE_CABECALHO(client, context, veror::HeaderStyle::PeriodEnd,
                                                          QDate(2016, 2, 29), today);
    EXPECT_EQ(header.entity, client.CLNT1);
    EXPECT_EQ(header.reference, u"Fevereiro/2016"_s);
    EXPECT_EQ(header.city, u"SÃO JOSÉ DO VALE, 29 de fevereiro de 2016"_s);
    EXPECT_EQ(header.date, QString());
    EXPECT_EQ(header.accountantName, u"Maria Contadora"_s);
    EXPECT_EQ(header.mayorOffice, u"Prefeito"_s);
    EXPECT_FALSE(header.officerLineVisible);

    context.vinculo.grupo = u" 12 "_s;
    context.groupName = u"FUNDO MUNICIPAL DE SAÚDE"_s;
    context.officerName = u"Ana Ordenadora"_s;
    // With a group set, the entity becomes the context's groupName. In Today style the city is
    // kept as typed and the date field is today's date in long Portuguese form, weekday included.
    header =
        veror::ReportHeader::PREENCHE_CABECALHO(client, context, veror::HeaderStyle::Today, QDate(2016, 2, 29), today);
    EXPECT_EQ(header.entity, u"FUNDO MUNICIPAL DE SAÚDE"_s);
    EXPECT_EQ(header.city, u"São José do Vale"_s);
    EXPECT_EQ(header.date, u"quinta-feira, 31 de março de 2016"_s);
    EXPECT_TRUE(header.officerLineVisible);

    // Forms that always print the entity keep it, group or not.
    header = veror::ReportHeader::PREENCHE_CABECALHO(client, context, veror::HeaderStyle::Today, QDate(2016, 2, 29),
                                                     today, false);
    EXPECT_EQ(header.entity, client.CLNT1);
}
