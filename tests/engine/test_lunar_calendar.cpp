/*
 * Checks the lunar tables against each other and the SolarToLunar conversion against those tables.
 * The table tests require the month lengths, summed from 19 Feb 1901, to land on every listed
 * lunar new year and to end the day after 28 Jan 2101, and the leap entries to be ordered and in
 * range. The conversion is then walked over every day of every table year, compared at known
 * dates, clamped outside the table, and expected to throw on impossible dates without writing any
 * output. IsLeapMonth and ValidateDayOfMonth are also checked on their own, extreme ints included.
 */
#include "GlobalUnit.h"
#include "LunarTables.h"

#include <QDate>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <numeric>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

// Holds the four SolarToLunar outputs; the defaulted equality lets one EXPECT_EQ compare a whole
// result.
struct Lunar
{
    std::int32_t Day, Month, Year;
    bool Leap;
    bool operator==(const Lunar &) const = default;
};

// gtest finds this PrintTo by argument-dependent lookup and uses it to print a failing Lunar as
// day/month/year, marking leap months.
void PrintTo(const Lunar &l, std::ostream *os)
{
    *os << l.Day << '/' << l.Month << '/' << l.Year << (l.Leap ? " leap" : "");
}

Lunar toLunar(int day, int month, int year)
{
    // Starts at impossible values with Leap set, so an output left unwritten, or a Leap never
    // cleared, shows in the comparison.
    Lunar l{-1, -1, -1, true};
    SolarToLunar(static_cast<std::uint16_t>(day), static_cast<std::uint16_t>(month), static_cast<std::uint16_t>(year),
                 l.Day, l.Month, l.Year, l.Leap);
    return l;
}

// Solar dates of the first and the last day the tables cover.
const QDate kTableStart(1901, 2, 19);
const QDate kTableEnd(2101, 1, 28);

} // namespace

// The month lengths are a transcription; the first days of the years are an independent column of the
// same source. Summing the lengths must land on every year's first day.
TEST(LunarTables, MonthLengthsReachEveryYearsFirstDay)
{
    // Every month has 29 or 30 days, and the 73028 total must match the day count from kTableStart
    // to kTableEnd inclusive, because the walk below must stop on the day after kTableEnd.
    ASSERT_TRUE(std::all_of(LunarMonthLengths.begin(), LunarMonthLengths.end(), [](int n) { return n == 29 || n == 30; }));
    EXPECT_EQ(std::accumulate(LunarMonthLengths.begin(), LunarMonthLengths.end(), 0), 73028);

    QDate firstDay = kTableStart;
    std::size_t entry = 0;
    for (const TSolarDate &expected : LunarNewYearDates) {
        // The lunar year comes from the element's index, where index 0 is 1901.
        const int year = static_cast<int>(&expected - LunarNewYearDates.data()) + 1901;
        EXPECT_EQ(firstDay, QDate(expected.Year, expected.Month, expected.Day)) << "lunar year " << year;
        // A year that appears in LeapMonthTable takes 13 lengths, any other year 12.
        const std::size_t months = std::any_of(LeapMonthTable.begin(), LeapMonthTable.end(),
                                               [&](const TLeapMonth &l) { return l.Year == year; }) ? 13 : 12;
        for (std::size_t i = 0; i < months; ++i)
            firstDay = firstDay.addDays(LunarMonthLengths.at(entry++));
    }
    // All lengths must be used by the last year, with none left over.
    EXPECT_EQ(entry, LunarMonthLengths.size());
    EXPECT_EQ(firstDay, kTableEnd.addDays(1));
}

TEST(LunarTables, LeapMonthsAreOrderedAndInRange)
{
    for (std::size_t i = 0; i < LeapMonthTable.size(); ++i) {
        // Leap months lie in 2 to 11, and strictly rising years also rule out two leap months in
        // one year.
        EXPECT_GE(LeapMonthTable[i].Month, 2);
        EXPECT_LE(LeapMonthTable[i].Month, 11);
        if (i > 0) {
            EXPECT_GT(LeapMonthTable[i].Year, LeapMonthTable[i - 1].Year);
        }
    }
    EXPECT_EQ(LeapMonthTable.front().Year, 1903);
    EXPECT_EQ(LeapMonthTable.back().Year, 2099);
}

