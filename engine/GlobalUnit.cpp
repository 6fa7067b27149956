// Sexagenary cycle, Nạp âm names and trigram/hexagram lookups.

#include "GlobalUnit.h"

#include "CanChiTables.h"
#include "MomentParts.h"
#include "SolarDayNumber.h"
#include "TableText.h"
#include "TrigramTables.h"

#include <algorithm>

QString CurrentPersonName;

namespace {

// Remainder that stays in 0 to Divisor - 1 for negative numbers too, so that the cycles run on
// backwards before their reference years and days.
constexpr std::int64_t floorMod(std::int64_t Value, std::int64_t Divisor)
{
    const std::int64_t r = Value % Divisor;
    return r < 0 ? r + Divisor : r;
}

constexpr std::int64_t kCycleFirstDay = SolarDays::daysFromCivil(1900, 1, 1); // a Giáp Tuất day

// Stem of the day's Tý hour, stem and branch of the day: Giáp or Kỷ days begin with Giáp, Ất or Canh
// with Bính, and so on two stems further for each pair.
constexpr TStemNumber firstHourStem(TStemNumber DayStem)
{
    return static_cast<TStemNumber>((DayStem - 1) % 5 * 2 + 1);
}

struct StemBranch
{
    TStemNumber Stem;
    TBranchNumber Branch;
};

StemBranch dayStemBranch(std::int64_t Day, std::int64_t Month, std::int64_t Year)
{
    const std::int64_t d = floorMod(SolarDays::checkedDaysFromCivil(Year, Month, Day) - kCycleFirstDay, 60);
    return {static_cast<TStemNumber>(d % 10 + 1), static_cast<TBranchNumber>((d + 10) % 12 + 1)};
}

// Trigram code of a line pattern, indexed by 4 * bottom + 2 * middle + top.
constexpr auto kTrigramOfLines = [] {
    std::array<TTrigramCode, 8> codes{};
    for (unsigned code = 0; code < TrigramLineTable.size(); ++code) {
        if (!IsTrigramCode(code))
            continue;
        const auto &l = TrigramLineTable[code].Lines;
        codes[4 * l[0] + 2 * l[1] + l[2]] = static_cast<TTrigramCode>(code);
    }
    return codes;
}();
static_assert(std::all_of(kTrigramOfLines.begin(), kTrigramOfLines.end(), [](TTrigramCode c) { return c != 0; }),
              "every line pattern names a trigram");

// King Wen number by upper and lower trigram code (0 where a code names no trigram).
constexpr auto kHexagramOfTrigrams = [] {
    std::array<std::array<THexagramNumber, 10>, 10> numbers{};
    for (std::size_t i = 0; i < HexagramTable.size(); ++i)
        numbers[HexagramTable[i].Upper][HexagramTable[i].Lower] = static_cast<THexagramNumber>(i + 1);
    return numbers;
}();
static_assert([] {
    for (unsigned upper = 0; upper < 10; ++upper)
        for (unsigned lower = 0; lower < 10; ++lower)
            if (IsTrigramCode(upper) && IsTrigramCode(lower) && kHexagramOfTrigrams[upper][lower] == 0)
                return false;
    return true;
}(), "every pair of trigrams makes a hexagram");

} // namespace

void YearCanChi(std::int32_t Year, TStemNumber &Stem, TBranchNumber &Branch)
{
    const std::int64_t y = floorMod(Year, 60);
    Stem = static_cast<TStemNumber>((y + 6) % 10 + 1);
    Branch = static_cast<TBranchNumber>((y + 8) % 12 + 1);
}

