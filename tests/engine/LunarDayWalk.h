#pragma once

// The lunar calendar counted one day at a time from lunar 1/1/1901 (19 Feb 1901), month lengths
// from the table and the leap table searched at every month end: the slow, obvious reading of the
// tables that the fast conversion must agree with on every day.

#include "GlobalUnit.h"
#include "LunarTables.h"

#include <cstdint>

struct LunarDayWalk
{
    std::int32_t Day = 1;
    std::int32_t Month = 1;
    std::int32_t Year = 1901;
    bool Leap = false;
    bool LeapTaken = false;
    std::size_t Entry = 0; // current month in LunarMonthLengths

    void step()
    {
        if (Day < LunarMonthLengths.at(Entry)) {
            ++Day;
            return;
        }
        Day = 1;
        ++Entry;
        Leap = false;
        if (Month >= 12) {
            Month = 1;
            ++Year;
            LeapTaken = false;
        } else if (IsLeapMonth(Month, Year) && !LeapTaken) {
            LeapTaken = Leap = true;
        } else {
            ++Month;
        }
    }
};

// Lunar date of the day Days after 19 Feb 1901, walked from the start; Days < 1 gives 1/1/1901.
inline LunarDayWalk walkLunarDays(std::int64_t Days)
{
    LunarDayWalk walk;
    for (std::int64_t i = 0; i < Days; ++i)
        walk.step();
    return walk;
}
