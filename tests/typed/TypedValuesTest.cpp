/*
 * Exercises the two typed-value stores over a 2016 installation. In14Values builds a month's annex
 * block from the MVE1 line definitions or from the previous month's accumulations.
 * InformationValues prepares annex 06 from the month's commitments and annex 24 from the balances
 * of security accounts. Each test seeds the accounting database through Year2016::insert, opens a
 * block with AbrirXML, checks it through visibleRows, types values, and closes with fechar or
 * FecharXML; closing is what writes the block, which is then read back from the data folder with
 * TypedFile. The last test writes cut-off files and checks that opening fails, nothing stays open
 * and the bytes are left as they were.
 */
#include "TypedTestSupport.h"

#include "FirebirdTestSupport.h"

#include "core/AppException.h"
#include "core/XmlDataPacket.h"
#include "typed/In14Values.h"
#include "typed/InformationValues.h"

using core::Answer;
using core::Decimal;
using testing_support::RecordingPrompter;
using typed_testing::visibleRows;
using typed_testing::Year2016;

namespace {

// For each of the amounts EMP, LIQ and PAG there are three columns: ANT holds the amount up to the
// previous month, MES the amount in the month, and ANO the amount up to the month, as the February
// checks show.
const QStringList In14Columns{u"ANEXO"_s,         u"ANO"_s,    u"MES"_s,    u"GRUPO"_s,  u"ITEM"_s,
                              u"ESPECIFICACAO"_s, u"EMPANT"_s, u"EMPMES"_s, u"EMPANO"_s, u"LIQANT"_s,
                              u"LIQMES"_s,        u"LIQANO"_s, u"PAGANT"_s, u"PAGMES"_s, u"PAGANO"_s};

// Given GRUPO and ORDEM, annex 8's expected order is Remuneração (1,1), Merenda (1,2), Transporte
// escolar (2,3).
void defineLines(Year2016& year)
{
    // Out of order on purpose: the block follows GRUPO;ITEM (ITEM is ORDEM).
    year.insert(u"MVE1"_s,
                {{u"ANEXO"_s, u"8"_s}, {u"GRUPO"_s, 2}, {u"ORDEM"_s, 3}, {u"NOME"_s, u"Transporte escolar"_s}});
    year.insert(u"MVE1"_s, {{u"ANEXO"_s, u"8"_s}, {u"GRUPO"_s, 1}, {u"ORDEM"_s, 2}, {u"NOME"_s, u"Merenda"_s}});
    year.insert(u"MVE1"_s, {{u"ANEXO"_s, u"8"_s}, {u"GRUPO"_s, 1}, {u"ORDEM"_s, 1}, {u"NOME"_s, u"Remuneração"_s}});
    // The annex 9 line must never appear in annex 8's blocks, and it is the only line of annex 9's
    // block.
    year.insert(u"MVE1"_s, {{u"ANEXO"_s, u"9"_s}, {u"GRUPO"_s, 1}, {u"ORDEM"_s, 1}, {u"NOME"_s, u"Outro anexo"_s}});
}

// Types the month's three amounts of the line with item `item`.
void type(core::Dataset& mvin14, int item, const QString& emp, const QString& liq, const QString& pag)
{
    // ASSERT_TRUE inside a void helper only returns from the helper, not from the test. A missing
    // item leaves the amounts untyped, and the caller's later checks report the failure.
    ASSERT_TRUE(mvin14.locate(u"ITEM", {item}));
    // Amounts go in as text in either notation: "200,10" and "150.05" are read back as 200.10 and
    // 150.05.
    mvin14.setValue(u"EMPMES", emp);
    mvin14.setValue(u"LIQMES", liq);
    mvin14.setValue(u"PAGMES", pag);
}

}  // namespace

