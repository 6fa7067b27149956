#include "BattuHaLac.h"

#include "MomentParts.h"
#include "TableText.h"
#include "TrigramTables.h"

#include <array>
#include <climits>

QString SolarTermName;
bool YearIsYang = false;

namespace {

struct TSolarTermRow
{
    int StartMonth;
    int StartDay;
    std::u16string_view Name;
};

// Terms 1 to 12 at entries 0 to 11, the same dates every year.
constexpr std::array<TSolarTermRow, 12> SolarTerms{{
    {2, 4, u"Lập Xuân (Đầu Xuân)"},
    {3, 6, u"Kinh Trập (Sâu nở)"},
    {4, 5, u"Thanh Minh (Trong sáng)"},
    {5, 6, u"Lập Hạ (Đầu Hạ)"},
    {6, 6, u"Mang Chủng (Tua rua)"},
    {7, 7, u"Tiểu Thử (Nắng oi)"},
    {8, 8, u"Lập Thu (Vào Thu)"},
    {9, 8, u"Bạch Lộ (Nắng nhạt)"},
    {10, 8, u"Hàn Lộ (Mát mẻ)"},
    {11, 7, u"Lập Đông (Đầu Đông)"},
    {12, 7, u"Đại Tuyết (Khô úa)"},
    {1, 6, u"Tiểu Hàn (Chớm rét)"},
}};

// Hà Lạc number of the stems Giáp to Quý; it is also the code of the stem's trigram.
constexpr std::array<std::uint8_t, 10> StemNumbers{6, 2, 8, 7, 1, 9, 3, 4, 6, 2};

// Hà Lạc numbers of the branches Tý to Hợi.
constexpr std::array<std::array<std::uint8_t, 2>, 12> BranchNumbers{{
    {1, 6}, {5, 10}, {3, 8}, {3, 8}, {5, 10}, {2, 7}, {2, 7}, {5, 10}, {4, 9}, {4, 9}, {5, 10}, {1, 6},
}};

// Sovereign hexagram (upper, lower) of lunar months 1 to 12.
constexpr std::array<std::array<TTrigramCode, 2>, 12> SovereignHexagrams{{
    {2, 6}, {3, 6}, {7, 6}, {6, 6}, {6, 4}, {6, 8}, {6, 2}, {4, 2}, {8, 2}, {2, 2}, {2, 3}, {2, 7},
}};

// Địa nguyên khí trigram of the branches Tý to Hợi.
constexpr std::array<TTrigramCode, 12> BranchTrigrams{1, 8, 8, 3, 4, 4, 9, 2, 2, 7, 6, 6};

// Upper-case trigram names by trigram code, as the chart's signs show them.
constexpr std::array<std::u16string_view, 10> TrigramCapitalNames{
    u"", u"KHẢM", u"KHÔN", u"CHẤN", u"TỐN", u"", u"CÀN", u"ĐOÀI", u"CẤN", u"LY",
};

bool IsStem(int Stem) { return Stem >= 1 && Stem <= 10; }
bool IsBranch(int Branch) { return Branch >= 1 && Branch <= 12; }

// Common end of the three trigram tests.
bool SeekTrigram(TTrigramCode Sought, TTrigramCode TrigramA, TTrigramCode TrigramB, TTrigramCode &Trigram,
                 QString &Name)
{
    if (!IsTrigramCode(Sought) || (TrigramA != Sought && TrigramB != Sought))
        return false;
    Trigram = Sought;
    Name = tableText(TrigramCapitalNames[Sought]);
    return true;
}

// The last decimal digit, or the tens digit when the last is 0; 0 when there is none to take.
std::int32_t DigitRule(std::int64_t Value)
{
    if (Value <= 0)
        return 0;
    const auto last = static_cast<std::int32_t>(Value % 10);
    return last != 0 ? last : static_cast<std::int32_t>(Value / 10 % 10);
}

} // namespace

// ---- Solar terms and four pillars ----

void SolarTerm(std::int32_t Day, std::int32_t Month, std::int32_t Year, std::int32_t &TermMonth,
               std::int32_t &TermYear, QString &Name)
{
    const bool countsInYearBefore = Month == 1 || (Month == 2 && Day < 4);
    if (countsInYearBefore && Year == INT32_MIN)
        return;
    TermYear = countsInYearBefore ? Year - 1 : Year;
    if (Month < 1 || Month > 12)
        return;
    // Each month holds the end of one term and the start of the next.
    const int startingTerm = (Month + 10) % 12 + 1;
    const TSolarTermRow &starting = SolarTerms[startingTerm - 1];
    const int term = Day >= starting.StartDay ? startingTerm : (startingTerm + 10) % 12 + 1;
    TermMonth = term;
    Name = tableText(SolarTerms[term - 1].Name);
}

