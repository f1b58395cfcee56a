// Physical-financial results of the fund (education Anexo 09, committed and paid): the
// month's lines computed from the accounting data into the typed-value file, what the
// user typed kept until the month is recomputed, the year-to-date figures accumulated
// by caption over the months stored, the total lines, and the payroll import.
//
// The municipality of the fixture, 2004:
//   budget line 1 (FM, teaching staff pay): 10.000,00 on 5 March and 500,00 stamped
//     15:00 on 31 March without type; 200,00 cancelled ("RD") on 10 March and its
//     -200,00 adjustment (both out); 999,00 in April.
//   budget line 2 (FO, equipment 4.4.90.52.00): 3.000,00 in March.
//   budget line 3 (FO, 3.3.90.30.00 "MATERIAL DE CONSUMO"): 800,00 in February and
//     1.200,00 in March.
//   budget line 4 (FO outside the budget, unit "SECRETARIA DE EDUCACAO", element
//     3.3.90.39.00): 450,50 in March, paid 400,00 on 20 March and 50,50 on 2 April.
//   budget line 5 (FO, 4.4.90.51.10, schools built): 2.000,00 in March.
//   fund revenue (1724..., and 1325... of type FU): 20.000,00 in January, 31.000,00 in
//     March (30.000 + 1.000); 5.000,00 of 1325... without type and 7.000,00 in April
//     do not count.
//
// March, committed: 3.1 = 10.500,00; a) 2.000,00; d) 3.000,00; "  MATERIAL DE CONSUMO"
// 1.200,00; "  SECRETARIA DE EDUCACAO" 450,50. Group 3 = 6.650,50.
// A = 31.000,00, B = 51.000,00. C/A = 10.500 / 31.000 = 33,87%; G/A = 21,45%;
// D/B = 10.500 / 51.000 = 20,59%; H/B = 6.650,50 / 51.000 = 13,04%.
#include "StatementTestSupport.h"

#include "ParadoxWriter.h"

// The library's header declares C functions without saying so.
extern "C" {
#include <paradox.h>
}

#include "education/PhysicalFinancialTypingWindow.h"
#include "education/PhysicalFinancialWindow.h"
#include "education/TFrmEnsino9B.h"
#include "education/TFrmEnsino9a.h"

#include "main/StatementRegistry.h"
#include "main/StatementWindow.h"
#include "statements/Statements.h"
#include "typed/TypedFile.h"

#include <QApplication>
#include <QFile>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;
using testing::IsSupersetOf;

