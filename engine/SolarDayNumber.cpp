/*
 * Checks a date before daysFromCivil; the month test runs first, so daysInMonth never reads
 * outside its table.
 */
#include "SolarDayNumber.h"

#include <stdexcept>

namespace SolarDays {

std::int64_t checkedDaysFromCivil(std::int64_t Year, std::int64_t Month, std::int64_t Day)
{
    if (Year < 1 || Month < 1 || Month > 12 || Day < 1 || Day > daysInMonth(Month, Year))
        throw std::invalid_argument("Invalid argument to date encode");
    return daysFromCivil(Year, Month, Day);
}

} // namespace SolarDays
