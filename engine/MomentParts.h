#pragma once

// Checks and small conversions of the date and hour arguments of the engine's routines: the one
// rule for the branch of a clock hour, and the date check of the chart routines.

#include "SolarDayNumber.h"

#include <cstdint>
#include <stdexcept>

// The calendar routines take 16-bit date parts: refuse, as a failed date encoding does, a date that
// does not exist or whose year would not survive the narrowing.
inline void RequireSolarDate(std::int32_t Day, std::int32_t Month, std::int32_t Year)
{
    if (Year > UINT16_MAX)
        throw std::invalid_argument("Invalid argument to date encode");
    SolarDays::checkedDaysFromCivil(Year, Month, Day);
}

// Branch of a clock hour: 23 and 0 Tý (1), 1-2 Sửu (2), ..., 21-22 Hợi (12); 0 for any other hour.
constexpr int HourBranchOf(std::int32_t Hour)
{
    if (Hour < 0 || Hour > 23)
        return 0;
    return (Hour + 1) / 2 % 12 + 1;
}
