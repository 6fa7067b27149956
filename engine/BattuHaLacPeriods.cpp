// Major (đại vận), annual (lưu niên) and monthly (nguyệt vận) period tables of a chart.
#include "BattuHaLac.h"

#include "TrigramTables.h"

#include <climits>

TOneBasedArray<std::uint8_t, 6> Lines1;
TOneBasedArray<std::uint8_t, 6> Lines2;
TOneBasedArray<TDaiVanAges, 6> DaiVan1;
TOneBasedArray<TDaiVanAges, 6> DaiVan2;
std::int32_t DaiVanEnd1 = 0;
TOneBasedArray<TLuuNienRow, 6> LuuNienRows6;
TOneBasedArray<TLuuNienRow, 9> LuuNienRows9;
TOneBasedArray<TNguyetVanRow, 6> NguyetVanRows;

namespace {

bool IsLine(int Line) { return Line >= 1 && Line <= 6; }

int NextLineUp(int Line) { return Line % 6 + 1; }
int NextLineDown(int Line) { return (Line + 4) % 6 + 1; }

// A hexagram whose lines are inverted one at a time.
struct THexagram
{
    TTrigramCode Upper;
    TTrigramCode Lower;

    void Invert(int Line)
    {
        if (Line <= 3)
            FlipTrigramLine(Lower, static_cast<std::uint8_t>(Line), Lower);
        else
            FlipTrigramLine(Upper, static_cast<std::uint8_t>(Line - 3), Upper);
    }
};

// Ages of the six lines from StartLine upwards, wrapping from line 6 to line 1: a yang line rules
// 9 years, a yin line 6. Returns the last age.
std::int32_t FillMajorPeriods(const TOneBasedArray<std::uint8_t, 6> &Lines, int StartLine, std::int32_t FirstAge,
                              TOneBasedArray<TDaiVanAges, 6> &Periods)
{
    std::int32_t lastAge = FirstAge - 1;
    int line = StartLine;
    for (int i = 0; i < 6; ++i, line = NextLineUp(line)) {
        const std::int32_t span = Lines[line] != 0 ? 9 : 6;
        Periods[line] = {lastAge + 1, lastAge + span};
        lastAge += span;
    }
    return lastAge;
}

} // namespace

void FillDaiVan1(TLineNumber StartLine)
{
    if (!IsLine(StartLine))
        return;
    DaiVanEnd1 = FillMajorPeriods(Lines1, StartLine, 1, DaiVan1);
}

void FillDaiVan2(TLineNumber StartLine)
{
    // Six periods add at most 54 years after DaiVanEnd1.
    if (!IsLine(StartLine) || DaiVanEnd1 > INT32_MAX - 54)
        return;
    FillMajorPeriods(Lines2, StartLine, DaiVanEnd1 + 1, DaiVan2);
}

void FillLuuNien(TTrigramCode Upper, TTrigramCode Lower, std::uint8_t StartAge, TLineNumber StartLine,
                 std::uint8_t NineYears)
{
    LuuNienRows6.Fill({});
    LuuNienRows9.Fill({});
    if (!IsTrigramCode(Upper) || !IsTrigramCode(Lower) || !IsLine(StartLine))
        return;

    THexagram hexagram{Upper, Lower};
    int line = StartLine;
    const auto row = [&](int Line, int Year) {
        return TLuuNienRow{hexagram.Upper, hexagram.Lower, Line, StartAge + Year - 1};
    };
    // One year: invert the current line, record it, go on to the next line up.
    const auto plainYear = [&](auto &Rows, int Year) {
        hexagram.Invert(line);
        Rows[Year] = row(line, Year);
        line = NextLineUp(line);
    };

    if (NineYears == 0) {
        for (int year = 1; year <= 6; ++year)
            plainYear(LuuNienRows6, year);
    } else if (NineYears == 1) {
        // A nine-year period lingers three years on its first line: the first year keeps the
        // hexagram in a yang birth year, the second inverts the line's counterpart in the other trigram.
        if (!YearIsYang)
            hexagram.Invert(line);
        LuuNienRows9[1] = row(line, 1);
        const int counterpart = line <= 3 ? line + 3 : line - 3;
        hexagram.Invert(counterpart);
        LuuNienRows9[2] = row(counterpart, 2);
        for (int year = 3; year <= 9; ++year)
            plainYear(LuuNienRows9, year);
    }
}

void FillNguyetVan(TTrigramCode Upper, TTrigramCode Lower, TLineNumber StartLine, bool StepUp)
{
    NguyetVanRows.Fill({});
    if (!IsTrigramCode(Upper) || !IsTrigramCode(Lower) || !IsLine(StartLine))
        return;
    int line = StartLine;
    for (int month = 1; month <= 6; ++month) {
        THexagram hexagram{Upper, Lower}; // months do not accumulate: each starts from the year's hexagram
        hexagram.Invert(line);
        NguyetVanRows[month] = {hexagram.Upper, hexagram.Lower, line, month};
        line = StepUp ? NextLineUp(line) : NextLineDown(line);
    }
}
