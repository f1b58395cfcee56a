/*
 * Drives StatementDispatcher through FakeHost, which logs each window request in order, and a
 * RecordingPrompter that records every message shown and replies from a queue of answers. click
 * finds a catalogue entry by its box name and dispatches it, so each test compares the prompts and
 * the host log with the sequence expected. The tests cover month checks, annual questions, form
 * and observation-code choice by year, typed-values steps, preset batch answers and the uniqueness
 * of batch keys.
 */
#include "FirebirdTestSupport.h"

#include "core/Error.h"
#include "main/StatementDispatcher.h"

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;
using core::Answer;
using veror::CatalogueEntry;

namespace {

// Records what the dispatch asks of the window, in order.
class FakeHost : public veror::DispatchHost {
public:
    // The month starts at 3, so tests that need no month must reset it.
    std::optional<int> month() const override { return m_month; }
    int year() const override { return m_year; }
    void openMonthList() override { log.append(u"month list"_s); }
    bool PEDE_OBSERVACAO(const veror::ObservationCodes& codes) override
    {
        log.append(u"obs "_s + codes.ins + u'/' + codes.anexo);
        return observationAccepted;
    }
    void typedValues(const QString& annex, bool edit) override
    {
        log.append(u"typed "_s + annex + (edit ? u" edit"_s : u""_s));
    }
    std::optional<QString> chooseTypedValuesAnnex() override { return chosenAnnex; }
    void typedValuesIn14(const QString& annex) override { log.append(u"typed IN14 "_s + annex); }
    // The month is dereferenced here, so every dispatch that reaches runRunContext or a statement
    // needs a month set.
    veror::RunContext runContext() override
    {
        veror::RunContext context;
        context.month = *m_month;
        context.year = m_year;
        return context;
    }
    // A question without a preset returns nullopt, which leaves the dispatcher to ask the
    // prompter.
    std::optional<bool> presetAnswer(veror::DispatchQuestion question) const override
    {
        const auto found = presets.find(question);
        return found == presets.end() ? std::nullopt : std::optional<bool>(found->second);
    }
    // Every form except TFrmAnexo25 is available, which lets one test reach the unavailable-form
    // path.
    bool isAvailable(const QString& form) const override { return form != u"TFrmAnexo25"_s; }
    void runStatement(const CatalogueEntry&, const QString& form, const veror::RunContext& context) override
    {
        // A non-empty context option is appended after the form name, for example "run TFrmAnexo02
        // Não".
        log.append(u"run "_s + form + (context.option.isEmpty() ? QString() : u' ' + context.option));
    }

    std::optional<int> m_month = 3;
    int m_year = 2016;
    bool observationAccepted = true;
    std::optional<QString> chosenAnnex;
    std::map<veror::DispatchQuestion, bool> presets;
    QStringList log;
};

class Dispatch : public ::testing::Test {
protected:
    // The found entry is dereferenced unchecked, so every box passed in must exist in the
    // catalogue.
    void click(const QString& box) { veror::StatementDispatcher(host, prompter).click(*veror::findByBox(box)); }

    FakeHost host;
    testing_support::RecordingPrompter prompter;
};

}  // namespace

// With no month, CheckBox1 shows the message and opens the month list.
TEST_F(Dispatch, MonthCheckStyles)
{
    host.m_month.reset();
    click(u"CheckBox1"_s);
    EXPECT_EQ(prompter.texts(), QStringList{u"Escolha o Mês Referente !"_s});
    EXPECT_EQ(host.log, QStringList{u"month list"_s});

    prompter.shown.clear();
    host.log.clear();
    click(u"CheckBox19"_s);  // message only: the list stays closed
    EXPECT_EQ(prompter.texts(), QStringList{u"Escolha o Mês Referente !"_s});
    EXPECT_TRUE(host.log.isEmpty());
}