namespace {

const QString Municipality = uR"(
INSERT INTO TABCATEC (CATEC, NOME) VALUES ('3.3.90.30.00', 'MATERIAL DE CONSUMO');
INSERT INTO TABCATEC (CATEC, NOME) VALUES ('4.4.90.52.00', 'EQUIPAMENTOS E MATERIAL PERMANENTE');
INSERT INTO TABCATEC (CATEC, NOME) VALUES ('3.3.90.39.00', 'OUTROS SERVICOS DE TERCEIROS');
INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, CODLO, NOME) VALUES ('02', '010', '01', '0201001', 'SECRETARIA DE EDUCACAO');
INSERT INTO DESDIS (FICHA, EXTRA, TIPO, CATEC, CODLO) VALUES (1, 'N', 'FM', '3.1.90.11.00', '0201001');
INSERT INTO DESDIS (FICHA, EXTRA, TIPO, CATEC, CODLO) VALUES (2, 'N', 'FO', '4.4.90.52.00', '0201001');
INSERT INTO DESDIS (FICHA, EXTRA, TIPO, CATEC, CODLO) VALUES (3, 'N', 'FO', '3.3.90.30.00', '0201001');
INSERT INTO DESDIS (FICHA, EXTRA, TIPO, CATEC, CODLO) VALUES (4, 'S', 'FO', '3.3.90.39.00', '0201001');
INSERT INTO DESDIS (FICHA, EXTRA, TIPO, CATEC, CODLO) VALUES (5, 'N', 'FO', '4.4.90.51.10', '0201001');
INSERT INTO DESPES (PKEMP, FICHA, CODIF, DATAE, VADEM, TPEM, CATEC) VALUES (1, 1, 1, '2004-03-05', 10000, 'OR', '3.1.90.11.00');
INSERT INTO DESPES (PKEMP, FICHA, CODIF, DATAE, VADEM, TPEM, CATEC) VALUES (2, 1, 1, '2004-03-31 15:00:00', 500, NULL, '3.1.90.11.00');
INSERT INTO DESPES (PKEMP, FICHA, CODIF, DATAE, VADEM, TPEM, CATEC) VALUES (3, 1, 1, '2004-03-10', 200, 'RD', '3.1.90.11.00');
INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, CODIF, DATAE, VADEM, TPEM, CATEC) VALUES (4, 3, 1, 1, '2004-03-11', -200, 'AN', '3.1.90.11.00');
INSERT INTO DESPES (PKEMP, FICHA, CODIF, DATAE, VADEM, TPEM, CATEC) VALUES (5, 1, 1, '2004-04-02', 999, 'OR', '3.1.90.11.00');
INSERT INTO DESPES (PKEMP, FICHA, CODIF, DATAE, VADEM, TPEM, CATEC) VALUES (6, 2, 1, '2004-03-15', 3000, 'OR', '4.4.90.52.00');
INSERT INTO DESPES (PKEMP, FICHA, CODIF, DATAE, VADEM, TPEM, CATEC) VALUES (7, 3, 1, '2004-02-12', 800, 'OR', '3.3.90.30.00');
INSERT INTO DESPES (PKEMP, FICHA, CODIF, DATAE, VADEM, TPEM, CATEC) VALUES (8, 3, 1, '2004-03-12', 1200, 'OR', '3.3.90.30.00');
INSERT INTO DESPES (PKEMP, FICHA, CODIF, DATAE, VADEM, TPEM, CATEC) VALUES (9, 4, 1, '2004-03-18', 450.5, 'OR', '3.3.90.39.00');
INSERT INTO DESPES (PKEMP, FICHA, CODIF, DATAE, VADEM, TPEM, CATEC) VALUES (10, 5, 1, '2004-03-20', 2000, 'OR', '4.4.90.51.10');
INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (1, '2004-03-20', 'S');
INSERT INTO ORDPAG (ORDPG, DTPAG, COMP) VALUES (2, '2004-04-02', 'S');
INSERT INTO ORDPAGEMP (ORDPG, PKEMP, NUMSUB, VALOR) VALUES (1, 9, 0, 400);
INSERT INTO ORDPAGEMP (ORDPG, PKEMP, NUMSUB, VALOR) VALUES (2, 9, 0, 50.5);
INSERT INTO RECDIS (FICHA, CODRE, TIPO) VALUES (10, '1724010000', NULL);
INSERT INTO RECDIS (FICHA, CODRE, TIPO) VALUES (11, '1325000000', 'FU');
INSERT INTO RECDIS (FICHA, CODRE, TIPO) VALUES (12, '1325000000', NULL);
INSERT INTO RECEIT (LANCAMENTO, FICHA, VAREC, DTLAN) VALUES (1, 10, 20000, '2004-01-10');
INSERT INTO RECEIT (LANCAMENTO, FICHA, VAREC, DTLAN) VALUES (2, 10, 30000, '2004-03-10');
INSERT INTO RECEIT (LANCAMENTO, FICHA, VAREC, DTLAN) VALUES (3, 11, 1000, '2004-03-11');
INSERT INTO RECEIT (LANCAMENTO, FICHA, VAREC, DTLAN) VALUES (4, 12, 5000, '2004-03-12');
INSERT INTO RECEIT (LANCAMENTO, FICHA, VAREC, DTLAN) VALUES (5, 10, 7000, '2004-04-10');
)"_s;

class PhysicalFinancial : public testing::Test {
protected:
    PhysicalFinancial() : fixture(2004) { fixture.run(Municipality); }

