/*
 * Checks how the frame blocks of the statements expand into positioned report elements. Each test
 * parses a small JSON layout with one summary band, using the frame block set, then compares the
 * generated elements by name, role and millimetre position. The last test checks the error text
 * for a misused block instead. Positions follow the page width between the margins: 266.7 mm in
 * landscape and 203.2 mm in portrait.
 */
#include "main/FrameBlocks.h"
#include "main/FrameRoles.h"

#include "report/LayoutFile.h"
#include "report/ReportError.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

report::ReportLayout frameLayout(const QString& orientation, const QString& blocks)
{
    // The band is 60 high and holds only the blocks under test, so the elements of bands[0] are
    // exactly what those blocks produce.
    const QString json = u"{\"format\": \"veror-layout\", \"formatVersion\": 1, \"page\": {\"orientation\": \""_s
        + orientation + u"\"}, \"bands\": [{\"band\": \"summary\", \"height\": 60, \"blocks\": "_s + blocks + u"}]}"_s;
    return report::LayoutFile::parse(json.toUtf8(), u"moldura.json"_s, veror::frameBlocks());
}

// name role x y width: the frame's elements as the statement and the designer see them.
QStringList describe(const report::ReportLayout& layout)
{
    QStringList lines;
    for (const report::Element& e : layout.bands[0].elements)
        lines << u"%1 %2 %3 %4 %5"_s.arg(e.name, e.role.isEmpty() ? u"-"_s : e.role).arg(e.x).arg(e.y).arg(e.width);
    return lines;
}

TEST(FrameBlocks, HeaderAndTitleFollowThePageWidth)
{
    const QString blocks = u"[{\"block\": \"frameHeader\", \"annex\": \"ANEXO TC-05\"},"
                           u" {\"block\": \"frameTitle\", \"title\": \"DEMONSTRATIVO\"}]"_s;
    // Letter landscape: 266.7 mm between the margins; portrait: 203.2 mm.
    EXPECT_EQ(describe(frameLayout(u"landscape"_s, blocks)),
              (QStringList{u"brasao - 0 0 18"_s, u"estado - 21 3 110"_s, u"tribunal - 21 10 110"_s,
                           u"anexo - 206.7 0 60"_s, u"pagina - 206.7 6 60"_s, u"Nome entity 0 21 204.7"_s,
                           u"MesRef reference 206.7 21 60"_s, u"titulo - 0 26 204.7"_s}));
    // In portrait the annex moves to 203.2 - 60 = 143.2. In landscape it sits at 266.7 - 60 =
    // 206.7, and the entity name ends 2 mm before it, at a width of 204.7.
    const report::ReportLayout portrait = frameLayout(u"portrait"_s, blocks);
    EXPECT_DOUBLE_EQ(portrait.bands[0].elements[3].x, 143.2);
    EXPECT_EQ(portrait.bands[0].elements[3].text, u"ANEXO TC-05"_s);
    // Element 4 is the page field, printing page N of M.
    EXPECT_EQ(portrait.bands[0].elements[4].variable, report::Variable::PageNOfM);
    EXPECT_EQ(portrait.bands[0].elements[7].text, u"DEMONSTRATIVO"_s);
}