void MonthCanChi(std::int32_t Month, std::int32_t Year, TStemNumber &Stem, TBranchNumber &Branch)
{
    if (Month < 1 || Month > 12)
        return;
    TStemNumber yearStem = 0;
    TBranchNumber yearBranch = 0;
    YearCanChi(Year, yearStem, yearBranch);
    // Month 1 of a Giáp or Kỷ year is a Bính month, of an Ất or Canh year a Mậu month, and so on.
    const int firstMonthStem = ((yearStem - 1) % 5 * 2 + 2) % 10 + 1;
    Stem = static_cast<TStemNumber>((firstMonthStem + Month - 2) % 10 + 1);
    Branch = static_cast<TBranchNumber>(Month + 2 > 12 ? Month - 10 : Month + 2);
}

void YearMonthCanChi(std::int32_t Month, std::int32_t Year, TStemNumber &MonthStem, TBranchNumber &MonthBranch,
                     TStemNumber &YearStem, TBranchNumber &YearBranch)
{
    YearCanChi(Year, YearStem, YearBranch);
    MonthCanChi(Month, Year, MonthStem, MonthBranch);
}

void DayCanChi(std::uint16_t Day, std::uint16_t Month, std::uint16_t Year, TStemNumber &Stem, TBranchNumber &Branch)
{
    const StemBranch day = dayStemBranch(Day, Month, Year);
    Stem = day.Stem;
    Branch = day.Branch;
}

void HourCanChi(std::int32_t Hour, std::int32_t Day, std::int32_t Month, std::int32_t Year, TStemNumber &FirstHourStem,
                TStemNumber &HourStem, TBranchNumber &HourBranch)
{
    FirstHourStem = firstHourStem(dayStemBranch(Day, Month, Year).Stem);
    // Hour 23 is the Tý hour of the same date, not of the next one.
    const int branch = HourBranchOf(Hour);
    if (branch == 0)
        return;
    HourBranch = static_cast<TBranchNumber>(branch);
    HourStem = static_cast<TStemNumber>((FirstHourStem + HourBranch - 2) % 10 + 1);
}

void GetCanChiNames(TStemNumber Stem, TBranchNumber Branch, QString &StemName, QString &BranchName)
{
    if (Stem >= 1 && Stem <= StemNames.size())
        StemName = tableText(StemNames[Stem - 1]);
    if (Branch >= 1 && Branch <= BranchNames.size())
        BranchName = tableText(BranchNames[Branch - 1]);
}

QString CanChiText(TStemNumber Stem, TBranchNumber Branch)
{
    QString stemName;
    QString branchName;
    GetCanChiNames(Stem, Branch, stemName, branchName);
    return stemName + QLatin1Char(' ') + branchName;
}

void GetNapAm(TStemNumber Stem, TBranchNumber Branch, QString &Element, QString &Name)
{
    if (Stem < 1 || Stem > 10 || Branch < 1 || Branch > 12)
        return;
    // Entry k (from 0) holds the pairs at cycle positions 2k and 2k + 1, so its stem group is k mod 5
    // and its branch group k mod 6; the one k below 30 with both groups is found directly.
    const int stemGroup = (Stem - 1) / 2;
    const int branchGroup = (Branch - 1) / 2;
    const int entry = (stemGroup * 6 + branchGroup * 25) % 30;
    Element = tableText(NapAmElements[entry]);
    Name = tableText(NapAmNames[entry]);
}

void FlipTrigramLine(TTrigramCode Trigram, std::uint8_t Line, TTrigramCode &NewTrigram)
{
    if (!IsTrigramCode(Trigram) || Line < 1 || Line > 3)
        return;
    auto lines = TrigramLineTable[Trigram].Lines;
    lines[Line - 1] ^= 1;
    NewTrigram = kTrigramOfLines[4 * lines[0] + 2 * lines[1] + lines[2]];
}

void HexagramOfTrigrams(TTrigramCode Upper, TTrigramCode Lower, THexagramNumber &Number, QString &Name)
{
    if (!IsTrigramCode(Upper) || !IsTrigramCode(Lower))
        return;
    Number = kHexagramOfTrigrams[Upper][Lower];
    Name = tableText(HexagramTable[Number - 1].Name);
}
