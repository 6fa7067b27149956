#pragma once
// The random casts of the asking and pop-up windows: two trigram words and a line word picked from
// the window's own word lists, where a word's position gives its trigram or line, and the hexagram
// that the moving line turns the cast into.
#include "GlobalUnit.h"

#include <QStringList>
#include <array>

// The trigrams in the order the program's word lists name them: Càn, Khôn, Ly, Khảm, Chấn, Cấn,
// Tốn, Đoài (the study window's image words THIÊN ... TRẠCH run the same way).
inline constexpr std::array<TTrigramCode, 8> TrigramWordCodes{6, 2, 9, 1, 3, 8, 4, 7};

struct WordCast
{
    TTrigramCode upperNow = 0;  // the cast hexagram
    TTrigramCode lowerNow = 0;
    TTrigramCode upperThen = 0; // the hexagram the moving line makes of it
    TTrigramCode lowerThen = 0;
    TLineNumber line = 0;       // the moving line
};

// The trigram of a word of an eight-word list, by its position (exact match); 0 for no such word.
TTrigramCode TrigramOfWord(const QStringList& trigramWords, const QString& word);
// The line of a word of a six-word list, by its position (exact match); 0 for no such word.
TLineNumber LineOfWord(const QStringList& lineWords, const QString& word);

// The cast of three words: the upper, the lower trigram and the moving line.
WordCast CastOfWords(const QStringList& trigramWords, const QStringList& lineWords, const QString& upperWord,
                     const QString& lowerWord, const QString& lineWord);

// Picks a trigram word, a second trigram word and a line word from the program's generator, in
// that order, and casts them; the generator is seeded from the clock before each pick, or not.
enum class DrawSeeding { GeneratorAsIs, FromClockEachPick };
WordCast DrawWordCast(const QStringList& trigramWords, const QStringList& lineWords, DrawSeeding seeding);
