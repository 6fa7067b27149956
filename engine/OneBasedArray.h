#pragma once

// A fixed-size table whose entries are numbered 1 to N, the way lines, years and months of a chart
// are numbered. An index outside 1 to N throws std::out_of_range instead of touching other memory.

#include <array>
#include <cstddef>
#include <stdexcept>

template <typename T, std::size_t N>
class TOneBasedArray
{
public:
    static constexpr int Low = 1;
    static constexpr int High = static_cast<int>(N);

    T &operator[](int Index) { return Items.at(Slot(Index)); }
    const T &operator[](int Index) const { return Items.at(Slot(Index)); }

    void Fill(const T &Value) { Items.fill(Value); }

    auto begin() { return Items.begin(); }
    auto end() { return Items.end(); }
    auto begin() const { return Items.begin(); }
    auto end() const { return Items.end(); }

    bool operator==(const TOneBasedArray &) const = default;

private:
    // Index 0 and below wrap to huge unsigned values, which at() rejects.
    static std::size_t Slot(int Index) { return static_cast<std::size_t>(Index) - 1; }

    std::array<T, N> Items{};
};
