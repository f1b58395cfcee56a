// The December trial balance of a large city's year (the demo generator's "grande"
// municipality: thousands of accounts, every level's class lines, the year-end closing),
// for the chart of the years up to 2012 and for the court's monthly chart from 2013.
#include "StatementTestSupport.h"

#include "general/TFrmAnexo01.h"
#include "general/TFrmAnexo01_2013.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace Qt::StringLiterals;
using core::Decimal;

namespace {

constexpr std::int64_t Entries = 5'000;

struct Amounts {
    Decimal debits{0, 2}, credits{0, 2}, balance{0, 2};  // balance: debit side positive

    void add(const Amounts& other)
    {
        debits = debits + other.debits;
        credits = credits + other.credits;
        balance = balance + other.balance;
    }
    QString text() const { return debits.toString() + u" / "_s + credits.toString() + u" / "_s + balance.toString(); }
};

// Every listed total against the sum of the analytic lines its prefix holds; the lines
// whose total differs, with both figures.
QStringList totalsThatDisagree(const std::map<QString, Amounts>& totals, const std::map<QString, Amounts>& analytic,
                               const std::function<QString(const QString&)>& prefixOf)
{
    QStringList wrong;
    for (const auto& [code, total] : totals) {
        Amounts sum;
        const QString prefix = prefixOf(code);
        for (auto it = analytic.lower_bound(prefix); it != analytic.end() && it->first.startsWith(prefix); ++it)
            sum.add(it->second);
        if (sum.text() != total.text())
            wrong.append(code + u": "_s + total.text() + u" <> "_s + sum.text());
    }
    return wrong;
}

TEST(LargeYearTrialBalance, UpTo2012ClassLinesAddUpSystemsBalanceAndTheBudgetCloses)
{
    const auto fixture = testing_support::StatementFixture::onDemoYear(2012, Entries, kaldademo::Porte::Grande);
    veror::TFrmAnexo01 form(fixture->services(), fixture->context(12));
    form.compute();
    const core::Dataset& lines = form.qrAnalitico();
    const auto field = [&](int row, const char16_t* name) { return lines.value(row, lines.fieldIndex(name)); };

    std::map<QString, Amounts> accounts, groups;
    for (int row = 0; row < lines.totalRowCount(); ++row) {
        const QString code = field(row, u"BALCO").toString();
        const bool debitNature = field(row, u"D_C").toString() == u"D"_s;
        const Amounts amounts{field(row, u"DEVMOV").toDecimal(), field(row, u"CREMOV").toDecimal(),
                              debitNature ? field(row, u"DEVSAL").toDecimal()
                                          : Decimal(0, 2) - field(row, u"CRESAL").toDecimal()};
        if (code.size() == 6)
            accounts[code] = amounts;
        else if (code.size() >= 2)
            groups[code] = amounts;  // a group line sums the accounts under its code
    }
    ASSERT_GE(accounts.size(), 150u);
    ASSERT_GE(groups.size(), 20u);
    EXPECT_EQ(totalsThatDisagree(groups, accounts, [](const QString& code) { return code; }), QStringList());

    // Each class is a system of its own: its accounts' balances net to zero.
    std::map<QChar, Amounts> systems;
    for (const auto& [code, amounts] : accounts)
        systems[code.front()].add(amounts);
    for (const auto& [system, amounts] : systems) {
        EXPECT_EQ(amounts.debits.toString(), amounts.credits.toString()) << system.toLatin1();
        EXPECT_EQ(amounts.balance.toString(), u"0.00"_s) << system.toLatin1();
    }

    // The year's budget (forecast, realized revenue, appropriations and their execution)
    // moved during the year and ends it closed.
    QStringList open;
    Decimal budgetMovement(0, 2);
    for (const auto& [code, amounts] : accounts)
        if (code.startsWith(u"15"_s) || code.startsWith(u"16"_s)) {
            budgetMovement = budgetMovement + amounts.debits;
            if (!amounts.balance.isZero())
                open.append(code + u' ' + amounts.balance.toString());
        }
    EXPECT_FALSE(budgetMovement.isZero());
    EXPECT_EQ(open, QStringList());
}

// "1.1.0.0.00.00.00" holds the accounts starting "1.1.".
QString courtPrefix(const QString& code)
{
    QStringList parts = code.split(u'.');
    while (parts.size() > 1 && parts.back().toInt() == 0)
        parts.removeLast();
    return parts.join(u'.') + u'.';
}

TEST(LargeYearTrialBalance, From2013ClassLinesAddUpSystemsBalanceAndTheBudgetCloses)
{
    const auto fixture = testing_support::StatementFixture::onDemoYear(2016, Entries, kaldademo::Porte::Grande);
    veror::TFrmAnexo01_2013 form(fixture->services(), fixture->context(12));
    form.compute();
    const core::Dataset& lines = form.CdsRel();
    const auto field = [&](int row, const char16_t* name) { return lines.value(row, lines.fieldIndex(name)); };

    std::map<QString, Amounts> analytic, synthetic;
    std::map<QString, Amounts> systems;
    for (int row = 0; row < lines.totalRowCount(); ++row) {
        const QString code = field(row, u"BALCO").toString();
        const Amounts amounts{field(row, u"MV_DB").toDecimal(), field(row, u"MV_CR").toDecimal(),
                              field(row, u"SF_DB").toDecimal() - field(row, u"SF_CR").toDecimal()};
        if (field(row, u"TIPO").toString() == u"A"_s) {
            analytic[code] = amounts;
            systems[field(row, u"SISTEMA").toString()].add(amounts);
        } else {
            synthetic[code] = amounts;
        }
    }
    ASSERT_GE(analytic.size(), 500u);
    ASSERT_GE(synthetic.size(), 20u);
    EXPECT_EQ(totalsThatDisagree(synthetic, analytic, courtPrefix), QStringList());

    ASSERT_EQ(systems.size(), 4u);
    for (const auto& [system, amounts] : systems) {
        EXPECT_FALSE(amounts.debits.isZero()) << system.toStdString();
        EXPECT_EQ(amounts.debits.toString(), amounts.credits.toString()) << system.toStdString();
        EXPECT_EQ(amounts.balance.toString(), u"0.00"_s) << system.toStdString();
    }

    QStringList open;
    for (const auto& [code, amounts] : analytic)
        if ((code.startsWith(u"1.5."_s) || code.startsWith(u"1.6."_s)) && !amounts.balance.isZero())
            open.append(code + u' ' + amounts.balance.toString());
    EXPECT_EQ(open, QStringList());
}

}  // namespace
