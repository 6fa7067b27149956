/*
 * Checks the solar-term lookup and the four-pillar calculation through small wrappers that fill
 * outputs preset to recognisable values, so each test sees both what a call wrote and what it left
 * alone. SolarTerm is checked at every term's start date, over a two-year walk and with days,
 * months and years out of range. FourPillars is checked for month and year pillars that follow the
 * term, hour and day pillars that follow the civil date, the throw on impossible dates, and the
 * global SolarTermName it leaves behind. Since that name is shared state, each test that reads it
 * makes its own call just before.
 */
#include "BattuHaLac.h"

#include <QDate>
#include <QString>

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <stdexcept>

namespace {

// Output holder for SolarTerm; the -1 values and the "untouched" name show which outputs a call
// did not write.
struct TermFound
{
    std::int32_t month = -1;
    std::int32_t year = -1;
    QString name = QStringLiteral("untouched");
};

// Each call gets a fresh TermFound, so an output the call skips keeps its preset value.
TermFound TermOf(int day, int month, int year)
{
    TermFound found;
    SolarTerm(day, month, year, found.month, found.year, found.name);
    return found;
}

// Every pillar starts at 0xEE, a value the tests expect back when FourPillars leaves that output
// unwritten.
struct Pillars
{
    TStemNumber hourStem = 0xEE;
    TBranchNumber hourBranch = 0xEE;
    TStemNumber dayStem = 0xEE;
    TBranchNumber dayBranch = 0xEE;
    TStemNumber monthStem = 0xEE;
    TBranchNumber monthBranch = 0xEE;
    TStemNumber yearStem = 0xEE;
    TBranchNumber yearBranch = 0xEE;
};

// Besides the eight outputs, the call also sets the global SolarTermName, which later checks read
// straight after it.
Pillars PillarsOf(int hour, int day, int month, int year)
{
    Pillars p;
    FourPillars(hour, day, month, year, p.hourStem, p.hourBranch, p.dayStem, p.dayBranch, p.monthStem, p.monthBranch,
                p.yearStem, p.yearBranch);
    return p;
}

// Indexed by term number 1 to 12; slot 0 is unused so that kTermNames[term] lines up with the
// term.
const char *const kTermNames[13] = {
    "", "Lập Xuân (Đầu Xuân)", "Kinh Trập (Sâu nở)", "Thanh Minh (Trong sáng)", "Lập Hạ (Đầu Hạ)",
    "Mang Chủng (Tua rua)", "Tiểu Thử (Nắng oi)", "Lập Thu (Vào Thu)", "Bạch Lộ (Nắng nhạt)",
    "Hàn Lộ (Mát mẻ)", "Lập Đông (Đầu Đông)", "Đại Tuyết (Khô úa)", "Tiểu Hàn (Chớm rét)",
};

} // namespace

// Each term begins on its fixed date; the day before belongs to the previous term.
TEST(SolarTerm, StartDateOfEveryTerm)
{
    struct Start { int term, month, day; };
    // Each entry is term, month, day in 1990; term 12 starts on 6 January and term 1 on 4
    // February.
    const Start starts[] = {{1, 2, 4},  {2, 3, 6},  {3, 4, 5},  {4, 5, 6},   {5, 6, 6},   {6, 7, 7},
                            {7, 8, 8},  {8, 9, 8},  {9, 10, 8}, {10, 11, 7}, {11, 12, 7}, {12, 1, 6}};
    for (const Start &s : starts) {
        const TermFound on = TermOf(s.day, s.month, 1990);
        EXPECT_EQ(on.month, s.term);
        EXPECT_EQ(on.name, QString::fromUtf8(kTermNames[s.term]));
        // Every start day is at least 4, so s.day - 1 stays inside the same month; the day before
        // term 1 (3 Feb) is expected in term 12.
        const TermFound before = TermOf(s.day - 1, s.month, 1990);
        EXPECT_EQ(before.month, s.term == 1 ? 12 : s.term - 1) << "day before term " << s.term;
    }
}

