// The typing windows under the offscreen platform: what the grid shows, typing into it,
// closing, and a screenshot of each window (VEROR_SCREENSHOTS, or the temporary folder).
#include "TypedTestSupport.h"

#include "FirebirdTestSupport.h"

#include "typed/TfrmDigitacaoIN14.h"
#include "typed/TfrmDigitacaoXML.h"

#include "core/XmlDataPacket.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using core::Answer;
using core::Decimal;
using testing_support::RecordingPrompter;
using typed_testing::Year2016;

namespace {

// One QApplication for the test program, gone before the program's statics are.
class WidgetEnvironment : public testing::Environment {
public:
    // The offscreen platform is set only when QT_QPA_PLATFORM is unset, so a run can still choose
    // a visible platform.
    void SetUp() override
    {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // QApplication keeps references to argc and argv, so they are members that live as long as
        // the application.
        m_application = std::make_unique<QApplication>(m_argc, m_argv);
    }
    void TearDown() override { m_application.reset(); }

private:
    int m_argc = 1;
    // argv[0] points to this writable buffer, and the array ends with nullptr as a main argv does.
    char m_name[24] = "typed_integration_tests";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QApplication> m_application;
};

// Registered during static initialisation; gtest takes ownership of the environment and calls
// SetUp before the first test.
[[maybe_unused]] testing::Environment* const widgetEnvironment =
    testing::AddGlobalTestEnvironment(new WidgetEnvironment);

// The errors that reached the application's handler, by their text.
struct HandledErrors {
    QStringList texts;
    // The handler captures this, so the HandledErrors must outlive the window that holds it. Each
    // error appends its what() text.
    typed::TypedValuesDialog::ErrorHandler handler()
    {
        return [this](const std::exception& e) { texts << QString::fromUtf8(e.what()); };
    }
};

// Matches the exact button text; when nothing matches it throws, and the exception fails the test.
QPushButton& button(QWidget& window, const QString& text)
{
    for (QPushButton* candidate : window.findChildren<QPushButton*>()) {
        if (candidate->text() == text)
            return *candidate;
    }
    throw std::runtime_error("no button " + text.toStdString());
}

QStringList headers(const QAbstractItemModel& model)
{
    QStringList titles;
    for (int column = 0; column < model.columnCount(); ++column)
        titles << model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    return titles;
}

// Display texts as the grid shows them, with a comma for decimals and dots for thousands, as the
// checks expect.
QStringList shownRow(const QAbstractItemModel& model, int row, int columns)
{
    QStringList cells;
    for (int column = 0; column < columns; ++column)
        cells << model.data(model.index(row, column), Qt::DisplayRole).toString();
    return cells;
}

// The window must be exposed before grab(), or there is nothing rendered to save. The image goes
// to VEROR_SCREENSHOTS, or to the temporary folder.
void showAndSave(QWidget& window, const QString& fileName)
{
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QString folder = qEnvironmentVariable("VEROR_SCREENSHOTS", QDir::tempPath());
    EXPECT_TRUE(window.grab().save(folder + u"/"_s + fileName));
}

}  // namespace