TEST(In14Values, JanuaryFromTheLineDefinitionsFebruaryFromJanuary)
{
    Year2016 year;
    defineLines(year);
    // The store holds the connection and folders; annex, year and month are given to AbrirXML for
    // each block.
    typed::In14Values values(year.connection(), year.folders());

    // January has no previous month, so its block comes straight from MVE1 with all nine amounts
    // at 0.00.
    values.AbrirXML(u"8"_s, 2016, 1);
    EXPECT_EQ(visibleRows(values.table(), In14Columns),
              (QStringList{u"8|2016|1|1|1|Remuneração|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00"_s,
                           u"8|2016|1|1|2|Merenda|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00"_s,
                           u"8|2016|1|2|3|Transporte escolar|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00"_s}));
    // Only Merenda gets January amounts: 250, 200.10 and 150.05.
    type(values.table(), 2, u"250"_s, u"200,10"_s, u"150.05"_s);
    // Closing writes January's block to MVIN14.XML and leaves the store closed.
    values.fechar();
    EXPECT_FALSE(values.isOpen());

    // February starts with January's accumulated amounts as the amounts up to the
    // previous month.
    values.AbrirXML(u"8"_s, 2016, 2);
    // February's ANT columns take January's accumulated amounts (250.00, 200.10, 150.05); MES and
    // ANO start at zero until typed.
    EXPECT_EQ(visibleRows(values.table(), In14Columns),
              (QStringList{u"8|2016|2|1|1|Remuneração|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00"_s,
                           u"8|2016|2|1|2|Merenda|250.00|0.00|0.00|200.10|0.00|0.00|150.05|0.00|0.00"_s,
                           u"8|2016|2|2|3|Transporte escolar|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00"_s}));
    // 250 up to January and 100 in February: 350 up to February.
    type(values.table(), 2, u"100"_s, u"0,90"_s, u"49,95"_s);
    values.fechar();

    // Three lines in each of two months give 6 rows, so each month keeps its own block in the one
    // file.
    const core::Dataset file = typed::TypedFile(typed::mvin14File(), year.dataFolder()).read();
    EXPECT_EQ(file.totalRowCount(), 6);
    values.AbrirXML(u"8"_s, 2016, 2);
    ASSERT_TRUE(values.table().locate(u"ITEM", {2}));
    // Reopened, February carries ANT plus MES: EMPANO 250+100 = 350.00, LIQANO 200.10+0.90 =
    // 201.00, PAGANO 150.05+49.95 = 200.00. Decimal(35000, 2) is 350.00 held as an integer with
    // two places.
    EXPECT_EQ(values.table().value(u"EMPANO").toDecimal(), Decimal(35000, 2));
    EXPECT_EQ(values.table().value(u"LIQANO").toDecimal(), Decimal(20100, 2));
    EXPECT_EQ(values.table().value(u"PAGANO").toDecimal(), Decimal(20000, 2));
    // The file holds the accumulated amounts too, written with a dot and two places, in column
    // order.
    EXPECT_TRUE(year.fileBytes(u"MVIN14.XML"_s)
                    .contains(R"(ITEM="2" ESPECIFICACAO="Merenda" EMPANT="250.00" EMPMES="100.00" EMPANO="350.00")"));
    values.fechar();

    // A month whose previous month was never prepared stays empty; so does the other
    // annex's file block.
    values.AbrirXML(u"8"_s, 2016, 4);
    EXPECT_EQ(values.table().rowCount(), 0);
    values.fechar();
    // Annex 9's January is built from its own single MVE1 line and takes none of annex 8's lines.
    values.AbrirXML(u"9"_s, 2016, 1);
    EXPECT_EQ(visibleRows(values.table(), {u"ITEM"_s, u"ESPECIFICACAO"_s}), QStringList{u"1|Outro anexo"_s});
    values.fechar();
}

