/*
 * Tests the period tables, which are global one-based arrays filled in place. FillDaiVan1 and
 * FillDaiVan2 read the line values in Lines1 and Lines2 and give each line a span of ages.
 * FillDaiVan2 counts on from DaiVanEnd1, which FillDaiVan1 sets, so the first must run before the
 * second. FillLuuNien writes either the six-row or the nine-row annual table and clears the other,
 * while FillNguyetVan writes six monthly rows. Because the state is shared, each test sets the
 * inputs it reads and prefills tables with junk, so both writing and clearing can be seen.
 */
#include "BattuHaLac.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace {

void SetLines(TOneBasedArray<std::uint8_t, 6> &lines, const std::array<std::uint8_t, 6> &values)
{
    for (int line = 1; line <= 6; ++line)
        lines[line] = values[line - 1];
}

// Copying a table into a vector lets one check compare all of it and print every entry on failure.
std::vector<TDaiVanAges> Ages(const TOneBasedArray<TDaiVanAges, 6> &table)
{
    return {table.begin(), table.end()};
}

template <std::size_t N>
std::vector<TLuuNienRow> Rows(const TOneBasedArray<TLuuNienRow, N> &table)
{
    return {table.begin(), table.end()};
}

std::vector<TNguyetVanRow> Months()
{
    return {NguyetVanRows.begin(), NguyetVanRows.end()};
}

// Rows of 7 differ from the default row, so a later check for default rows proves that a fill
// cleared that table.
void FillAnnualTablesWithJunk()
{
    LuuNienRows6.Fill({7, 7, 7, 7});
    LuuNienRows9.Fill({7, 7, 7, 7});
}

} // namespace

// These printers let gtest show ages and rows in failure messages.
std::ostream &operator<<(std::ostream &out, const TDaiVanAges &a) { return out << a.StartAge << '-' << a.EndAge; }
std::ostream &operator<<(std::ostream &out, const TLuuNienRow &r)
{
    return out << '(' << r.Upper << ", " << r.Lower << ", " << r.Line << ", " << r.Age << ')';
}
std::ostream &operator<<(std::ostream &out, const TNguyetVanRow &r)
{
    return out << '(' << r.Upper << ", " << r.Lower << ", " << r.Line << ", " << r.Month << ')';
}

// ---- Major periods ----

TEST(DaiVan, PreHeavenThenPostHeaven)
{
    SetLines(Lines1, {0, 0, 0, 1, 1, 1});
    FillDaiVan1(2);
    // By line number: line 1 comes last, after line 6.
    EXPECT_EQ(Ages(DaiVan1), (std::vector<TDaiVanAges>{{40, 45}, {1, 6}, {7, 12}, {13, 21}, {22, 30}, {31, 39}}));
    EXPECT_EQ(DaiVanEnd1, 45);

    SetLines(Lines2, {1, 1, 1, 0, 1, 0});
    FillDaiVan2(5);
    EXPECT_EQ(Ages(DaiVan2), (std::vector<TDaiVanAges>{{61, 69}, {70, 78}, {79, 87}, {88, 93}, {46, 54}, {55, 60}}));
    EXPECT_EQ(DaiVanEnd1, 45); // the post-heaven periods leave it alone
}

TEST(DaiVan, AllYangAndAllYin)
{
    SetLines(Lines1, {1, 1, 1, 1, 1, 1});
    FillDaiVan1(1);
    EXPECT_EQ(Ages(DaiVan1), (std::vector<TDaiVanAges>{{1, 9}, {10, 18}, {19, 27}, {28, 36}, {37, 45}, {46, 54}}));
    EXPECT_EQ(DaiVanEnd1, 54);

    SetLines(Lines1, {0, 0, 0, 0, 0, 0});
    FillDaiVan1(1);
    EXPECT_EQ(Ages(DaiVan1), (std::vector<TDaiVanAges>{{1, 6}, {7, 12}, {13, 18}, {19, 24}, {25, 30}, {31, 36}}));
    EXPECT_EQ(DaiVanEnd1, 36);

    // Any value but 0 counts as yang.
    SetLines(Lines2, {2, 255, 1, 1, 1, 1});
    FillDaiVan2(1);
    EXPECT_EQ(DaiVan2[1], (TDaiVanAges{37, 45}));
    EXPECT_EQ(DaiVan2[2], (TDaiVanAges{46, 54}));
    EXPECT_EQ(DaiVan2[6], (TDaiVanAges{82, 90}));
}