void FourPillars(std::int32_t Hour, std::int32_t Day, std::int32_t Month, std::int32_t Year,
                 TStemNumber &HourStem, TBranchNumber &HourBranch, TStemNumber &DayStem, TBranchNumber &DayBranch,
                 TStemNumber &MonthStem, TBranchNumber &MonthBranch, TStemNumber &YearStem,
                 TBranchNumber &YearBranch)
{
    RequireSolarDate(Day, Month, Year);
    TStemNumber dayStem = 0;
    TBranchNumber dayBranch = 0;
    DayCanChi(static_cast<std::uint16_t>(Day), static_cast<std::uint16_t>(Month), static_cast<std::uint16_t>(Year),
              dayStem, dayBranch);
    TStemNumber firstHourStem = 0;
    TStemNumber hourStem = HourStem;
    TBranchNumber hourBranch = HourBranch;
    HourCanChi(Hour, Day, Month, Year, firstHourStem, hourStem, hourBranch);

    // A real date has a month 1 to 12 and a year from 1, so the term is always found.
    std::int32_t termMonth = 0;
    std::int32_t termYear = 0;
    QString termName;
    SolarTerm(Day, Month, Year, termMonth, termYear, termName);
    TStemNumber yearStem = 0, monthStem = 0;
    TBranchNumber yearBranch = 0, monthBranch = 0;
    YearCanChi(termYear, yearStem, yearBranch);
    MonthCanChi(termMonth, termYear, monthStem, monthBranch);

    HourStem = hourStem;
    HourBranch = hourBranch;
    DayStem = dayStem;
    DayBranch = dayBranch;
    MonthStem = monthStem;
    MonthBranch = monthBranch;
    YearStem = yearStem;
    YearBranch = yearBranch;
    SolarTermName = termName;
}

// ---- Hà Lạc numbers and the birth hexagram ----

std::uint8_t StemHaLacNumber(TStemNumber Stem)
{
    YearIsYang = Stem % 2 == 1 && Stem <= 9;
    return IsStem(Stem) ? StemNumbers[Stem - 1] : 0;
}

void BranchHaLacNumbers(TBranchNumber Branch, std::uint8_t &First, std::uint8_t &Second)
{
    if (!IsBranch(Branch))
        return;
    First = BranchNumbers[Branch - 1][0];
    Second = BranchNumbers[Branch - 1][1];
}

void HaLacSums(TStemNumber HourStem, TBranchNumber HourBranch, TStemNumber DayStem, TBranchNumber DayBranch,
               TStemNumber MonthStem, TBranchNumber MonthBranch, TStemNumber YearStem, TBranchNumber YearBranch,
               std::int32_t &OddSum, std::int32_t &EvenSum)
{
    const std::array<TStemNumber, 4> stems{HourStem, DayStem, MonthStem, YearStem};
    const std::array<TBranchNumber, 4> branches{HourBranch, DayBranch, MonthBranch, YearBranch};
    for (int i = 0; i < 4; ++i)
        if (!IsStem(stems[i]) || !IsBranch(branches[i]))
            return;

    std::int32_t odd = 0;
    std::int32_t even = 0;
    const auto add = [&](std::uint8_t Number) { (Number % 2 == 1 ? odd : even) += Number; };
    // The year stem comes last so that YearIsYang ends up telling the birth year's yin or yang.
    for (const TStemNumber stem : stems)
        add(StemHaLacNumber(stem));
    for (const TBranchNumber branch : branches) {
        std::uint8_t first = 0, second = 0;
        BranchHaLacNumbers(branch, first, second);
        add(first);
        add(second);
    }
    OddSum = odd;
    EvenSum = even;
}

bool IsYangManOrYinWoman(TSexCode IsMale, TStemNumber YearStem, TBranchNumber /*YearBranch*/)
{
    // A real year's branch always has its stem's parity, so the stem alone decides.
    const bool yangYear = YearStem % 2 == 1;
    return IsMale != 0 ? yangYear : !yangYear;
}

void TrigramsOfSums(std::int32_t OddSum, std::int32_t EvenSum, std::int32_t &Heaven, std::int32_t &Earth)
{
    const std::int64_t heavenBase = OddSum > 25 ? std::int64_t{OddSum} - 25 : OddSum;
    if (const std::int32_t heaven = DigitRule(heavenBase); heaven != 0)
        Heaven = heaven;

    std::int32_t earth = 3; // an earth sum of exactly 30
    if (EvenSum > 30)
        earth = DigitRule(std::int64_t{EvenSum} - 30);
    else if (EvenSum < 30)
        earth = DigitRule(EvenSum);
    if (earth != 0)
        Earth = earth;
}

