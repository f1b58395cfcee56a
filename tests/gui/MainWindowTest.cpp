#include "StatementTestSupport.h"

#include "core/AppException.h"
#include "main/TFrmPrincipalMV.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Statement forms as the window sees them: only the listed ones exist.
class FakeRunner : public veror::StatementRunner {
public:
    bool isAvailable(const QString& form) const override { return form == u"TFrmAnexo01_2013"_s; }
    void run(const veror::CatalogueEntry&, const QString& form, const veror::RunContext& context) override
    {
        runs.append(form + u' ' + QString::number(context.month));
    }
    void editLayout(const QString&, const QString&) override {}
    QStringList runs;
};

class MainWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        fixture.run(uR"(
INSERT INTO VINGRUPO (VINGRUPO, VINGRUPONOME) VALUES ('01', 'RECURSOS PRÓPRIOS');
INSERT INTO VINGRUPO (VINGRUPO, VINGRUPONOME) VALUES ('02', 'SAÚDE');
INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME) VALUES ('02', '010', 'ATENÇÃO BÁSICA');
)"_s);
    }
    std::unique_ptr<veror::TFrmPrincipalMV> open()
    {
        return std::make_unique<veror::TFrmPrincipalMV>(
            veror::TFrmPrincipalMV::Services{fixture.dm(), fixture.prompter, handler, runner}, u"ana"_s);
    }
    // Closes the modal dialog the next step opens (the vínculo lookup).
    static void closeNextModal()
    {
        QTimer::singleShot(0, [] {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
    }

    testing_support::StatementFixture fixture;
    core::AppException handler{fixture.prompter, {}};
    FakeRunner runner;
};

}  // namespace

TEST_F(MainWindow, CreationAndFirstShow)
{
    auto window = open();
    EXPECT_TRUE(window->windowTitle().startsWith(u"VER-OR - Versão 8.21.16.8 - Atualizado dia "_s))
        << window->windowTitle().toStdString();
    EXPECT_EQ(window->statusPanel(0)->text(), u"Exercício: 2016"_s);
    EXPECT_EQ(window->statusPanel(2)->text(), u"Usuário: ana"_s);

    EXPECT_TRUE(window->prepare(QDate(2016, 3, 15)));  // no unapportioned order: no question
    EXPECT_TRUE(fixture.prompter.shown.empty());
    EXPECT_EQ(window->cbMesRef()->currentText(), u"02 - Fevereiro"_s);
    EXPECT_EQ(window->ComboBox2()->itemText(1), u"Inst. Normativa 022/2007 - Saúde"_s);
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
    fixture.run(uR"(
INSERT INTO ORDPAG (ORDPG, COMP) VALUES (1, 'S');
INSERT INTO CHEQORD (ORDPG, CONTA, CHEQN, VALOR) VALUES (1, '1', '000001', 100.00);
INSERT INTO RATEIO_PAGAMENTO (ORDPG, PKEMP, NUMSUB, CONTA, VALOR) VALUES (1, 1, 0, '1', 99.99);
)"_s);
    auto window = open();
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
    closeNextModal();
    window->groupLeft();
    ASSERT_EQ(fixture.prompter.texts(), QStringList{u"Não existem vinculos iniciando com 9'"_s});

    window->ComboBox2()->setCurrentIndex(1);
    window->ComboBox2()->activated(1);
    EXPECT_EQ(window->book()->currentWidget()->objectName(), u"IN14-SAÚDE"_s);
    EXPECT_EQ(window->edVingrupo()->text(), QString());  // cleared from 2005
    EXPECT_EQ(window->LGRUPO()->text(), QString());
}

TEST_F(MainWindow, BoxClickRunsThroughTheDispatch)
{
    auto window = open();
    window->prepare(QDate(2016, 3, 15));
    fixture.prompter.answer = core::Answer::Yes;
    closeNextModal();  // the observation dialog: closing it cancels the run
    window->clickBox(u"CheckBox1"_s);
    EXPECT_TRUE(runner.runs.isEmpty());

    window->cbMesRef()->setCurrentIndex(-1);
    window->clickBox(u"CheckBox1"_s);
    EXPECT_EQ(fixture.prompter.texts().last(), u"Escolha o Mês Referente !"_s);
}

TEST_F(MainWindow, RestoreInitialLayout)
{
    auto window = open();
    const veror::CatalogueEntry& entry = *veror::findByBox(u"CheckBox5"_s);
    window->restoreLayout(entry);  // nothing saved yet: no question, no message
    EXPECT_TRUE(fixture.prompter.shown.empty());

    const QString folder = fixture.dm().folders().RETORNA_DIRETORIO(u"RTM"_s);
    QFile file(folder + u"TCE_MV_05.RTM"_s);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    fixture.prompter.answers = {core::Answer::Yes};
    window->restoreLayout(entry);
    EXPECT_FALSE(QFile::exists(folder + u"TCE_MV_05.RTM"_s));
    EXPECT_EQ(fixture.prompter.texts(),
              (QStringList{u"Todas alterações efetuadas no layout serão desfeitas!\n Deseja realmente restaurar o "
                           u"layout inicial ?"_s,
                           u"layout inicial restaurado !"_s}));
}
