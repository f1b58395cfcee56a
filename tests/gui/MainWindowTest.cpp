/*
 * Exercises the main window with a StatementFixture database, a recording prompter and, in most
 * tests, a fake runner that only records which statement form and month would run. SetUp adds
 * three groups and two codes for the vínculo fields, and open() builds a fresh window; tests that
 * read the month combo or click boxes call prepare() with a date first. Modal look-ups are
 * dismissed by a zero-delay timer armed before the step that may open them, so no test blocks
 * waiting for a user. Other tests check the top bar at two widths, closing, a failing startup
 * check and the banner's link.
 */
#include "StatementTestSupport.h"

#include "core/AppException.h"
#include "main/StatementRegistry.h"
#include "main/TFrmPrincipalMV.h"
#include "statements/Statements.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Statement forms as the window sees them: only the listed ones exist.
class FakeRunner : public veror::StatementRunner {
public:
    // Reports a single form as available, so every other form the window asks about counts as
    // missing.
    bool isAvailable(const QString& form) const override { return form == u"TFrmAnexo01_2013"_s; }
    void run(const veror::CatalogueEntry&, const QString& form, const veror::RunContext& context) override
    {
        // Records the form and month, for example "TFrmAnexo01_2013 3", so a test can tell whether
        // a box started a run and for which month.
        runs.append(form + u' ' + QString::number(context.month));
    }
    // Layout editing is not exercised through this runner and does nothing.
    void editLayout(const QString&, const QString&) override {}
    QStringList runs;
};

// Stands for the desktop's browser: keeps the addresses it was asked to open.
class Browser : public QObject {
    Q_OBJECT
public:
    // Each URL the window asked QDesktopServices to open, as text, in call order.
    QStringList opened;
public Q_SLOTS:
    // setUrlHandler below names this slot by the string "open", so it must stay a slot with a QUrl
    // parameter.
    void open(const QUrl& url) { opened.append(url.toString()); }
};

// gtest builds a new instance for each TEST_F, so the fixture, handler and runner are rebuilt for
// every test and prompter records never carry over.
class MainWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Group 01 has no code, 02 has code 010, and 03 has a long name that the top-bar test
        // needs to be elided.
        fixture.run(uR"(
INSERT INTO VINGRUPO (VINGRUPO, VINGRUPONOME) VALUES ('01', 'RECURSOS PRÓPRIOS');
INSERT INTO VINGRUPO (VINGRUPO, VINGRUPONOME) VALUES ('02', 'SAÚDE');
INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME) VALUES ('02', '010', 'ATENÇÃO BÁSICA');
INSERT INTO VINGRUPO (VINGRUPO, VINGRUPONOME) VALUES ('03', 'TRANSFERÊNCIAS FUNDO A FUNDO DO SISTEMA ÚNICO DE SAÚDE - MAC');
INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME) VALUES ('03', '001', 'ATENÇÃO DE MÉDIA E ALTA COMPLEXIDADE');
)"_s);
    }
    // Builds a window on the fixture's data module and prompter, the error handler and the fake
    // runner; the user name passed here appears in status panel 2.
    std::unique_ptr<veror::TFrmPrincipalMV> open()
    {
        return std::make_unique<veror::TFrmPrincipalMV>(
            veror::TFrmPrincipalMV::Services{fixture.dm(), fixture.prompter, handler, runner}, u"ana"_s);
    }
    // Closes the modal dialog the next step opens (the vínculo lookup).
    static void closeNextModal()
    {
        // The timer fires on the next pass of an event loop, which is the modal dialog's own loop
        // once it opens; if no modal is active the lambda does nothing.
        QTimer::singleShot(0, [] {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
    }

    // Types into a vínculo field and leaves it, the look-up it may open cancelled.
    static void leave(veror::TFrmPrincipalMV& window, QLineEdit* field, const QString& typed)
    {
        field->setText(typed);
        closeNextModal();
        // groupLeft and codeLeft are called directly, as if focus had left the field, and either
        // may open the lookup modally.
        if (field == window.edVingrupo())
            window.groupLeft();
        else
            window.codeLeft();
        QApplication::processEvents();  // the closing armed for a look-up that did not open
    }

    testing_support::StatementFixture fixture;
    // Initialised from fixture.prompter, so it must stay declared after fixture: members are
    // constructed in declaration order.
    core::AppException handler{fixture.prompter, {}};
    FakeRunner runner;
};

}  // namespace

