#pragma once

// The Hà Lạc birth chart: solar terms and the four pillars, the Hà Lạc numbers and the pre-heaven
// hexagram, the post-heaven hexagram, the Hóa công and nguyên khí tests, the nguyên đường line and
// the tables of major, annual and monthly periods.
//
// The month and year of a chart follow twelve fixed solar terms, the first beginning on 4 February;
// they are not computed astronomically. Routines write out-parameters and leave them untouched when
// they cannot compute; the period tables are unit-level globals that the reading windows read right
// after the routine that fills them.

#include "GlobalUnit.h"
#include "OneBasedArray.h"

#include <QString>

#include <cstdint>

// ---- Unit-level state ----

// Name of the solar term found by the last FourPillars call; empty at start.
extern QString SolarTermName;

// Whether the last stem given to StemHaLacNumber was yang; after HaLacSums (and so after
// HaLacBirthHexagram) it tells whether the birth year's stem is yang. FillLuuNien reads it.
extern bool YearIsYang;

// Lines of the hexagram last given to NguyenDuongLine, 1 (bottom) to 6: 1 yang, 0 yin.
extern TOneBasedArray<std::uint8_t, 6> HexLines;

// First and last year of age of one major period, both included.
struct TDaiVanAges
{
    std::int32_t StartAge;
    std::int32_t EndAge;
    bool operator==(const TDaiVanAges &) const = default;
};

// One annual hexagram: its trigrams, the line inverted last to reach it, the age of the year.
struct TLuuNienRow
{
    std::int32_t Upper;
    std::int32_t Lower;
    std::int32_t Line;
    std::int32_t Age;
    bool operator==(const TLuuNienRow &) const = default;
};

// One monthly hexagram: its trigrams, its inverted line, its month 1 to 6.
struct TNguyetVanRow
{
    std::int32_t Upper;
    std::int32_t Lower;
    std::int32_t Line;
    std::int32_t Month;
    bool operator==(const TNguyetVanRow &) const = default;
};

// Lines of the pre-heaven (Lines1) and post-heaven (Lines2) hexagram by line number, 0 yin and any
// other value yang; written by the detail window, read by FillDaiVan1 and FillDaiVan2.
extern TOneBasedArray<std::uint8_t, 6> Lines1;
extern TOneBasedArray<std::uint8_t, 6> Lines2;

// Major periods of the pre-heaven and the post-heaven hexagram, by line number.
extern TOneBasedArray<TDaiVanAges, 6> DaiVan1;
extern TOneBasedArray<TDaiVanAges, 6> DaiVan2;

// Last age of the pre-heaven periods; 0 until FillDaiVan1 has run.
extern std::int32_t DaiVanEnd1;

// Years of a 6-year (yin line) and of a 9-year (yang line) major period.
extern TOneBasedArray<TLuuNienRow, 6> LuuNienRows6;
extern TOneBasedArray<TLuuNienRow, 9> LuuNienRows9;

// The six monthly hexagrams of one year.
extern TOneBasedArray<TNguyetVanRow, 6> NguyetVanRows;

// ---- Solar terms and four pillars ----

// Solar term of Day/Month/Year: its number 1 to 12 (month 1 has branch Dần), the year it counts in
// (1 January to 3 February count in the year before) and its name. A month outside 1 to 12 writes
// TermYear = Year only. The year before Year cannot be told for the lowest 32-bit year: then
// nothing is written.
void SolarTerm(std::int32_t Day, std::int32_t Month, std::int32_t Year, std::int32_t &TermMonth,
               std::int32_t &TermYear, QString &Name);

// The eight characters of a birth at Hour on the solar date Day/Month/Year: hour and day pillars
// from the solar date (hour 23 keeps the date), month and year pillars from the solar term, whose
// name goes to SolarTermName. An hour outside 0 to 23 leaves HourStem and HourBranch untouched.
// A date that does not exist, a month outside 1 to 12 among them, throws std::invalid_argument
// and writes nothing.
void FourPillars(std::int32_t Hour, std::int32_t Day, std::int32_t Month, std::int32_t Year,
                 TStemNumber &HourStem, TBranchNumber &HourBranch, TStemNumber &DayStem, TBranchNumber &DayBranch,
                 TStemNumber &MonthStem, TBranchNumber &MonthBranch, TStemNumber &YearStem,
                 TBranchNumber &YearBranch);

// ---- Hà Lạc numbers and the birth hexagram ----

// Hà Lạc number of a stem; sets YearIsYang to whether Stem is 1, 3, 5, 7 or 9. A stem outside 1 to
// 10 has no number and gives 0.
std::uint8_t StemHaLacNumber(TStemNumber Stem);

// The two Hà Lạc numbers of a branch, one odd and one even; a branch outside 1 to 12 leaves both
// untouched.
void BranchHaLacNumbers(TBranchNumber Branch, std::uint8_t &First, std::uint8_t &Second);

// Heaven (odd) and earth (even) sums of the eight characters, stems numbered hour, day, month, year.
// A stem outside 1 to 10 or a branch outside 1 to 12 leaves both sums, and YearIsYang, untouched.
void HaLacSums(TStemNumber HourStem, TBranchNumber HourBranch, TStemNumber DayStem, TBranchNumber DayBranch,
               TStemNumber MonthStem, TBranchNumber MonthBranch, TStemNumber YearStem, TBranchNumber YearBranch,
               std::int32_t &OddSum, std::int32_t &EvenSum);