TEST(FrameBlocks, SignaturesInTheTodayStyleWithRenamedCity)
{
    // With y 6, the city sits at 6 and the date at 10.5. The signature lines are at 22, with name
    // and office 4 and 8 below them, and the renamed city element keeps its city role.
    const report::ReportLayout layout =
        frameLayout(u"landscape"_s,
                    u"[{\"block\": \"frameSignatures\", \"y\": 6, \"style\": \"today\", \"names\": {\"city\": "
                    u"\"Cidade\"}}, {\"block\": \"frameObservation\", \"y\": 40}]"_s);
    // Three signatures of (266.7 - 24) / 3 = 80.9 mm, 4 mm from the margins, 8 mm apart.
    EXPECT_EQ(describe(layout),
              (QStringList{u"Cidade city 0 6 266.7"_s, u"data date 0 10.5 266.7"_s, u"linha2 - 4 22 80.9"_s,
                           u"nome2 mayorName 4 26 80.9"_s, u"cargo2 mayorOffice 4 30 80.9"_s,
                           u"linha1 - 92.9 22 80.9"_s, u"nome1 accountantName 92.9 26 80.9"_s,
                           u"cargo1 accountantOffice 92.9 30 80.9"_s, u"pplbLinhaOrdenador officerLine 181.8 22 80.9"_s,
                           u"pplbNomeOrdenador officerName 181.8 26 80.9"_s,
                           u"pplbCargoOrdenador officerOffice 181.8 30 80.9"_s, u"obs observation 0 40 266.7"_s}));
    // The three places start at 4, 4 + 80.9 + 8 = 92.9 and 92.9 + 80.9 + 8 = 181.8. The
    // observation, the last element, reads field OBS of Pipeline_obs and stretches, as does the
    // city line.
    const report::Element& observation = layout.bands[0].elements.back();
    EXPECT_EQ(observation.pipeline, u"Pipeline_obs"_s);
    EXPECT_EQ(observation.field, u"OBS"_s);
    EXPECT_TRUE(observation.stretch);
    EXPECT_TRUE(layout.bands[0].elements[0].stretch);
    // Element 8 is the officer's line, the first element of the third place.
    EXPECT_EQ(veror::FrameRole::OfficerLine, layout.bands[0].elements[8].role);
}

TEST(FrameBlocks, PeriodEndStyleHasNoDateLine)
{
    const report::ReportLayout layout =
        frameLayout(u"portrait"_s, u"[{\"block\": \"frameSignatures\", \"y\": 35.9, \"signaturesY\": 49.9}]"_s);
    // Without a style there is no date line: one element before the three places of three elements
    // gives 10.
    ASSERT_EQ(layout.bands[0].elements.size(), 10u);
    EXPECT_EQ(layout.bands[0].elements[1].name, u"linha2"_s);
    // The signature lines use signaturesY, 49.9, rather than the block's y.
    EXPECT_EQ(layout.bands[0].elements[1].y, 49.9);
    EXPECT_EQ(layout.bands[0].elements[1].text, u"__________________________________"_s);
}

TEST(FrameBlocks, SignaturesWithoutTheOfficerAndPlaceAtTheLeft)
{
    const report::ReportLayout layout = frameLayout(u"landscape"_s,
                                                    u"[{\"block\": \"frameSignatures\", \"y\": 6, \"officer\": false, "
                                                    u"\"style\": \"today\", \"placeAlign\": \"left\"}]"_s);
    // The mayor in the left place, the accountant in the right one; no officer elements.
    EXPECT_EQ(
        describe(layout),
        (QStringList{u"cidade city 0 6 266.7"_s, u"data date 0 10.5 266.7"_s, u"linha2 - 4 22 80.9"_s,
                     u"nome2 mayorName 4 26 80.9"_s, u"cargo2 mayorOffice 4 30 80.9"_s, u"linha1 - 181.8 22 80.9"_s,
                     u"nome1 accountantName 181.8 26 80.9"_s, u"cargo1 accountantOffice 181.8 30 80.9"_s}));
    // Only the mayor and accountant places remain, the outer ones at 4 and 181.8; placeAlign left
    // aligns the city and the date.
    EXPECT_EQ(layout.bands[0].elements[0].align, report::HAlign::Left);
    EXPECT_EQ(layout.bands[0].elements[1].align, report::HAlign::Left);
}

TEST(FrameBlocks, NamesOnlyTheRolesOfTheBlock)
{
    try {
        frameLayout(u"portrait"_s, u"[{\"block\": \"frameTitle\", \"title\": \"T\", \"names\": {\"city\": \"X\"}}]"_s);
        FAIL() << "loaded";
    } catch (const report::LayoutFileError& error) {
        // The message gives the file, the JSON path of the offending key and the roles this block
        // accepts.
        EXPECT_EQ(error.message(),
                  u"moldura.json: /bands/0/blocks/0/names/city: papel 'city' desconhecido neste "
                  u"bloco (esperado: entity, reference)"_s);
    }
}

}  // namespace