// Walking two whole years, leap day included: the term moves on by one exactly on the start dates,
// and 1 January to 3 February count in the year before.
TEST(SolarTerm, EveryDateLiesInOneTermAndYear)
{
    int changes = 0;
    // Seeded from 31 Dec 2022 so that 1 January 2023 counts as a change only if its term really
    // differs.
    int previous = TermOf(31, 12, 2022).month;
    for (QDate date(2023, 1, 1); date <= QDate(2024, 12, 31); date = date.addDays(1)) {
        const TermFound found = TermOf(date.day(), date.month(), date.year());
        ASSERT_GE(found.month, 1);
        ASSERT_LE(found.month, 12);
        if (found.month != previous) {
            // previous % 12 + 1 wraps term 12 round to 1, e.g. 12 % 12 + 1 = 1; any other jump
            // fails.
            EXPECT_EQ(found.month, previous % 12 + 1) << date.toString(Qt::ISODate).toStdString();
            ++changes;
        }
        previous = found.month;
        // Dates before 4 February belong to the previous year: 3 Feb 2024 expects 2023, 4 Feb 2024
        // expects 2024.
        const bool yearBefore = date < QDate(date.year(), 2, 4);
        EXPECT_EQ(found.year, yearBefore ? date.year() - 1 : date.year()) << date.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(found.name, QString::fromUtf8(kTermNames[found.month]));
    }
    // Twelve starts a year over two years make 24 changes; a skipped or doubled term changes the
    // count.
    EXPECT_EQ(changes, 24);
    // 29 Feb 2024 lies between the 4 Feb and 6 Mar starts, so it is in term 1.
    EXPECT_EQ(TermOf(29, 2, 2024).month, 1);
}

TEST(SolarTerm, OnlyTheDayIsComparedWithTheStartDay)
{
    // February's start day is 4: day 99 counts as on or after it and -5 as before it, which also
    // moves the year back to 1999, so the day is compared, not range-checked.
    EXPECT_EQ(TermOf(99, 2, 2000).month, 1);
    EXPECT_EQ(TermOf(-5, 2, 2000).month, 12);
    EXPECT_EQ(TermOf(-5, 2, 2000).year, 1999);
}

TEST(SolarTerm, MonthOutsideTheYearWritesTheYearOnly)
{
    // Months outside 1 to 12, the int extremes included, must write the year but neither the term
    // number nor the name.
    for (const int month : {0, 13, -1, INT_MAX, INT_MIN}) {
        const TermFound found = TermOf(10, month, 1990);
        EXPECT_EQ(found.year, 1990) << month;
        EXPECT_EQ(found.month, -1) << month;
        EXPECT_EQ(found.name, QStringLiteral("untouched")) << month;
    }
    // The year before the lowest year has no number: nothing at all is written.
    const TermFound lowest = TermOf(10, 1, INT_MIN);
    EXPECT_EQ(lowest.year, -1);
    EXPECT_EQ(lowest.month, -1);
    // March is after the term-1 start, so no earlier year is needed and INT_MIN itself is written.
    EXPECT_EQ(TermOf(10, 3, INT_MIN).year, INT_MIN);
}

TEST(FourPillars, MonthAndYearFollowTheSolarTerm)
{
    struct Case {
        int day, month, year;
        int term;
        TStemNumber yearStem;
        TBranchNumber yearBranch;
        TStemNumber monthStem;
        TBranchNumber monthBranch;
    };
    // Each row: date, expected term, year stem and branch, month stem and branch; the hour is held
    // at 10 because only the year and month pillars are compared.
    const Case cases[] = {
        {3, 2, 1990, 12, 6, 6, 4, 2},   // Kỷ Tỵ year, Đinh Sửu month
        {4, 2, 1990, 1, 7, 7, 5, 3},    // Canh Ngọ, Mậu Dần
        {5, 1, 1990, 11, 6, 6, 3, 1},   // Bính Tý month of 1989
        {6, 1, 1990, 12, 6, 6, 4, 2},
        {6, 12, 1990, 10, 7, 7, 4, 12}, // Đinh Hợi
        {7, 12, 1990, 11, 7, 7, 5, 1},  // Mậu Tý
        {31, 12, 1990, 11, 7, 7, 5, 1}, // 31 Dec and the next 1 Jan share month and year pillars
        {1, 1, 1991, 11, 7, 7, 5, 1},
        {29, 2, 2024, 1, 1, 5, 3, 3},   // Giáp Thìn year, Bính Dần month
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.day << '/' << c.month << '/' << c.year);
        const Pillars p = PillarsOf(10, c.day, c.month, c.year);
        // Read right after the call, since every FourPillars call overwrites this global.
        EXPECT_EQ(SolarTermName, QString::fromUtf8(kTermNames[c.term]));
        EXPECT_EQ(p.yearStem, c.yearStem);
        EXPECT_EQ(p.yearBranch, c.yearBranch);
        EXPECT_EQ(p.monthStem, c.monthStem);
        EXPECT_EQ(p.monthBranch, c.monthBranch);
    }
}

