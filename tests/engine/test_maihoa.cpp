/*
 * Tests the Mai Hoa cast stage by stage. MaiHoaDate turns a solar date and hour into an hour
 * branch, a lunar day and month, a year branch and a leap flag. MaiHoaNumbers turns those four
 * numbers into upper and lower trigram codes and a moving line. HexagramOfTrigrams names the
 * hexagram, and MaiHoaChangedHexagram flips the moving line. Every result comes back through
 * reference parameters, so the tests preset outputs with marker values to see which ones a call
 * writes. Beyond the worked moments, the tests cover hours outside the day, impossible dates, sums
 * that overflow 32 bits, and bad lines or trigram codes.
 */
#include "MaiHoaDichSo.h"

#include <QString>

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <stdexcept>

// A whole cast from a moment: date and hour, the two numbers, the main and the changed hexagram.
TEST(MaiHoaCast, WorkedMoments)
{
    // Each row carries every intermediate value as well as the final names, so a failure shows
    // which stage of the cast went wrong.
    struct Case {
        int hour, day, month, year;
        int hourBranch, lunarDay, lunarMonth, yearBranch;
        bool leap;
        TTrigramCode upper, lower;
        TLineNumber moving;
        THexagramNumber mainNumber;
        const char *mainName;
        TTrigramCode newUpper, newLower;
        THexagramNumber changedNumber;
        const char *changedName;
    };
    const Case cases[] = {
        {10, 17, 12, 2006, 6, 27, 10, 11, false, 2, 1, 6, 7, "ĐỊA THỦY SƯ", 8, 1, 4, "SƠN THỦY MÔNG"},
        {0, 21, 1, 1985, 1, 1, 1, 2, false, 3, 4, 5, 32, "LÔI PHONG HẰNG", 7, 4, 28, "TRẠCH PHONG ĐẠI QUÁ"},
        // Hour 23 is the Tý hour of the same day: the same cast as hour 0.
        {23, 21, 1, 1985, 1, 1, 1, 2, false, 3, 4, 5, 32, "LÔI PHONG HẰNG", 7, 4, 28, "TRẠCH PHONG ĐẠI QUÁ"},
        // A leap month counts with its number; the flag changes nothing.
        {12, 21, 3, 1985, 7, 1, 2, 2, true, 4, 3, 6, 42, "PHONG LÔI ÍCH", 1, 3, 3, "THỦY LÔI TRUÂN"},
    };
    for (const Case &c : cases) {
        // All rows share the same checks, so this labels each failure with its moment.
        SCOPED_TRACE(testing::Message() << c.hour << "h " << c.day << '/' << c.month << '/' << c.year);
        std::int32_t hourBranch = 0, lunarDay = 0, lunarMonth = 0, yearBranch = 0;
        // The flag starts at the opposite of the expected value, so the check below proves that
        // MaiHoaDate writes it.
        bool leap = !c.leap;
        MaiHoaDate(c.hour, c.day, c.month, c.year, hourBranch, lunarDay, lunarMonth, yearBranch, leap);
        EXPECT_EQ(hourBranch, c.hourBranch);
        EXPECT_EQ(lunarDay, c.lunarDay);
        EXPECT_EQ(lunarMonth, c.lunarMonth);
        EXPECT_EQ(yearBranch, c.yearBranch);
        EXPECT_EQ(leap, c.leap);

        TTrigramCode upper = 0, lower = 0;
        TLineNumber moving = 0;
        MaiHoaNumbers(hourBranch, lunarDay, lunarMonth, yearBranch, upper, lower, moving);
        EXPECT_EQ(upper, c.upper);
        EXPECT_EQ(lower, c.lower);
        EXPECT_EQ(moving, c.moving);

        THexagramNumber number = 0;
        QString name;
        HexagramOfTrigrams(upper, lower, number, name);
        EXPECT_EQ(number, c.mainNumber);
        EXPECT_EQ(name, QString::fromUtf8(c.mainName));

        TTrigramCode newUpper = 0, newLower = 0;
        TLineNumber newLine = 0;
        MaiHoaChangedHexagram(upper, lower, moving, newUpper, newLower, newLine);
        EXPECT_EQ(newUpper, c.newUpper);
        EXPECT_EQ(newLower, c.newLower);
        EXPECT_EQ(newLine, c.moving);
        HexagramOfTrigrams(newUpper, newLower, number, name);
        EXPECT_EQ(number, c.changedNumber);
        EXPECT_EQ(name, QString::fromUtf8(c.changedName));
    }
}