TEST_F(MainWindow, CreationAndFirstShow)
{
    auto window = open();
    // The title ends with an update date that is not fixed, so only its beginning is compared.
    EXPECT_TRUE(window->windowTitle().startsWith(u"VER-OR - Versão 8.21.16.8 - Atualizado dia "_s))
        << window->windowTitle().toStdString();
    // The exercise year is read from the fixture's database while the window is being constructed.
    EXPECT_EQ(window->statusPanel(0)->text(), u"Exercício: 2016"_s);
    EXPECT_EQ(window->statusPanel(2)->text(), u"Usuário: ana"_s);

    // prepare() picks the reference month from the date: 15 March 2016, in the exercise year,
    // gives the month before, 02 - Fevereiro, while the 2017 date in the next test gives December.
    EXPECT_TRUE(window->prepare(QDate(2016, 3, 15)));  // no unapportioned order: no question
    EXPECT_TRUE(fixture.prompter.shown.empty());
    EXPECT_EQ(window->cbMesRef()->currentText(), u"02 - Fevereiro"_s);
    EXPECT_EQ(window->ComboBox2()->itemText(1), u"Inst. Normativa 022/2007 - Saúde"_s);
    // After prepare the book opens on its LC101 page.
    EXPECT_EQ(window->book()->currentWidget()->objectName(), u"LC101"_s);
    EXPECT_FALSE(window->box(u"CheckBox55"_s)->isVisibleTo(window.get()));  // typed values hidden from 2007

    // Boxes whose statement is not built yet are shown disabled, with a tooltip.
    EXPECT_TRUE(window->box(u"CheckBox1"_s)->isEnabled());
    EXPECT_FALSE(window->box(u"CheckBox5"_s)->isEnabled());
    EXPECT_EQ(window->box(u"CheckBox5"_s)->toolTip(), u"Demonstrativo ainda não disponível nesta versão."_s);
    EXPECT_FALSE(window->box(u"CheckBox7"_s)->isEnabled());
}

TEST_F(MainWindow, UnapportionedOrdersQuestion)
{
    // One order of payment with a cheque of 100.00 but only 99.99 apportioned counts as
    // unapportioned, so the message reports 1.
    fixture.run(uR"(
INSERT INTO ORDPAG (ORDPG, COMP) VALUES (1, 'S');
INSERT INTO CHEQORD (ORDPG, CONTA, CHEQN, VALOR) VALUES (1, '1', '000001', 100.00);
INSERT INTO RATEIO_PAGAMENTO (ORDPG, PKEMP, NUMSUB, CONTA, VALOR) VALUES (1, 1, 0, '1', 99.99);
)"_s);
    auto window = open();
    // The prompter replies No to the one question prepare() asks about the unapportioned order.
    fixture.prompter.answers = {core::Answer::No};
    EXPECT_FALSE(window->prepare(QDate(2017, 2, 1)));  // No ends the program
    ASSERT_EQ(fixture.prompter.shown.size(), 1u);
    EXPECT_EQ(fixture.prompter.shown[0].title, u">>> Atenção <<<"_s);
    EXPECT_TRUE(fixture.prompter.shown[0].text.startsWith(u"Existem 1 ordens de pagamento sem rateio!\n"_s));
    EXPECT_EQ(fixture.prompter.shown[0].defaultAnswer, core::Answer::No);
    EXPECT_EQ(window->cbMesRef()->currentText(), u"12 - Dezembro"_s);  // a past year: December
}

