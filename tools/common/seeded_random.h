#pragma once

#include <cstdint>

namespace corvennel {

// A small seeded generator (SplitMix64) whose sequence is the same on every
// compiler and library, so a seed always makes the same level, track or picture.
class SeededRandom {
  public:
    explicit SeededRandom(std::uint64_t seed) : state_(seed) {}

    // The next 64 random bits.
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // A whole number from 0 to bound - 1; bound must be positive.
    int Below(int bound) { return static_cast<int>(Next() % static_cast<std::uint64_t>(bound)); }

    // True with the chance `percent` in 100.
    bool Chance(int percent) { return Below(100) < percent; }

    // A number in [0, 1) with 53 random bits.
    double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }

    // A number in [low, high).
    double Range(double low, double high) { return low + (high - low) * Unit(); }

  private:
    std::uint64_t state_;
};

} // namespace corvennel