    // The file's rows of a month and group range, "GRUPO LINHA NOME | QUANT | EMPMES | EMPANO | PERCE".
    QStringList stored(const QString& fileName, int month, bool totals = false)
    {
        const typed::TypedFile file(fileName == u"MVX9.XML"_s ? typed::mvx9File() : typed::mvx9bFile(), dataFolder());
        const core::Dataset table = file.read();
        QStringList rows;
        for (int row = 0; row < table.totalRowCount(); ++row) {
            const auto cell = [&](const char16_t* field) { return table.value(row, table.fieldIndex(field)); };
            if (cell(u"MES").toInt() != month || (cell(u"GRUPO").toInt() == 4) != totals)
                continue;
            const auto money = [](const core::Value& v) { return v.isNull() ? u"-"_s : v.toDecimal().toString(); };
            rows << cell(u"GRUPO").toString() + u' ' + cell(u"LINHA").toString() + u' ' + cell(u"NOME").toString()
                    + u" | "_s + cell(u"QUANT").toString() + u" | "_s + money(cell(u"EMPMES")) + u" | "_s
                    + money(cell(u"EMPANO")) + u" | "_s + QString::number(cell(u"PERCE").toDouble(), 'f', 2);
        }
        return rows;
    }
    QString dataFolder() { return fixture.dm().folders().RETORNA_DIRETORIO(u"D"_s); }
    QByteArray fileBytes(const QString& name)
    {
        QFile file(dataFolder() + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // A line typed into the file, as the typing window leaves it.
    void type(const QString& fileName, int month, int group, const QString& name, const char* amount)
    {
        const typed::TypedFile file(fileName == u"MVX9.XML"_s ? typed::mvx9File() : typed::mvx9bFile(), dataFolder());
        core::Dataset table = file.open();
        table.appendRow();
        table.setValue(u"MES", month);
        table.setValue(u"GRUPO", group);
        table.setValue(u"NOME", name);
        table.setValue(u"EMPMES", *core::Decimal::parse(QString::fromLatin1(amount)));
        file.write(table);
    }

    testing_support::StatementFixture fixture;
};

}  // namespace

// The first showing of March computes the month from the accounting data and prints
// it; the equipment of the fund counts on line d) only (see PhysicalFinancialLines).
TEST_F(PhysicalFinancial, FirstShowingComputesAndPrintsTheMonth)
{
    veror::TFrmEnsino9a form(fixture.services(), fixture.context(3));
    form.SpeedButton1Click();

    const QStringList lines = stored(u"MVX9.XML"_s, 3);
    ASSERT_EQ(lines.size(), 29);  // 27 fixed lines and 2 element lines
    EXPECT_EQ(lines[0], u"1 0 3.1 PROFISSIONAIS DO MAGIST. ENS. FUND. PAGOS |  | 10500.00 | 10500.00 | 100.00"_s);
    EXPECT_EQ(lines[1], u"1 0 a)DOCENTES HABILITADOS |  | 0.00 | 0.00 | 0.00"_s);
    EXPECT_THAT(lines,
                IsSupersetOf({u"3 0 a)ESCOLAS CONSTRUÍDAS/CONCLUÍDAS |  | 2000.00 | 2000.00 | 100.00"_s,
                              u"3 0 d)UNIDADES DE EQUIP. ADQUIRIDOS |  | 3000.00 | 3000.00 | 100.00"_s}));
    EXPECT_EQ(lines[27], u"3 0   MATERIAL DE CONSUMO |  | 1200.00 | 1200.00 | 100.00"_s);
    EXPECT_EQ(lines[28], u"3 0   SECRETARIA DE EDUCACAO |  | 450.50 | 450.50 | 100.00"_s);

    const QStringList printed = fixture.printedLines();
    EXPECT_THAT(
        printed,
        IsSupersetOf({u"ANEXO IX.A"_s, u"DEMONSTRATIVO DE RESULTADOS FÍSICOS-FINANCEIROS GERAIS"_s,
                      u"3.1 PROFISSIONAIS DO MAGIST. ENS. FUND. PAGOS | 10.500,00 | 10.500,00 | 100,00"_s,
                      u"d)UNIDADES DE EQUIP. ADQUIRIDOS | 3.000,00 | 3.000,00 | 100,00"_s,
                      u"SUBTOTAL  | 10.500,00 | 10.500,00 | 100,00"_s, u"SUBTOTAL  | 0,00 | 0,00 | 0,00"_s,
                      u"SUBTOTAL  | 6.650,50 | 6.650,50 | 100,00"_s, u"TOTAL  | 17.150,50 | 17.150,50 | 100,00"_s,
                      u"A) TOTAL DA RECEITA DO FUNDEF NO MÊS | 31.000,00"_s,
                      u"B) TOTAL DA RECEITA DO FUNDEF ACUMULADA NO ANO | 51.000,00"_s,
                      u"C) DESPESAS TOTAIS COM REMUNERAÇÃO DO MAGISTÉRIO NO MÊS | 10.500,00"_s,
                      u"E) DESPESAS TOTAIS COM CAPAC.DE PROFESSORES LEIGOS NO MÊS | 0,00"_s,
                      u"F) DESPESAS TOTAIS COM CAPAC.DE PROFESSORES LEIGOS NO ANO | 0,00"_s,
                      u"G) DESPESAS TOTAIS COM OUTRAS AÇÕES DO ENS. FUND. NO MÊS  | 6.650,50"_s,
                      u"H) DESPESAS TOTAIS COM OUTRAS AÇÕES DO ENS. FUND. NO ANO | 6.650,50"_s,
                      u"C/A = 33,87 | E/A = 0,00 | G/A = 21,45"_s, u"D/B = 20,59 | F/B = 0,00 | H/B = 13,04"_s}))
        << printed.join(u'\n').toStdString();
    EXPECT_FALSE(printed.join(u'\n').contains(u"EQUIPAMENTOS E MATERIAL PERMANENTE"_s));
}

// The paid basis adds up the payments of the month: budget line 4's 400,00 of 20 March
// (its 50,50 of April waits for April). Nothing else was paid.
TEST_F(PhysicalFinancial, PaidBasisAddsThePaymentsOfTheMonth)
{
    veror::TFrmEnsino9B form(fixture.services(), fixture.context(3));
    form.SpeedButton1Click();

    EXPECT_THAT(stored(u"MVX9B.XML"_s, 3),
                IsSupersetOf({u"1 0 3.1 PROFISSIONAIS DO MAGIST. ENS. FUND. PAGOS |  | 0.00 | 0.00 | 0.00"_s,
                              u"3 0   SECRETARIA DE EDUCACAO |  | 400.00 | 400.00 | 100.00"_s}));
    EXPECT_FALSE(QFile::exists(dataFolder() + u"MVX9.XML"_s));
    EXPECT_THAT(fixture.printedLines(),
                IsSupersetOf({u"ANEXO IX.B"_s, u"5 . DESPESA PAGA - R$ 1,00 | 6. %"_s,
                              u"    PAGAS COM RECURSOS DO FUNDEF | 7.1 VALOR - R$"_s,
                              u"G) DESPESAS TOTAIS COM OUTRAS AÇÕES DO ENS. FUND. NO MÊS  | 400,00"_s,
                              u"C/A = 0,00 | E/A = 0,00 | G/A = 1,29"_s}));
}

// February shown, then March: March's year-to-date figures take February's stored
// lines in, and each month keeps its own eight total lines.
TEST_F(PhysicalFinancial, EachMonthKeepsItsOwnTotalsAndAccumulatesTheEarlierOnes)
{
    veror::TFrmEnsino9a(fixture.services(), fixture.context(2)).SpeedButton1Click();
    const QStringList february = stored(u"MVX9.XML"_s, 2, true);
    veror::TFrmEnsino9a(fixture.services(), fixture.context(3)).SpeedButton1Click();

    EXPECT_EQ(stored(u"MVX9.XML"_s, 2, true), february);
    EXPECT_EQ(february[7], u"4 8 H) DESPESAS TOTAIS COM OUTRAS AÇÕES DO ENS. FUND. NO ANO |  | - | 800.00 | 0.00"_s);
    const QStringList march = stored(u"MVX9.XML"_s, 3, true);
    ASSERT_EQ(march.size(), 8);
    EXPECT_EQ(march[1], u"4 2 B) TOTAL DA RECEITA DO FUNDEF ACUMULADA NO ANO |  | - | 51000.00 | 0.00"_s);
    EXPECT_EQ(march[6], u"4 7 G) DESPESAS TOTAIS COM OUTRAS AÇÕES DO ENS. FUND. NO MÊS  |  | - | 6650.50 | 0.00"_s);
    EXPECT_EQ(march[7], u"4 8 H) DESPESAS TOTAIS COM OUTRAS AÇÕES DO ENS. FUND. NO ANO |  | - | 7450.50 | 0.00"_s);
    EXPECT_THAT(stored(u"MVX9.XML"_s, 3),
                IsSupersetOf({u"3 0   MATERIAL DE CONSUMO |  | 1200.00 | 2000.00 | 60.00"_s}));
}

// Lines match by caption whatever their group, and a caption with an apostrophe is a
// caption like any other.
TEST_F(PhysicalFinancial, SameCaptionsAccumulateTogether)
{
    veror::TFrmEnsino9a(fixture.services(), fixture.context(2)).SpeedButton1Click();
    veror::TFrmEnsino9a(fixture.services(), fixture.context(3)).SpeedButton1Click();
    type(u"MVX9.XML"_s, 2, 1, u"DIRETOR D'ESCOLA"_s, "300");
    type(u"MVX9.XML"_s, 3, 1, u"DIRETOR D'ESCOLA"_s, "700");
    type(u"MVX9.XML"_s, 2, 3, u"o)OUTRAS"_s, "40");
    type(u"MVX9.XML"_s, 3, 1, u"o)OUTRAS"_s, "100");  // a category named like the line of group 3

    veror::TFrmEnsino9a form(fixture.services(), fixture.context(3));
    form.SpeedButton1Click();
    EXPECT_THAT(
        stored(u"MVX9.XML"_s, 3),
        IsSupersetOf({u"1  DIRETOR D'ESCOLA |  | 700.00 | 1000.00 | 70.00"_s,
                      u"1  o)OUTRAS |  | 100.00 | 140.00 | 71.43"_s, u"3 0 o)OUTRAS |  | 0.00 | 140.00 | 0.00"_s}));
    // C: 10.500 + 700 + 100 in March; D adds February's 300.
    EXPECT_THAT(fixture.printedLines(),
                IsSupersetOf({u"C) DESPESAS TOTAIS COM REMUNERAÇÃO DO MAGISTÉRIO NO MÊS | 11.300,00"_s,
                              u"D) DESPESAS TOTAIS COM REMUNERAÇÃO DO MAGISTÉRIO NO ANO | 11.600,00"_s}));
}

// "Recalcular" asks before discarding what was typed; No keeps the month as it was and
// prints nothing; Yes computes it again from the accounting data.
TEST_F(PhysicalFinancial, RecomputingAsksFirst)
{
    veror::TFrmEnsino9a(fixture.services(), fixture.context(3)).SpeedButton1Click();
    type(u"MVX9.XML"_s, 3, 1, u"PROFESSOR"_s, "1234.56");
    const QByteArray typed = fileBytes(u"MVX9.XML"_s);
    fixture.sink.delivered.clear();

    veror::TFrmEnsino9a form(fixture.services(), fixture.context(3));
    fixture.prompter.answers = {core::Answer::No};
    form.btncalcularClick();
    EXPECT_EQ(fileBytes(u"MVX9.XML"_s), typed);
    EXPECT_TRUE(fixture.sink.delivered.empty());
    ASSERT_EQ(fixture.prompter.shown.size(), 1u);
    EXPECT_EQ(fixture.prompter.shown[0].title, u"Os dados digitados manualmente desse mês serão perdidos!"_s);
    EXPECT_EQ(fixture.prompter.shown[0].text, u"Deseja realmente recalcular o mês 3"_s);
    EXPECT_EQ(fixture.prompter.shown[0].defaultAnswer, core::Answer::No);

    fixture.prompter.answers = {core::Answer::Yes};
    form.btncalcularClick();
    EXPECT_EQ(fixture.sink.delivered.size(), 1u);
    EXPECT_EQ(stored(u"MVX9.XML"_s, 3).size(), 29);
    EXPECT_FALSE(stored(u"MVX9.XML"_s, 3).join(u'\n').contains(u"PROFESSOR |"_s));
}

namespace {

// Runs `action` on the first modal window of type W that opens (the statement's
// progress lets events through before its windows open, so a plain timer could fire
// too early).
template <class W>
void whenModal(const std::function<void(W&)>& action)
{
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        if (auto* window = qobject_cast<W*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            action(*window);
        }
    });
    timer->start(10);
}

