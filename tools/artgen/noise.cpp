/*
 * Builds repeating noise by blending hashed values at lattice points, then layers it at ever finer
 * spacings.
 */
#include "noise.h"

#include <cmath>

#include "random.h"

namespace corvennel::artgen {

namespace {

// Adding points before the second remainder brings negative indices into range: with 16 points, -1
// becomes 15 and 16 becomes 0, so opposite edges share values.
double LatticeValue(int ix, int iy, int points, std::uint64_t seed) {
    const int wx = ((ix % points) + points) % points;
    const int wy = ((iy % points) + points) % points;
    return static_cast<double>(HashPoint(seed, wx, wy) >> 11) * (1.0 / 9007199254740992.0);
}

// Smoothstep keeps the noise free of visible lattice creases.
double Smooth(double t) {
    return t * t * (3.0 - 2.0 * t);
}

} // namespace

double PeriodicNoise(double x, double y, int cell, int period, std::uint64_t seed) {
    const int points = period / cell;
    const double fx = x / cell, fy = y / cell;
    const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
    const double tx = Smooth(fx - ix), ty = Smooth(fy - iy);
    const double a = LatticeValue(ix, iy, points, seed);
    const double b = LatticeValue(ix + 1, iy, points, seed);
    const double c = LatticeValue(ix, iy + 1, points, seed);
    const double d = LatticeValue(ix + 1, iy + 1, points, seed);
    const double top = a + (b - a) * tx, bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

// Adding c gives each octave of a call a different seed. Dividing by the summed weights keeps the
// result in [0, 1]: cell 16 runs octaves 16, 8, 4, 2 and 1, whose weights total 1.9375.
double PeriodicFractal(double x, double y, int cell, int period, std::uint64_t seed) {
    double sum = 0, weight = 1, total = 0;
    for (int c = cell; c >= 1; c /= 2) {
        sum += weight * PeriodicNoise(x, y, c, period, seed + static_cast<std::uint64_t>(c));
        total += weight;
        weight *= 0.5;
    }
    return sum / total;
}

} // namespace corvennel::artgen
