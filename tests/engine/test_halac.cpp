#include "BattuHaLac.h"

#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <stdexcept>

namespace {

const TTrigramCode kTrigramCodes[] = {1, 2, 3, 4, 6, 7, 8, 9};

} // namespace

// ---- The birth hexagram ----

// Worked births, checked at every step: the sums of the eight characters, the heaven and earth
// numbers, the hexagram and the yin or yang of the birth year.
TEST(HaLacBirthHexagram, WorkedBirths)
{
    struct Case {
        int hour, day, month, year;
        TSexCode sex;
        std::int32_t oddSum, evenSum, heaven, earth;
        TTrigramCode upper, lower;
        bool yangYear;
    };
    const Case cases[] = {
        {10, 4, 2, 1990, 1, 25, 22, 5, 2, 9, 2, true},  // yang man: heaven above; era 3 man: 5 -> Ly
        {10, 3, 2, 1990, 1, 54, 20, 9, 2, 2, 9, false}, // Kỷ Tỵ year of 1989: yin year man, swapped
        {11, 1, 1, 1930, 0, 25, 34, 5, 4, 8, 4, false}, // era of 1930 (2); yin woman: 5 -> Cấn
        {11, 1, 1, 1930, 1, 25, 34, 5, 4, 4, 2, false}, // yin man: 5 -> Khôn
        {7, 7, 1, 1930, 0, 47, 30, 2, 3, 2, 3, false},  // earth sum exactly 30
        {7, 7, 1, 1930, 1, 47, 30, 2, 3, 3, 2, false},
        {0, 1, 1, 1950, 0, 26, 42, 1, 2, 1, 2, false},
        {10, 1, 1, 1850, 1, -1, -1, 2, 4, 4, 2, false}, // no 5: a year outside the eras still casts
        // The era goes by the calendar year: 1 Jan 1984 has the Quý Hợi year pillar of 1983 but era 3.
        {8, 1, 1, 1984, 1, -1, -1, 5, 8, 8, 9, false},
        {8, 1, 1, 1984, 0, -1, -1, 5, 8, 7, 8, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.hour << "h " << c.day << '/' << c.month << '/' << c.year << " sex "
                                        << int(c.sex));
        TStemNumber hs = 0, ds = 0, ms = 0, ys = 0;
        TBranchNumber hb = 0, db = 0, mb = 0, yb = 0;
        FourPillars(c.hour, c.day, c.month, c.year, hs, hb, ds, db, ms, mb, ys, yb);
        std::int32_t oddSum = 0, evenSum = 0, heaven = 0, earth = 0;
        HaLacSums(hs, hb, ds, db, ms, mb, ys, yb, oddSum, evenSum);
        TrigramsOfSums(oddSum, evenSum, heaven, earth);
        if (c.oddSum >= 0) {
            EXPECT_EQ(oddSum, c.oddSum);
            EXPECT_EQ(evenSum, c.evenSum);
        }
        EXPECT_EQ(heaven, c.heaven);
        EXPECT_EQ(earth, c.earth);

        YearIsYang = !c.yangYear;
        TTrigramCode upper = 0, lower = 0;
        HaLacBirthHexagram(c.hour, c.day, c.month, c.year, c.sex, upper, lower);
        EXPECT_EQ(upper, c.upper);
        EXPECT_EQ(lower, c.lower);
        EXPECT_EQ(YearIsYang, c.yangYear);
    }
}

TEST(HaLacBirthHexagram, NoResultLeavesTheOutputsUntouched)
{
    // An hour outside the day names no hour pillar.
    for (const int hour : {24, -1, INT_MIN}) {
        TTrigramCode upper = 0xAA, lower = 0xBB;
        HaLacBirthHexagram(hour, 4, 2, 1990, 1, upper, lower);
        EXPECT_EQ(upper, 0xAA) << hour;
        EXPECT_EQ(lower, 0xBB) << hour;
    }
    // 10:00 on 8 Jan 1850 gives heaven 5, and 1850 belongs to no era that could replace it.
    TTrigramCode upper = 0xAA, lower = 0xBB;
    HaLacBirthHexagram(10, 8, 1, 1850, 1, upper, lower);
    EXPECT_EQ(upper, 0xAA);
    EXPECT_EQ(lower, 0xBB);

    EXPECT_THROW(HaLacBirthHexagram(10, 30, 2, 1990, 1, upper, lower), std::invalid_argument);
    EXPECT_EQ(upper, 0xAA);
}