// A picture of the window when VEROR_SCREENSHOTS names a folder for them.
void screenshot(QWidget& window, const QString& fileName)
{
    const QString folder = qEnvironmentVariable("VEROR_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    window.show();
    QApplication::processEvents();
    window.grab().save(folder + u'/' + fileName);
}

// The typing window of a form, with the export it imports from and the errors it hands on.
struct Typing {
    Typing(veror::PhysicalFinancialForm& form, const QString& exportPath)
        : window(
            form, nullptr, [this](const std::exception& e) { errors << QString::fromUtf8(e.what()); },
            [exportPath](QWidget*) { return exportPath; })
    {}
    QStringList rows()
    {
        QStringList shown;
        QAbstractItemModel& model = window.model();
        for (int row = 0; row < model.rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < model.columnCount(); ++column)
                cells << model.data(model.index(row, column), Qt::DisplayRole).toString();
            shown << cells.join(u" | "_s);
        }
        return shown;
    }
    QStringList errors;
    veror::PhysicalFinancialTypingWindow window;
};

}  // namespace

// The import replaces March's staff pay lines by the categories of March in the export,
// by name in descending order; the line "3.1" stays at zero, so that group 1 adds up
// the categories alone. February's row of the export is not March's.
TEST_F(PhysicalFinancial, PayrollImportReplacesTheStaffPayLines)
{
    const QString exportPath = dataFolder() + u"C_ANEXO9.DB"_s;
    kaldademo::writePayrollExport(exportPath,
                                  {{u"02/2004"_s, u"PROFESSOR NÍVEL I"_s, 11, 17000.0},
                                   {u"03/2004"_s, u"DIRETOR D'ESCOLA"_s, 1, 2500.0},
                                   {u"03/2004"_s, u"PROFESSOR NÍVEL I"_s, 12, 18345.67},
                                   {u"03/2004"_s, u"AUXILIAR DE CLASSE"_s, 4, 3200.1}});
    veror::TFrmEnsino9a form(fixture.services(), fixture.context(3));
    form.SpeedButton1Click();
    {
        Typing typing(form, exportPath);
        fixture.prompter.answers = {core::Answer::Yes};
        typing.window.importPayroll();
        EXPECT_EQ(fixture.prompter.texts(),
                  (QStringList{u"Deseja importar os cargos do arquivo gerado pela folha de pagamento?"_s,
                               u"Importação efetuada com sucesso!3"_s}));
        EXPECT_EQ(fixture.prompter.shown[1].title, u"Atenção"_s);
        const QStringList rows = typing.rows();
        EXPECT_EQ(rows.mid(0, 4),
                  (QStringList{u"1 | 3.1 PROFISSIONAIS DO MAGIST. ENS. FUND. PAGOS |  | 0,00"_s,
                               u"1 | PROFESSOR NÍVEL I | 12 | 18.345,67"_s, u"1 | DIRETOR D'ESCOLA | 1 | 2.500,00"_s,
                               u"1 | AUXILIAR DE CLASSE | 4 | 3.200,10"_s}));
        EXPECT_EQ(rows[4], u"2 | 3.2 CAPACIT. DE PROFESSORES LEIGOS |  | 0,00"_s);
        typing.window.accept();
        EXPECT_TRUE(typing.errors.isEmpty());
    }
    form.SpeedButton1Click();
    // C = 18.345,67 + 2.500,00 + 3.200,10 = 24.045,77
    EXPECT_THAT(fixture.printedLines(),
                IsSupersetOf({u"3.1 PROFISSIONAIS DO MAGIST. ENS. FUND. PAGOS | 0,00 | 0,00 | 0,00"_s,
                              u"PROFESSOR NÍVEL I | 12,00 | 18.345,67 | 18.345,67 | 100,00"_s,
                              u"SUBTOTAL  | 24.045,77 | 24.045,77 | 100,00"_s,
                              u"C) DESPESAS TOTAIS COM REMUNERAÇÃO DO MAGISTÉRIO NO MÊS | 24.045,77"_s}));
}

