#pragma once

#include "common/seeded_random.h"

#include <cstdint>

namespace corvennel::artgen {

// The art's generator: the project's seeded SplitMix64.
using Random = SeededRandom;

// Mixes a seed and lattice coordinates into 64 well-spread bits.
inline std::uint64_t HashPoint(std::uint64_t seed, int x, int y) {
    Random r(seed ^ (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) ^
             static_cast<std::uint32_t>(y) * 0x9E3779B1ULL);
    r.Next();
    return r.Next();
}

} // namespace corvennel::artgen
