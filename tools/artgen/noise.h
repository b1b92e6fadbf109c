#pragma once

#include <cstdint>

namespace corvennel::artgen {

// Value noise that repeats every `period` pixels in x and in y, so a texture
// built from it joins seamlessly with the copy in the next wall cell.
// `cell` is the lattice spacing in pixels and must divide `period`.
// The result lies in [0, 1].
double PeriodicNoise(double x, double y, int cell, int period, std::uint64_t seed);

// Sums octaves of periodic noise from lattice spacing `cell` down to 1 pixel,
// each half the weight of the last; the result lies in [0, 1].
double PeriodicFractal(double x, double y, int cell, int period, std::uint64_t seed);

} // namespace corvennel::artgen
