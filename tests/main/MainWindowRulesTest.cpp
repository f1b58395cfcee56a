/*
 * Checks the main window's pure rules: which month is preselected from today's date and the
 * working year, the instruction entries and the page each entry opens in a given year, whether
 * changing instruction clears the vínculo, whether the typed-values box shows, and page and month
 * names.
 */
#include "main/MainWindowRules.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using veror::Page;

TEST(MainWindowRules, MonthPreselection)
{
    // Within the working year the previous month is chosen, except in January, which stays 1; a
    // later year gives 12 and an earlier year gives no month.
    EXPECT_EQ(veror::preselectedMonth(QDate(2016, 1, 15), 2016), 1);
    EXPECT_EQ(veror::preselectedMonth(QDate(2016, 3, 15), 2016), 2);
    EXPECT_EQ(veror::preselectedMonth(QDate(2017, 7, 1), 2016), 12);
    EXPECT_EQ(veror::preselectedMonth(QDate(2015, 7, 1), 2016), std::nullopt);
}

TEST(MainWindowRules, InstructionsAndPagesByYear)
{
    struct Case {
        int year;
        QString health;
        Page second, third;
        bool clearsVinculo, typedValuesBox;
    };
    // Thresholds: up to 2004 the second and third entries open Emenda29 and Ensino and keep the
    // vínculo; from 2005 they open the IN14 pages and clear it. The health entry's text changes in
    // 2006 and 2007, and the typed-values box is hidden from 2007.
    const Case cases[] = {
        {2004, u"Inst. Normativa 014/2005 - Saúde"_s, Page::Emenda29, Page::Ensino, false, true},
        {2005, u"Inst. Normativa 014/2005 - Saúde"_s, Page::In14Saude, Page::In14Ensino, true, true},
        {2006, u"Inst. Normativa 017/2005 - Saúde"_s, Page::In14Saude, Page::In14Ensino, true, true},
        {2007, u"Inst. Normativa 022/2007 - Saúde"_s, Page::In14Saude, Page::In14Ensino, true, false},
    };
    for (const Case& c : cases) {
        const QStringList entries = veror::instructionEntries(c.year);
        EXPECT_EQ(entries[0], u"Inst. Normativa 013/2004"_s);
        EXPECT_EQ(entries[1], c.health) << c.year;
        EXPECT_EQ(entries[3], u"Gerenciais"_s);
        EXPECT_EQ(veror::pageForInstruction(0, c.year), Page::LC101);
        EXPECT_EQ(veror::pageForInstruction(1, c.year), c.second) << c.year;
        EXPECT_EQ(veror::pageForInstruction(2, c.year), c.third) << c.year;
        EXPECT_EQ(veror::pageForInstruction(veror::ManagerialEntry, c.year), Page::Gerenciais) << c.year;
        EXPECT_EQ(veror::instructionChangeClearsVinculo(c.year), c.clearsVinculo) << c.year;
        EXPECT_EQ(veror::typedValuesBoxVisible(c.year), c.typedValuesBox) << c.year;
    }
    EXPECT_EQ(veror::pageName(Page::In14Saude), u"IN14-SAÚDE"_s);
    EXPECT_EQ(veror::NomeMes(3), u"Março"_s);
}