namespace {

void replaceBytes(const QString& path, const QByteArray& from, const QByteArray& to)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    ASSERT_TRUE(bytes.contains(from));
    bytes.replace(from, to);
    file.seek(0);
    file.write(bytes);
}

// The number of fields a Paradox header declares: two bytes at 0x21, low byte first.
void patchFieldCount(const QString& path, int count)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.seek(0x21));
    const char bytes[2] = {char(count & 0xFF), char(count >> 8)};
    file.write(bytes, 2);
}

}  // namespace

// An export that cannot be read, or that has nothing for the month, leaves the typed
// values as they were and says why: a damaged header, a name in bytes the code page
// does not define (never imported as a blank name), an amount that is no number.
TEST_F(PhysicalFinancial, PayrollImportThatFindsNothingChangesNothing)
{
    veror::TFrmEnsino9a form(fixture.services(), fixture.context(3));
    form.SpeedButton1Click();
    const QByteArray before = fileBytes(u"MVX9.XML"_s);
    const QString exportPath = dataFolder() + u"C_ANEXO9.DB"_s;
    struct Case {
        const char* name;
        std::function<void()> make;
        QString message;
    };
    const std::vector<Case> cases{
        {"missing", [] {}, u"O arquivo \""_s + exportPath + u"\" não foi encontrado."_s},
        {"truncated",
         [&] {
             std::vector<kaldademo::PayrollRow> rows(300, {u"03/2004"_s, u"PROFESSOR"_s, 1, 10.0});
             kaldademo::writePayrollExport(exportPath, rows);
             QFile file(exportPath);
             file.resize(file.size() - 100);
         },
         u"O arquivo \""_s + exportPath + u"\" está incompleto (truncado). Gere-o novamente."_s},
        {"another month",
         [&] {
             kaldademo::writePayrollExport(exportPath, {{u"02/2004"_s, u"PROFESSOR"_s, 1, 10.0}});
         },
         u"Nenhum cargo foi encontrado para o mês! Verifique se o arquivo da folha foi gerado para esse mês!3"_s},
        {"another table",
         [&] {
             kaldademo::writeParadoxTable(exportPath, {{"CODIGO", pxfShort, 2}, {"NOME", pxfAlpha, 30}},
                                          {{long(1), u"PROFESSOR"_s}});
         },
         u"O arquivo \""_s + exportPath
             + u"\" não tem a coluna MESANO: não é a exportação da folha de pagamento para este anexo."_s},
        {"amount not a number",
         [&] {
             // The library writes no NaN of its own: the stored bytes of 12345.0 become one.
             kaldademo::writePayrollExport(exportPath, {{u"03/2004"_s, u"PROFESSOR"_s, 1, 12345.0}});
             replaceBytes(exportPath, QByteArray::fromHex("c0c81c8000000000"), QByteArray::fromHex("fff8000000000000"));
         },
         u"O arquivo \""_s + exportPath
             + u"\" tem, no registro 1, campo VALORMES, o valor \"nan\", que não é um número válido. Corrija-o na "
               u"folha de pagamento e gere o arquivo novamente."_s},
        {"amount infinite",
         [&] {
             kaldademo::writePayrollExport(
                 exportPath, {{u"03/2004"_s, u"PROFESSOR"_s, 1, 10.0}, {u"03/2004"_s, u"DIRETOR"_s, 1, HUGE_VAL}});
         },
         u"O arquivo \""_s + exportPath
             + u"\" tem, no registro 2, campo VALORMES, o valor \"inf\", que não é um número válido. Corrija-o na "
               u"folha de pagamento e gere o arquivo novamente."_s},
        {"amount out of any range",
         [&] {
             kaldademo::writePayrollExport(exportPath, {{u"03/2004"_s, u"PROFESSOR"_s, 1, 1e300}});
         },
         u"O arquivo \""_s + exportPath
             + u"\" tem, no registro 1, campo VALORMES, o valor \"1e+300\", que não é um número válido. Corrija-o "
               u"na folha de pagamento e gere o arquivo novamente."_s},
        {"name with a byte the code page lacks",
         [&] {
             kaldademo::writePayrollExport(
                 exportPath, {{u"03/2004"_s, u"PROFESSOR"_s, 1, 10.0}, {u"03/2004"_s, u"DIRETOR X"_s, 1, 20.0}});
             replaceBytes(exportPath, "DIRETOR X", "DIRETOR \x81");
         },
         u"O arquivo \""_s + exportPath
             + u"\" tem, no registro 2, campo DESCCARGO, caracteres que a página de código do arquivo (1252) não "
               u"define. Corrija o texto na folha de pagamento e gere o arquivo novamente."_s},
        {"header claiming 255 fields",
         [&] {
             kaldademo::writePayrollExport(exportPath, {{u"03/2004"_s, u"PROFESSOR"_s, 1, 10.0}});
             patchFieldCount(exportPath, 255);
         },
         u"O arquivo \""_s + exportPath
             + u"\" está danificado: o cabeçalho declara 255 campos, mas o campo 1 não tem nome."_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(exportPath);
        c.make();
        Typing typing(form, exportPath);
        fixture.prompter.shown.clear();
        fixture.prompter.answers = {core::Answer::Yes};
        typing.window.importPayroll();
        ASSERT_EQ(fixture.prompter.shown.size(), 2u);
        EXPECT_EQ(fixture.prompter.shown[1].text.toStdString(), c.message.toStdString());
        EXPECT_EQ(fixture.prompter.shown[1].title, u"Atenção"_s);
        typing.window.accept();
        EXPECT_EQ(fileBytes(u"MVX9.XML"_s), before);
    }
}

// "Digitar" on a month never computed shows the statement first, then opens the typing
// window on the month's lines; a new line typed there reaches the file when it closes.
TEST_F(PhysicalFinancial, FirstTypingComputesAndShowsTheMonthFirst)
{
    veror::TFrmEnsino9a form(fixture.services(), fixture.context(3));
    veror::PhysicalFinancialWindow window(form);
    EXPECT_EQ(window.windowTitle(), u"TCEMV - ENSINO ANEXO 09.A (DESPESA EMPENHADA)"_s);
    screenshot(window, u"ensino9a.png"_s);
    QStringList typingTitles;
    std::size_t deliveredBeforeTyping = 0;
    whenModal<veror::PhysicalFinancialTypingWindow>([&](veror::PhysicalFinancialTypingWindow& window) {
        veror::PhysicalFinancialTypingWindow* typing = &window;
        deliveredBeforeTyping = fixture.sink.delivered.size();
        typingTitles << typing->objectName() << typing->windowTitle();
        QAbstractItemModel& model = typing->model();
        EXPECT_EQ(model.rowCount(), 29);
        EXPECT_EQ(model.headerData(3, Qt::Horizontal).toString(), u"EMPMES"_s);
        typing->addLine();
        const int last = model.rowCount() - 1;
        model.setData(model.index(last, 0), u"1"_s, Qt::EditRole);
        model.setData(model.index(last, 1), u"MONITOR"_s, Qt::EditRole);
        model.setData(model.index(last, 3), u"150,25"_s, Qt::EditRole);
        screenshot(*typing, u"ensino9a-digitacao.png"_s);
        for (QPushButton* button : typing->findChildren<QPushButton*>())
            if (button->text() == u"&Fechar"_s)
                button->click();
    });
    window.findChild<QPushButton*>(u"SpeedButton3"_s)->click();

    EXPECT_EQ(deliveredBeforeTyping, 1u);
    EXPECT_EQ(typingTitles,
              (QStringList{u"frmEnsino9aDigitacao"_s, u"Digitação Manual - ANEXO 09.A (DESPESA EMPENHADA)"_s}));
    EXPECT_THAT(stored(u"MVX9.XML"_s, 3), IsSupersetOf({u"1  MONITOR |  | 150.25 | - | 0.00"_s}));
    EXPECT_EQ(window.progressBar().value(), 0);
}

// The ENSINO box of the window shows the form modally instead of running it: nothing
// prints until "Exibir", and the "Aguarde !!!" window never shows.
TEST_F(PhysicalFinancial, DispatchShowsTheFormModally)
{
    veror::StatementRegistry registry(fixture.services());
    veror::registerStatements(registry);
    veror::WindowedRunner runner(registry, nullptr);
    QStringList shownWindows;
    whenModal<veror::PhysicalFinancialWindow>([&](veror::PhysicalFinancialWindow& window) {
        QWidget* modal = &window;
        shownWindows << modal->windowTitle();
        EXPECT_TRUE(fixture.sink.delivered.empty());
        modal->findChild<QPushButton*>(u"BTNVISUALIZAR"_s)->click();
        modal->close();
    });
    runner.run(*veror::findByBox(u"CheckBox43"_s), u"TFrmEnsino9B"_s, fixture.context(3));
    EXPECT_EQ(shownWindows, QStringList{u"TCEMV - ENSINO ANEXO 09.B (DESPESA PAGA)"_s});
    ASSERT_EQ(fixture.sink.delivered.size(), 1u);
    EXPECT_EQ(fixture.sink.delivered[0].name, u"Ensino Anexo 09.B"_s);
}
