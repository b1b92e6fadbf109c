#include "maze_generator.h"
#include "maze_ends.h"
#include "maze_tree.h"
#include "start_hall.h"

#include "common/seeded_random.h"
#include "level/cell_codes.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace corvennel::tool {

namespace {

// Different wall tiles a level picks from the seed, each for some regions.
constexpr int kTilesPerLevel = 4;

template <typename T> void Shuffle(std::vector<T>& items, SeededRandom& random) {
    for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) {
        std::swap(items[i], items[random.Below(i + 1)]);
    }
}

// Four different wall tiles picked from the seed.
std::vector<int> PickTiles(SeededRandom& random) {
    std::vector<int> tiles;
    for (int t = 1; t <= kWallTiles; ++t) {
        tiles.push_back(t);
    }
    Shuffle(tiles, random);
    tiles.resize(kTilesPerLevel);
    return tiles;
}

bool HasFeatures(const Plan& plan) {
    for (const Kind kind : plan.kinds) {
        if (kind == Kind::Feature) {
            return true;
        }
    }
    return false;
}

std::int16_t TileCode(int tile) {
    return static_cast<std::int16_t>(kTileCodeStep * tile);
}

// Wall tiles by region: each wall takes the tile of the nearest of a few
// scattered region centres. Features take the last tile of their own.
void PaintWalls(const Plan& plan, const std::vector<int>& tiles, SeededRandom& random,
                LevelData& level) {
    const bool features = HasFeatures(plan) && tiles.size() > 1;
    const int regionTiles = static_cast<int>(tiles.size()) - (features ? 1 : 0);
    const int regions = 2 + plan.side * plan.side / 300;
    std::vector<Cell> centres;
    std::vector<std::int16_t> codes;
    for (int r = 0; r < regions; ++r) {
        centres.push_back(
            {plan.origin + random.Below(plan.side), plan.origin + random.Below(plan.side)});
        codes.push_back(TileCode(tiles[r % regionTiles]));
    }
    // One cell beyond the maze's square too: a start hall may push the outer wall out.
    const int first = std::max(plan.origin - 1, 0);
    const int last = std::min(plan.origin + plan.side, kGridSize - 1);
    for (int x = first; x <= last; ++x) {
        for (int y = first; y <= last; ++y) {
            const Kind kind = plan.at({x, y});
            if (kind == Kind::Feature && features) {
                level.grid.at(x, y) = TileCode(tiles.back());
                continue;
            }
            if (kind != Kind::Wall && kind != Kind::Feature) {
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
    const Cell entrance{level.EntranceX, level.EntranceY};
    const Cell exit{level.ExitX, level.ExitY};
    std::vector<Cell> spots;
    for (int x = plan.origin + 1; x < plan.origin + plan.side - 1; ++x) {
        for (int y = plan.origin + 1; y < plan.origin + plan.side - 1; ++y) {
            const Cell c{x, y};
            if (plan.at(c) == Kind::Floor && OpenSides(plan, c) == 1 && c != entrance &&
                c != exit) {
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

// The entrance and the exit: the two ends of the longest way through a plain
// maze, as the generator always placed them; otherwise the layout's own exit
// or a far one, and the entrance as far from it as the start rule allows.
MazeEnds PlaceEnds(const MazeOptions& options, Plan& plan, std::optional<Cell> layoutExit) {
    if (options.layout == Layout::Maze && !options.openStart) {
        return LongestWayEnds(plan);
    }
    Cell exit = layoutExit ? *layoutExit : PickExit(plan);
    if (!options.openStart) {
        return {PickEntrance(plan, exit, false), exit};
    }
    TurnForAnOpenStart(plan, exit);
    const Cell entrance = PickEntrance(plan, exit, true);
    OpenStartHall(plan, entrance, exit);
    return {entrance, exit};
}

} // namespace

LevelData GenerateMaze(const MazeOptions& options) {
    SeededRandom random(options.seed);
    Plan plan = StartPlan(options.size);
    const std::optional<Cell> layoutExit = CarveLayout(options.layout, plan, random);

    LevelData level;
    level.grid.Fill(kEmptyCell);
    const MazeEnds ends = PlaceEnds(options, plan, layoutExit);
    level.EntranceX = static_cast<std::int16_t>(ends.entrance.x);
    level.EntranceY = static_cast<std::int16_t>(ends.entrance.y);
    level.ExitX = static_cast<std::int16_t>(ends.exit.x);
    level.ExitY = static_cast<std::int16_t>(ends.exit.y);

    const std::vector<int> tiles = options.tiles.empty() ? PickTiles(random) : options.tiles;
    PaintWalls(plan, tiles, random, level);
    if (!options.bare) {
        PlaceDoors(plan, random, level);
        PlaceFloorThings(plan, random, level);
    }
    const std::int32_t picked = PickColour(random);
    level.lgMazeColor = options.colour.value_or(picked);
    return level;
}

} // namespace corvennel::tool
