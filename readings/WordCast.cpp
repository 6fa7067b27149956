/*
 * Turns three words into a cast by their positions in the window's own lists: trigram codes come
 * from TrigramWordCodes and the line from a position between 0 and 5. MaiHoaChangedHexagram gives
 * the changed pair. DrawWordCast picks the words from RandomSource, optionally reseeding before
 * each pick.
 */
#include "WordCast.h"

#include "MaiHoaDichSo.h"
#include "RandomSource.h"

TTrigramCode TrigramOfWord(const QStringList& trigramWords, const QString& word)
{
    const qsizetype position = trigramWords.indexOf(word);
    // A word that is absent, or sits past the eight codes, gives trigram 0.
    return position >= 0 && position < qsizetype(TrigramWordCodes.size()) ? TrigramWordCodes[size_t(position)] : 0;
}

TLineNumber LineOfWord(const QStringList& lineWords, const QString& word)
{
    const qsizetype position = lineWords.indexOf(word);
    return position >= 0 && position < 6 ? TLineNumber(position + 1) : 0;
}

WordCast CastOfWords(const QStringList& trigramWords, const QStringList& lineWords, const QString& upperWord,
                     const QString& lowerWord, const QString& lineWord)
{
    WordCast cast;
    cast.upperNow = TrigramOfWord(trigramWords, upperWord);
    cast.lowerNow = TrigramOfWord(trigramWords, lowerWord);
    cast.line = LineOfWord(lineWords, lineWord);
    // The line flips in the lower trigram for lines 1 to 3, in the upper one for 4 to 6.
    TLineNumber line = cast.line;
    MaiHoaChangedHexagram(cast.upperNow, cast.lowerNow, cast.line, cast.upperThen, cast.lowerThen, line);
    return cast;
}

WordCast DrawWordCast(const QStringList& trigramWords, const QStringList& lineWords, DrawSeeding seeding)
{
    auto pick = [seeding](const QStringList& words) {
        // Reseeding before every pick applies to all three picks, not only the first.
        if (seeding == DrawSeeding::FromClockEachPick)
            RandomSource::seedFromClock();
        return RandomSource::pick(words);
    };
    const QString upper = pick(trigramWords);
    const QString lower = pick(trigramWords);
    const QString line = pick(lineWords);
    return CastOfWords(trigramWords, lineWords, upper, lower, line);
}
