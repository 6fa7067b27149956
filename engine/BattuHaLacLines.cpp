// The nguyên đường line of a pre-heaven hexagram.
#include "BattuHaLac.h"

#include "MomentParts.h"
#include "TrigramTables.h"

#include <array>
#include <cstdlib>

TOneBasedArray<std::uint8_t, 6> HexLines;

namespace {

// Line by hour branch (rows Tý to Hợi) and number of yang lines Y (columns 1 to 5): +k is the k-th
// yang line counted from the bottom, -k the k-th yin line.
constexpr std::array<std::array<std::int8_t, 5>, 12> LineByBranch{{
    {+1, +1, +1, +1, +1}, // Tý
    {+1, +2, +2, +2, +2}, // Sửu
    {-1, +1, +3, +3, +3}, // Dần
    {-2, +2, +1, +4, +4}, // Mão
    {-3, -1, +2, -1, +5}, // Thìn
    {-4, -2, +3, -2, -1}, // Tỵ
    {-1, -1, -1, -1, -1}, // Ngọ
    {-2, -2, -2, -2, -1}, // Mùi
    {-3, -3, -3, -1, +1}, // Thân
    {-4, -4, -1, -2, +2}, // Dậu
    {-5, +1, -2, +1, +3}, // Tuất
    {+1, +2, -3, +2, +4}, // Hợi
}};

// Number of the Nth line from the bottom whose value is Kind (1 yang, 0 yin); 0 when there is none.
TLineNumber NthLineOfKind(std::uint8_t Kind, int Nth)
{
    for (int line = 1; line <= 6; ++line)
        if (HexLines[line] == Kind && --Nth == 0)
            return static_cast<TLineNumber>(line);
    return 0;
}

} // namespace

TLineNumber NguyenDuongLine(THexagramNumber Number, std::uint8_t Hour, std::uint8_t Day, std::uint8_t Month,
                            TSexCode IsMale)
{
    HexLines.Fill(0);
    if (Number >= 1 && Number <= HexagramTable.size()) {
        const THexagramRow &hexagram = HexagramTable[Number - 1];
        for (int i = 0; i < 3; ++i) {
            HexLines[1 + i] = TrigramLineTable[hexagram.Lower].Lines[i];
            HexLines[4 + i] = TrigramLineTable[hexagram.Upper].Lines[i];
        }
    }
    int yangLines = 0;
    for (const std::uint8_t line : HexLines)
        yangLines += line;

    const int branch = HourBranchOf(Hour);
    if (branch == 0)
        return 0;
    if (yangLines >= 1 && yangLines <= 5) {
        const int entry = LineByBranch[branch - 1][yangLines - 1];
        return NthLineOfKind(entry > 0 ? 1 : 0, std::abs(entry));
    }

    // Càn or Khôn: all lines alike, so the place comes from the branch and the order from the sex
    // and, for a woman, the half of the year.
    const int place = (branch - 1) % 3 + 1;
    const bool yangHour = branch <= 6;
    bool ascending = true;
    if (IsMale != 1) {
        const bool secondHalf = (Month == 6 && Day >= 21) || (Month >= 7 && Month <= 11) || (Month == 12 && Day <= 20);
        ascending = yangLines == 6 ? secondHalf : !secondHalf;
    }
    const int line = ascending ? (yangHour ? place : place + 3) : (yangHour ? 7 - place : 4 - place);
    return static_cast<TLineNumber>(line);
}