TEST(TrigramsOfSums, DigitRule)
{
    struct Case { std::int32_t sum, heaven, earth; };
    const Case cases[] = {
        {25, 5, 5}, {26, 1, 6}, {35, 1, 5}, {55, 3, 5}, {20, 2, 2}, {30, 5, 3}, {50, 5, 2},
        {40, 5, 1}, {42, 7, 2}, {22, 2, 2}, {72, 7, 2}, {4, 4, 4},  {10, 1, 1},
    };
    for (const Case &c : cases) {
        std::int32_t heaven = -1, earth = -1;
        TrigramsOfSums(c.sum, c.sum, heaven, earth);
        EXPECT_EQ(heaven, c.heaven) << c.sum;
        EXPECT_EQ(earth, c.earth) << c.sum;
    }
}

TEST(TrigramsOfSums, SumWithoutADigitLeavesItsOutputUntouched)
{
    struct Case { std::int32_t oddSum, evenSum, heaven, earth; };
    const Case cases[] = {
        {0, 0, -1, -1},
        {-7, -12, -1, -1},
        {125, 130, -1, -1},          // 100 after the reduction: no digit
        {INT_MIN, INT_MIN, -1, -1},
        {INT_MAX, INT_MAX, 2, 7},    // large sums still reduce by their digits
        {125, 22, -1, 2},            // each output on its own
    };
    for (const Case &c : cases) {
        std::int32_t heaven = -1, earth = -1;
        TrigramsOfSums(c.oddSum, c.evenSum, heaven, earth);
        EXPECT_EQ(heaven, c.heaven) << c.oddSum;
        EXPECT_EQ(earth, c.earth) << c.evenSum;
    }
}

TEST(HaLacNumbers, StemsAndBranches)
{
    const std::uint8_t stemNumbers[11] = {0, 6, 2, 8, 7, 1, 9, 3, 4, 6, 2};
    for (int stem = 0; stem <= 255; ++stem) {
        YearIsYang = stem % 2 == 0;
        const std::uint8_t expected = stem >= 1 && stem <= 10 ? stemNumbers[stem] : 0;
        EXPECT_EQ(StemHaLacNumber(static_cast<TStemNumber>(stem)), expected) << stem;
        EXPECT_EQ(YearIsYang, stem == 1 || stem == 3 || stem == 5 || stem == 7 || stem == 9) << stem;
    }

    const std::uint8_t branchNumbers[13][2] = {{0, 0}, {1, 6}, {5, 10}, {3, 8}, {3, 8}, {5, 10}, {2, 7},
                                               {2, 7},  {5, 10}, {4, 9}, {4, 9}, {5, 10}, {1, 6}};
    for (int branch = 0; branch <= 255; ++branch) {
        std::uint8_t first = 0xEE, second = 0xEE;
        BranchHaLacNumbers(static_cast<TBranchNumber>(branch), first, second);
        if (branch >= 1 && branch <= 12) {
            EXPECT_EQ(first, branchNumbers[branch][0]) << branch;
            EXPECT_EQ(second, branchNumbers[branch][1]) << branch;
        } else {
            EXPECT_EQ(first, 0xEE) << branch;
            EXPECT_EQ(second, 0xEE) << branch;
        }
    }
}

TEST(HaLacSums, StemOrBranchOutOfRangeLeavesEverythingUntouched)
{
    struct Case { TStemNumber hs; TBranchNumber hb; TStemNumber ys; TBranchNumber yb; };
    const Case cases[] = {{0, 6, 7, 7}, {8, 13, 7, 7}, {8, 6, 11, 7}, {8, 6, 7, 0}, {255, 255, 255, 255}};
    for (const Case &c : cases) {
        std::int32_t oddSum = -1, evenSum = -1;
        YearIsYang = false;
        HaLacSums(c.hs, c.hb, 7, 1, 5, 3, c.ys, c.yb, oddSum, evenSum);
        EXPECT_EQ(oddSum, -1);
        EXPECT_EQ(evenSum, -1);
        EXPECT_FALSE(YearIsYang);
    }
}

