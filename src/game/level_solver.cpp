#include "game/level_solver.h"

#include "game/game_pass.h"
#include "game/movement.h"
#include "game/silent_pass_services.h"
#include "level/world_units.h"

#include <cmath>
#include <deque>
#include <memory>

namespace corvennel {

namespace {

// Distance from a waypoint, in world units, at which the drive turns to the
// next one. More than a step, so a step cannot jump over it.
constexpr double kArrivalDistance = 10;
// Aiming error, in half-degrees, the drive lives with before it turns: a bit
// more than half a turn step, so it does not wobble between two headings.
constexpr double kAimTolerance = 15;
// Aiming error, in half-degrees, up to which the drive walks while it turns.
constexpr double kWalkTolerance = 60;
// Passes the drive may spend per cell of the way before it gives up.
constexpr std::int64_t kPassesPerCell = 64;
// Passes the drive may spend besides those, for turning at the start.
constexpr std::int64_t kSparePasses = 1000;
// Half-degrees in a full turn.
constexpr double kFullTurn = 720;
// How far into the exit cell the drive aims, in world units: the middle of
// its top-left quarter, where the nearest cell corner is the exit's own.
constexpr double kExitAimInset = 8;

struct Cell {
    int x = 0;
    int y = 0;
};

struct WorldPoint {
    double x = 0;
    double y = 0;
};

// The shortest way of 4-connected open cells inside the grid from `from` to
// `to`, both ends included; empty when there is none.
std::vector<Cell> ShortestWay(const LevelGrid& grid, Cell from, Cell to) {
    if (!LevelGrid::Contains(from.x, from.y) || !LevelGrid::Contains(to.x, to.y)) {
        return {};
    }
    std::vector<int> cameFrom(kGridSize * kGridSize, -1);
    const int start = from.x * kGridSize + from.y;
    const int goal = to.x * kGridSize + to.y;
    cameFrom[start] = start;
    std::deque<int> queue{start};
    constexpr Cell kSteps[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    while (!queue.empty() && cameFrom[goal] < 0) {
        const int here = queue.front();
        queue.pop_front();
        for (const Cell step : kSteps) {
            const int x = here / kGridSize + step.x;
            const int y = here % kGridSize + step.y;
            if (LevelGrid::Contains(x, y) && grid.at(x, y) <= 0 &&
                cameFrom[x * kGridSize + y] < 0) {
                cameFrom[x * kGridSize + y] = here;
                queue.push_back(x * kGridSize + y);
            }
        }
    }
    if (cameFrom[goal] < 0) {
        return {};
    }
    std::vector<Cell> way;
    for (int at = goal; at != start; at = cameFrom[at]) {
        way.push_back({at / kGridSize, at % kGridSize});
    }
    way.push_back(from);
    return {way.rbegin(), way.rend()};
}

// The centre of each cell on the way, but for the exit, where the drive aims
// at the part of the cell whose nearest corner is the exit.
std::vector<WorldPoint> Waypoints(const std::vector<Cell>& way) {
    std::vector<WorldPoint> points;
    const double half = kCellSize / 2.0;
    for (std::size_t i = 0; i + 1 < way.size(); ++i) {
        points.push_back({way[i].x * kCellSize + half, way[i].y * kCellSize + half});
    }
    points.push_back(
        {way.back().x * kCellSize + kExitAimInset, way.back().y * kCellSize + kExitAimInset});
    return points;
}

// How far `heading` is from `desired`, in half-degrees, either way round.
double AimError(double desired, float heading) {
    double error = std::fmod(desired - heading, kFullTurn);
    if (error < 0) {
        error += kFullTurn;
    }
    return std::min(error, kFullTurn - error);
}

// The keys that bring the player closer to `target`: turn when the aim is off
// and the turn improves it, walk when the aim is good enough.
HeldKeys Steer(GameState& state, WorldPoint target) {
    const double desired =
        std::atan2(target.y - state.PlayerY, target.x - state.PlayerX) * RadianDivisor;
    const float heading = state.Heading;
    auto headingAfter = [&](HeldKeys turn) {
        TurnPlayer(state, turn);
        const float turned = state.Heading;
        state.Heading = heading;
        return turned;
    };
    const double leftError = AimError(desired, headingAfter({.left = true}));
    const double rightError = AimError(desired, headingAfter({.right = true}));
    double error = AimError(desired, heading);
    HeldKeys keys;
    if (error > kAimTolerance && std::min(leftError, rightError) < error) {
        keys.left = leftError <= rightError;
        keys.right = !keys.left;
        error = std::min(leftError, rightError);
    }
    keys.up = error <= kWalkTolerance;
    return keys;
}

bool SameKeys(HeldKeys a, HeldKeys b) {
    return a.left == b.left && a.right == b.right && a.up == b.up && a.down == b.down &&
           a.strafeLeft == b.strafeLeft && a.strafeRight == b.strafeRight &&
           a.mouseTurn == b.mouseTurn;
}

void AppendPass(std::vector<KeyRun>& runs, HeldKeys keys) {
    if (!runs.empty() && SameKeys(runs.back().keys, keys)) {
        ++runs.back().passes;
    } else {
        runs.push_back({keys, 1});
    }
}

} // namespace

std::optional<LevelSolution> SolveLevel(const GameState& level) {
    const std::vector<Cell> way =
        ShortestWay(level.GameGrid, {level.EntranceX, level.EntranceY}, {level.ExitX, level.ExitY});
    if (way.empty()) {
        return std::nullopt;
    }
    std::vector<WorldPoint> waypoints = Waypoints(way);
    if (level.GameGrid.at(level.EntranceX, level.EntranceY) > 0 && waypoints.size() > 1) {
        // Play starts on the corner of an entrance that is a wall: its centre
        // cannot be walked to, but the next cell, left or above, can.
        waypoints.erase(waypoints.begin());
    }
    auto state = std::make_unique<GameState>(level);
    BeginPlay(*state);
    UpdatePlayerCell(*state);
    SilentPassServices services;
    LevelSolution solution;
    solution.pathCells = static_cast<int>(way.size());
    for (const Cell& cell : way) {
        solution.path.push_back({cell.x, cell.y});
    }
    const std::int64_t limit =
        kPassesPerCell * static_cast<std::int64_t>(way.size()) + kSparePasses;
    std::size_t next = 0;
    while (solution.passes < limit) {
        while (next + 1 < waypoints.size() &&
               std::hypot(waypoints[next].x - state->PlayerX, waypoints[next].y - state->PlayerY) <
                   kArrivalDistance) {
            ++next;
        }
        services.keys = Steer(*state, waypoints[next]);
        AppendPass(solution.runs, services.keys);
        ++solution.passes;
        if (RunPass(*state, services).exitReached) {
            return solution;
        }
    }
    return std::nullopt;
}

} // namespace corvennel
