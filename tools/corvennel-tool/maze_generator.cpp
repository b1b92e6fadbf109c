#include "maze_generator.h"

#include "common/seeded_random.h"
#include "level/cell_codes.h"

#include <array>
#include <deque>
#include <utility>
#include <vector>

namespace corvennel::tool {

namespace {

// Tiles 1..21 of the tile strip make walls (editor code 25 x tile). Tile 22 is
// left out: the game draws it exactly like the first door.
constexpr int kWallTiles = 21;
// Different wall tiles one level uses, each for some regions of the maze.
constexpr int kTilesPerLevel = 4;
// In 100: how often the carver goes on from the newest open cell rather than
// a random one. High values make long winding corridors.
constexpr int kWindingPercent = 75;
// In 100: how many of the remaining walls between two corridors are opened,
// which makes loops.
constexpr int kLoopPercent = 7;

enum class Kind : std::uint8_t { Outside, Wall, Floor };

struct Cell {
    int x = 0;
    int y = 0;
    bool operator==(const Cell&) const = default;
};

constexpr std::array<Cell, 4> kSteps = {Cell{1, 0}, Cell{0, 1}, Cell{-1, 0}, Cell{0, -1}};

// The maze being laid out. Nodes are the cells at odd offsets from the maze's
// corner; corridors join neighbouring nodes through the cell between them.
struct Plan {
    int origin = 0; // grid cell of the maze's top-left corner, on both axes
    int side = 0;   // grid cells along each side of the maze, odd
    std::vector<Kind> kinds = std::vector<Kind>(kGridSize * kGridSize, Kind::Outside);

