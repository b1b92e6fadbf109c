#pragma once

#include <cstdint>

namespace corvennel::artgen {

// A small seeded generator (SplitMix64). Its output is fixed by its seed on
// every platform and library, so the art comes out the same on every run.
class Random {
  public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    // The next 64 random bits.
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // A number in [0, 1) with 53 random bits.
    double unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }

    // A number in [lo, hi).
    double range(double lo, double hi) { return lo + (hi - lo) * unit(); }

    // A whole number in [0, n).
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

  private:
    std::uint64_t state_;
};

// Mixes a seed and lattice coordinates into 64 well-spread bits.
inline std::uint64_t HashPoint(std::uint64_t seed, int x, int y) {
    Random r(seed ^ (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) ^
             static_cast<std::uint32_t>(y) * 0x9E3779B1ULL);
    r.next();
    return r.next();
}

} // namespace corvennel::artgen