void HaLacBirthHexagram(std::int32_t Hour, std::int32_t Day, std::int32_t Month, std::int32_t Year,
                        TSexCode IsMale, TTrigramCode &Upper, TTrigramCode &Lower)
{
    if (HourBranchOf(Hour) == 0)
        return;
    TStemNumber hourStem = 0, dayStem = 0, monthStem = 0, yearStem = 0;
    TBranchNumber hourBranch = 0, dayBranch = 0, monthBranch = 0, yearBranch = 0;
    FourPillars(Hour, Day, Month, Year, hourStem, hourBranch, dayStem, dayBranch, monthStem, monthBranch,
                yearStem, yearBranch);
    std::int32_t oddSum = 0, evenSum = 0;
    HaLacSums(hourStem, hourBranch, dayStem, dayBranch, monthStem, monthBranch, yearStem, yearBranch, oddSum,
              evenSum);
    std::int32_t heaven = 0, earth = 0;
    TrigramsOfSums(oddSum, evenSum, heaven, earth);

    const bool heavenAbove = IsYangManOrYinWoman(IsMale, yearStem, yearBranch);
    auto upper = static_cast<TTrigramCode>(heavenAbove ? heaven : earth);
    auto lower = static_cast<TTrigramCode>(heavenAbove ? earth : heaven);
    if (upper == 5 || lower == 5) {
        // The era goes by the calendar year of the birth date, not by the solar term's year.
        const TTrigramCode centre = CenterFiveTrigram(IsMale, HaLacEra(Year), yearStem, yearBranch);
        if (centre == 0)
            return;
        if (upper == 5)
            upper = centre;
        if (lower == 5)
            lower = centre;
    }
    Upper = upper;
    Lower = lower;
}

std::uint8_t HaLacEra(std::int32_t Year)
{
    if (Year >= 1864 && Year <= 1923)
        return 1;
    if (Year >= 1924 && Year <= 1983)
        return 2;
    if (Year >= 1984 && Year <= 2043)
        return 3;
    if (Year >= 2044 && Year <= 2103)
        return 2;
    return 0;
}

TTrigramCode CenterFiveTrigram(TSexCode IsMale, std::uint8_t Era, TStemNumber YearStem, TBranchNumber YearBranch)
{
    switch (Era) {
    case 1:
        return IsMale == 1 ? 8 : 2;
    case 2:
        return IsYangManOrYinWoman(IsMale, YearStem, YearBranch) ? 8 : 2;
    case 3:
        return IsMale == 1 ? 9 : 7;
    default:
        return 0;
    }
}

bool IsMonthSovereignHexagram(std::uint8_t Month, TTrigramCode Upper, TTrigramCode Lower)
{
    if (Month < 1 || Month > 12)
        return false;
    return SovereignHexagrams[Month - 1][0] == Upper && SovereignHexagrams[Month - 1][1] == Lower;
}

void PostHeavenHexagram(TTrigramCode Upper, TTrigramCode Lower, TLineNumber Line, TTrigramCode &NewUpper,
                        TTrigramCode &NewLower, TLineNumber &NewLine)
{
    if (Line >= 1 && Line <= 3) {
        NewLower = Upper;
        NewLine = static_cast<TLineNumber>(Line + 3);
        FlipTrigramLine(Lower, Line, NewUpper);
    } else if (Line >= 4 && Line <= 6) {
        NewUpper = Lower;
        NewLine = static_cast<TLineNumber>(Line - 3);
        FlipTrigramLine(Upper, static_cast<std::uint8_t>(Line - 3), NewLower);
    }
}

// ---- Hóa công and nguyên khí ----

bool HoaCong(std::uint8_t Day, std::uint8_t Month, TTrigramCode TrigramA, TTrigramCode TrigramB,
             TTrigramCode &Trigram, QString &Name)
{
    // Seasons: Khảm 22 Dec - 20 Mar, Chấn 21 Mar - 20 Jun, Ly 21 Jun - 22 Sep, Đoài 23 Sep - 21 Dec.
    TTrigramCode season = 0;
    switch (Month) {
    case 1: case 2: season = 1; break;
    case 3: season = Day <= 20 ? 1 : 3; break;
    case 4: case 5: season = 3; break;
    case 6: season = Day <= 20 ? 3 : 9; break;
    case 7: case 8: season = 9; break;
    case 9: season = Day <= 22 ? 9 : 7; break;
    case 10: case 11: season = 7; break;
    case 12: season = Day <= 21 ? 7 : 1; break;
    default: return false;
    }
    return SeekTrigram(season, TrigramA, TrigramB, Trigram, Name);
}

bool ThienNguyenKhi(TStemNumber YearStem, TTrigramCode TrigramA, TTrigramCode TrigramB, TTrigramCode &Trigram,
                    QString &Name)
{
    // A stem's trigram is its Hà Lạc number; the table is read directly so YearIsYang stays put.
    if (!IsStem(YearStem))
        return false;
    return SeekTrigram(StemNumbers[YearStem - 1], TrigramA, TrigramB, Trigram, Name);
}

bool DiaNguyenKhi(TBranchNumber YearBranch, TTrigramCode TrigramA, TTrigramCode TrigramB, TTrigramCode &Trigram,
                  QString &Name)
{
    if (!IsBranch(YearBranch))
        return false;
    return SeekTrigram(BranchTrigrams[YearBranch - 1], TrigramA, TrigramB, Trigram, Name);
}
