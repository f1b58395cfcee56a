#include <report/GroupBreak.h>
#include <report/PageVariables.h>
#include <report/Paginator.h>

#include <gtest/gtest.h>

#include <QDate>

using namespace Qt::StringLiterals;
using namespace report;

namespace report {

void PrintTo(const Placement& p, std::ostream* os)
{
    *os << "{block " << p.block << ", page " << p.page << ", top " << p.top << ", [" << p.from << ", " << p.to << ")}";
}

}  // namespace report

namespace {

std::vector<double> every(double step, double below)
{
    std::vector<double> offsets;
    for (double y = step; y < below; y += step)
        offsets.push_back(y);
    return offsets;
}

FlowBlock keep(double height, int with)
{
    return {height, {}, false, with};
}
FlowBlock newPage(double height)
{
    return {height, {}, true, 1};
}
FlowBlock splittable(double height, std::vector<double> breaks)
{
    return {height, std::move(breaks), false, 1};
}
FlowBlock repeatOnly(double height)
{
    return {.height = height, .repeatOnly = true};
}
FlowBlock row(double height, std::vector<int> repeatAbove)
{
    return {.height = height, .repeatAbove = std::move(repeatAbove)};
}

struct PaginationCase {
    const char* name;
    double body;
    std::vector<FlowBlock> blocks;
    std::vector<Placement> expected;  // {block, page, top, from, to}
};

const PaginationCase paginationCases[] = {
    {"empty_flow", 100, {}, {}},
    {"three_fit_on_one_page", 100, {{30}, {30}, {30}}, {{0, 0, 0, 0, 30}, {1, 0, 30, 0, 30}, {2, 0, 60, 0, 30}}},
    {"exact_fit_stays", 100, {{60}, {40}}, {{0, 0, 0, 0, 60}, {1, 0, 60, 0, 40}}},
    // A detail line is never split: the second block moves whole.
    {"line_never_split", 100, {{60}, {50}}, {{0, 0, 0, 0, 60}, {1, 1, 0, 0, 50}}},
    // 20 mm are left: a memo that fits on a page is not cut, it moves whole.
    {"memo_that_fits_a_page_moves_whole",
     100,
     {{80}, splittable(50, {10, 20, 30, 40})},
     {{0, 0, 0, 0, 80}, {1, 1, 0, 0, 50}}},
    // Taller than a page: cut after the last line that fits, the rest goes on.
    {"memo_taller_than_a_page_cut_at_last_fitting_line",
     100,
     {{80}, splittable(150, every(10, 150))},
     {{0, 0, 0, 0, 80}, {1, 0, 80, 0, 20}, {1, 1, 0, 20, 120}, {1, 2, 0, 120, 150}}},
    // 5 mm are left, less than the first line: nothing of the memo stays behind.
    {"memo_first_line_does_not_fit",
     100,
     {{95}, splittable(150, every(10, 150))},
     {{0, 0, 0, 0, 95}, {1, 1, 0, 0, 100}, {1, 2, 0, 100, 150}}},
    {"memo_over_three_pages",
     100,
     {splittable(250, every(10, 250))},
     {{0, 0, 0, 0, 100}, {0, 1, 0, 100, 200}, {0, 2, 0, 200, 250}}},
    // 25 mm left, the group (header + two lines) needs 30: it starts on the next page.
    {"keep_together_moves_group",
     100,
     {{75}, keep(10, 3), {10}, {10}},
     {{0, 0, 0, 0, 75}, {1, 1, 0, 0, 10}, {2, 1, 10, 0, 10}, {3, 1, 20, 0, 10}}},
    {"keep_together_fits_exactly",
     100,
     {{70}, keep(10, 3), {10}, {10}},
     {{0, 0, 0, 0, 70}, {1, 0, 70, 0, 10}, {2, 0, 80, 0, 10}, {3, 0, 90, 0, 10}}},
    // A group taller than a page cannot be kept together: it flows from where it is.
    {"keep_together_taller_than_page_flows",
     100,
     {{50}, keep(40, 2), {70}},
     {{0, 0, 0, 0, 50}, {1, 0, 50, 0, 40}, {2, 1, 0, 0, 70}}},
    {"new_page_before", 100, {{10}, newPage(10)}, {{0, 0, 0, 0, 10}, {1, 1, 0, 0, 10}}},
    // At the top of a page a new page would leave an empty one behind.
    {"new_page_at_top_ignored", 100, {newPage(10)}, {{0, 0, 0, 0, 10}}},
    // Taller than a page and not splittable: placed anyway so the report ends.
    {"oversized_block_placed", 100, {{150}, {10}}, {{0, 0, 0, 0, 150}, {1, 1, 0, 0, 10}}},
    // A group header (0) and its repeated copy (1): rows that begin a page have the copy
    // above them; the copy is placed nowhere else.
    {"repeated_header_above_continuing_rows",
     100,
     {keep(10, 2), repeatOnly(10), row(40, {1}), row(40, {1}), row(40, {1})},
     {{0, 0, 0, 0, 10}, {2, 0, 10, 0, 40}, {3, 0, 50, 0, 40}, {1, 1, 0, 0, 10}, {4, 1, 10, 0, 40}}},
    // The group to keep together is the header and its two rows, the copy apart: 90 mm,
    // which fit on an empty page.
    {"keep_together_leaves_the_copy_out",
     100,
     {{20}, keep(10, 3), repeatOnly(10), row(40, {2}), row(40, {2})},
     {{0, 0, 0, 0, 20}, {1, 1, 0, 0, 10}, {3, 1, 10, 0, 40}, {4, 1, 50, 0, 40}}},
};

class PaginationTest : public testing::TestWithParam<PaginationCase> {};

TEST_P(PaginationTest, PlacesBlocks)
{
    const PaginationCase& c = GetParam();
    const auto placements = Paginator(c.body).paginate(c.blocks);
    EXPECT_EQ(placements, c.expected);
    const int pages = c.expected.empty() ? 1 : c.expected.back().page + 1;
    EXPECT_EQ(Paginator::pageCount(placements), pages);
}

INSTANTIATE_TEST_SUITE_P(Table, PaginationTest, testing::ValuesIn(paginationCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct GroupBreakCase {
    const char* name;
    std::vector<core::Value> previous, current;
    int expected;
};

const GroupBreakCase groupBreakCases[] = {
    {"no_groups", {}, {}, -1},
    {"same_keys", {1, u"A"}, {1, u"A"}, -1},
    {"inner_changes", {1, u"A"}, {1, u"B"}, 1},
    // An outer change breaks the inner group too, even when its key repeats.
    {"outer_changes", {1, u"A"}, {2, u"A"}, 0},
    {"null_to_value", {core::Value()}, {u""}, 0},
};

class GroupBreakTest : public testing::TestWithParam<GroupBreakCase> {};

TEST_P(GroupBreakTest, FindsOutermostChange)
{
    EXPECT_EQ(firstChangedLevel(GetParam().previous, GetParam().current), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, GroupBreakTest, testing::ValuesIn(groupBreakCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PageVariables, Texts)
{
    const QDate date(2016, 3, 31);
    EXPECT_EQ(variableText(Variable::PageNumber, 2, 7, date), u"2"_s);
    EXPECT_EQ(variableText(Variable::PageCount, 2, 7, date), u"7"_s);
    EXPECT_EQ(variableText(Variable::PageNOfM, 2, 7, date), u"Página 2 de 7"_s);
    EXPECT_EQ(variableText(Variable::PrintDate, 2, 7, date), u"31/03/2016"_s);
}

}  // namespace