TEST(In14Values, ReopeningKeepsTypedValuesRestartRebuilds)
{
    Year2016 year;
    defineLines(year);
    typed::In14Values values(year.connection(), year.folders());
    values.AbrirXML(u"8"_s, 2016, 1);
    type(values.table(), 1, u"250"_s, u"250"_s, u"250"_s);
    // ESPECIFICACAO can be changed through the table, and the change is kept in the block like any
    // typed amount.
    values.table().setValue(u"ESPECIFICACAO", u"Remuneração corrigida"_s);
    values.fechar();

    // The line definitions change meanwhile: a prepared month does not follow them.
    fb::Query(year.connection(),
              u"UPDATE MVE1 SET NOME = 'Remuneração do magistério' WHERE ANEXO = '8' AND ORDEM = 1 AND GRUPO = 1"_s)
        .execute();
    // After reopening, January shows the typed name and amount, not the renamed MVE1 line, because
    // a prepared month is read from its file block.
    const QStringList typedJanuary{u"1|Remuneração corrigida|250.00"_s, u"2|Merenda|0.00"_s,
                                   u"3|Transporte escolar|0.00"_s};
    values.AbrirXML(u"8"_s, 2016, 1);
    EXPECT_EQ(visibleRows(values.table(), {u"ITEM"_s, u"ESPECIFICACAO"_s, u"EMPMES"_s}), typedJanuary);

    RecordingPrompter prompter;
    prompter.answer = Answer::No;
    // Answering No makes reiniciar return false and leaves the typed month unchanged. The question
    // is shown once, with the title and text checked below.
    EXPECT_FALSE(values.reiniciar(prompter));
    EXPECT_EQ(visibleRows(values.table(), {u"ITEM"_s, u"ESPECIFICACAO"_s, u"EMPMES"_s}), typedJanuary);
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].title, u"Deseja realmente recalcular o mês?"_s);
    EXPECT_EQ(prompter.shown[0].text, u"Os dados digitados manualmente desse mês serão perdidos!"_s);

    prompter.answer = Answer::Yes;
    // Answering Yes rebuilds the month from MVE1 as if it had never been prepared: it takes the
    // new line name and all amounts drop to zero.
    EXPECT_TRUE(values.reiniciar(prompter));
    const QStringList rebuilt{u"1|Remuneração do magistério|0.00"_s, u"2|Merenda|0.00"_s,
                              u"3|Transporte escolar|0.00"_s};
    EXPECT_EQ(visibleRows(values.table(), {u"ITEM"_s, u"ESPECIFICACAO"_s, u"EMPMES"_s}), rebuilt);
    // The discarded month left the file at once; the rebuilt one is written on closing.
    EXPECT_FALSE(year.fileBytes(u"MVIN14.XML"_s).contains("corrigida"));
    // The file held only this month's block, so right after the restart it has no rows; closing
    // then writes the three rebuilt rows.
    EXPECT_EQ(typed::TypedFile(typed::mvin14File(), year.dataFolder()).read().totalRowCount(), 0);
    values.fechar();
    EXPECT_EQ(typed::TypedFile(typed::mvin14File(), year.dataFolder()).read().totalRowCount(), 3);
}