// Every day of every lunar year of the table, from its first day to the day before the next one:
// the days of each month run from 1 to the month's length in the table, and the months come as
// 1 to 12, with the year's leap month (if it has one) right after the month whose number it bears.
TEST(SolarToLunar, EveryDayOfEveryYearFallsInItsMonth)
{
    std::size_t entry = 0;
    for (std::size_t y = 0; y < LunarNewYearDates.size(); ++y) {
        const int year = int(y) + 1901;
        const TSolarDate& start = LunarNewYearDates[y];
        // The last year has no following new-year entry, so it ends the day after kTableEnd.
        const QDate end = y + 1 < LunarNewYearDates.size()
                              ? QDate(LunarNewYearDates[y + 1].Year, LunarNewYearDates[y + 1].Month,
                                      LunarNewYearDates[y + 1].Day)
                              : kTableEnd.addDays(1);
        std::vector<std::pair<int, bool>> expectedMonths;
        for (int month = 1; month <= 12; ++month) {
            expectedMonths.push_back({month, false});
            // Each leap month directly follows the regular month with its number: 1985 expects 1,
            // 2, leap 2, 3 and onward.
            if (IsLeapMonth(month, year))
                expectedMonths.push_back({month, true});
        }
        std::vector<std::pair<int, bool>> months;
        // day keeps the previous date's lunar day; at each new day 1 it must equal the length of
        // the month just ended, taken in table order.
        int day = 0;
        for (QDate date(start.Year, start.Month, start.Day); date < end; date = date.addDays(1)) {
            const Lunar got = toLunar(date.day(), date.month(), date.year());
            ASSERT_EQ(got.Year, year) << date.toString(Qt::ISODate).toStdString();
            if (got.Day == 1) {
                // The first month of a year has no earlier month in this loop to close; the
                // previous year's last month was checked after its own loop.
                if (!months.empty())
                    ASSERT_EQ(day, LunarMonthLengths.at(entry++)) << date.toString(Qt::ISODate).toStdString();
                months.push_back({got.Month, got.Leap});
            } else {
                ASSERT_EQ(got.Day, day + 1) << date.toString(Qt::ISODate).toStdString();
                ASSERT_EQ(std::pair(got.Month, got.Leap), months.back()) << date.toString(Qt::ISODate).toStdString();
            }
            day = got.Day;
        }
        // No later day 1 inside the loop closes the final month, so its length is checked here.
        ASSERT_EQ(day, LunarMonthLengths.at(entry++)) << "last month of " << year;
        EXPECT_EQ(months, expectedMonths) << "lunar year " << year;
    }
    EXPECT_EQ(entry, LunarMonthLengths.size());
}

