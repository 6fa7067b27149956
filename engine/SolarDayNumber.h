#pragma once

// Whole-day arithmetic on Gregorian dates, shared by the calendar routines. Plain integers keep
// converting a month view's worth of days cheap.

#include <cstdint>

namespace SolarDays {

constexpr bool isLeapYear(std::int64_t Year)
{
    return (Year % 4 == 0 && Year % 100 != 0) || Year % 400 == 0;
}

constexpr int daysInMonth(std::int64_t Month, std::int64_t Year)
{
    constexpr int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return Month == 2 && isLeapYear(Year) ? 29 : lengths[Month - 1];
}

// Days from 1 Jan 1970 to a proleptic Gregorian date (negative before it). The date must exist.
constexpr std::int64_t daysFromCivil(std::int64_t Year, std::int64_t Month, std::int64_t Day)
{
    // Count years from March so that the leap day falls at the end of the counted year.
    const std::int64_t y = Month <= 2 ? Year - 1 : Year;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yearOfEra = y - era * 400;
    const std::int64_t dayOfYear = (153 * (Month > 2 ? Month - 3 : Month + 9) + 2) / 5 + Day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

// daysFromCivil of a date typed in by a caller; throws std::invalid_argument when the date does
// not exist (year before 1, month outside 1 to 12, day outside the month).
std::int64_t checkedDaysFromCivil(std::int64_t Year, std::int64_t Month, std::int64_t Day);

} // namespace SolarDays
