#pragma once
// The program's one uniform random generator: dice faces, moving lines, the two-hourly moments and
// the random word picks all draw from it. It is seeded from the high-resolution counter; a test can
// make that seed fixed so a run repeats exactly.
#include <QStringList>
#include <optional>

class RandomSource
{
public:
    static void seed(quint32 value);
    // Seeds from the high-resolution counter, or with the test seed when one is set.
    static void seedFromClock();
    // A whole number from low to high, both included, each equally likely.
    static int between(int low, int high);
    // One entry of the list, each equally likely; the empty text for an empty list.
    static QString pick(const QStringList& list);

    static void setTestSeed(std::optional<quint32> value);
};