TEST(InformationValues, Anexo06FromTheCommitmentsOfTheMonth)
{
    Year2016 year;
    // FICHA 1 has EXTRA "N" and FICHA 2 has "S"; commitment 8 uses FICHA 2 and is the
    // extra-budgetary line left out.
    year.insert(u"DESDIS"_s, {{u"FICHA"_s, 1}, {u"EXTRA"_s, u"N"_s}});
    year.insert(u"DESDIS"_s, {{u"FICHA"_s, 2}, {u"EXTRA"_s, u"S"_s}});
    // Supplier 10 is the only one, and it gives ADJUDICATARIO for every prepared row.
    year.insert(u"DESFOR"_s, {{u"CODIF"_s, 10}, {u"NOME"_s, u"Construtora Açaí Ltda"_s}});
    // Contract C-7's signing date, 15/02/2016, becomes CONTR_DATA_ORIGINAL for commitment 1, which
    // names that contract.
    year.insert(u"CONTRATOS"_s, {{u"CODIGO"_s, u"C-7"_s}, {u"DTASSI"_s, QDate(2016, 2, 15)}});
    struct Commitment {
        int pkemp;
        int pkempa;
        int ficha;
        QDate datae;
        double vadem;
        QString tpem;
        QString licit;
        QString contrato;
        QString vingrupo;
    };
    // "Convite e dispensa" gives CV, as the first modality found wins. Lower-case "Pregão" gives
    // OU and upper-case gives PR. A blank "  " contract and a null one both leave CONTR_NUMERO
    // empty. Commitment 4 is an RD of -100 whose PKEMPA 5 points at commitment 5, so both drop
    // out.
    const Commitment commitments[] = {
        {1, 1, 1, {2016, 3, 10}, 1234.56, u"OR"_s, u"Convite e dispensa"_s, u"C-7"_s, u"002"_s},
        {2, 2, 1, {2016, 3, 5}, 500.0, u"OR"_s, u"Pregão Presencial"_s, u"  "_s, u"001"_s},
        {3, 3, 1, {2016, 3, 5}, 700.0, u"OR"_s, u"PREGÃO PRESENCIAL"_s, QString(), u"001"_s},
        // Left out: a cancellation, the commitment it cancels, a zero value, the
        // article-24 waiver, an extra-budgetary line, another month.
        {4, 5, 1, {2016, 3, 20}, -100.0, u"RD"_s, u"Convite"_s, QString(), u"001"_s},
        {5, 4, 1, {2016, 3, 6}, 100.0, u"OR"_s, u"Convite"_s, QString(), u"001"_s},
        {6, 6, 1, {2016, 3, 7}, 0.0, u"OR"_s, u"Convite"_s, QString(), u"001"_s},
        {7, 7, 1, {2016, 3, 8}, 90.0, u"OR"_s, u"DISPENSA ART. 24"_s, QString(), u"001"_s},
        {8, 8, 2, {2016, 3, 9}, 80.0, u"OR"_s, u"Convite"_s, QString(), u"001"_s},
        {9, 9, 1, {2016, 4, 1}, 70.0, u"OR"_s, u"Convite"_s, QString(), u"001"_s},
    };
    // PROC, NUMLICMOD and PRODU are built from PKEMP, so P-2, L-2 and "Objeto 2" in a row show
    // which commitment it came from. A null contract goes in as an empty core::Value.
    for (const Commitment& c : commitments) {
        year.insert(u"DESPES"_s,
                    {{u"PKEMP"_s, c.pkemp},
                     {u"PKEMPA"_s, c.pkempa},
                     {u"FICHA"_s, c.ficha},
                     {u"CODIF"_s, 10},
                     {u"DATAE"_s, QDateTime(c.datae, QTime(0, 0))},
                     {u"VADEM"_s, c.vadem},
                     {u"TPEM"_s, c.tpem},
                     {u"LICIT"_s, c.licit},
                     {u"CONTRATO"_s, c.contrato.isNull() ? core::Value() : c.contrato},
                     {u"PROC"_s, u"P-%1"_s.arg(c.pkemp)},
                     {u"NUMLICMOD"_s, u"L-%1"_s.arg(c.pkemp)},
                     {u"PRODU"_s, u"Objeto %1"_s.arg(c.pkemp)},
                     {u"VINGRUPO"_s, c.vingrupo},
                     {u"VINCODIGO"_s, u"100"_s}});
    }

    typed::InformationValues values(year.connection(), year.folders());
    // Opened for group 001, yet commitment 1 of group 002 is listed too.
    values.AbrirXML(u"06"_s, 2016, 3, u"001"_s, QString());
    EXPECT_EQ(values.VinGrupo(), u"001"_s);  // kept, but every vínculo is listed
    const QStringList columns{u"ANO"_s,
                              u"MES"_s,
                              u"VINGRUPO"_s,
                              u"PROCESSO"_s,
                              u"LICIT_MODALIDADE"_s,
                              u"LICIT_NUMERO"_s,
                              u"LICIT_DATA"_s,
                              u"CONTR_NUMERO"_s,
                              u"CONTR_DATA_ORIGINAL"_s,
                              u"CONTR_DATA_ADITIVO"_s,
                              u"ADJUDICATARIO"_s,
                              u"OBJETO"_s,
                              u"VALOR"_s};
    // LICIT_DATA is DATAE shown as dd/MM/yyyy, and VALOR is VADEM with two places. In group 001
    // both rows fall on 05/03/2016, so the modality puts OU before PR.
    const QStringList prepared{
        // Ordered VINGRUPO;LICIT_DATA;LICIT_MODALIDADE;LICIT_NUMERO.
        u"2016|3|001|P-2|OU|L-2|05/03/2016||||Construtora Açaí Ltda|Objeto 2|500.00"_s,
        u"2016|3|001|P-3|PR|L-3|05/03/2016||||Construtora Açaí Ltda|Objeto 3|700.00"_s,
        u"2016|3|002|P-1|CV|L-1|10/03/2016|C-7|15/02/2016||Construtora Açaí Ltda|Objeto 1|1234.56"_s,
    };
    EXPECT_EQ(visibleRows(values.table(), columns), prepared);

    // A row typed by the user takes the window's year and month.
    values.novaLinha();
    // The typed row starts with the window's year and month and no group.
    values.table().setValue(u"PROCESSO", u"P-manual"_s);
    // "99,90" is stored as 99.90, which the reopened block shows.
    values.table().setValue(u"VALOR", u"99,90"_s);
    // FecharXML writes March's block, including the typed row, to MVIN13TC06.XML.
    values.FecharXML();

    // A later commitment of the month does not change a block already prepared.
    year.insert(u"DESPES"_s,
                {{u"PKEMP"_s, 10},
                 {u"PKEMPA"_s, 10},
                 {u"FICHA"_s, 1},
                 {u"CODIF"_s, 10},
                 {u"DATAE"_s, QDateTime(QDate(2016, 3, 30), QTime(0, 0))},
                 {u"VADEM"_s, 10.0},
                 {u"TPEM"_s, u"OR"_s},
                 {u"LICIT"_s, u"Convite"_s}});
    // An empty group still opens the same March block: blocks go by year and month.
    values.AbrirXML(u"06"_s, 2016, 3, QString(), QString());
    // The typed row has no vínculo group: in the file's order it comes first.
    EXPECT_EQ(visibleRows(values.table(), columns), QStringList{u"2016|3||P-manual|||||||||99.90"_s} + prepared);
    values.FecharXML();

    // Another month has a block of its own.
    values.AbrirXML(u"06"_s, 2016, 4, QString(), QString());
    // Commitment 9 is the only one dated April, so April's block holds P-9 alone.
    EXPECT_EQ(visibleRows(values.table(), {u"PROCESSO"_s, u"VALOR"_s}), QStringList{u"P-9|70.00"_s});
    values.FecharXML();
    // Three prepared rows plus one typed row for March, and one row for April: 5 rows.
    EXPECT_EQ(typed::TypedFile(typed::mvin13tc06File(), year.dataFolder()).read().totalRowCount(), 5);
}

