#include "render/axis_walk.h"

#include "level/level_grid.h"
#include "render/ray_direction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

namespace corvennel {
namespace {

constexpr std::int64_t kReach = 200;

// Walks the coordinate start + step x d cell by cell and checks every sample
// up to reach against the cell the game's rounding gives it, until the walk
// leaves the grid.
void ExpectWalkMatchesEverySample(double start, double step) {
    const std::string where = "start " + std::to_string(start) + " step " + std::to_string(step);
    AxisWalk walk(start, step, CellHolding(static_cast<float>(start)), kReach);
    for (std::int64_t d = 0; d <= kReach; ++d) {
        const std::int64_t cell = CellHolding(walk.At(d));
        if (d == walk.NextChange()) {
            walk.MoveOn();
        }
        ASSERT_EQ(walk.Cell(), cell) << where << ", sample " << d;
        if (cell < 0 || cell >= kGridSize) {
            return; // a march ends where it leaves the grid
        }
    }
    EXPECT_EQ(walk.NextChange(), kReach + 1) << where;
}

// Starts on and beside the edges that decide a cell (31.5 rounds up into the
// next cell, -0.5 down into this one, -31.5 out of cell 0 into cell -1), with
// steps that land exactly on them, steps of a whole unit, along an axis and
// almost along one.
TEST(AxisWalk, FindsEveryChangeOfCellFromTheEdges) {
    const double starts[] = {0.0,    0.5,     -0.5,   -0.25,    31.5,   31.25,  -31.25,
                             -31.0,  63.5,    95.0,   127.5,    3200.0, 6399.5, 6400.0,
                             6431.0, 6431.25, 6415.5, 100.125,  -15.5,  1.0,    6430.5,
                             1e-3,   -1e-3,   31.49,  -31.4999, 62.5,   6384.0, 31.75};
    const double steps[] = {1.0,     -1.0,    0.5,      -0.5, 0.25,  -0.25,    0.125,    -0.125,
                            0.0,     1e-9,    -1e-9,    3e-3, -3e-3, 0.999,    -0.999,   0.7071,
                            -0.7071, 1.0 / 3, -1.0 / 3, 0.1,  -0.1,  1.0 / 64, -1.0 / 64};
    for (const double start : starts) {
        for (const double step : steps) {
            ExpectWalkMatchesEverySample(static_cast<float>(start), step);
        }
    }
}

// Rays of the game: the cosines and sines of whole and broken half-degrees,
// from places all over the grid.
TEST(AxisWalk, FindsEveryChangeOfCellAlongRaysOfTheGame) {
    std::mt19937 random(16);
    std::uniform_real_distribution<float> place(-31.0f, 6431.0f);
    for (int i = 0; i < 3000; ++i) {
        const double angle = i % 2 == 0 ? static_cast<double>(random() % 840) - 60
                                        : static_cast<double>(random() % 720000) / 1000.0;
        const RayDirection direction = DirectionOf(angle);
        const float start =
            i % 5 == 0 ? 32.0f * static_cast<float>(random() % 201) - 0.5f : place(random);
        ExpectWalkMatchesEverySample(start, direction.cosine);
        ExpectWalkMatchesEverySample(start, direction.sine);
    }
}

} // namespace
} // namespace corvennel
