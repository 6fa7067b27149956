#pragma once

// Calendar and trigram routines shared by the whole program: solar to lunar conversion, the
// sexagenary (can-chi) cycle, Nạp âm names, the day trigram and trigram/hexagram lookups.
//
// Routines write their results into out-parameters. A routine that cannot compute a result leaves
// the matching outputs untouched, so callers see the value the variable held before.
//
// The lunar calendar is the table of month lengths and leap months for lunar 1/1/1901 (19 Feb 1901)
// to lunar 29/12/2100 (28 Jan 2101); see LunarTables.h. Dates outside that span are clamped to its
// first or last day.
//
// Routines that take a solar date expect a real Gregorian date from year 1 on; anything else throws
// std::invalid_argument, as a failed date encoding does, and the command that asked ends with that
// message.

#include <QDate>
#include <QString>

#include <cstdint>

using TTrigramCode = std::uint8_t;     // 1 Khảm, 2 Khôn, 3 Chấn, 4 Tốn, 6 Càn, 7 Đoài, 8 Cấn, 9 Ly
using THexagramNumber = std::uint8_t;  // 1 to 64, King Wen order
using TLineNumber = std::uint8_t;      // 1 (bottom) to 6 (top)
using TStemNumber = std::uint8_t;      // 1 Giáp to 10 Quý
using TBranchNumber = std::uint8_t;    // 1 Tý to 12 Hợi
using TSexCode = std::uint8_t;         // 0 female, 1 male
using TDayTrigramIndex = std::uint8_t; // 0 Khôn, 1 Càn, 2 Đoài, 3 Ly, 4 Chấn, 5 Tốn, 6 Khảm, 7 Cấn
using TPreHeavenNumber = std::uint8_t; // 1 Càn, 2 Đoài, 3 Ly, 4 Chấn, 5 Tốn, 6 Khảm, 7 Cấn, 8 Khôn

// Pre-heaven number of a trigram given by its lines, bottom to top, each true when yin: the order
// in which the Mai Hoa numbers and the dice count.
constexpr TPreHeavenNumber PreHeavenNumberOfLines(bool YinBottom, bool YinMiddle, bool YinTop)
{
    return TPreHeavenNumber(1 + 4 * int(YinBottom) + 2 * int(YinMiddle) + int(YinTop));
}

// Trigram code of a pre-heaven number; 0 (no trigram) for a number outside 1 to 8.
constexpr TTrigramCode TrigramOfPreHeavenNumber(TPreHeavenNumber Number)
{
    constexpr TTrigramCode codes[9] = {0, 6, 7, 9, 3, 4, 1, 8, 2};
    return Number <= 8 ? codes[Number] : TTrigramCode(0);
}

// Name of the person of the current chart; set where a person is saved or opened and by printing.
extern QString CurrentPersonName;

// ---- Lunar calendar ----

// Lunar date of a solar date. Dates up to 19 Feb 1901 give 1/1/1901, dates after 28 Jan 2101 give
// 29/12/2100 (never leap). Leap is true on every day of a leap month. Throws on a date that does not exist.
void SolarToLunar(std::uint16_t Day, std::uint16_t Month, std::uint16_t Year, std::int32_t &LunarDay,
                  std::int32_t &LunarMonth, std::int32_t &LunarYear, bool &Leap);

// True when lunar month Month of lunar year Year is followed by a leap month.
bool IsLeapMonth(std::int32_t Month, std::int32_t Year);

// Whether day Day exists in solar month Month of Year: 0 yes, 1 day 31 of a 30-day month,
// 2 over 29 days in February of a leap year, 3 over 28 days in February of another year.
// Days below 1 or above 31 and months outside 1 to 12 are not checked and give 0.
std::uint8_t ValidateDayOfMonth(std::int32_t Day, std::int32_t Month, std::int32_t Year);

// ---- Sexagenary cycle ----

// Stem and branch of a year; years before 1 continue the cycle backwards.
void YearCanChi(std::int32_t Year, TStemNumber &Stem, TBranchNumber &Branch);

// Stem and branch of month Month (1 = the Dần month) in year Year. A month outside 1 to 12 leaves
// both Stem and Branch untouched.
void MonthCanChi(std::int32_t Month, std::int32_t Year, TStemNumber &Stem, TBranchNumber &Branch);

// YearCanChi of Year, then MonthCanChi of Month and Year.
void YearMonthCanChi(std::int32_t Month, std::int32_t Year, TStemNumber &MonthStem, TBranchNumber &MonthBranch,
                     TStemNumber &YearStem, TBranchNumber &YearBranch);

// Stem and branch of a solar day; days before 1 Jan 1900 continue the cycle backwards.
// Throws on a date that does not exist.
void DayCanChi(std::uint16_t Day, std::uint16_t Month, std::uint16_t Year, TStemNumber &Stem, TBranchNumber &Branch);

// For a solar day and an hour 0 to 23: the stem of the day's first (Tý) hour and the stem and branch
// of the hour. Hour 23 is the Tý hour of the same day. An hour outside 0 to 23 writes FirstHourStem
// only. Throws on a date that does not exist.
void HourCanChi(std::int32_t Hour, std::int32_t Day, std::int32_t Month, std::int32_t Year, TStemNumber &FirstHourStem,
                TStemNumber &HourStem, TBranchNumber &HourBranch);

// Names of a stem (1 to 10) and a branch (1 to 12); each output is set only when its number is in range.
void GetCanChiNames(TStemNumber Stem, TBranchNumber Branch, QString &StemName, QString &BranchName);

// Can-chi name of a pillar as the windows write it: stem name, one blank, branch name.
QString CanChiText(TStemNumber Stem, TBranchNumber Branch);

// Element word ("KIM", "HỎA", "MỘC", "THỔ", "THỦY") and Nạp âm text of a stem and branch, looked up by
// their groups of two; a stem or branch out of range leaves both outputs untouched.
void GetNapAm(TStemNumber Stem, TBranchNumber Branch, QString &Element, QString &Name);

// Trigram of a solar day for the month calendar: its index (the image index of the day's cell) and
// name. Dates outside the lunar table are clamped like SolarToLunar. Throws on an invalid date.
TDayTrigramIndex CalendarDayTrigram(const QDate &Date, QString &Name);

// ---- Trigrams and hexagrams ----

// NewTrigram := Trigram with its line Line (1 bottom to 3 top) inverted; an unknown trigram code or
// a line other than 1 to 3 leaves NewTrigram untouched.
void FlipTrigramLine(TTrigramCode Trigram, std::uint8_t Line, TTrigramCode &NewTrigram);

// King Wen number and upper-case name of the hexagram of two trigrams; an unknown code leaves both
// outputs untouched.
void HexagramOfTrigrams(TTrigramCode Upper, TTrigramCode Lower, THexagramNumber &Number, QString &Name);