TEST(IsYangManOrYinWoman, ByYearAndSex)
{
    struct Case { TSexCode sex; TStemNumber stem; TBranchNumber branch; bool expected; };
    const Case cases[] = {
        {1, 7, 7, true},   // Canh Ngọ, man
        {0, 7, 7, false},  // Canh Ngọ, woman
        {1, 6, 6, false},  // Kỷ Tỵ, man
        {0, 6, 6, true},   // Kỷ Tỵ, woman
        {2, 1, 1, true},   // any sex but 0 counts as a man here
        {255, 10, 12, false},
        {1, 1, 2, true},   // no real year: the stem decides
        {0, 2, 1, true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(IsYangManOrYinWoman(c.sex, c.stem, c.branch), c.expected)
            << int(c.sex) << ' ' << int(c.stem) << ' ' << int(c.branch);
}

TEST(HaLacEra, Edges)
{
    struct Case { std::int32_t year; std::uint8_t era; };
    const Case cases[] = {{1863, 0}, {1864, 1}, {1923, 1}, {1924, 2}, {1983, 2}, {1984, 3}, {2043, 3},
                          {2044, 2}, {2103, 2}, {2104, 0}, {INT_MIN, 0}, {INT_MAX, 0}};
    for (const Case &c : cases)
        EXPECT_EQ(HaLacEra(c.year), c.era) << c.year;
}

TEST(CenterFiveTrigram, ByEraAndSex)
{
    struct Case { TSexCode sex; std::uint8_t era; TStemNumber stem; TBranchNumber branch; TTrigramCode expected; };
    const Case cases[] = {
        {1, 1, 7, 7, 8}, {0, 1, 7, 7, 2}, {1, 3, 7, 7, 9}, {0, 3, 7, 7, 7},
        {1, 2, 7, 7, 8}, {0, 2, 7, 7, 2}, {1, 2, 6, 6, 2}, {0, 2, 6, 6, 8}, // era 2 by the yin-yang rule
        {2, 1, 7, 7, 2}, {2, 3, 7, 7, 7},                                   // only 1 counts as a man
        {2, 2, 7, 7, 8},                                                    // ... except through the rule
        {1, 0, 7, 7, 0}, {0, 4, 7, 7, 0}, {1, 255, 7, 7, 0},                // no era, no trigram
    };
    for (const Case &c : cases)
        EXPECT_EQ(CenterFiveTrigram(c.sex, c.era, c.stem, c.branch), c.expected)
            << int(c.sex) << " era " << int(c.era) << ' ' << int(c.stem);
}

TEST(IsMonthSovereignHexagram, OnePairForEachMonth)
{
    const TTrigramCode sovereign[13][2] = {{0, 0}, {2, 6}, {3, 6}, {7, 6}, {6, 6}, {6, 4}, {6, 8},
                                           {6, 2}, {4, 2}, {8, 2}, {2, 2}, {2, 3}, {2, 7}};
    for (int month = 0; month <= 255; ++month)
        for (const TTrigramCode upper : kTrigramCodes)
            for (const TTrigramCode lower : kTrigramCodes) {
                const bool expected = month >= 1 && month <= 12 && sovereign[month][0] == upper &&
                                      sovereign[month][1] == lower;
                ASSERT_EQ(IsMonthSovereignHexagram(static_cast<std::uint8_t>(month), upper, lower), expected)
                    << month << ' ' << int(upper) << ' ' << int(lower);
            }
}

TEST(PostHeavenHexagram, TheMarkedTrigramInvertsAndChangesPlace)
{
    struct Case { TTrigramCode upper, lower; TLineNumber line; TTrigramCode newUpper, newLower; TLineNumber newLine; };
    const Case cases[] = {
        {6, 2, 2, 1, 6, 5}, // Khôn line 2 -> Khảm, moves up
        {6, 2, 5, 2, 9, 2}, // Càn line 2 -> Ly, moves down
        {6, 2, 1, 3, 6, 4},
        {6, 2, 6, 2, 7, 3},
    };
    for (const Case &c : cases) {
        TTrigramCode newUpper = 0, newLower = 0;
        TLineNumber newLine = 0;
        PostHeavenHexagram(c.upper, c.lower, c.line, newUpper, newLower, newLine);
        EXPECT_EQ(newUpper, c.newUpper) << int(c.line);
        EXPECT_EQ(newLower, c.newLower) << int(c.line);
        EXPECT_EQ(newLine, c.newLine) << int(c.line);
    }
}

TEST(PostHeavenHexagram, BadLineOrTrigram)
{
    for (const TLineNumber line : {0, 7, 255}) {
        TTrigramCode newUpper = 0xAA, newLower = 0xBB;
        TLineNumber newLine = 0xCC;
        PostHeavenHexagram(6, 2, line, newUpper, newLower, newLine);
        EXPECT_EQ(newUpper, 0xAA);
        EXPECT_EQ(newLower, 0xBB);
        EXPECT_EQ(newLine, 0xCC);
    }
    // Unknown lower trigram: the upper moves down, the flipped trigram stays as it was.
    TTrigramCode newUpper = 0xAA, newLower = 0xBB;
    TLineNumber newLine = 0xCC;
    PostHeavenHexagram(6, 0, 2, newUpper, newLower, newLine);
    EXPECT_EQ(newUpper, 0xAA);
    EXPECT_EQ(newLower, 6);
    EXPECT_EQ(newLine, 5);
}

// ---- Hóa công and nguyên khí ----

namespace {

const char *const kCapitalNames[10] = {"", "KHẢM", "KHÔN", "CHẤN", "TỐN", "", "CÀN", "ĐOÀI", "CẤN", "LY"};

// Which trigram a test seeks: the one it finds when both candidates are that trigram, checked
// against every other trigram, which it must not find and must leave the outputs untouched for.
template <typename Test>
void ExpectSeeks(Test test, TTrigramCode sought, const std::string &what)
{
    for (const TTrigramCode candidate : kTrigramCodes) {
        TTrigramCode trigram = 0xEE;
        QString name = QStringLiteral("untouched");
        const bool found = test(candidate, candidate, trigram, name);
        EXPECT_EQ(found, candidate == sought) << what << " candidate " << int(candidate);
        EXPECT_EQ(trigram, found ? sought : 0xEE) << what;
        EXPECT_EQ(name, found ? QString::fromUtf8(kCapitalNames[sought]) : QStringLiteral("untouched")) << what;
    }
}

template <typename Test>
void ExpectSeeksNothing(Test test, const std::string &what)
{
    for (const TTrigramCode candidate : kTrigramCodes) {
        TTrigramCode trigram = 0xEE;
        QString name = QStringLiteral("untouched");
        EXPECT_FALSE(test(candidate, candidate, trigram, name)) << what;
        EXPECT_EQ(trigram, 0xEE) << what;
        EXPECT_EQ(name, QStringLiteral("untouched")) << what;
    }
}

} // namespace

TEST(HoaCong, SeasonOfTheBirthDate)
{
    struct Case { std::uint8_t day, month; TTrigramCode sought; };
    const Case cases[] = {
        {1, 1, 1},   {29, 2, 1},  {20, 3, 1},  {21, 3, 3},  {15, 4, 3},  {31, 5, 3},  {20, 6, 3}, {21, 6, 9},
        {1, 7, 9},   {31, 8, 9},  {22, 9, 9},  {23, 9, 7},  {1, 10, 7},  {30, 11, 7}, {21, 12, 7}, {22, 12, 1},
        {0, 3, 1},   {255, 3, 3}, {255, 12, 1},
    };
    for (const Case &c : cases)
        ExpectSeeks([&](TTrigramCode a, TTrigramCode b, TTrigramCode &t, QString &n) { return HoaCong(c.day, c.month, a, b, t, n); },
                    c.sought, std::to_string(c.day) + "/" + std::to_string(c.month));
    for (const std::uint8_t month : {0, 13, 255})
        ExpectSeeksNothing([&](TTrigramCode a, TTrigramCode b, TTrigramCode &t, QString &n) { return HoaCong(1, month, a, b, t, n); },
                           "month " + std::to_string(month));
}

TEST(HoaCong, EitherTrigramMatches)
{
    TTrigramCode trigram = 0;
    QString name;
    EXPECT_TRUE(HoaCong(1, 1, 2, 1, trigram, name)); // found as the second trigram
    EXPECT_EQ(trigram, 1);
    EXPECT_EQ(name, QStringLiteral(u"KHẢM"));
    trigram = 0xEE;
    name = QStringLiteral("untouched");
    EXPECT_FALSE(HoaCong(1, 1, 2, 6, trigram, name));
    EXPECT_EQ(trigram, 0xEE);
    EXPECT_EQ(name, QStringLiteral("untouched"));
}

TEST(ThienNguyenKhi, TrigramOfTheYearStem)
{
    const TTrigramCode soughtOfStem[11] = {0, 6, 2, 8, 7, 1, 9, 3, 4, 6, 2};
    for (int stem = 1; stem <= 10; ++stem)
        ExpectSeeks([&](TTrigramCode a, TTrigramCode b, TTrigramCode &t, QString &n) { return ThienNguyenKhi(stem, a, b, t, n); },
                    soughtOfStem[stem], "stem " + std::to_string(stem));
    for (const TStemNumber stem : {0, 11, 255})
        ExpectSeeksNothing([&](TTrigramCode a, TTrigramCode b, TTrigramCode &t, QString &n) { return ThienNguyenKhi(stem, a, b, t, n); },
                           "stem " + std::to_string(stem));
    // The test reads the stem's number without disturbing the birth year's yin or yang.
    YearIsYang = true;
    TTrigramCode trigram = 0;
    QString name;
    EXPECT_TRUE(ThienNguyenKhi(9, 6, 2, trigram, name));
    EXPECT_EQ(name, QStringLiteral(u"CÀN"));
    EXPECT_FALSE(ThienNguyenKhi(5, 6, 2, trigram, name));
    EXPECT_TRUE(YearIsYang);
}

TEST(DiaNguyenKhi, TrigramOfTheYearBranch)
{
    const TTrigramCode soughtOfBranch[13] = {0, 1, 8, 8, 3, 4, 4, 9, 2, 2, 7, 6, 6};
    for (int branch = 1; branch <= 12; ++branch)
        ExpectSeeks([&](TTrigramCode a, TTrigramCode b, TTrigramCode &t, QString &n) { return DiaNguyenKhi(branch, a, b, t, n); },
                    soughtOfBranch[branch], "branch " + std::to_string(branch));
    for (const TBranchNumber branch : {0, 13, 255})
        ExpectSeeksNothing([&](TTrigramCode a, TTrigramCode b, TTrigramCode &t, QString &n) { return DiaNguyenKhi(branch, a, b, t, n); },
                           "branch " + std::to_string(branch));
    TTrigramCode trigram = 0;
    QString name;
    EXPECT_TRUE(DiaNguyenKhi(12, 6, 1, trigram, name));
    EXPECT_EQ(trigram, 6);
    EXPECT_EQ(name, QStringLiteral(u"CÀN"));
}

// ---- Nguyên đường line ----

namespace {

std::array<int, 7> LinesOf(THexagramNumber number)
{
    NguyenDuongLine(number, 0, 1, 1, 1);
    std::array<int, 7> lines{};
    for (int line = 1; line <= 6; ++line)
        lines[line] = HexLines[line];
    return lines;
}

} // namespace

TEST(NguyenDuongLine, LinesOfTheHexagram)
{
    struct Case { THexagramNumber number; std::array<int, 7> lines; };
    const Case cases[] = {
        {1, {0, 1, 1, 1, 1, 1, 1}},  {2, {0, 0, 0, 0, 0, 0, 0}},  {3, {0, 1, 0, 0, 0, 1, 0}},
        {24, {0, 1, 0, 0, 0, 0, 0}}, {44, {0, 0, 1, 1, 1, 1, 1}}, {63, {0, 1, 0, 1, 0, 1, 0}},
        {0, {0, 0, 0, 0, 0, 0, 0}},  {65, {0, 0, 0, 0, 0, 0, 0}}, {255, {0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(LinesOf(c.number), c.lines) << int(c.number);

    // Every hexagram has its own pattern, and a later call overwrites all six lines.
    std::set<std::array<int, 7>> patterns;
    for (int number = 1; number <= 64; ++number)
        patterns.insert(LinesOf(static_cast<THexagramNumber>(number)));
    EXPECT_EQ(patterns.size(), 64u);
}

TEST(NguyenDuongLine, WorkedHours)
{
    struct Case { THexagramNumber number; int lineOfHour[24]; };
    const Case cases[] = {
        // Truân, yang lines 1 and 5.
        {3, {1, 5, 5, 1, 1, 5, 5, 2, 2, 3, 3, 2, 2, 3, 3, 4, 4, 6, 6, 1, 1, 5, 5, 1}},
        // Phục, one yang line (1).
        {24, {1, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 1, 1, 1}},
        // Cấu, one yin line (1).
        {44, {2, 3, 3, 4, 4, 5, 5, 6, 6, 1, 1, 1, 1, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 2}},
    };
    for (const Case &c : cases)
        for (int hour = 0; hour < 24; ++hour)
            EXPECT_EQ(NguyenDuongLine(c.number, static_cast<std::uint8_t>(hour), 1, 1, 1), c.lineOfHour[hour])
                << "hexagram " << int(c.number) << " hour " << hour;
}

// The line table follows one rule; check every mixed hexagram and hour against the rule itself.
// A yang hour counts through the yang lines by Y (a yin hour through the yin lines by N = 6 - Y),
// except that with Y = 1 the last four yang hours go to the 1st to 4th yin line, with Y = 2 or 4
// the last two go to the 1st and 2nd yin line, and with Y = 5 the last goes to the yin line.
TEST(NguyenDuongLine, EveryMixedHexagramFollowsTheRule)
{
    for (int number = 1; number <= 64; ++number) {
        const std::array<int, 7> lines = LinesOf(static_cast<THexagramNumber>(number));
        const int yang = static_cast<int>(std::count(lines.begin() + 1, lines.end(), 1));
        if (yang == 0 || yang == 6)
            continue;
        const auto nth = [&](int kind, int k) {
            for (int line = 1; line <= 6; ++line)
                if (lines[line] == kind && --k == 0)
                    return line;
            return 0;
        };
        for (int hour = 0; hour < 24; ++hour) {
            const int branch = hour == 23 ? 1 : (hour + 1) / 2 + 1;
            const bool yangHour = branch <= 6;
            const int own = yangHour ? 1 : 0;            // the kind the hour counts through
            const int count = yangHour ? yang : 6 - yang;
            const int i = yangHour ? branch - 1 : branch - 7; // 0 to 5 within the six hours
            int expected = 0;
            if (count == 1)
                expected = i < 2 ? nth(own, 1) : nth(1 - own, i - 1);
            else if ((count == 2 || count == 4) && i >= 4)
                expected = nth(1 - own, i - 3);
            else if (count == 5 && i == 5)
                expected = nth(1 - own, 1);
            else
                expected = nth(own, i % count + 1);
            ASSERT_EQ(NguyenDuongLine(static_cast<THexagramNumber>(number), static_cast<std::uint8_t>(hour), 1, 1, 0),
                      expected)
                << "hexagram " << number << " hour " << hour;
        }
    }
}

TEST(NguyenDuongLine, CanAndKhonBySexAndHalfOfTheYear)
{
    const int ascending[24] = {1, 2, 2, 3, 3, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 4, 4, 5, 5, 6, 6, 1};
    const auto descending = [&](int hour) { return 7 - ascending[hour]; };
    struct Case { THexagramNumber number; TSexCode sex; std::uint8_t day, month; bool up; };
    const Case cases[] = {
        {1, 1, 1, 1, true},    {1, 1, 1, 7, true},    {2, 1, 20, 6, true},  {2, 1, 21, 12, true}, // men: up
        {1, 0, 1, 1, false},   {1, 0, 1, 7, true},    {1, 0, 20, 6, false}, {1, 0, 21, 6, true},
        {1, 0, 20, 12, true},  {1, 0, 21, 12, false},
        {2, 0, 20, 6, true},   {2, 0, 21, 6, false},  {2, 0, 20, 12, false}, {2, 0, 21, 12, true},
        {2, 2, 1, 7, false},   // only 1 counts as a man
        {0, 0, 1, 1, true},    {200, 1, 1, 1, true},  // no hexagram: as Khôn
    };
    for (const Case &c : cases)
        for (int hour = 0; hour < 24; ++hour)
            EXPECT_EQ(NguyenDuongLine(c.number, static_cast<std::uint8_t>(hour), c.day, c.month, c.sex),
                      c.up ? ascending[hour] : descending(hour))
                << "hexagram " << int(c.number) << " sex " << int(c.sex) << ' ' << int(c.day) << '/'
                << int(c.month) << " hour " << hour;
}

TEST(NguyenDuongLine, HourOutsideTheDayGivesNoLine)
{
    for (const int hour : {24, 100, 255}) {
        EXPECT_EQ(NguyenDuongLine(3, static_cast<std::uint8_t>(hour), 1, 1, 1), 0) << hour;
        EXPECT_EQ(NguyenDuongLine(1, static_cast<std::uint8_t>(hour), 1, 1, 1), 0) << hour;
        EXPECT_EQ(HexLines[1], 1); // the lines are filled all the same
    }
}