// From every start line the periods follow each other without gap, line after line upwards.
TEST(DaiVan, PeriodsChainFromEveryStartLine)
{
    const std::array<std::uint8_t, 6> pattern{1, 0, 0, 1, 0, 1};
    SetLines(Lines1, pattern);
    SetLines(Lines2, pattern);
    for (TLineNumber start = 1; start <= 6; ++start) {
        FillDaiVan1(start);
        FillDaiVan2(start);
        // Three yang and three yin lines always end at 45, whatever the start line.
        EXPECT_EQ(DaiVanEnd1, 3 * 9 + 3 * 6);
        // The second set of periods chains on from the end of the first.
        std::int32_t next1 = 1, next2 = DaiVanEnd1 + 1;
        for (int i = 0; i < 6; ++i) {
            const int line = (start - 1 + i) % 6 + 1;
            const int span = pattern[line - 1] ? 9 : 6;
            EXPECT_EQ(DaiVan1[line], (TDaiVanAges{next1, next1 + span - 1})) << int(start) << ' ' << line;
            EXPECT_EQ(DaiVan2[line], (TDaiVanAges{next2, next2 + span - 1})) << int(start) << ' ' << line;
            next1 += span;
            next2 += span;
        }
    }
}

TEST(DaiVan, BadStartLineOrEndAgeLeavesTheTablesUntouched)
{
    SetLines(Lines1, {1, 1, 1, 1, 1, 1});
    SetLines(Lines2, {1, 1, 1, 1, 1, 1});
    FillDaiVan1(1);
    FillDaiVan2(1);
    // These snapshots of a valid fill must stay equal after each refused call.
    const auto before1 = DaiVan1, before2 = DaiVan2;
    for (const TLineNumber start : {0, 7, 255}) {
        FillDaiVan1(start);
        FillDaiVan2(start);
        EXPECT_EQ(DaiVan1, before1) << int(start);
        EXPECT_EQ(DaiVan2, before2) << int(start);
        EXPECT_EQ(DaiVanEnd1, 54) << int(start);
    }
    // Ages past the 32-bit range cannot be counted.
    DaiVanEnd1 = INT32_MAX - 53;
    // All-yang lines need 54 years after DaiVanEnd1. Starting from INT32_MAX - 53, the last period
    // would end one past INT32_MAX, so the call writes nothing. One year less ends exactly at
    // INT32_MAX.
    FillDaiVan2(1);
    EXPECT_EQ(DaiVan2, before2);
    DaiVanEnd1 = INT32_MAX - 54;
    FillDaiVan2(1);
    EXPECT_EQ(DaiVan2[6].EndAge, INT32_MAX);
    // At the lowest end age, counting starts at INT32_MIN + 1.
    DaiVanEnd1 = INT32_MIN;
    FillDaiVan2(1);
    EXPECT_EQ(DaiVan2[1].StartAge, INT32_MIN + 1);
}

// ---- Annual hexagrams ----

TEST(LuuNien, SixYearsOfAYinLine)
{
    FillAnnualTablesWithJunk();
    FillLuuNien(6, 2, 10, 2, 0);
    EXPECT_EQ(Rows(LuuNienRows6), (std::vector<TLuuNienRow>{
                                      {6, 1, 2, 10}, {6, 4, 3, 11}, {4, 4, 4, 12}, {8, 4, 5, 13}, {2, 4, 6, 14}, {2, 6, 1, 15}}));
    EXPECT_EQ(Rows(LuuNienRows9), std::vector<TLuuNienRow>(9, TLuuNienRow{}));
}

TEST(LuuNien, NineYearsOfAYangLine)
{
    struct Case { bool yangYear; TLineNumber start; std::vector<TLuuNienRow> rows; };
    // The nine rows visit the start line, the line three above it, the start line again, then each
    // line upward back to the start: 2, 5, 2, 3, 4, 5, 6, 1, 2. The first row has the start line
    // flipped in a yin year and the hexagram unchanged in a yang year. Each later row flips the
    // row before it.
    const Case cases[] = {
        {false, 2, {{6, 1, 2, 10}, {9, 1, 5, 11}, {9, 2, 2, 12}, {9, 8, 3, 13}, {8, 8, 4, 14},
                    {4, 8, 5, 15}, {1, 8, 6, 16}, {1, 9, 1, 17}, {1, 6, 2, 18}}},
        {true, 2, {{6, 2, 2, 10}, {9, 2, 5, 11}, {9, 1, 2, 12}, {9, 4, 3, 13}, {8, 4, 4, 14},
                   {4, 4, 5, 15}, {1, 4, 6, 16}, {1, 6, 1, 17}, {1, 9, 2, 18}}},
        {true, 5, {{6, 2, 5, 10}, {6, 1, 2, 11}, {9, 1, 5, 12}, {3, 1, 6, 13}, {3, 7, 1, 14},
                   {3, 3, 2, 15}, {3, 9, 3, 16}, {2, 9, 4, 17}, {1, 9, 5, 18}}},
    };
    for (const Case &c : cases) {
        FillAnnualTablesWithJunk();
        // FillLuuNien reads the global YearIsYang, so each case sets it first.
        YearIsYang = c.yangYear;
        FillLuuNien(6, 2, 10, c.start, 1);
        EXPECT_EQ(Rows(LuuNienRows9), c.rows) << "yang year " << c.yangYear << " start " << int(c.start);
        EXPECT_EQ(Rows(LuuNienRows6), std::vector<TLuuNienRow>(6, TLuuNienRow{}));
    }
}