TEST_F(Dispatch, AnnualQuestions)
{
    struct Case {
        const char* name;
        QString box;
        int month;
        std::vector<Answer> answers;
        QStringList questions;
        Answer defaultAnswer;
        QStringList log;
    };
    const QString general = u"Este Relatório é Anual, Deseja Gera-lo Mesmo Assim?"_s;
    const QString health = u"Esse relatório é anual. Deseja calcular mesmo assim?"_s;
    // Annual statements ask before running outside their closing month: declining logs nothing,
    // while accepting leads to the observation prompt and then the run. The health Anexo 16 skips
    // the question in December, and the fund's Anexo 11B and 11C ask it in any month.
    const Case cases[] = {
        {"Anexo 13 in June, declined", u"CheckBox13"_s, 6, {Answer::No}, {general}, Answer::Yes, {}},
        {"Anexo 13 in June, accepted",
         u"CheckBox13"_s,
         6,
         {Answer::Yes},
         {general},
         Answer::Yes,
         {u"obs 13/13"_s, u"run TFrmAnexo13"_s}},
        {"Anexo 10A defaults to No", u"CheckBox10"_s, 6, {Answer::No}, {general}, Answer::No, {}},
        {"health Anexo 16 in November", u"CheckBox61"_s, 11, {Answer::No}, {health}, Answer::No, {}},
        {"health Anexo 16 in December: no question",
         u"CheckBox61"_s,
         12,
         {},
         {},
         Answer::No,
         {u"obs 14/16"_s, u"run TFrmSaude16_2005"_s}},
        // The fund's year statements cover the whole year in any month, once confirmed.
        {"fund Anexo 11C in March, declined", u"CheckBox65"_s, 3, {Answer::No}, {health}, Answer::No, {}},
        {"fund Anexo 11B in March, accepted",
         u"CheckBox64"_s,
         3,
         {Answer::Yes},
         {health},
         Answer::No,
         {u"obs 14/11B"_s, u"run TFrmEnsino11B"_s}},
    };
    for (const Case& c : cases) {
        host.log.clear();
        prompter.shown.clear();
        host.m_month = c.month;
        // Answers are queued per case and the logs are cleared, so nothing leaks between cases.
        prompter.answers = c.answers;
        click(c.box);
        EXPECT_EQ(prompter.texts(), c.questions) << c.name;
        // The default answer and icon are checked only when a question was shown.
        if (!prompter.shown.empty()) {
            EXPECT_EQ(prompter.shown[0].defaultAnswer, c.defaultAnswer) << c.name;
            // The health and education box is the one question shown without an icon.
            const auto icon = c.questions[0] == health ? core::MessageIcon::None : core::MessageIcon::Question;
            EXPECT_EQ(prompter.shown[0].icon, icon) << c.name;
        }
        EXPECT_EQ(host.log, c.log) << c.name;
    }
}

TEST_F(Dispatch, FormsAndObservationCodesFollowTheYear)
{
    struct Case {
        QString box;
        int year;
        QStringList log;
    };
    // The year picks both the form variant and the observation code, for example CheckBox46 uses
    // code 14 with the _2005 form in 2005 but code 17 with the _2006 form in 2006.
    const Case cases[] = {
        {u"CheckBox1"_s, 2012, {u"obs 13/1"_s, u"run TFrmAnexo01"_s}},
        {u"CheckBox1"_s, 2013, {u"obs 13/1"_s, u"run TFrmAnexo01_2013"_s}},
        {u"CheckBox46"_s, 2005, {u"obs 14/2"_s, u"run TFrmEnsino2_2005"_s}},
        {u"CheckBox46"_s, 2006, {u"obs 17/2"_s, u"run TFrmEnsino2_2006"_s}},
        {u"CheckBox27"_s, 2016, {u"obs 14/10"_s, u"run TFrmEnsino10A_2005"_s}},  // shares Anexo 10's row
        {u"CheckBox47"_s, 2007, {u"obs 14/3"_s, u"run TFrmEnsino3_2007"_s}},
        {u"CheckBox30"_s, 2004, {u"run TFrmAnexo02SD"_s}},  // no observation on this page
    };
    for (const Case& c : cases) {
        host.log.clear();
        host.m_year = c.year;
        click(c.box);
        EXPECT_EQ(host.log, c.log) << c.box.toStdString() << " " << c.year;
    }
}

TEST_F(Dispatch, QuestionsOfTheirOwn)
{
    // The zero-balance answer reaches the run as the option "Não" or "Sim".
    prompter.answers = {Answer::No};
    click(u"CheckBox2"_s);
    EXPECT_EQ(prompter.texts(), QStringList{u"Deseja imprimir contas com saldo zerado?"_s});
    EXPECT_EQ(prompter.shown[0].title, u"CONFIRMAÇÃO"_s);
    EXPECT_EQ(host.log, (QStringList{u"obs 13/2"_s, u"run TFrmAnexo02 Não"_s}));

    host.log.clear();
    host.m_month = 12;
    prompter.answers = {Answer::Yes};
    click(u"CheckBox18"_s);
    EXPECT_EQ(host.log, (QStringList{u"obs 13/18"_s, u"run TFrmAnexo18 Sim"_s}));
}