TEST(InformationValues, Anexo24AccountsWithAndWithoutOpeningBalance)
{
    Year2016 year;
    struct Entry {
        QString balco;
        QString titco;
        QDate datae;
        Decimal debit;
        Decimal credi;
    };
    // The three 3331 accounts are listed and 111101 is not. Entries dated 1 January count as the
    // opening balance. For 333101: opening 1000.00, debits 200.00 as VLINSCRICAO, credit 50.50 as
    // VLBAIXA, current 1000+200-50.50 = 1149.50.
    const Entry entries[] = {
        // Opening balance and movements.
        {u"333101"_s, u"ACOES CIA A"_s, {2016, 1, 1}, Decimal(100000, 2), Decimal(0, 2)},
        {u"333101"_s, u"ACOES CIA A"_s, {2016, 1, 2}, Decimal(20000, 2), Decimal(0, 2)},
        {u"333101"_s, u"ACOES CIA A"_s, {2016, 5, 1}, Decimal(0, 2), Decimal(5050, 2)},
        // Movements only.
        {u"333102"_s, u"ACOES CIA B"_s, {2016, 3, 1}, Decimal(30000, 2), Decimal(0, 2)},
        // Opening balance only.
        {u"333103"_s, u"COTAS COOP C"_s, {2016, 1, 1}, Decimal(50000, 2), Decimal(0, 2)},
        // Not a security account.
        {u"111101"_s, u"CAIXA"_s, {2016, 1, 1}, Decimal(99900, 2), Decimal(0, 2)},
    };
    // Each entry takes the next SEQUENCIA, from 1 to 6.
    int sequencia = 0;
    for (const Entry& e : entries) {
        year.insert(u"CONDIA"_s,
                    {{u"SEQUENCIA"_s, ++sequencia},
                     {u"BALCO"_s, e.balco},
                     {u"TITCO"_s, e.titco},
                     {u"DATAE"_s, QDateTime(e.datae, QTime(0, 0))},
                     {u"DEBIT"_s, e.debit},
                     {u"CREDI"_s, e.credi},
                     {u"VINGRUPO"_s, u"001"_s},
                     {u"VINCODIGO"_s, u"002"_s}});
    }

    typed::InformationValues values(year.connection(), year.folders());
    // Opened for July, so the May credit of 333101 is counted.
    values.AbrirXML(u"24"_s, 2016, 7, QString(), QString());
    const QStringList columns{u"VINGRUPO"_s, u"VINCODIGO"_s,   u"NRTITULO"_s,        u"NMEMPRESA"_s,
                              u"QTACOES"_s,  u"VLNOMINAL"_s,   u"VLSALDOANTERIOR"_s, u"VLINSCRICAO"_s,
                              u"VLBAIXA"_s,  u"VLSALDOATUAL"_s};
    const QStringList prepared{
        u"001|002||333101 - ACOES CIA A|1|200.00|1000.00|200.00|50.50|1149.50"_s,
        u"001|002||333102 - ACOES CIA B|1|300.00|0.00|300.00|0.00|300.00"_s,
        u"001|002||333103 - COTAS COOP C|1|500.00|500.00|0.00|0.00|500.00"_s,
    };
    EXPECT_EQ(visibleRows(values.table(), columns), prepared);

    // The user corrects a row; the year's block then stays as typed.
    ASSERT_TRUE(values.table().locate(u"NMEMPRESA", {u"333102 - ACOES CIA B"_s}));
    values.table().setValue(u"NRTITULO", u"T-42"_s);
    values.table().setValue(u"QTACOES", u"30"_s);
    values.FecharXML();
    // August reads the block July closed rather than preparing a new one, so T-42 and 30 remain on
    // the second row.
    values.AbrirXML(u"24"_s, 2016, 8, QString(), QString());
    EXPECT_EQ(visibleRows(values.table(), {u"NRTITULO"_s, u"QTACOES"_s}),
              (QStringList{u"|1"_s, u"T-42|30"_s, u"|1"_s}));

    // Restarting drops the whole table and reads the balances again.
    RecordingPrompter prompter;
    // With no answer set on the prompter, reiniciar returns true here, and the rows match the
    // prepared list again, without T-42 and 30.
    EXPECT_TRUE(values.reiniciar(prompter));
    EXPECT_EQ(visibleRows(values.table(), columns), prepared);
    values.FecharXML();
}