TEST_F(MainWindow, VinculoLookupsAndInstructionChange)
{
    auto window = open();
    window->prepare(QDate(2016, 3, 15));
    window->edVingrupo()->setText(u"0"_s);  // groups 01 and 02 begin with 0: the first found
    window->groupLeft();
    EXPECT_EQ(window->LGRUPO()->text(), u"RECURSOS PRÓPRIOS"_s);
    window->edVingrupo()->setText(u"02"_s);
    window->groupLeft();
    window->edVinCodigo()->setText(u"010"_s);  // a whole three-character code
    window->codeLeft();
    EXPECT_EQ(window->LCODIGO()->text(), u"ATENÇÃO BÁSICA"_s);
    EXPECT_TRUE(fixture.prompter.shown.empty());

    window->edVingrupo()->setText(u"9'"_s);  // a quote is just a character of the prefix
    // With no match a message is shown and the lookup may open; the timer armed here closes it so
    // groupLeft returns.
    closeNextModal();
    window->groupLeft();
    // The quote reaches the message unchanged, as part of the typed prefix.
    ASSERT_EQ(fixture.prompter.texts(), QStringList{u"Não existem vinculos iniciando com 9'"_s});

    window->ComboBox2()->setCurrentIndex(1);
    // setCurrentIndex alone does not emit activated, the user-interaction signal the window reacts
    // to, so the test emits it by hand.
    window->ComboBox2()->activated(1);
    // Choosing instruction 1 shows the IN14-SAÚDE page and empties both the group field and its
    // label.
    EXPECT_EQ(window->book()->currentWidget()->objectName(), u"IN14-SAÚDE"_s);
    EXPECT_EQ(window->edVingrupo()->text(), QString());  // cleared from 2005
    EXPECT_EQ(window->LGRUPO()->text(), QString());
}

TEST_F(MainWindow, BoxClickRunsThroughTheDispatch)
{
    auto window = open();
    window->prepare(QDate(2016, 3, 15));
    // Every question the click asks is answered Yes, so only the observation dialog's closing
    // stops the run.
    fixture.prompter.answer = core::Answer::Yes;
    closeNextModal();  // the observation dialog: closing it cancels the run
    // clickBox follows the same path as a user ticking the box; with the dialog closed the runner
    // records nothing.
    window->clickBox(u"CheckBox1"_s);
    EXPECT_TRUE(runner.runs.isEmpty());

    // With no month chosen, the click stops with a message asking for one.
    window->cbMesRef()->setCurrentIndex(-1);
    window->clickBox(u"CheckBox1"_s);
    EXPECT_EQ(fixture.prompter.texts().last(), u"Escolha o Mês Referente !"_s);
}

// "Conferência do mês" runs the conferência of the chosen month through the program's
// statements, having asked whether the annual statements are checked too; without a
// month it says so, as the boxes do.
TEST_F(MainWindow, MonthReviewButtonRunsTheConferencia)
{
    // Unlike the other tests, this one wires the real registry with every statement registered, so
    // the button produces a printed report in fixture.sink.
    veror::StatementRegistry registry(fixture.services());
    veror::registerStatements(registry);
    veror::TFrmPrincipalMV window({fixture.dm(), fixture.prompter, handler, registry}, u"ana"_s);
    window.prepare(QDate(2016, 3, 15));
    auto* button = window.findChild<QPushButton*>(u"btnConferencia"_s);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), u"Conferência do mês"_s);

    window.cbMesRef()->setCurrentIndex(2);
    // Answering No leaves the annual checks out: one delivery named Conferência, without the
    // exercise-wide section.
    fixture.prompter.answer = core::Answer::No;
    button->click();
    EXPECT_EQ(fixture.prompter.texts().last(), u"Conferir também os demonstrativos anuais (Anexos 18 e 11C)?"_s);
    ASSERT_EQ(fixture.sink.delivered.size(), 1u);
    EXPECT_EQ(fixture.sink.delivered.back().name, u"Conferência"_s);
    const QString printed = fixture.printed();
    EXPECT_TRUE(printed.contains(u"CONFERÊNCIA DOS DEMONSTRATIVOS"_s)) << printed.toStdString();
    EXPECT_TRUE(printed.contains(u"Pagamentos orçamentários do mês"_s)) << printed.toStdString();
    // The fixture's figures agree, so the report prints "confere" and never "DIVERGE".
    EXPECT_TRUE(printed.contains(u"confere"_s)) << printed.toStdString();
    EXPECT_FALSE(printed.contains(u"DIVERGE"_s)) << printed.toStdString();
    EXPECT_FALSE(printed.contains(u"Alterações orçamentárias do exercício"_s)) << printed.toStdString();

    fixture.prompter.answer = core::Answer::Yes;
    // Yes adds the annual statements, so the second delivery also prints the exercise's budget
    // changes.
    button->click();
    ASSERT_EQ(fixture.sink.delivered.size(), 2u);
    EXPECT_TRUE(fixture.printed().contains(u"Alterações orçamentárias do exercício"_s));

    window.cbMesRef()->setCurrentIndex(-1);
    // Without a month the button only shows the message, and no third delivery is made.
    button->click();
    EXPECT_EQ(fixture.prompter.texts().last(), u"Escolha o Mês Referente !"_s);
    EXPECT_EQ(fixture.sink.delivered.size(), 2u);
}

