#include "StatementTestSupport.h"

#include "review/Conferencia.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using veror::Conferencia;

namespace {

QStringList descriptions(const veror::MonthReview& review)
{
    QStringList result;
    for (const veror::StatementCheck& check : review.checks)
        result << check.description;
    return result;
}

const veror::StatementCheck* find(const veror::MonthReview& review, const QString& description)
{
    for (const veror::StatementCheck& check : review.checks)
        if (check.description == description)
            return &check;
    return nullptr;
}

}  // namespace

// The percentage prints rounded to two decimals, as the analysis 99/1 prints it; whether
// the minimum is met is decided on the exact amounts.
TEST(MinimumApplication, PercentAndWhetherTheMinimumIsMet)
{
    struct Case {
        std::int64_t baseCents, appliedCents;
        int minimum;
        QString percent;
        bool meets;
    };
    const Case cases[] = {
        {1'000'00, 150'00, 15, u"15.00"_s, true}, {1'000'00, 149'99, 15, u"15.00"_s, false},
        {1'000'00, 250'05, 25, u"25.01"_s, true}, {3'000'00, 1'000'00, 60, u"33.33"_s, false},
        {0, 10'00, 15, u"0.00"_s, true},          {1'000'00, 0, 25, u"0.00"_s, false},
    };
    for (const Case& c : cases) {
        const veror::MinimumApplication minimum{u"x"_s, core::Decimal(c.baseCents, 2), core::Decimal(c.appliedCents, 2),
                                                c.minimum};
        EXPECT_EQ(minimum.percent().toString(), c.percent) << c.baseCents << ' ' << c.appliedCents;
        EXPECT_EQ(minimum.meets(), c.meets) << c.baseCents << ' ' << c.appliedCents;
    }
}

// On books without a single entry (a year of the entity's own chart) every check agrees
// at zero; the annual ones come in December or when asked for.
TEST(Conferencia, EmptyBooksAgreeAndTheAnnualChecksComeWhenDue)
{
    testing_support::StatementFixture fixture(2012);
    Conferencia march(fixture.services(), fixture.context(3));
    march.compute();
    EXPECT_TRUE(march.review().allAgree());
    EXPECT_EQ(descriptions(march.review()),
              (QStringList{u"Bancos: saldo das contas bancárias"_s, u"Receita arrecadada até o mês"_s,
                           u"Pagamentos orçamentários do mês"_s, u"Pagamentos do mês: cheques e pagamentos"_s}))
        << descriptions(march.review()).join(u'|').toStdString();
    EXPECT_TRUE(march.review().notes.join(u'|').contains(u"As conferências anuais"_s));

    veror::RunContext annual = fixture.context(3);
    annual.option = u"Sim"_s;
    Conferencia asked(fixture.services(), annual);
    asked.compute();
    EXPECT_NE(find(asked.review(), u"Alterações orçamentárias do exercício"_s), nullptr);
    EXPECT_NE(find(asked.review(), u"FUNDEB: saldo das contas do fundo"_s), nullptr);
    EXPECT_TRUE(asked.review().allAgree());
}

// A bank account below zero is a warning; a bank movement the ledger does not have makes
// the bank check diverge by its amount; the page shows both.
TEST(Conferencia, NegativeBankAccountAndAMovementWithoutItsEntry)
{
    testing_support::StatementFixture fixture(2012);
    fixture.run(uR"(
INSERT INTO BANCOS VALUES ('104', 'CAIXA ECONOMICA');
INSERT INTO DESCON (CONTA, BALCO, RECUR, BANCO, VINGRUPO, VINCODIGO) VALUES ('0600-0', '312102', 'SAUDE', '104', '2', '01');
INSERT INTO ORDCAI (NUMORD, CONTA, DTLAN, DEBIT, CREDI) VALUES (1, '0600-0', '2012-02-01', 40.00, 0);
)"_s);
    Conferencia march(fixture.services(), fixture.context(3));
    march.SpeedButton1Click();
    const veror::StatementCheck* banks = find(march.review(), u"Bancos: saldo das contas bancárias"_s);
    ASSERT_NE(banks, nullptr) << descriptions(march.review()).join(u'|').toStdString();
    EXPECT_EQ(banks->first.amount.toString(), u"-40.00"_s);
    EXPECT_EQ(banks->difference().toString(), u"-40.00"_s);
    EXPECT_FALSE(march.review().allAgree());
    EXPECT_EQ(march.review().warnings,
              QStringList{
                  u"Conta bancária com saldo negativo no Anexo 02: 0600-0 312102 (SAUDE - CAIXA ECONOMICA): -40,00"_s});
    const QString printed = fixture.printed();
    EXPECT_TRUE(printed.contains(u"DIVERGE"_s)) << printed.toStdString();
    EXPECT_TRUE(printed.contains(u"ATENÇÃO: Conta bancária com saldo negativo"_s)) << printed.toStdString();
}

// From 2013 the trial balance is the court's chart: without its bank or revenue accounts
// those two checks are left out with the reason, not shown as diverging.
TEST(Conferencia, CourtChartWithoutTheAccountsLeavesTheirChecksOut)
{
    testing_support::StatementFixture fixture(2016);
    Conferencia march(fixture.services(), fixture.context(3));
    march.compute();
    EXPECT_EQ(descriptions(march.review()),
              (QStringList{u"Pagamentos orçamentários do mês"_s, u"Pagamentos do mês: cheques e pagamentos"_s}));
    EXPECT_TRUE(march.review().notes.join(u'|').contains(u"Bancos: o balancete do mês não tem contas bancárias"_s))
        << march.review().notes.join(u'|').toStdString();
}
