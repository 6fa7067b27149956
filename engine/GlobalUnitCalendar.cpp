// Lunar calendar by table: solar to lunar conversion, leap months, the day check of the cast
// commands and the day trigram of the month calendar.

#include "CanChiTables.h"
#include "GlobalUnit.h"
#include "LunarTables.h"
#include "SolarDayNumber.h"
#include "TableText.h"

#include <algorithm>
#include <stdexcept>

namespace {

using SolarDays::daysFromCivil;

constexpr std::int64_t kTableFirstDay = daysFromCivil(1901, 2, 19); // lunar 1/1/1901
constexpr std::int64_t kJulianDayOf1970 = 2440588;

constexpr bool leapMonthFollows(std::int32_t Month, std::int32_t Year)
{
    return std::any_of(LeapMonthTable.begin(), LeapMonthTable.end(),
                       [&](const TLeapMonth &leap) { return leap.Year == Year && leap.Month == Month; });
}

struct LunarMonthStart
{
    std::int32_t Offset; // days from 19 Feb 1901 to the month's first day
    std::int32_t Year;
    std::int32_t Month;
    bool Leap;
};

// Where each lunar month begins and what it is called. Numbering the months once, at compile time,
// gives exactly what counting day by day from lunar 1/1/1901 gives, but a date then needs only a
// binary search instead of a walk over up to 73,000 days.
constexpr auto kMonthStarts = [] {
    std::array<LunarMonthStart, LunarMonthLengths.size()> starts{};
    std::int32_t offset = 0, year = 1901, month = 1;
    bool leap = false, leapTaken = false;
    for (std::size_t i = 0; i < LunarMonthLengths.size(); ++i) {
        starts[i] = {offset, year, month, leap};
        offset += LunarMonthLengths[i];
        leap = false;
        if (month >= 12) {
            month = 1;
            ++year;
            leapTaken = false;
        } else if (leapMonthFollows(month, year) && !leapTaken) {
            leapTaken = leap = true;
        } else {
            ++month;
        }
    }
    return starts;
}();

constexpr std::int32_t kTableDays = kMonthStarts.back().Offset + LunarMonthLengths.back();
static_assert(kTableDays == 73028);
static_assert(kTableFirstDay + kTableDays - 1 == daysFromCivil(2101, 1, 28));
static_assert(kMonthStarts.back().Year == 2100 && kMonthStarts.back().Month == 12 && !kMonthStarts.back().Leap);

struct LunarDate
{
    std::int32_t Day;
    std::int32_t Month;
    std::int32_t Year;
    bool Leap;
};

// Lunar date of a day counted from 1 Jan 1970; days outside the table take its first or last day.
LunarDate lunarDateOfDay(std::int64_t Days)
{
    const std::int64_t n = std::clamp<std::int64_t>(Days - kTableFirstDay, 0, kTableDays - 1);
    const auto next = std::upper_bound(kMonthStarts.begin(), kMonthStarts.end(), n,
                                       [](std::int64_t offset, const LunarMonthStart &m) { return offset < m.Offset; });
    const LunarMonthStart &m = *(next - 1);
    return {static_cast<std::int32_t>(n - m.Offset + 1), m.Month, m.Year, m.Leap};
}

} // namespace

void SolarToLunar(std::uint16_t Day, std::uint16_t Month, std::uint16_t Year, std::int32_t &LunarDay,
                  std::int32_t &LunarMonth, std::int32_t &LunarYear, bool &Leap)
{
    const LunarDate date = lunarDateOfDay(SolarDays::checkedDaysFromCivil(Year, Month, Day));
    LunarDay = date.Day;
    LunarMonth = date.Month;
    LunarYear = date.Year;
    Leap = date.Leap;
}

bool IsLeapMonth(std::int32_t Month, std::int32_t Year)
{
    return leapMonthFollows(Month, Year);
}

std::uint8_t ValidateDayOfMonth(std::int32_t Day, std::int32_t Month, std::int32_t Year)
{
    if ((Month == 4 || Month == 6 || Month == 9 || Month == 11) && Day == 31)
        return 1;
    if (Month == 2) {
        if (SolarDays::isLeapYear(Year))
            return Day > 29 ? 2 : 0;
        return Day > 28 ? 3 : 0;
    }
    return 0;
}

TDayTrigramIndex CalendarDayTrigram(const QDate &Date, QString &Name)
{
    if (!Date.isValid())
        throw std::invalid_argument("Invalid argument to date encode");
    const LunarDate date = lunarDateOfDay(Date.toJulianDay() - kJulianDayOf1970);
    const std::int32_t yearBranch = (date.Year + 8) % 12 + 1;
    const auto index = static_cast<TDayTrigramIndex>((date.Day + date.Month + yearBranch) % 8);
    Name = tableText(DayTrigramNames[index]);
    return index;
}