TEST_F(MainWindow, RestoreInitialLayout)
{
    auto window = open();
    // The catalogue entry for CheckBox5, whose saved layout is TCE_MV_05.RTM in the RTM folder.
    const veror::CatalogueEntry& entry = *veror::findByBox(u"CheckBox5"_s);
    window->restoreLayout(entry);  // nothing saved yet: no question, no message
    EXPECT_TRUE(fixture.prompter.shown.empty());

    // The folder returned for the RTM kind ends in a separator, as the concatenation below needs.
    const QString folder = fixture.dm().folders().RETORNA_DIRETORIO(u"RTM"_s);
    QFile file(folder + u"TCE_MV_05.RTM"_s);
    // An empty file is enough: its existence alone makes restoreLayout ask before deleting it.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    fixture.prompter.answers = {core::Answer::Yes};
    // After Yes the file is removed and a confirmation follows, two prompts in all.
    window->restoreLayout(entry);
    EXPECT_FALSE(QFile::exists(folder + u"TCE_MV_05.RTM"_s));
    EXPECT_EQ(fixture.prompter.texts(),
              (QStringList{u"Todas alterações efetuadas no layout serão desfeitas!\n Deseja realmente restaurar o "
                           u"layout inicial ?"_s,
                           u"layout inicial restaurado !"_s}));
}

TEST_F(MainWindow, VinculoFieldsAndLabelsNeverPart)
{
    auto window = open();
    window->prepare(QDate(2016, 3, 15));
    // Starts from the valid pair 02/010, so there is a vínculo for the fields to fall back to.
    leave(*window, window->edVingrupo(), u"02"_s);
    leave(*window, window->edVinCodigo(), u"010"_s);

    // A group or code that does not exist, the look-up cancelled: the fields return to the
    // vínculo the labels name, and the statements get that one.
    for (QLineEdit* field : {window->edVingrupo(), window->edVinCodigo()}) {
        // The first pass types 9 into the group field, the second into the code field; each pass
        // restores both fields and both labels.
        leave(*window, field, u"9"_s);
        EXPECT_EQ(window->edVingrupo()->text(), u"02"_s);
        EXPECT_EQ(window->edVinCodigo()->text(), u"010"_s);
        EXPECT_EQ(window->LGRUPO()->text(), u"SAÚDE"_s);
        EXPECT_EQ(window->LCODIGO()->text(), u"ATENÇÃO BÁSICA"_s);
        // runContext() takes the vínculo from the restored values, so statements run with 02/010
        // and its names.
        const veror::RunContext context = window->runContext();
        EXPECT_EQ(context.vinculo.grupo, u"02"_s);
        EXPECT_EQ(context.vinculo.codigo, u"010"_s);
        EXPECT_EQ(context.groupName, u"SAÚDE"_s);
        EXPECT_EQ(context.codeName, u"ATENÇÃO BÁSICA"_s);
    }
    // The code message names the current group as well as the typed prefix.
    EXPECT_EQ(fixture.prompter.texts(),
              (QStringList{u"Não existem vinculos iniciando com 9"_s,
                           u"Não existem vinculos iniciando com grupo \"02\" and subgrupo "
                           u"iniciando com \"9\""_s}));

    // Another group that lacks the code: the code goes with the old group.
    leave(*window, window->edVingrupo(), u"01"_s);
    // Group 01 has no code 010, so the code and its name are emptied rather than carried over to
    // the new group.
    const veror::RunContext context = window->runContext();
    EXPECT_EQ(context.vinculo.grupo, u"01"_s);
    EXPECT_EQ(context.vinculo.codigo, QString());
    EXPECT_EQ(context.groupName, u"RECURSOS PRÓPRIOS"_s);
    EXPECT_EQ(context.codeName, QString());
    EXPECT_EQ(window->edVinCodigo()->text(), QString());
}