TEST(MaiHoaDate, HourBranchOfEveryHour)
{
    // Hours 0 and 23 share branch 1, and each later branch starts at an odd hour, so hour h falls
    // in branch (h + 1) / 2 mod 12 + 1. For example, hour 10 gives 5 + 1 = 6, as in the first
    // worked moment.
    const int branchOfHour[24] = {1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 1};
    for (int hour = 0; hour < 24; ++hour) {
        std::int32_t hourBranch = 0, lunarDay = 0, lunarMonth = 0, yearBranch = 0;
        bool leap = false;
        MaiHoaDate(hour, 17, 12, 2006, hourBranch, lunarDay, lunarMonth, yearBranch, leap);
        EXPECT_EQ(hourBranch, branchOfHour[hour]) << "hour " << hour;
    }
}

TEST(MaiHoaDate, HourOutsideTheDayLeavesOnlyTheHourBranchUntouched)
{
    for (const int hour : {-1, 24, 25, INT_MIN, INT_MAX}) {
        // -77 is no branch, so finding it afterwards shows the hour branch was not written.
        std::int32_t hourBranch = -77, lunarDay = 0, lunarMonth = 0, yearBranch = 0;
        bool leap = true;
        MaiHoaDate(hour, 17, 12, 2006, hourBranch, lunarDay, lunarMonth, yearBranch, leap);
        EXPECT_EQ(hourBranch, -77) << hour;
        // The date part still runs: the lunar values are those of the first worked moment, and the
        // leap flag is reset to false.
        EXPECT_EQ(lunarDay, 27) << hour;
        EXPECT_EQ(lunarMonth, 10) << hour;
        EXPECT_EQ(yearBranch, 11) << hour;
        EXPECT_FALSE(leap) << hour;
    }
}

TEST(MaiHoaDate, DateThatDoesNotExistThrowsAndWritesNothing)
{
    struct Case { int day, month, year; };
    // 2006 + 65536 would pass for 2006 if it were cut to 16 bits.
    const Case cases[] = {{30, 2, 2006}, {31, 4, 2006}, {0, 1, 2006}, {1, 13, 2006}, {1, 0, 2006},
                          {1, 1, 0},     {17, 12, 2006 + 65536}, {INT_MIN, INT_MIN, INT_MIN}};
    for (const Case &c : cases) {
        // All outputs start at values the checks below look for, so a write made before the throw
        // would show.
        std::int32_t hourBranch = -1, lunarDay = -1, lunarMonth = -1, yearBranch = -1;
        bool leap = true;
        EXPECT_THROW(MaiHoaDate(10, c.day, c.month, c.year, hourBranch, lunarDay, lunarMonth, yearBranch, leap),
                     std::invalid_argument)
            << c.day << '/' << c.month << '/' << c.year;
        EXPECT_EQ(hourBranch, -1);
        EXPECT_EQ(lunarDay, -1);
        EXPECT_EQ(lunarMonth, -1);
        EXPECT_EQ(yearBranch, -1);
        EXPECT_TRUE(leap);
    }
}

// The pre-heaven order: a trigram's lines give its number, the number its trigram code.
TEST(PreHeavenNumber, LinesNumberAndTrigram)
{
    // The number follows the yin flags as 1 + 4 × yinBottom + 2 × yinMiddle + yinTop. For example,
    // Khảm has yin at the bottom and top, giving 1 + 4 + 1 = 6.
    struct Case { bool yinBottom, yinMiddle, yinTop; TPreHeavenNumber number; TTrigramCode trigram; };
    const Case cases[] = {
        {false, false, false, 1, 6}, // Càn
        {false, false, true, 2, 7},  // Đoài
        {false, true, false, 3, 9},  // Ly
        {false, true, true, 4, 3},   // Chấn
        {true, false, false, 5, 4},  // Tốn
        {true, false, true, 6, 1},   // Khảm
        {true, true, false, 7, 8},   // Cấn
        {true, true, true, 8, 2},    // Khôn
    };
    for (const Case &c : cases) {
        EXPECT_EQ(PreHeavenNumberOfLines(c.yinBottom, c.yinMiddle, c.yinTop), c.number);
        EXPECT_EQ(TrigramOfPreHeavenNumber(c.number), c.trigram) << int(c.number);
    }
    // Numbers outside 1..8 give code 0, so a remainder of 0 has to become 8 before this lookup.
    for (const TPreHeavenNumber outside : {0, 9, 255})
        EXPECT_EQ(TrigramOfPreHeavenNumber(outside), 0) << int(outside);
}

