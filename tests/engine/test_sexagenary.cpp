/*
 * Tests the sexagenary helpers, which give stems numbered 1 to 10 and branches 1 to 12 for a year,
 * month, day or hour. They also cover the names of those numbers, the nạp âm element and text of
 * each pair, and the trigram of a calendar day. The helpers return through reference parameters,
 * and the tests preset them with 0xEE or marker strings to see which outputs a call writes. Dates
 * that do not exist must throw std::invalid_argument. Day pairs are also checked to advance by one
 * pair per day across two and a half centuries.
 */
#include "CanChiTables.h"
#include "GlobalUnit.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>

namespace {

// Plain ints let stem and branch types of any width compare and print alike.
struct Pair
{
    int stem, branch;
    bool operator==(const Pair &) const = default;
};

// gtest calls this to print a Pair in failure messages.
void PrintTo(const Pair &p, std::ostream *os)
{
    *os << '(' << p.stem << ", " << p.branch << ')';
}

Pair yearPair(int year)
{
    TStemNumber s = 0;
    TBranchNumber b = 0;
    YearCanChi(year, s, b);
    return {s, b};
}

Pair monthPair(int month, int year)
{
    // The outputs start at 0xEE, so a month the function refuses comes back as (0xEE, 0xEE).
    TStemNumber s = 0xEE;
    TBranchNumber b = 0xEE;
    MonthCanChi(month, year, s, b);
    return {s, b};
}

Pair dayPair(const QDate &date)
{
    TStemNumber s = 0;
    TBranchNumber b = 0;
    // DayCanChi takes 16-bit parts, and the tests only pass years from 1 to 65535 through here.
    DayCanChi(static_cast<std::uint16_t>(date.day()), static_cast<std::uint16_t>(date.month()),
              static_cast<std::uint16_t>(date.year()), s, b);
    return {s, b};
}

Pair next(Pair p)
{
    // Gives the following pair of the cycle: stem 10 wraps to 1 and branch 12 wraps to 1, so (10,
    // 12) is followed by (1, 1).
    return {p.stem % 10 + 1, p.branch % 12 + 1};
}

} // namespace