TEST(FourPillars, HourAndDayFollowTheSolarDate)
{
    // 10:00 on 4 Feb 1990: Tân Tỵ hour, Canh Tý day, Mậu Dần month, Canh Ngọ year.
    const Pillars p = PillarsOf(10, 4, 2, 1990);
    EXPECT_EQ(p.hourStem, 8);
    EXPECT_EQ(p.hourBranch, 6);
    EXPECT_EQ(p.dayStem, 7);
    EXPECT_EQ(p.dayBranch, 1);
    EXPECT_EQ(p.monthStem, 5);
    EXPECT_EQ(p.monthBranch, 3);
    EXPECT_EQ(p.yearStem, 7);
    EXPECT_EQ(p.yearBranch, 7);

    // Hour 23 stays on the birth date: the Tý hour of that day, like hour 0 (17 Dec 2006, a Canh day).
    const Pillars late = PillarsOf(23, 17, 12, 2006);
    const Pillars early = PillarsOf(0, 17, 12, 2006);
    EXPECT_EQ(late.dayStem, 7);
    EXPECT_EQ(late.dayBranch, 5);
    EXPECT_EQ(late.hourStem, 3);
    EXPECT_EQ(late.hourBranch, 1);
    // Hours 0 and 23 are compared with each other as well as with fixed values, so both must map
    // to one hour pillar.
    EXPECT_EQ(early.hourStem, late.hourStem);
    EXPECT_EQ(early.hourBranch, late.hourBranch);
}

TEST(FourPillars, SolarTermNameHoldsTheLastCall)
{
    PillarsOf(10, 4, 2, 1990);
    EXPECT_EQ(SolarTermName, QString::fromUtf8(kTermNames[1]));
    // 3 Feb 1990 is the day before the term-1 start, so this call leaves the term-12 name behind.
    PillarsOf(10, 3, 2, 1990);
    EXPECT_EQ(SolarTermName, QString::fromUtf8(kTermNames[12]));
}

TEST(FourPillars, HourOutsideTheDayLeavesTheHourPillarUntouched)
{
    // Only the hour pillar stays at 0xEE; the day and year pillars are still expected to be
    // written.
    for (const int hour : {24, -1, INT_MAX}) {
        const Pillars p = PillarsOf(hour, 4, 2, 1990);
        EXPECT_EQ(p.hourStem, 0xEE) << hour;
        EXPECT_EQ(p.hourBranch, 0xEE) << hour;
        EXPECT_EQ(p.dayStem, 7) << hour;
        EXPECT_EQ(p.yearBranch, 7) << hour;
    }
}

TEST(FourPillars, DateThatDoesNotExistThrowsAndWritesNothing)
{
    struct Case { int day, month, year; };
    // Months 13 and 0, 30 February, 31 June, year 0, a year 65536 past 1990 and all-INT_MIN
    // fields.
    const Case cases[] = {{10, 13, 1990}, {10, 0, 1990}, {30, 2, 1990}, {31, 6, 1990},
                          {1, 1, 0},      {4, 2, 1990 + 65536}, {INT_MIN, INT_MIN, INT_MIN}};
    // Set first so the final check shows that no throwing call changed the global name.
    SolarTermName = QStringLiteral("before");
    for (const Case &c : cases) {
        Pillars p;
        EXPECT_THROW(FourPillars(10, c.day, c.month, c.year, p.hourStem, p.hourBranch, p.dayStem, p.dayBranch,
                                 p.monthStem, p.monthBranch, p.yearStem, p.yearBranch),
                     std::invalid_argument)
            << c.day << '/' << c.month << '/' << c.year;
        // A fresh Pillars per case, so any value other than 0xEE could only come from the throwing
        // call.
        EXPECT_EQ(p.hourStem, 0xEE);
        EXPECT_EQ(p.dayStem, 0xEE);
        EXPECT_EQ(p.monthStem, 0xEE);
        EXPECT_EQ(p.monthBranch, 0xEE);
        EXPECT_EQ(p.yearStem, 0xEE);
    }
    EXPECT_EQ(SolarTermName, QStringLiteral("before"));
}