TEST(LuuNien, AgesUpToTheLargestStartAge)
{
    YearIsYang = false;
    FillLuuNien(6, 2, 255, 6, 1);
    EXPECT_EQ(LuuNienRows9[1].Age, 255);
    EXPECT_EQ(LuuNienRows9[9].Age, 263);
    EXPECT_EQ(LuuNienRows9[4].Line, 1); // 6 is followed by 1
}

TEST(LuuNien, NothingToFillLeavesBothTablesCleared)
{
    struct Case { TTrigramCode upper, lower; TLineNumber start; std::uint8_t nineYears; };
    const Case cases[] = {{6, 2, 2, 2}, {6, 2, 2, 255}, {6, 2, 0, 1}, {6, 2, 7, 0}, {5, 2, 2, 0}, {6, 0, 2, 1}, {10, 2, 2, 1}};
    for (const Case &c : cases) {
        FillAnnualTablesWithJunk();
        FillLuuNien(c.upper, c.lower, 10, c.start, c.nineYears);
        EXPECT_EQ(Rows(LuuNienRows6), std::vector<TLuuNienRow>(6, TLuuNienRow{}));
        EXPECT_EQ(Rows(LuuNienRows9), std::vector<TLuuNienRow>(9, TLuuNienRow{}));
    }
}

// ---- Monthly hexagrams ----

TEST(NguyetVan, SixMonthsEachFromTheYearsHexagram)
{
    struct Case { bool stepUp; std::vector<TNguyetVanRow> rows; };
    const Case cases[] = {
        {false, {{6, 1, 2, 1}, {6, 3, 1, 2}, {7, 2, 6, 3}, {9, 2, 5, 4}, {4, 2, 4, 5}, {6, 8, 3, 6}}},
        {true, {{6, 1, 2, 1}, {6, 8, 3, 2}, {4, 2, 4, 3}, {9, 2, 5, 4}, {7, 2, 6, 5}, {6, 3, 1, 6}}},
    };
    for (const Case &c : cases) {
        NguyetVanRows.Fill({7, 7, 7, 7});
        FillNguyetVan(6, 2, 2, c.stepUp);
        EXPECT_EQ(Months(), c.rows) << "step up " << c.stepUp;
    }
}

TEST(NguyetVan, NothingToFillLeavesTheTableCleared)
{
    struct Case { TTrigramCode upper, lower; TLineNumber start; };
    // Bad start lines and unknown trigram codes must still clear the junk already in the table.
    const Case cases[] = {{6, 2, 0}, {6, 2, 7}, {6, 2, 255}, {5, 2, 2}, {6, 0, 2}};
    for (const Case &c : cases) {
        NguyetVanRows.Fill({7, 7, 7, 7});
        FillNguyetVan(c.upper, c.lower, c.start, true);
        EXPECT_EQ(Months(), std::vector<TNguyetVanRow>(6, TNguyetVanRow{}));
    }
}

// ---- The tables themselves ----

TEST(PeriodTables, NumberedFromOneAndGuarded)
{
    Lines1.Fill(0);
    Lines1[1] = 1;
    Lines1[6] = 9;
    // Element 1 is the first that begin() yields, and element 6 is the last before end().
    EXPECT_EQ(*Lines1.begin(), 1);
    EXPECT_EQ(*(Lines1.end() - 1), 9);
    // Indices below 1 or above the size throw std::out_of_range for both writing and reading.
    // Index 7 becomes 10 for the nine-row table, because 7 is valid there.
    for (const int index : {0, 7, -1, INT_MIN, INT_MAX}) {
        EXPECT_THROW(Lines1[index] = 1, std::out_of_range) << index;
        EXPECT_THROW((void)LuuNienRows9[index == 7 ? 10 : index], std::out_of_range) << index;
    }
    EXPECT_NO_THROW((void)LuuNienRows9[9]);
}