TEST(TfrmDigitacaoIN14, TypingTheMonthAndClosingAccumulates)
{
    Year2016 year;
    year.insert(u"MVE1"_s,
                {{u"ANEXO"_s, u"8"_s},
                 {u"GRUPO"_s, 1},
                 {u"ORDEM"_s, 1},
                 {u"NOME"_s, u"Remuneração dos profissionais do magistério"_s}});
    year.insert(u"MVE1"_s,
                {{u"ANEXO"_s, u"8"_s}, {u"GRUPO"_s, 1}, {u"ORDEM"_s, 2}, {u"NOME"_s, u"Transporte escolar"_s}});
    RecordingPrompter prompter;
    HandledErrors errors;
    // The window shows questions through the prompter and passes errors to the handler.
    typed::TfrmDigitacaoIN14 window(year.connection(), year.folders(), prompter, errors.handler());
    window.AbrirXML(u"8"_s, 2016, 1);

    QAbstractItemModel& model = window.model();
    // Five columns: item, specification, and the month's three amounts. Only the amount columns
    // are editable.
    EXPECT_EQ(headers(model), (QStringList{u"Item"_s, u"Especificação"_s, u"Empenhado"_s, u"Liquidado"_s, u"Pago"_s}));
    EXPECT_EQ(shownRow(model, 0, 5),
              (QStringList{u"1"_s, u"Remuneração dos profissionais do magistério"_s, u"0,00"_s, u"0,00"_s, u"0,00"_s}));
    EXPECT_FALSE(model.flags(model.index(0, 1)) & Qt::ItemIsEditable);
    EXPECT_TRUE(model.flags(model.index(0, 2)) & Qt::ItemIsEditable);

    // "1234567,8" is accepted and shown as "1.234.567,80".
    EXPECT_TRUE(model.setData(model.index(0, 2), u"1234567,8"_s, Qt::EditRole));
    EXPECT_TRUE(model.setData(model.index(1, 4), u"250"_s, Qt::EditRole));
    // Not a number: refused, reported through the application's handler, value kept.
    EXPECT_FALSE(model.setData(model.index(1, 3), u"12a"_s, Qt::EditRole));
    // The handler receives the exception's message text unchanged, and only once.
    EXPECT_EQ(errors.texts, QStringList{u"'12a' is not a valid floating point value"_s});
    EXPECT_EQ(shownRow(model, 0, 5),
              (QStringList{u"1"_s, u"Remuneração dos profissionais do magistério"_s, u"1.234.567,80"_s, u"0,00"_s,
                           u"0,00"_s}));
    showAndSave(window, u"TfrmDigitacaoIN14.png"_s);

    // A value still being typed when the window closes is kept.
    QTableView& grid = window.grid();
    // Opens the real cell editor on row 2's Liquidado column and leaves the text uncommitted.
    const QModelIndex liquidado = model.index(1, 3);
    grid.setCurrentIndex(liquidado);
    grid.edit(liquidado);
    auto* editor = qobject_cast<QLineEdit*>(grid.indexWidget(liquidado));
    ASSERT_NE(editor, nullptr);
    editor->setText(u"99,90"_s);

    // Fechar commits the open editor before writing, so 99.90 reaches the file. In January, ANO
    // equals MES: EMPANO 1234567.80 and PAGANO 250.00.
    button(window, u"Fechar"_s).click();
    EXPECT_FALSE(window.isVisible());
    core::Dataset file = typed::TypedFile(typed::mvin14File(), year.dataFolder()).read();
    EXPECT_EQ(typed_testing::visibleRows(file, {u"ITEM"_s, u"EMPANO"_s, u"LIQANO"_s, u"PAGANO"_s}),
              (QStringList{u"1|1234567.80|0.00|0.00"_s, u"2|0.00|99.90|250.00"_s}));
}