// The remainders 1..8 (0 standing for 8) name trigrams in pre-heaven order.
TEST(MaiHoaNumbers, PreHeavenOrderOfTheUpperNumber)
{
    for (TPreHeavenNumber number = 1; number <= 8; ++number) {
        TTrigramCode upper = 0, lower = 0;
        TLineNumber moving = 0;
        // S = number + 8: the remainder is what counts.
        MaiHoaNumbers(0, number, 8, 0, upper, lower, moving);
        EXPECT_EQ(upper, TrigramOfPreHeavenNumber(number)) << int(number);
        EXPECT_EQ(lower, TrigramOfPreHeavenNumber(number)) << int(number);
    }
}

TEST(MaiHoaNumbers, AnyInputsGiveACastInRange)
{
    struct Case { std::int32_t hourBranch, lunarDay, lunarMonth, yearBranch; TTrigramCode upper, lower; TLineNumber moving; };
    // The expected values are remainders of the exact sums, not of 32-bit wrapped ones. INT_MAX
    // leaves 7 mod 8 and 1 mod 6, so 3 × INT_MAX leaves 5 (Tốn, code 4), and 4 × INT_MAX leaves 4
    // mod 8 (Chấn, code 3) and 4 mod 6. Negative sums take the non-negative remainder.
    const Case cases[] = {
        {0, 0, 0, 0, 2, 2, 6},                 // remainders 0: Khôn, Khôn, line 6
        {-1, 0, 0, -1, 8, 1, 4},               // S = -1 -> 7 Cấn; T = -2 -> 6 Khảm and line 4
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX, 4, 3, 4}, // sums beyond 32 bits
        {INT_MIN, INT_MIN, INT_MIN, INT_MIN, 2, 2, 4},
    };
    for (const Case &c : cases) {
        // 0xEE lies outside every range the function writes, so an output left unwritten fails its
        // check.
        TTrigramCode upper = 0xEE, lower = 0xEE;
        TLineNumber moving = 0xEE;
        MaiHoaNumbers(c.hourBranch, c.lunarDay, c.lunarMonth, c.yearBranch, upper, lower, moving);
        EXPECT_EQ(upper, c.upper) << c.hourBranch << ' ' << c.lunarDay;
        EXPECT_EQ(lower, c.lower) << c.hourBranch << ' ' << c.lunarDay;
        EXPECT_EQ(moving, c.moving) << c.hourBranch << ' ' << c.lunarDay;
    }
}

TEST(MaiHoaChangedHexagram, FlipsTheMovingLineInItsTrigram)
{
    struct Case { TTrigramCode upper, lower; TLineNumber moving; TTrigramCode newUpper, newLower; };
    const Case cases[] = {
        {6, 2, 1, 6, 3},  // Khôn line 1 -> Chấn
        {6, 2, 3, 6, 8},  // Khôn line 3 -> Cấn
        {6, 2, 4, 4, 2},  // Càn line 1 -> Tốn
        {6, 2, 6, 7, 2},  // Càn line 3 -> Đoài
        {1, 9, 5, 2, 9},  // Khảm line 2 -> Khôn
    };
    for (const Case &c : cases) {
        TTrigramCode newUpper = 0, newLower = 0;
        TLineNumber newLine = 0;
        MaiHoaChangedHexagram(c.upper, c.lower, c.moving, newUpper, newLower, newLine);
        EXPECT_EQ(newUpper, c.newUpper) << int(c.moving);
        EXPECT_EQ(newLower, c.newLower) << int(c.moving);
        EXPECT_EQ(newLine, c.moving);
    }
}

TEST(MaiHoaChangedHexagram, BadLineOrTrigramWritesOnlyWhatItCan)
{
    // A line outside 1..6 belongs to neither trigram, so only newLine is written.
    for (const TLineNumber moving : {0, 7, 255}) {
        TTrigramCode newUpper = 0xAA, newLower = 0xBB;
        TLineNumber newLine = 0;
        MaiHoaChangedHexagram(6, 2, moving, newUpper, newLower, newLine);
        EXPECT_EQ(newLine, moving);
        EXPECT_EQ(newUpper, 0xAA);
        EXPECT_EQ(newLower, 0xBB);
    }
    // An unknown lower trigram: the upper is copied, the flipped lower stays as it was.
    TTrigramCode newUpper = 0, newLower = 0xBB;
    TLineNumber newLine = 0;
    MaiHoaChangedHexagram(6, 5, 2, newUpper, newLower, newLine);
    EXPECT_EQ(newUpper, 6);
    EXPECT_EQ(newLower, 0xBB);
    EXPECT_EQ(newLine, 2);
}