TEST_F(MainWindow, TopBarReadsFrom1024Pixels)
{
    auto window = open();
    window->prepare(QDate(2016, 3, 15));
    leave(*window, window->edVingrupo(), u"03"_s);
    leave(*window, window->edVinCodigo(), u"001"_s);
    const QString groupName = u"TRANSFERÊNCIAS FUNDO A FUNDO DO SISTEMA ÚNICO DE SAÚDE - MAC"_s;
    // LGRUPO is an ElidedLabel; the cast gives access to shownText(), the text actually drawn.
    auto* label = static_cast<veror::ElidedLabel*>(window->LGRUPO());
    // The tooltip carries the full name, whatever the label draws.
    EXPECT_EQ(label->toolTip(), groupName);
    EXPECT_EQ(window->LCODIGO()->toolTip(), u"ATENÇÃO DE MÉDIA E ALTA COMPLEXIDADE"_s);

    QWidget* top = window->findChild<QWidget*>(u"topBar"_s);
    ASSERT_NE(top, nullptr);
    for (const int width : {1024, 1366}) {
        window->resize(width, 768);
        window->show();
        QApplication::processEvents();
        // If the window did not take the requested width, the checks below would test another
        // width, so this is asserted first.
        ASSERT_EQ(window->width(), width);
        QList<QWidget*> parts;
        // Only visible labels, combos, fields and buttons count; containers are left out because
        // they enclose the controls and would always intersect them.
        for (QWidget* part : top->findChildren<QWidget*>()) {
            const bool control = qobject_cast<QLabel*>(part) || qobject_cast<QComboBox*>(part)
                || qobject_cast<QLineEdit*>(part) || qobject_cast<QAbstractButton*>(part);
            if (control && part->isVisible())
                parts.append(part);
        }
        // Maps each control into window coordinates, so controls under different parents are
        // compared in one space.
        const auto place = [&window](QWidget* part) {
            return QRect(part->mapTo(window.get(), QPoint()), part->size());
        };
        // Each control must lie inside the window and no two may overlap, checked pair by pair.
        for (qsizetype i = 0; i < parts.size(); ++i) {
            EXPECT_TRUE(window->rect().contains(place(parts[i])))
                << width << ' ' << parts[i]->metaObject()->className();
            for (qsizetype j = i + 1; j < parts.size(); ++j)
                EXPECT_FALSE(place(parts[i]).intersects(place(parts[j])))
                    << width << ' ' << parts[i]->metaObject()->className() << ' '
                    << parts[j]->metaObject()->className();
        }
        // The whole name when it fits, else as much as fits and "…", never a sliced letter.
        const QString shown = label->shownText();
        EXPECT_LE(label->fontMetrics().horizontalAdvance(shown), label->contentsRect().width()) << width;
        EXPECT_TRUE(shown == groupName || (shown.endsWith(QChar(0x2026)) && groupName.startsWith(shown.chopped(1))))
            << width << ' ' << shown.toStdString();
        // At 1024 pixels the long group name cannot fit, so it must be elided.
        if (width == 1024) {
            EXPECT_NE(shown, groupName);
        }
    }
    EXPECT_EQ(label->text(), groupName);  // the statements print the whole name

    // Finds the QLabel whose buddy is the given field, the caption a user reads next to it.
    const auto captionOf = [top](QWidget* field) {
        for (QLabel* caption : top->findChildren<QLabel*>())
            if (caption->buddy() == field)
                return caption->text();
        return QString();
    };
    EXPECT_EQ(captionOf(window->edVingrupo()), u"Grupo"_s);
    EXPECT_EQ(captionOf(window->edVinCodigo()), u"Código"_s);
}