TEST(TypedValues, UnreadableFileIsReportedAndNeverOverwritten)
{
    Year2016 year;
    defineLines(year);
    struct Case {
        QString fileName;
        std::function<void(typed::In14Values&, typed::InformationValues&)> open;
        std::function<void(typed::In14Values&, typed::InformationValues&)> close;
    };
    // Each case pairs a file with the open and close calls of the store that uses it: MVIN14 for
    // In14Values, and MVIN13TC06 and MVIN13TC24 for annexes 06 and 24 of InformationValues.
    const Case cases[] = {
        {u"MVIN14.XML"_s, [](auto& in14, auto&) { in14.AbrirXML(u"8"_s, 2016, 1); },
         [](auto& in14, auto&) { in14.fechar(); }},
        {u"MVIN13TC06.XML"_s, [](auto&, auto& xml) { xml.AbrirXML(u"06"_s, 2016, 3, QString(), QString()); },
         [](auto&, auto& xml) { xml.FecharXML(); }},
        {u"MVIN13TC24.XML"_s, [](auto&, auto& xml) { xml.AbrirXML(u"24"_s, 2016, 3, QString(), QString()); },
         [](auto&, auto& xml) { xml.FecharXML(); }},
    };
    RecordingPrompter prompter;
    // handle shows the error through the prompter, whose last text is checked at the end of each
    // case.
    core::AppException handler(prompter, {});
    for (const Case& c : cases) {
        // A file cut short while it was copied from another workstation.
        const QByteArray truncated = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<DATAPACKET Version="2.0">
 <METADATA>
  <FIELDS>)";
        const QString path = year.dataFolder() + c.fileName;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(truncated);
        file.close();

        // Fresh stores for each case, so no state carries over from one file to the next.
        typed::In14Values in14(year.connection(), year.folders());
        typed::InformationValues xml(year.connection(), year.folders());
        try {
            // Opening must throw XmlDataPacketError; reaching the next line means the damaged file
            // was accepted.
            c.open(in14, xml);
            ADD_FAILURE() << c.fileName.toStdString() << " opened";
        } catch (const core::XmlDataPacketError& e) {
            handler.handle(e);
        }
        // A failed open leaves neither store open, which is why the close call below has nothing
        // to write.
        EXPECT_FALSE(in14.isOpen());
        EXPECT_FALSE(xml.isOpen());
        // Closing the window afterwards writes nothing.
        c.close(in14, xml);
        // The damaged bytes must still be on disk after both the failed open and the close.
        EXPECT_EQ(year.fileBytes(c.fileName), truncated) << c.fileName.toStdString();
        ASSERT_FALSE(prompter.shown.empty());
        EXPECT_EQ(prompter.shown.back().text,
                  u"O seguinte erro ocorreu...\nErro:Não foi possível ler o arquivo \""_s + path
                      + u"\" (linha 4, coluna 10: o arquivo está incompleto (termina antes do "
                        u"fim dos dados)).\nO arquivo não foi alterado."_s);
    }
}