TEST_F(Dispatch, TypedValuesQuestions)
{
    // Anexo 24 asks before the observation prompt, Anexo 06 after it and only from 2009.
    host.m_month = 12;
    // Anexo 24's edit question defaults to No; answering Yes calls typedValues with edit set.
    prompter.answers = {Answer::Yes};
    click(u"CheckBox14"_s);
    EXPECT_EQ(host.log, (QStringList{u"typed 24 edit"_s, u"obs 13/24"_s, u"run TFrmAnexo24"_s}));
    EXPECT_EQ(prompter.shown[0].text, u"Deseja editar as informações?"_s);
    EXPECT_EQ(prompter.shown[0].defaultAnswer, Answer::No);

    host.log.clear();
    prompter.answers = {Answer::No};
    // In 2016, answering No gives typed values without edit, placed after the observation, and the
    // 2009 form.
    click(u"CheckBox6"_s);
    EXPECT_EQ(host.log, (QStringList{u"obs 13/6"_s, u"typed 06"_s, u"run TFrmAnexo06_2009"_s}));

    host.log.clear();
    host.m_year = 2008;
    // Before 2009 there is no typed-values step and the older form runs.
    click(u"CheckBox6"_s);
    EXPECT_EQ(host.log, (QStringList{u"obs 13/6"_s, u"run TFrmAnexo06"_s}));

    host.log.clear();
    host.chosenAnnex = u"9"_s;
    // The IN14 typed-values boxes let the host pick the annex; if none is chosen, nothing is
    // called.
    click(u"CheckBox55"_s);
    EXPECT_EQ(host.log, QStringList{u"typed IN14 9"_s});
    host.log.clear();
    host.chosenAnnex.reset();
    click(u"CheckBox44"_s);
    EXPECT_TRUE(host.log.isEmpty());
}

TEST_F(Dispatch, CancelledPromptMessagesAndUnavailableForms)
{
    // A declined observation prompt stops the dispatch before any run.
    host.observationAccepted = false;
    click(u"CheckBox17"_s);
    EXPECT_EQ(host.log, QStringList{u"obs 13/17"_s});

    host.log.clear();
    host.m_month.reset();  // message boxes need no month
    // CheckBox3 and CheckBox29 only show messages, with the Information icon and no icon, and
    // CheckBox7 does nothing at all.
    click(u"CheckBox3"_s);
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].text,
              u"Para imprimir esse anexo, entre no módulo < CONTAS - CONTA CORRENTE - CONCILIAÇÃO BANCÁRIA >. "_s);
    EXPECT_EQ(prompter.shown[0].icon, core::MessageIcon::Information);
    click(u"CheckBox29"_s);
    EXPECT_EQ(prompter.shown[1].icon, core::MessageIcon::None);
    click(u"CheckBox7"_s);  // disabled, no action
    EXPECT_EQ(prompter.shown.size(), 2u);
    EXPECT_TRUE(host.log.isEmpty());

    host.m_month = 12;
    host.observationAccepted = true;
    // An unavailable form raises core::Error.
    EXPECT_THROW(click(u"CheckBox21"_s), core::Error);  // TFrmAnexo25 is not built yet
}

TEST(Catalogue, BatchKeysAndPages)
{
    // A batch key is looked up together with the year, and a page not shown in that year gives
    // nullptr.
    EXPECT_EQ(veror::findByBatchKey(u"13/5"_s, 2016)->box, u"CheckBox5"_s);
    EXPECT_EQ(veror::findByBatchKey(u"14/1"_s, 2016)->box, u"CheckBox45"_s);
    EXPECT_EQ(veror::findByBatchKey(u"ENS/1"_s, 2004)->box, u"CheckBox34"_s);
    EXPECT_EQ(veror::findByBatchKey(u"ENS/1"_s, 2016), nullptr);  // the old page is not shown from 2005
    EXPECT_EQ(veror::findByBatchKey(u"14/1"_s, 2004), nullptr);
    // Every non-empty batch key in the catalogue must be unique.
    QStringList keys;
    for (const CatalogueEntry& entry : veror::statementCatalogue()) {
        if (entry.batchKey.isEmpty())
            continue;
        EXPECT_FALSE(keys.contains(entry.batchKey)) << entry.batchKey.toStdString();
        keys.append(entry.batchKey);
    }
}

// The batch answers the questions by their kind: nothing is asked, and each answer
// reaches the statement as the user's would.
TEST_F(Dispatch, PresetAnswersAreTakenWithoutAsking)
{
    using Q = veror::DispatchQuestion;
    // Preset answers replace the prompts: Annual true lets Anexo 10A run in March, and
    // ZeroBalances false reaches Anexo 02 as "Não".
    host.presets = {{Q::Annual, true}, {Q::ZeroBalances, false}, {Q::EditTypedValues, false}};
    click(u"CheckBox10"_s);  // Anexo 10A, annual, in March
    click(u"CheckBox2"_s);   // Anexo 02: zero balances?
    EXPECT_TRUE(prompter.shown.empty());
    EXPECT_EQ(host.log, (QStringList{u"obs 13/10A"_s, u"run TFrmAnexo10A"_s, u"obs 13/2"_s, u"run TFrmAnexo02 Não"_s}));

    host.log.clear();
    // Annual false stops the annual statement silently, with no prompt and no run.
    host.presets = {{Q::Annual, false}};
    click(u"CheckBox10"_s);
    EXPECT_TRUE(prompter.shown.empty());
    EXPECT_TRUE(host.log.isEmpty());
}
