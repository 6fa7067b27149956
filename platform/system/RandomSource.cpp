/*
 * One Mersenne Twister, seeded from random_device at first use, serves every static call; seed and
 * seedFromClock replace its state, and a stored test seed, when set, takes the place of the clock.
 */
#include "RandomSource.h"

#include <chrono>
#include <random>

namespace {
std::mt19937& generator()
{
    static std::mt19937 engine(std::random_device{}());
    return engine;
}

std::optional<quint32>& testSeed()
{
    static std::optional<quint32> value;
    return value;
}
}

void RandomSource::seed(quint32 value)
{
    generator().seed(value);
}

void RandomSource::seedFromClock()
{
    if (testSeed()) {
        seed(*testSeed());
        return;
    }
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // Folding the high 32 bits onto the low ones keeps changes in both halves of the tick count in
    // the 32-bit seed.
    seed(quint32(ticks) ^ quint32(quint64(ticks) >> 32));
}

int RandomSource::between(int low, int high)
{
    // Swapping makes between(5, 1) behave as between(1, 5).
    if (high < low)
        std::swap(low, high);
    return std::uniform_int_distribution<int>(low, high)(generator());
}

QString RandomSource::pick(const QStringList& list)
{
    if (list.isEmpty())
        return QString();
    return list.at(between(0, int(list.size()) - 1));
}

void RandomSource::setTestSeed(std::optional<quint32> value)
{
    testSeed() = value;
}
