#pragma once

// The plum-blossom (Mai Hoa) cast: a moment's lunar date and hour name the upper and lower trigram
// and a moving line; flipping the moving line gives the changed hexagram. No state.

#include "GlobalUnit.h"

#include <cstdint>

// Lunar date of the solar date Day/Month/Year, the branch of Hour (23 and 0 Tý = 1, ..., 21-22
// Hợi = 12; hour 23 keeps the date) and the branch of the lunar year. An hour outside 0 to 23
// leaves HourBranch untouched. Throws std::invalid_argument on a date that does not exist.
void MaiHoaDate(std::int32_t Hour, std::int32_t Day, std::int32_t Month, std::int32_t Year,
                std::int32_t &HourBranch, std::int32_t &LunarDay, std::int32_t &LunarMonth,
                std::int32_t &YearBranch, bool &Leap);

// The main hexagram's trigrams and moving line. Always writes all three outputs: remainders are
// taken as 0 to 7 (and 0 to 5) even for negative sums, so any inputs give a cast.
void MaiHoaNumbers(std::int32_t HourBranch, std::int32_t LunarDay, std::int32_t LunarMonth,
                   std::int32_t YearBranch, TTrigramCode &Upper, TTrigramCode &Lower, TLineNumber &MovingLine);

// The changed hexagram: the moving line flipped, NewLine = MovingLine. A MovingLine outside 1 to 6
// writes NewLine only; an unknown trigram code leaves the flipped output untouched.
void MaiHoaChangedHexagram(TTrigramCode Upper, TTrigramCode Lower, TLineNumber MovingLine,
                           TTrigramCode &NewUpper, TTrigramCode &NewLower, TLineNumber &NewLine);