TEST(SolarToLunar, KnownDates)
{
    struct Case { int d, m, y; Lunar lunar; };
    // Dates before the table clamp to 1/1/1901; 1985 has a 30-day month 1, and its leap month 2
    // runs from 21 Mar to 19 Apr; 28 Jan 2101 is the last table day.
    const Case cases[] = {
        {19, 2, 1901, {1, 1, 1901, false}},
        {18, 2, 1901, {1, 1, 1901, false}},
        {1, 1, 1901, {1, 1, 1901, false}},
        {1, 1, 1900, {1, 1, 1901, false}},
        {31, 12, 1900, {1, 1, 1901, false}},
        {21, 1, 1985, {1, 1, 1985, false}},
        {20, 1, 1985, {30, 12, 1984, false}},
        {19, 2, 1985, {30, 1, 1985, false}},
        {20, 2, 1985, {1, 2, 1985, false}},
        {21, 3, 1985, {1, 2, 1985, true}},
        {19, 4, 1985, {30, 2, 1985, true}},
        {20, 4, 1985, {1, 3, 1985, false}},
        {23, 5, 2020, {1, 4, 2020, true}},
        {22, 12, 2033, {1, 11, 2033, true}},
        {19, 1, 2034, {29, 11, 2033, true}},
        {20, 1, 2034, {1, 12, 2033, false}},
        {1, 1, 2000, {25, 11, 1999, false}},
        {17, 12, 2006, {27, 10, 2006, false}},
        {10, 2, 2024, {1, 1, 2024, false}},
        {31, 12, 2100, {1, 12, 2100, false}},
        {28, 1, 2101, {29, 12, 2100, false}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(toLunar(c.d, c.m, c.y), c.lunar) << c.d << '/' << c.m << '/' << c.y;
}

// Outside the table the calendar stops: earlier dates give its first day, later ones its last day.
TEST(SolarToLunar, DatesOutsideTheTableAreClamped)
{
    struct Case { int d, m, y; Lunar lunar; };
    // 65535 is the largest year a uint16_t parameter can carry.
    const Case cases[] = {
        {1, 1, 1, {1, 1, 1901, false}},
        {31, 12, 1899, {1, 1, 1901, false}},
        {29, 1, 2101, {29, 12, 2100, false}},
        {31, 12, 2101, {29, 12, 2100, false}},
        {31, 12, 65535, {29, 12, 2100, false}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(toLunar(c.d, c.m, c.y), c.lunar) << c.d << '/' << c.m << '/' << c.y;
}

// A date that does not exist cannot be converted: the call throws and writes nothing.
TEST(SolarToLunar, DateThatDoesNotExistThrowsAndWritesNothing)
{
    struct Case { int d, m, y; };
    // Includes 29 Feb 2100, a century year that is not a leap year, as well as year 0.
    const Case cases[] = {{30, 2, 2024}, {29, 2, 2100}, {31, 4, 2006}, {0, 1, 2000}, {32, 1, 2000},
                          {1, 0, 2000},  {1, 13, 2000}, {1, 1, 0},     {65535, 65535, 65535}};
    for (const Case &c : cases) {
        // The preset 7/7/7 leap lies outside the table years, so an unchanged value after the
        // throw shows that nothing was written.
        Lunar l{7, 7, 7, true};
        EXPECT_THROW(SolarToLunar(static_cast<std::uint16_t>(c.d), static_cast<std::uint16_t>(c.m),
                                  static_cast<std::uint16_t>(c.y), l.Day, l.Month, l.Year, l.Leap),
                     std::invalid_argument)
            << c.d << '/' << c.m << '/' << c.y;
        EXPECT_EQ(l, (Lunar{7, 7, 7, true}));
    }
}

TEST(IsLeapMonth, FindsExactlyThePairsOfTheLeapTable)
{
    EXPECT_TRUE(IsLeapMonth(2, 1985));
    EXPECT_FALSE(IsLeapMonth(3, 1985));
    EXPECT_FALSE(IsLeapMonth(12, 2033));
    EXPECT_TRUE(IsLeapMonth(11, 2033));

    // The total over years 1890 to 2110 and months -2 to 15 must equal the table size; a single
    // missed or extra pair would change it.
    int found = 0;
    for (int year = 1890; year <= 2110; ++year)
        for (int month = -2; month <= 15; ++month)
            found += IsLeapMonth(month, year);
    EXPECT_EQ(found, static_cast<int>(LeapMonthTable.size()));

    // The int extremes must simply return false.
    EXPECT_FALSE(IsLeapMonth(INT_MIN, INT_MIN));
    EXPECT_FALSE(IsLeapMonth(INT_MAX, INT_MAX));
}

TEST(ValidateDayOfMonth, Codes)
{
    struct Case { int d, m, y, code; };
    // Expected codes: 0 for an accepted day or a month outside 1 to 12, 1 for day 31 in April,
    // June, September or November, 2 for a February day past 29 in a leap year, 3 for a February
    // day past 28 in a common year.
    const Case cases[] = {
        {31, 4, 2006, 1}, {30, 4, 2006, 0}, {31, 5, 2006, 0}, {31, 6, 2006, 1}, {31, 9, 2006, 1},
        {31, 11, 2006, 1}, {29, 2, 2024, 0}, {30, 2, 2024, 2}, {31, 2, 2024, 2}, {29, 2, 2023, 3},
        {28, 2, 2023, 0}, {29, 2, 2000, 0}, {29, 2, 2100, 3}, {31, 13, 2006, 0}, {31, 0, 2006, 0},
        // Out-of-range numbers are not this routine's concern, but must not upset it.
        {INT_MAX, 2, INT_MIN, 2}, {INT_MAX, 2, INT_MAX, 3}, {INT_MIN, INT_MIN, INT_MIN, 0}, {31, INT_MAX, 0, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ValidateDayOfMonth(c.d, c.m, c.y), c.code) << c.d << '/' << c.m << '/' << c.y;
}