TEST(TfrmDigitacaoXML, EditingTheContractsOfTheMonth)
{
    Year2016 year;
    year.insert(u"DESDIS"_s, {{u"FICHA"_s, 1}, {u"EXTRA"_s, u"N"_s}});
    year.insert(u"DESFOR"_s, {{u"CODIF"_s, 10}, {u"NOME"_s, u"Papelaria São José"_s}});
    year.insert(u"DESPES"_s,
                {{u"PKEMP"_s, 1},
                 {u"PKEMPA"_s, 1},
                 {u"FICHA"_s, 1},
                 {u"CODIF"_s, 10},
                 {u"DATAE"_s, QDateTime(QDate(2016, 3, 4), QTime(0, 0))},
                 {u"VADEM"_s, 880.4},
                 {u"TPEM"_s, u"OR"_s},
                 {u"LICIT"_s, u"Tomada de Preços"_s},
                 {u"PROC"_s, u"12/2016"_s},
                 {u"NUMLICMOD"_s, u"3/2016"_s},
                 {u"PRODU"_s, u"Material de expediente"_s},
                 {u"VINGRUPO"_s, u"001"_s},
                 {u"VINCODIGO"_s, u"100"_s}});
    RecordingPrompter prompter;
    HandledErrors errors;
    typed::TfrmDigitacaoXML window(year.connection(), year.folders(), prompter, errors.handler());
    // Opened for group 001 and "100", the group and code of the single commitment.
    window.AbrirXML(u"06"_s, 2016, 3, u"001"_s, u"100"_s);

    QAbstractItemModel& model = window.model();
    EXPECT_EQ(headers(model),
              (QStringList{u"ANO"_s, u"MES"_s, u"VINGRUPO"_s, u"VINCODIGO"_s, u"PROCESSO"_s, u"LICIT_MODALIDADE"_s,
                           u"LICIT_NUMERO"_s, u"LICIT_DATA"_s, u"CONTR_NUMERO"_s, u"CONTR_DATA_ORIGINAL"_s,
                           u"CONTR_DATA_ADITIVO"_s, u"ADJUDICATARIO"_s, u"OBJETO"_s, u"VALOR"_s}));
    // "Tomada de Preços" gives TP. LICIT_DATA shows DATAE as 04/03/2016, and VALOR 880.4 shows as
    // "880,40".
    EXPECT_EQ(shownRow(model, 0, 14),
              (QStringList{u"2016"_s, u"3"_s, u"001"_s, u"100"_s, u"12/2016"_s, u"TP"_s, u"3/2016"_s, u"04/03/2016"_s,
                           QString(), QString(), QString(), u"Papelaria São José"_s, u"Material de expediente"_s,
                           u"880,40"_s}));

    showAndSave(window, u"TfrmDigitacaoXML.png"_s);
    // Insert adds a row of the window's year and month.
    window.grid().setFocus();
    // Insert on the focused grid adds a row with the window's year and month and no group.
    QTest::keyClick(&window.grid(), Qt::Key_Insert);
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(shownRow(model, 1, 3), (QStringList{u"2016"_s, u"3"_s, QString()}));
    // Column 10 is CONTR_DATA_ADITIVO, which takes a date typed as dd/MM/yyyy.
    EXPECT_TRUE(model.setData(model.index(1, 10), u"31/03/2016"_s, Qt::EditRole));  // CONTR_DATA_ADITIVO

    button(window, u"Importação"_s).click();
    // Importação only shows a message; texts lists what the prompter has shown so far.
    ASSERT_EQ(prompter.texts(), QStringList{u"Em desenvolvimento"_s});

    // Restarting (Yes) drops the typed row and reads the month again.
    button(window, u"Iniciar/Reiniciar"_s).click();
    EXPECT_EQ(prompter.shown.back().title, u"Deseja realmente recalcular o mês?"_s);
    // One row left: the restart dropped the inserted row and rebuilt only the prepared one.
    EXPECT_EQ(model.rowCount(), 1);

    button(window, u"Fechar"_s).click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(errors.texts.isEmpty());
    // The file keeps only the rebuilt row. LICIT_DATA is written as yyyyMMdd, VALOR with a dot,
    // and the empty contract fields are left out.
    EXPECT_TRUE(
        year.fileBytes(u"MVIN13TC06.XML"_s)
            .contains(R"(<ROW ANO="2016" MES="3" VINGRUPO="001" VINCODIGO="100" PROCESSO="12/2016" )"
                      R"(LICIT_MODALIDADE="TP" LICIT_NUMERO="3/2016" LICIT_DATA="20160304" )"
                      R"(ADJUDICATARIO="Papelaria São José" OBJETO="Material de expediente" VALOR="880.40"/>)"));
}

TEST(TfrmDigitacaoXML, WindowOfAnUnreadableFileClosesWithoutWriting)
{
    Year2016 year;
    // The content stops in the middle of an attribute, before its value.
    const QByteArray damaged = "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS><FIELD attrname=";
    QFile file(year.dataFolder() + u"MVIN13TC24.XML"_s);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(damaged);
    file.close();

    RecordingPrompter prompter;
    HandledErrors errors;
    typed::TfrmDigitacaoXML window(year.connection(), year.folders(), prompter, errors.handler());
    // In this window AbrirXML passes the exception to its caller, and the grid stays empty.
    EXPECT_THROW(window.AbrirXML(u"24"_s, 2016, 3, QString(), QString()), core::XmlDataPacketError);
    EXPECT_EQ(window.model().rowCount(), 0);
    window.show();
    button(window, u"Fechar"_s).click();
    EXPECT_FALSE(window.isVisible());
    // After the failed open, closing from the button and calling FecharXML again both write
    // nothing, as the unchanged bytes show.
    EXPECT_NO_THROW(window.FecharXML());
    EXPECT_EQ(year.fileBytes(u"MVIN13TC24.XML"_s), damaged);
}