// True for a male (IsMale other than 0) born in a yang year or a female born in a yin year. A stem
// and branch of different parity (no real year) count as yang or yin by the stem.
bool IsYangManOrYinWoman(TSexCode IsMale, TStemNumber YearStem, TBranchNumber YearBranch);

// Heaven and earth numbers 1 to 9 of the two sums. A sum that the reduction cannot bring to a digit
// 1 to 9 (zero or negative, or ending in 00) leaves its own output untouched.
void TrigramsOfSums(std::int32_t OddSum, std::int32_t EvenSum, std::int32_t &Heaven, std::int32_t &Earth);

// The pre-heaven hexagram of a birth at Hour (0 to 23) on the solar date Day/Month/Year. Sets
// SolarTermName and YearIsYang. An hour outside 0 to 23, or a 5 to replace in a year outside the
// eras (1864 to 2103), leaves Upper and Lower untouched; a date that does not exist throws
// std::invalid_argument.
void HaLacBirthHexagram(std::int32_t Hour, std::int32_t Day, std::int32_t Month, std::int32_t Year,
                        TSexCode IsMale, TTrigramCode &Upper, TTrigramCode &Lower);

// Sixty-year era of a year: 1 for 1864-1923, 2 for 1924-1983 and 2044-2103, 3 for 1984-2043;
// 0 (no era) for any other year.
std::uint8_t HaLacEra(std::int32_t Year);

// Trigram that stands in for a 5, by era and sex (only IsMale = 1 counts as male); 0 (no trigram)
// for an era other than 1 to 3.
TTrigramCode CenterFiveTrigram(TSexCode IsMale, std::uint8_t Era, TStemNumber YearStem, TBranchNumber YearBranch);

// True when (Upper, Lower) is the sovereign hexagram of lunar month Month; false for a month
// outside 1 to 12.
bool IsMonthSovereignHexagram(std::uint8_t Month, TTrigramCode Upper, TTrigramCode Lower);

// The post-heaven hexagram of a pre-heaven hexagram whose nguyên đường line is Line: that line's
// trigram, with the line inverted, changes place with the other. A Line outside 1 to 6 leaves all
// outputs untouched; an unknown trigram code leaves the flipped output untouched.
void PostHeavenHexagram(TTrigramCode Upper, TTrigramCode Lower, TLineNumber Line, TTrigramCode &NewUpper,
                        TTrigramCode &NewLower, TLineNumber &NewLine);

// ---- Hóa công and nguyên khí ----
// Each test seeks one trigram and, when TrigramA or TrigramB is that trigram, sets Trigram and its
// upper-case Name and returns true; otherwise returns false and leaves both untouched.

// Seeks the trigram of the season of the solar date Day/Month; false for a month outside 1 to 12.
bool HoaCong(std::uint8_t Day, std::uint8_t Month, TTrigramCode TrigramA, TTrigramCode TrigramB,
             TTrigramCode &Trigram, QString &Name);

// Seeks the trigram of the birth year's stem; false for a stem outside 1 to 10.
bool ThienNguyenKhi(TStemNumber YearStem, TTrigramCode TrigramA, TTrigramCode TrigramB, TTrigramCode &Trigram,
                    QString &Name);

// Seeks the trigram of the birth year's branch; false for a branch outside 1 to 12.
bool DiaNguyenKhi(TBranchNumber YearBranch, TTrigramCode TrigramA, TTrigramCode TrigramB, TTrigramCode &Trigram,
                  QString &Name);

// ---- Nguyên đường line ----

// The nguyên đường line of pre-heaven hexagram Number for a birth at Hour; Day and Month of the
// solar birth date matter only for Càn and Khôn. Fills HexLines with the lines of Number (a Number
// outside 1 to 64 counts as Khôn). An hour outside 0 to 23 belongs to no branch and gives 0.
TLineNumber NguyenDuongLine(THexagramNumber Number, std::uint8_t Hour, std::uint8_t Day, std::uint8_t Month,
                            TSexCode IsMale);

// ---- Period tables ----
// A StartLine outside 1 to 6 or a trigram code that names no trigram gives no periods:
// FillDaiVan1 and FillDaiVan2 then leave their tables untouched, FillLuuNien and FillNguyetVan
// leave theirs cleared.

// Major periods of the pre-heaven lines from Lines1, starting with StartLine at age 1 and going up;
// sets DaiVanEnd1 to the last age.
void FillDaiVan1(TLineNumber StartLine);

// Major periods of the post-heaven lines from Lines2, starting at DaiVanEnd1 + 1. Leaves DaiVan2
// untouched when ages beyond DaiVanEnd1 would not fit in 32 bits.
void FillDaiVan2(TLineNumber StartLine);

// Clears both annual tables, then fills LuuNienRows6 (NineYears 0) or LuuNienRows9 (NineYears 1)
// for the major period of line StartLine of (Upper, Lower) beginning at StartAge; the inversions
// accumulate from year to year. Any other NineYears leaves both cleared.
void FillLuuNien(TTrigramCode Upper, TTrigramCode Lower, std::uint8_t StartAge, TLineNumber StartLine,
                 std::uint8_t NineYears);

// Clears and fills NguyetVanRows: month i is (Upper, Lower) with only its line L inverted, L
// starting at StartLine and moving up (StepUp) or down from month to month, wrapping around.
void FillNguyetVan(TTrigramCode Upper, TTrigramCode Lower, TLineNumber StartLine, bool StepUp);
