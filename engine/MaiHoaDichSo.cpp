/*
 * Turns a solar date and clock hour into a Mai Hoa cast in three steps that the caller chains
 * together. MaiHoaDate gives the lunar day and month, the hour branch and the year branch.
 * MaiHoaNumbers sums those into the two trigrams and the moving line. MaiHoaChangedHexagram then
 * flips that line. The functions share no state and hand results back only through their reference
 * outputs, apart from MaiHoaDate throwing on a date that does not exist.
 */
#include "MaiHoaDichSo.h"

#include "MomentParts.h"

#include <array>

namespace {

// Remainder 0 to Divisor - 1, also for negative values.
int PositiveRemainder(std::int64_t Value, int Divisor)
{
    // In C++, % of a negative value gives a negative result, so -3 % 8 is -3; the next line adds
    // the divisor to give 5.
    const auto r = static_cast<int>(Value % Divisor);
    return r < 0 ? r + Divisor : r;
}

} // namespace

void MaiHoaDate(std::int32_t Hour, std::int32_t Day, std::int32_t Month, std::int32_t Year,
                std::int32_t &HourBranch, std::int32_t &LunarDay, std::int32_t &LunarMonth,
                std::int32_t &YearBranch, bool &Leap)
{
    RequireSolarDate(Day, Month, Year);
    std::int32_t lunarDay = 0, lunarMonth = 0, lunarYear = 0;
    bool leap = false;
    SolarToLunar(static_cast<std::uint16_t>(Day), static_cast<std::uint16_t>(Month),
                 static_cast<std::uint16_t>(Year), lunarDay, lunarMonth, lunarYear, leap);

    // An hour outside 0 to 23 gives branch 0, so the caller's HourBranch keeps whatever it held
    // before.
    if (const int branch = HourBranchOf(Hour); branch != 0)
        HourBranch = branch;
    LunarDay = lunarDay;
    LunarMonth = lunarMonth;
    // For example, lunar year 2024 gives 2032 % 12 + 1 = 5.
    YearBranch = (lunarYear + 8) % 12 + 1; // the lunar year is never below 1901
    Leap = leap;
}

void MaiHoaNumbers(std::int32_t HourBranch, std::int32_t LunarDay, std::int32_t LunarMonth,
                   std::int32_t YearBranch, TTrigramCode &Upper, TTrigramCode &Lower, TLineNumber &MovingLine)
{
    // 64-bit sums: four 32-bit inputs cannot overflow them.
    const std::int64_t s = std::int64_t{YearBranch} + LunarMonth + LunarDay;
    const std::int64_t t = s + HourBranch;
    // A remainder of 0 stands for 8, Khôn.
    const auto number = [](int remainder) { return TPreHeavenNumber(remainder == 0 ? 8 : remainder); };
    Upper = TrigramOfPreHeavenNumber(number(PositiveRemainder(s, 8)));
    Lower = TrigramOfPreHeavenNumber(number(PositiveRemainder(t, 8)));
    const int line = PositiveRemainder(t, 6);
    MovingLine = static_cast<TLineNumber>(line == 0 ? 6 : line);
}

void MaiHoaChangedHexagram(TTrigramCode Upper, TTrigramCode Lower, TLineNumber MovingLine,
                           TTrigramCode &NewUpper, TTrigramCode &NewLower, TLineNumber &NewLine)
{
    NewLine = MovingLine;
    if (MovingLine >= 1 && MovingLine <= 3) {
        NewUpper = Upper;
        FlipTrigramLine(Lower, MovingLine, NewLower);
    } else if (MovingLine >= 4 && MovingLine <= 6) {
        NewLower = Lower;
        FlipTrigramLine(Upper, static_cast<std::uint8_t>(MovingLine - 3), NewUpper);
    }
}