    Kind& at(Cell c) { return kinds[c.x * kGridSize + c.y]; }
    Kind at(Cell c) const { return kinds[c.x * kGridSize + c.y]; }
    int Nodes() const { return (side - 1) / 2; }
    Cell NodeCell(int nx, int ny) const { return {origin + 1 + 2 * nx, origin + 1 + 2 * ny}; }
    bool Inside(Cell c) const {
        return c.x >= origin && c.x < origin + side && c.y >= origin && c.y < origin + side;
    }
};

Plan StartPlan(int size) {
    Plan plan;
    plan.side = size % 2 == 0 ? size - 1 : size;
    plan.origin = (kGridSize - plan.side) / 2;
    for (int x = plan.origin; x < plan.origin + plan.side; ++x) {
        for (int y = plan.origin; y < plan.origin + plan.side; ++y) {
            plan.at({x, y}) = Kind::Wall;
        }
    }
    return plan;
}

// A spanning tree of corridors over all nodes ("growing tree": mostly from
// the newest node, sometimes from a random one).
void CarveTree(Plan& plan, SeededRandom& random) {
    const int n = plan.Nodes();
    std::vector<bool> visited(static_cast<std::size_t>(n * n), false);
    std::vector<Cell> active;
    const Cell start{random.Below(n), random.Below(n)};
    visited[start.x * n + start.y] = true;
    plan.at(plan.NodeCell(start.x, start.y)) = Kind::Floor;
    active.push_back(start);
    while (!active.empty()) {
        const int index = random.Chance(kWindingPercent) ? static_cast<int>(active.size()) - 1
                                                         : random.Below(active.size());
        const Cell node = active[index];
        std::vector<Cell> open;
        for (const Cell step : kSteps) {
            const Cell next{node.x + step.x, node.y + step.y};
            if (next.x >= 0 && next.x < n && next.y >= 0 && next.y < n &&
                !visited[next.x * n + next.y]) {
                open.push_back(next);
            }
        }
        if (open.empty()) {
            active.erase(active.begin() + index);
            continue;
        }
        const Cell next = open[random.Below(static_cast<int>(open.size()))];
        visited[next.x * n + next.y] = true;
        const Cell from = plan.NodeCell(node.x, node.y);
        const Cell to = plan.NodeCell(next.x, next.y);
        plan.at({(from.x + to.x) / 2, (from.y + to.y) / 2}) = Kind::Floor;
        plan.at(to) = Kind::Floor;
        active.push_back(next);
    }
}

// A few rooms of 2 x 2 to 3 x 3 nodes, opened whole.
void CarveRooms(Plan& plan, SeededRandom& random) {
    const int n = plan.Nodes();
    const int rooms = n < 6 ? 0 : 1 + n * n / 60;
    for (int r = 0; r < rooms; ++r) {
        const int w = 2 + random.Below(2);
        const int h = 2 + random.Below(2);
        const int nx = random.Below(n - w + 1);
        const int ny = random.Below(n - h + 1);
        const Cell first = plan.NodeCell(nx, ny);
        const Cell last = plan.NodeCell(nx + w - 1, ny + h - 1);
        for (int x = first.x; x <= last.x; ++x) {
            for (int y = first.y; y <= last.y; ++y) {
                plan.at({x, y}) = Kind::Floor;
            }
        }
    }
}

// A wall between two corridors in line: open floor on two opposite sides.
bool SeparatesCorridors(const Plan& plan, Cell c) {
    auto floor = [&](int dx, int dy) {
        const Cell near{c.x + dx, c.y + dy};
        return plan.Inside(near) && plan.at(near) == Kind::Floor;
    };
    return plan.at(c) == Kind::Wall &&
           ((floor(1, 0) && floor(-1, 0) && !floor(0, 1) && !floor(0, -1)) ||
            (floor(0, 1) && floor(0, -1) && !floor(1, 0) && !floor(-1, 0)));
}

// Opens some of the walls that separate two corridors, which makes loops.
void OpenLoops(Plan& plan, SeededRandom& random) {
    for (int x = plan.origin + 1; x < plan.origin + plan.side - 1; ++x) {
        for (int y = plan.origin + 1; y < plan.origin + plan.side - 1; ++y) {
            if (SeparatesCorridors(plan, {x, y}) && random.Chance(kLoopPercent)) {
                plan.at({x, y}) = Kind::Floor;
            }
        }
    }
}

// Steps from `from` to every floor cell, or -1 where it cannot go.
std::vector<int> Distances(const Plan& plan, Cell from) {
    std::vector<int> distance(kGridSize * kGridSize, -1);
    std::deque<Cell> queue{from};
    distance[from.x * kGridSize + from.y] = 0;
    while (!queue.empty()) {
        const Cell c = queue.front();
        queue.pop_front();
        for (const Cell step : kSteps) {
            const Cell next{c.x + step.x, c.y + step.y};
            if (plan.Inside(next) && plan.at(next) == Kind::Floor &&
                distance[next.x * kGridSize + next.y] < 0) {
                distance[next.x * kGridSize + next.y] = distance[c.x * kGridSize + c.y] + 1;
                queue.push_back(next);
            }
        }
    }
    return distance;
}

// The node farthest from `from` along the corridors.
Cell FarthestNode(const Plan& plan, Cell from) {
    const std::vector<int> distance = Distances(plan, from);
    Cell best = from;
    int bestDistance = -1;
    for (int nx = 0; nx < plan.Nodes(); ++nx) {
        for (int ny = 0; ny < plan.Nodes(); ++ny) {
            const Cell c = plan.NodeCell(nx, ny);
            if (distance[c.x * kGridSize + c.y] > bestDistance) {
                bestDistance = distance[c.x * kGridSize + c.y];
                best = c;
            }
        }
    }
    return best;
}

template <typename T> void Shuffle(std::vector<T>& items, SeededRandom& random) {
    for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) {
        std::swap(items[i], items[random.Below(i + 1)]);
    }
}

// Wall tiles by region: each wall takes the tile of the nearest of a few
// scattered region centres.
void PaintWalls(const Plan& plan, SeededRandom& random, LevelData& level) {
    std::vector<int> tiles;
    for (int t = 1; t <= kWallTiles; ++t) {
        tiles.push_back(t);
    }
    Shuffle(tiles, random);
    const int regions = 2 + plan.side * plan.side / 300;
    std::vector<Cell> centres;
    std::vector<std::int16_t> codes;
    for (int r = 0; r < regions; ++r) {
        centres.push_back(
            {plan.origin + random.Below(plan.side), plan.origin + random.Below(plan.side)});
        codes.push_back(static_cast<std::int16_t>(kTileCodeStep * tiles[r % kTilesPerLevel]));
    }
    for (int x = plan.origin; x < plan.origin + plan.side; ++x) {
        for (int y = plan.origin; y < plan.origin + plan.side; ++y) {
            if (plan.at({x, y}) != Kind::Wall) {
                continue;
            }
            int nearest = 0;
            int nearestSquared = -1;
            for (int r = 0; r < regions; ++r) {
                const int dx = x - centres[r].x;
                const int dy = y - centres[r].y;
                if (nearestSquared < 0 || dx * dx + dy * dy < nearestSquared) {
                    nearestSquared = dx * dx + dy * dy;
                    nearest = r;
                }
            }
            level.grid.at(x, y) = codes[nearest];
        }
    }
}

// Coloured doors stand in some of the walls between two corridors.
void PlaceDoors(const Plan& plan, SeededRandom& random, LevelData& level) {
    std::vector<Cell> spots;
    for (int x = plan.origin + 1; x < plan.origin + plan.side - 1; ++x) {
        for (int y = plan.origin + 1; y < plan.origin + plan.side - 1; ++y) {
            if (SeparatesCorridors(plan, {x, y})) {
                spots.push_back({x, y});
            }
        }
    }
    Shuffle(spots, random);
    const std::size_t doors = std::min<std::size_t>(spots.size(), 1 + plan.side / 10);
    for (std::size_t i = 0; i < doors; ++i) {
        level.grid.at(spots[i].x, spots[i].y) = kDoorCodes[random.Below(kDoorCodes.size())];
    }
}

// Keys and items lie at the ends of some dead ends, never on the entrance or
// the exit.
void PlaceFloorThings(const Plan& plan, SeededRandom& random, LevelData& level) {
    const Cell entrance{level.entranceX, level.entranceY};
    const Cell exit{level.exitX, level.exitY};
    std::vector<Cell> spots;
    for (int x = plan.origin + 1; x < plan.origin + plan.side - 1; ++x) {
        for (int y = plan.origin + 1; y < plan.origin + plan.side - 1; ++y) {
            int openSides = 0;
            for (const Cell step : kSteps) {
                openSides += plan.at({x + step.x, y + step.y}) == Kind::Floor ? 1 : 0;
            }
            const Cell c{x, y};
            if (plan.at(c) == Kind::Floor && openSides == 1 && c != entrance && c != exit) {
                spots.push_back(c);
            }
        }
    }
    Shuffle(spots, random);
    const std::size_t things = std::min<std::size_t>(spots.size(), 2 + plan.side / 8);
    for (std::size_t i = 0; i < things; ++i) {
        level.grid.at(spots[i].x, spots[i].y) =
            kFloorThingCodes[random.Below(kFloorThingCodes.size())];
    }
}

// A dark-ish colour with even channels, so that the floor's shade (the packed
// value halved) is each channel halved exactly.
std::int32_t PickColour(SeededRandom& random) {
    std::int32_t colour = 0;
    for (int channel = 0; channel < 3; ++channel) {
        const int value = 2 * (16 + random.Below(40)); // 32..110
        colour |= value << (8 * channel);
    }
    return colour;
}

} // namespace

LevelData GenerateMaze(const MazeOptions& options) {
    SeededRandom random(options.seed);
    Plan plan = StartPlan(options.size);
    CarveTree(plan, random);
    CarveRooms(plan, random);
    OpenLoops(plan, random);

    LevelData level;
    level.grid.Fill(kEmptyCell);
    const Cell entrance = FarthestNode(plan, FarthestNode(plan, plan.NodeCell(0, 0)));
    const Cell exit = FarthestNode(plan, entrance);
    level.entranceX = static_cast<std::int16_t>(entrance.x);
    level.entranceY = static_cast<std::int16_t>(entrance.y);
    level.exitX = static_cast<std::int16_t>(exit.x);
    level.exitY = static_cast<std::int16_t>(exit.y);

    PaintWalls(plan, random, level);
    PlaceDoors(plan, random, level);
    PlaceFloorThings(plan, random, level);
    const std::int32_t picked = PickColour(random);
    level.mazeColor = options.colour.value_or(picked);
    return level;
}

} // namespace corvennel::tool