TEST_F(MainWindow, ClosingItEndsTheProgramWithTheWindowsItOpened)
{
    auto window = open();
    window->show();
    // A preview left open, as after a statement run: a window of its own, owned by the main window.
    auto* preview = new QWidget(window.get(), Qt::Window);
    preview->show();
    // The close runs from inside exec(); exec returns 0 only if that close ends the loop, taking
    // the owned preview window down with it.
    QTimer::singleShot(0, window.get(), [&window] { window->close(); });
    // Exiting with 99 makes a window that fails to end the program fail the test instead of
    // hanging it.
    QTimer::singleShot(10000, [] { QApplication::exit(99); });  // the program kept running
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(preview->isVisible());
}

TEST_F(MainWindow, AFailedProcedureCheckIsShownAndTheWindowStillOpens)
{
    // The last Services member is a check run during construction; here it throws core::Error.
    veror::TFrmPrincipalMV window({fixture.dm(), fixture.prompter, handler, runner, nullptr,
                                   [] { throw core::Error(u"no permission for CREATE EXCEPTION"_s); }},
                                  u"ana"_s);
    // The error reaches the prompter as one message with the handler's standard wording, and
    // construction does not pass it on.
    ASSERT_EQ(fixture.prompter.shown.size(), 1u);
    EXPECT_EQ(fixture.prompter.shown[0].text, u"O seguinte erro ocorreu...\nErro:no permission for CREATE EXCEPTION"_s);
    // The creation's later steps did not run: no year read, no year shown.
    EXPECT_EQ(window.statusPanel(0)->text(), QString());
    // The user panel is still filled, though the steps after the failing check did not run.
    EXPECT_EQ(window.statusPanel(2)->text(), u"Usuário: ana"_s);
}

TEST_F(MainWindow, TheBannerOpensTheCourtsSite)
{
    auto window = open();
    Browser browser;
    // Until it is unset, QDesktopServices sends https URLs to browser.open instead of a real
    // browser.
    QDesktopServices::setUrlHandler(u"https"_s, &browser, "open");
    const auto click = [&window] {
        auto* banner = window->findChild<QLabel*>(u"banner"_s);
        // A left-button release inside the banner counts as the click; no press event is sent.
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(banner, &release);
    };

    click();  // no address configured: the user is told where to set it
    EXPECT_TRUE(browser.opened.isEmpty());
    ASSERT_EQ(fixture.prompter.shown.size(), 1u);
    EXPECT_TRUE(
        fixture.prompter.shown[0].text.startsWith(u"O endereço do site do Tribunal de Contas não está configurado."_s));

    // The address comes from SITETRIBUNAL in the program folder's CONFIG.INI, written after the
    // window exists, so it is read at click time.
    QFile config(fixture.dm().folders().programFolder() + u"CONFIG.INI"_s);
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write("[TCEMV]\r\nIMPVISUALIZAR=SIM\r\nSITETRIBUNAL=https://www.tribunal.example/municipios\r\n");
    config.close();
    click();
    // Unset before browser goes out of scope, so no later code routes https to a destroyed object.
    QDesktopServices::unsetUrlHandler(u"https"_s);
    EXPECT_EQ(browser.opened, QStringList{u"https://www.tribunal.example/municipios"_s});
}

#include "MainWindowTest.moc"
