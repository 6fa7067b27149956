/*
 * Checks the trigram and hexagram lookups against hand-written tables. It covers the line pattern
 * of each trigram, the trigram reached by flipping each of its lines, and the hexagram number and
 * name for all 64 upper and lower pairs. Two exhaustive tests walk every byte value for the code
 * and the line, or for both trigrams. They skip the combinations that IsTrigramCode and the 1 to 3
 * line range accept, and require the reference outputs to keep their sentinel values.
 */
#include "GlobalUnit.h"
#include "TrigramTables.h"

#include <QString>

#include <gtest/gtest.h>

#include <array>

namespace {

// The eight trigram codes in ascending order; this order fixes the columns of byLower in
// KingWenNumberOfEveryPair.
const TTrigramCode kTrigramCodes[] = {1, 2, 3, 4, 6, 7, 8, 9};

} // namespace

// Line patterns (bottom first, 1 yang) and the trigram that flipping each line gives.
TEST(FlipTrigramLine, EveryTrigramAndLine)
{
    struct Case { TTrigramCode code; std::array<std::uint8_t, 3> lines; std::array<TTrigramCode, 3> flipped; };
    const Case cases[] = {
        {1, {0, 1, 0}, {7, 2, 4}}, // Khảm
        {2, {0, 0, 0}, {3, 1, 8}}, // Khôn
        {3, {1, 0, 0}, {2, 7, 9}}, // Chấn
        {4, {0, 1, 1}, {6, 8, 1}}, // Tốn
        {6, {1, 1, 1}, {4, 9, 7}}, // Càn
        {7, {1, 1, 0}, {1, 3, 6}}, // Đoài
        {8, {0, 0, 1}, {9, 4, 2}}, // Cấn
        {9, {1, 0, 1}, {8, 6, 3}}, // Ly
    };
    for (const Case &c : cases) {
        EXPECT_EQ(TrigramLineTable[c.code].Lines, c.lines) << int(c.code);
        for (std::uint8_t line = 1; line <= 3; ++line) {
            TTrigramCode flipped = 0, back = 0;
            FlipTrigramLine(c.code, line, flipped);
            EXPECT_EQ(flipped, c.flipped[line - 1]) << int(c.code) << " line " << int(line);
            // Flipping the same line again must give back the starting code, so each table entry
            // is checked from both sides.
            FlipTrigramLine(flipped, line, back);
            EXPECT_EQ(back, c.code) << int(c.code) << " line " << int(line) << " flipped twice";
        }
    }
}

TEST(FlipTrigramLine, AnythingElseLeavesTheOutputUntouched)
{
    int untouched = 0;
    for (int code = 0; code <= 255; ++code)
        for (int line = 0; line <= 255; ++line) {
            if (IsTrigramCode(code) && line >= 1 && line <= 3)
                continue;
            // A sentinel that a refused call must leave as it is, so any write shows up.
            TTrigramCode result = 0xAB;
            FlipTrigramLine(static_cast<TTrigramCode>(code), static_cast<std::uint8_t>(line), result);
            ASSERT_EQ(result, 0xAB) << code << " line " << line;
            ++untouched;
        }
    // Only the 8 codes times the 3 lines are skipped, giving 65536 - 24 = 65512 calls. The count
    // therefore also fails if IsTrigramCode accepts more or fewer than eight byte values.
    EXPECT_EQ(untouched, 256 * 256 - 8 * 3);
}

TEST(HexagramOfTrigrams, KingWenNumberOfEveryPair)
{
    struct Row { TTrigramCode upper; std::array<THexagramNumber, 8> byLower; }; // lower in kTrigramCodes order
    const Row rows[] = {
        {1, {29, 8, 3, 48, 5, 60, 39, 63}},  // Khảm
        {2, {7, 2, 24, 46, 11, 19, 15, 36}}, // Khôn
        {3, {40, 16, 51, 32, 34, 54, 62, 55}}, // Chấn
        {4, {59, 20, 42, 57, 9, 61, 53, 37}},  // Tốn
        {6, {6, 12, 25, 44, 1, 10, 33, 13}},   // Càn
        {7, {47, 45, 17, 28, 43, 58, 31, 49}}, // Đoài
        {8, {4, 23, 27, 18, 26, 41, 52, 22}},  // Cấn
        {9, {64, 35, 21, 50, 14, 38, 56, 30}}, // Ly
    };
    for (const Row &row : rows)
        for (std::size_t i = 0; i < 8; ++i) {
            THexagramNumber number = 0;
            QString name;
            // The upper trigram comes first; the number indexes HexagramTable from 1, hence number
            // - 1 below, and that entry must hold the same pair.
            HexagramOfTrigrams(row.upper, kTrigramCodes[i], number, name);
            EXPECT_EQ(number, row.byLower[i]) << int(row.upper) << '/' << int(kTrigramCodes[i]);
            EXPECT_EQ(HexagramTable[number - 1].Upper, row.upper);
            EXPECT_EQ(HexagramTable[number - 1].Lower, kTrigramCodes[i]);
            EXPECT_FALSE(name.isEmpty());
        }
}

TEST(HexagramOfTrigrams, Names)
{
    struct Case { TTrigramCode upper, lower; THexagramNumber number; const char16_t *name; };
    const Case cases[] = {
        {6, 6, 1, u"THUẦN CÀN"},         {2, 2, 2, u"THUẦN KHÔN"},         {1, 6, 5, u"THỦY THIÊN NHU"},
        {6, 1, 6, u"THIÊN THỦY TỤNG"},   {2, 6, 11, u"ĐỊA THIÊN THÁI"},    {9, 9, 30, u"THUẦN LI"},
        {1, 9, 63, u"THỦY HỎA KÝ TẾ"},   {9, 1, 64, u"HỎA THỦY VỊ TẾ"},    {4, 6, 9, u"PHONG THIÊN TIỂU SÚC"},
        {3, 7, 54, u"LÔI TRẠCH QUI MUỘI"}, {7, 7, 58, u"THUẦN ĐOÁI"},
    };
    for (const Case &c : cases) {
        THexagramNumber number = 0;
        QString name;
        HexagramOfTrigrams(c.upper, c.lower, number, name);
        EXPECT_EQ(number, c.number);
        EXPECT_EQ(name, QString::fromUtf16(c.name)) << int(c.number);
    }
}

TEST(HexagramOfTrigrams, UnknownCodeLeavesBothOutputsUntouched)
{
    for (int upper = 0; upper <= 255; ++upper)
        for (int lower = 0; lower <= 255; ++lower) {
            if (IsTrigramCode(upper) && IsTrigramCode(lower))
                continue;
            // Sentinels that reveal any write to either output.
            THexagramNumber number = 99;
            QString name = QStringLiteral("before");
            HexagramOfTrigrams(static_cast<TTrigramCode>(upper), static_cast<TTrigramCode>(lower), number, name);
            ASSERT_EQ(number, 99) << upper << '/' << lower;
            ASSERT_EQ(name, QStringLiteral("before")) << upper << '/' << lower;
        }
}
