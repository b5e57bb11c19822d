#pragma once

#include <cstdint>
#include <iterator>

namespace garrison {

/// Seeded random numbers (SplitMix64): a seed gives the same sequence with every compiler and library.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    /// Uniform in [0, 1).
    double unit() { return static_cast<double>(next() >> 11U) * 0x1.0p-53; }
    /// Uniform in [low, high).
    double real(double low, double high) { return low + (high - low) * unit(); }
    /// Uniform from low to high, both included.
    int whole(int low, int high) { return low + static_cast<int>(unit() * (high - low + 1)); }
    bool chance(double probability) { return unit() < probability; }
    /// -1 or 1.
    int sign() { return chance(0.5) ? -1 : 1; }

    /// One element of a range that is not empty.
    template <class Range>
    auto pick(const Range& range) {
        return *std::next(std::begin(range), whole(0, static_cast<int>(std::size(range)) - 1));
    }

private:
    std::uint64_t next() {
        std::uint64_t bits = state += 0x9e3779b97f4a7c15U;
        bits = (bits ^ (bits >> 30U)) * 0xbf58476d1ce4e5b9U;
        bits = (bits ^ (bits >> 27U)) * 0x94d049bb133111ebU;
        return bits ^ (bits >> 31U);
    }

    std::uint64_t state;
};

/// The running game's generator.
Random& rng();

} // namespace garrison