TEST(YearCanChi, KnownYears)
{
    struct Case { int year; Pair pair; };
    // 1984 starts a cycle at (1, 1). Year 0 lies 33 cycles of 60 before 1980, so both give (7, 9).
    const Case cases[] = {
        {1984, {1, 1}}, {1985, {2, 2}}, {2043, {10, 12}}, {2044, {1, 1}}, {1900, {7, 1}}, {1901, {8, 2}},
        {2006, {3, 11}}, {1980, {7, 9}},
        // Before year 1 the cycle runs on backwards.
        {0, {7, 9}}, {-1, {6, 8}}, {-56, {1, 1}}, {INT_MIN, {9, 1}}, {INT_MAX, {4, 4}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(yearPair(c.year), c.pair) << c.year;
}

TEST(MonthCanChi, KnownMonths)
{
    struct Case { int month, year; Pair pair; };
    // Month 1 has branch 3, and each month adds one to both stem and branch. The stem of month 1
    // is 2 × year stem + 1, wrapped into 1..10. For example, 2006 has stem 3, so month 1 has stem
    // 7, and month 8 has 7 + 7 = 14, wrapped to 4.
    const Case cases[] = {
        {1, 1985, {5, 3}},  {1, 2006, {7, 3}},  {8, 2006, {4, 10}}, {9, 2006, {5, 11}}, {10, 2006, {6, 12}},
        {11, 2006, {7, 1}}, {12, 2006, {8, 2}}, {1, 2008, {1, 3}},  {12, 2008, {2, 2}}, {1, 1984, {3, 3}},
        {12, 1987, {10, 2}}, {6, 1989, {8, 8}}, {1, -1, {3, 3}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(monthPair(c.month, c.year), c.pair) << c.month << '/' << c.year;
}

TEST(MonthCanChi, MonthOutsideOneToTwelveLeavesBothOutputsUntouched)
{
    for (int month : {0, 13, -1, 100, INT_MIN, INT_MAX})
        EXPECT_EQ(monthPair(month, 2006), (Pair{0xEE, 0xEE})) << month;
}

TEST(YearMonthCanChi, YearAlwaysMonthOnlyWhenInRange)
{
    TStemNumber ms = 0, ys = 0;
    TBranchNumber mb = 0, yb = 0;
    YearMonthCanChi(1, 1985, ms, mb, ys, yb);
    EXPECT_EQ((Pair{ms, mb}), (Pair{5, 3}));
    EXPECT_EQ((Pair{ys, yb}), (Pair{2, 2}));

    ms = mb = 0xEE;
    // The month is refused, yet the year pair is still written.
    YearMonthCanChi(13, 2006, ms, mb, ys, yb);
    EXPECT_EQ((Pair{ms, mb}), (Pair{0xEE, 0xEE}));
    EXPECT_EQ((Pair{ys, yb}), (Pair{3, 11}));
}

TEST(DayCanChi, KnownDays)
{
    struct Case { QDate date; Pair pair; };
    // 1 Jan 1900 is (1, 11). 1 Mar 1900 comes 59 days later at (10, 10), which holds only if 1900
    // has no 29 February.
    const Case cases[] = {
        {{1900, 1, 1}, {1, 11}}, {{1900, 1, 2}, {2, 12}}, {{1900, 3, 1}, {10, 10}}, {{1900, 3, 2}, {1, 11}},
        {{2000, 1, 1}, {5, 7}},  {{2024, 2, 10}, {1, 5}}, {{2006, 12, 17}, {7, 5}},
        // Days shown before 1 Jan 1900 continue the cycle backwards.
        {{1899, 12, 31}, {10, 10}}, {{1899, 12, 30}, {9, 9}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(dayPair(c.date), c.pair) << c.date.toString(Qt::ISODate).toStdString();
}

// Each day takes the next pair of the cycle, across month and year ends, leap days and 1 Jan 1900.
TEST(DayCanChi, AdvancesOnePairEachDay)
{
    Pair previous = dayPair(QDate(1850, 1, 1));
    // ASSERT stops at the first break, so one wrong day does not report every day after it.
    for (QDate date(1850, 1, 2); date <= QDate(2101, 12, 31); date = date.addDays(1)) {
        const Pair pair = dayPair(date);
        ASSERT_EQ(pair, next(previous)) << date.toString(Qt::ISODate).toStdString();
        previous = pair;
    }
    // At the ends of the 16-bit year range, only the range and parity are checked. Stem and branch
    // both advance by one each day, so in the cycle they always share parity.
    for (const QDate &date : {QDate(1, 1, 1), QDate(65535, 12, 31)}) {
        const Pair pair = dayPair(date);
        EXPECT_TRUE(pair.stem >= 1 && pair.stem <= 10 && pair.branch >= 1 && pair.branch <= 12 &&
                    pair.stem % 2 == pair.branch % 2);
    }
}

TEST(DayCanChi, DateThatDoesNotExistThrows)
{
    TStemNumber s = 0;
    TBranchNumber b = 0;
    EXPECT_THROW(DayCanChi(29, 2, 1900, s, b), std::invalid_argument);
    EXPECT_THROW(DayCanChi(0, 0, 0, s, b), std::invalid_argument);
    // No call writes before throwing, so both outputs stay 0.
    EXPECT_THROW(DayCanChi(65535, 65535, 65535, s, b), std::invalid_argument);
    EXPECT_EQ((Pair{s, b}), (Pair{0, 0}));
}

TEST(HourCanChi, EveryHourOfACanhDay)
{
    // 17 Dec 2006 is a Canh day: its Tý hour is Bính Tý, and 23:00 stays on the same date.
    const int branches[24] = {1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 1};
    // On a Canh day the first hour stem is 3, and branch b gets stem 3 + b - 1, wrapped into
    // 1..10. For example, hour 13 is branch 8 with stem 10, and hour 21 is branch 12 with stem 14,
    // wrapped to 4.
    for (int hour = 0; hour < 24; ++hour) {
        TStemNumber first = 0, stem = 0;
        TBranchNumber branch = 0;
        HourCanChi(hour, 17, 12, 2006, first, stem, branch);
        EXPECT_EQ(first, 3);
        EXPECT_EQ(branch, branches[hour]) << hour;
        EXPECT_EQ(stem, (branches[hour] + 1) % 10 + 1) << hour;
    }
    TStemNumber first = 0, stem = 0;
    TBranchNumber branch = 0;
    HourCanChi(13, 17, 12, 2006, first, stem, branch);
    EXPECT_EQ((Pair{stem, branch}), (Pair{10, 8}));
    HourCanChi(21, 17, 12, 2006, first, stem, branch);
    EXPECT_EQ((Pair{stem, branch}), (Pair{4, 12}));
}

TEST(HourCanChi, FirstHourStemFollowsTheDayStem)
{
    // 1 Jan 1900 is a Giáp day; the next nine days run through the other stems.
    const int firstStems[10] = {1, 3, 5, 7, 9, 1, 3, 5, 7, 9};
    // Day stem s gives a first hour stem of 2 × s - 1, wrapped into 1..10. The Canh day above has
    // stem 7, which gives 13, wrapped to 3.
    for (int i = 0; i < 10; ++i) {
        TStemNumber first = 0, stem = 0;
        TBranchNumber branch = 0;
        HourCanChi(0, 1 + i, 1, 1900, first, stem, branch);
        EXPECT_EQ(first, firstStems[i]) << "day stem " << i + 1;
        EXPECT_EQ(stem, first);
    }
}

TEST(HourCanChi, HourOutOfRangeWritesOnlyTheFirstHourStem)
{
    for (int hour : {24, -1, 100, INT_MIN, INT_MAX}) {
        TStemNumber first = 0, stem = 0xEE;
        TBranchNumber branch = 0xEE;
        // The day part is still worked out, so the first hour stem is written, but the hour's stem
        // and branch are not.
        HourCanChi(hour, 17, 12, 2006, first, stem, branch);
        EXPECT_EQ(first, 3) << hour;
        EXPECT_EQ((Pair{stem, branch}), (Pair{0xEE, 0xEE})) << hour;
    }
    TStemNumber first = 0xEE, stem = 0xEE;
    TBranchNumber branch = 0xEE;
    // A date that does not exist throws before even the first hour stem is written.
    EXPECT_THROW(HourCanChi(10, 31, 4, 2006, first, stem, branch), std::invalid_argument);
    EXPECT_THROW(HourCanChi(10, INT_MAX, INT_MIN, INT_MAX, first, stem, branch), std::invalid_argument);
    EXPECT_EQ(first, 0xEE);
}

TEST(GetCanChiNames, AllNamesAndIndependentRanges)
{
    QStringList stems, branches;
    // Stems and branches are checked separately: 11 and 12 are valid branches but not stems, so
    // the stem string stays null.
    for (int n = 1; n <= 12; ++n) {
        QString stem, branch;
        GetCanChiNames(static_cast<TStemNumber>(n), static_cast<TBranchNumber>(n), stem, branch);
        if (n <= 10)
            stems << stem;
        else
            EXPECT_TRUE(stem.isNull()) << n;
        branches << branch;
    }
    EXPECT_EQ(stems.join(u','), QString::fromUtf16(u"Giáp,Ất,Bính,Đinh,Mậu,Kỷ,Canh,Tân,Nhâm,Quý"));
    EXPECT_EQ(branches.join(u','), QString::fromUtf16(u"Tý,Sửu,Dần,Mão,Thìn,Tỵ,Ngọ,Mùi,Thân,Dậu,Tuất,Hợi"));

    QString stem = QStringLiteral("s"), branch = QStringLiteral("b");
    // Each output is written only when its own number is in range.
    GetCanChiNames(0, 13, stem, branch);
    EXPECT_EQ(stem, QStringLiteral("s"));
    EXPECT_EQ(branch, QStringLiteral("b"));
    GetCanChiNames(11, 12, stem, branch);
    EXPECT_EQ(stem, QStringLiteral("s"));
    EXPECT_EQ(branch, QString::fromUtf16(u"Hợi"));
    // Branch 255 leaves the branch written by the call before.
    GetCanChiNames(6, 255, stem, branch);
    EXPECT_EQ(stem, QString::fromUtf16(u"Kỷ"));
    EXPECT_EQ(branch, QString::fromUtf16(u"Hợi"));
}

TEST(GetNapAm, KnownTextsWithTheirBlanks)
{
    struct Case { TStemNumber stem; TBranchNumber branch; const char16_t *element, *name; };
    // (1, 1) and (2, 2) share an entry. (1, 2) is looked up as well, although its stem and branch
    // differ in parity, which no pair of the cycle does. The texts are compared exactly, trailing
    // and doubled spaces included.
    const Case cases[] = {
        {1, 1, u"KIM", u"Hải Trung Kim - Vàng trong biển"},
        {2, 2, u"KIM", u"Hải Trung Kim - Vàng trong biển"},
        {1, 2, u"KIM", u"Hải Trung Kim - Vàng trong biển"},
        {9, 11, u"THỦY", u"Đại Hải Thuỷ - Nước biển lớn"},
        {10, 12, u"THỦY", u"Đại Hải Thuỷ - Nước biển lớn"},
        {3, 3, u"HỎA", u"Lô Trung Hỏa - Lửa trong lò "},
        {10, 8, u"MỘC", u"Dương Liễu Mộc - Cây dương liễu "},
        {3, 7, u"THỦY", u"Thiên Hà Thuỷ - Nước trên trời "},
        {5, 1, u"HỎA", u"Tích Lịch Hỏa -  Lửa sấm sét"},
        {3, 11, u"THỔ", u"Ốc Thượng Thổ - Đất nóc nhà"},
        {7, 1, u"THỔ", u"Bích Thượng Thổ - Đất vách tường"},
    };
    for (const Case &c : cases) {
        QString element, name;
        GetNapAm(c.stem, c.branch, element, name);
        EXPECT_EQ(element, QString::fromUtf16(c.element)) << int(c.stem) << '/' << int(c.branch);
        EXPECT_EQ(name, QString::fromUtf16(c.name)) << int(c.stem) << '/' << int(c.branch);
    }
}

// Entry k belongs to the pairs at positions 2k - 1 and 2k of the sixty-pair cycle.
TEST(GetNapAm, EachPairOfTheCycleFindsItsEntry)
{
    for (int p = 0; p < 60; ++p) {
        QString element, name;
        // Cycle position p + 1 is stem p mod 10 + 1 with branch p mod 12 + 1, and its entry is
        // index p / 2. For example, p = 22 gives (3, 11) and index 11.
        GetNapAm(static_cast<TStemNumber>(p % 10 + 1), static_cast<TBranchNumber>(p % 12 + 1), element, name);
        EXPECT_EQ(name, QString::fromUtf16(NapAmNames[p / 2].data(), NapAmNames[p / 2].size())) << "position " << p + 1;
        EXPECT_EQ(element, QString::fromUtf16(NapAmElements[p / 2].data(), NapAmElements[p / 2].size()));
    }
}

TEST(GetNapAm, OutOfRangeLeavesBothOutputsUntouched)
{
    // Covers every byte pair outside stems 1..10 and branches 1..12, and ASSERT stops at the first
    // of tens of thousands of possible failures.
    for (int stem = 0; stem <= 255; ++stem)
        for (int branch = 0; branch <= 255; ++branch) {
            if (stem >= 1 && stem <= 10 && branch >= 1 && branch <= 12)
                continue;
            QString element = QStringLiteral("e"), name = QStringLiteral("n");
            GetNapAm(static_cast<TStemNumber>(stem), static_cast<TBranchNumber>(branch), element, name);
            ASSERT_EQ(element, QStringLiteral("e")) << stem << '/' << branch;
            ASSERT_EQ(name, QStringLiteral("n")) << stem << '/' << branch;
        }
}

TEST(CalendarDayTrigram, KnownDays)
{
    struct Case { QDate date; int index; const char16_t *name; };
    // The expected index equals (year branch + lunar month + lunar day) mod 8, with 0 for Khôn.
    // Lunar 1/1 in a Sửu year (branch 2) gives 2 + 1 + 1 = 4, Chấn. Lunar 29/12 in a Thân year
    // (branch 9) gives 50 mod 8 = 2, Đoài.
    const Case cases[] = {
        {{1985, 1, 21}, 4, u"Chấn"}, // lunar 1/1/1985, Sửu year
        {{1985, 3, 21}, 5, u"Tốn"},  // lunar 1/2 leap: the leap flag plays no part
        {{2024, 2, 10}, 7, u"Cấn"},
        {{2006, 12, 17}, 0, u"Khôn"},
        {{2006, 12, 18}, 1, u"Càn"},
        {{2006, 12, 19}, 2, u"Đoài"},
        {{2006, 12, 20}, 7, u"Cấn"}, // lunar 1/11/2006
        {{2006, 12, 12}, 3, u"Ly"},
        {{2006, 12, 14}, 5, u"Tốn"},
        {{2006, 12, 15}, 6, u"Khảm"},
        // Outside the lunar table: lunar 1/1/1901 (Sửu year), and lunar 29/12/2100 (Thân year).
        {{1900, 1, 1}, 4, u"Chấn"},
        {{-4000, 1, 1}, 4, u"Chấn"},
        {{2101, 2, 1}, 2, u"Đoài"},
        {{99999, 12, 31}, 2, u"Đoài"},
    };
    for (const Case &c : cases) {
        QString name;
        EXPECT_EQ(CalendarDayTrigram(c.date, name), c.index) << c.date.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(name, QString::fromUtf16(c.name)) << c.date.toString(Qt::ISODate).toStdString();
    }
}

TEST(CalendarDayTrigram, InvalidDateThrowsAndLeavesTheName)
{
    QString name = QStringLiteral("n");
    // A null QDate and 29 Feb 2023 both throw, and the name keeps its value.
    EXPECT_THROW(CalendarDayTrigram(QDate(), name), std::invalid_argument);
    EXPECT_THROW(CalendarDayTrigram(QDate(2023, 2, 29), name), std::invalid_argument);
    EXPECT_EQ(name, QStringLiteral("n"));
}
