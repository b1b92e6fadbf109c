#include "plain_high_view.h"

#include "level/cell_codes.h"
#include "level/world_units.h"
#include "render/viewpoint.h"

#include <algorithm>
#include <cmath>

namespace corvennel::plain {

namespace {

constexpr double kReach = 56 * 32;
constexpr double kFogStart = 6 * 32;
constexpr int kSizes[] = {128, 64, 32, 16, 8, 4};
constexpr int kLevelRows[] = {0, 128, 192, 224, 240, 248};
constexpr int kDoorSlot = 26;
constexpr int kMaskSlot = 27;

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
};

Rgb RgbOfLevelColour(std::int32_t colour) {
    return {colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF};
}

// A face the ray meets: distance ahead, place across it (0..1), its side and code.
struct Face {
    bool found = false;
    double distance = 0;
    double along = 0;
    int side = 0;
    int code = 0;
};

struct Hits {
    Face wall;
    Face door;
};

// The cell holding a coordinate, the game's way: rounded, then truncated.
long long Cell(double c) {
    return static_cast<long long>(std::nearbyint(c)) / 32;
}

// The distance ahead at which the ray crosses grid line `line` (a coordinate
// half a unit below a multiple of 32) of one axis.
double Crossing(double from, double direction, double line) {
    return (line - from) / direction;
}

// The next grid line of an axis strictly beyond `from` in `direction`.
double FirstLine(double from, double direction) {
    const double k = (from + 0.5) / 32;
    return direction > 0 ? (std::floor(k) + 1) * 32 - 0.5 : std::floor(k) * 32 - 0.5;
}

Hits CastColumn(const LevelGrid& grid, double px, double py, double dx, double dy) {
    Hits hits;
    long long cx = Cell(px);
    long long cy = Cell(py);
    if (!LevelGrid::Contains(cx, cy) || IsGameWall(grid.at(int(cx), int(cy)))) {
        return hits;
    }
    double lineX = FirstLine(px, dx);
    double lineY = FirstLine(py, dy);
    while (true) {
        const double tx = dx == 0 ? INFINITY : Crossing(px, dx, lineX);
        const double ty = dy == 0 ? INFINITY : Crossing(py, dy, lineY);
        const bool acrossX = tx < ty;
        const double t = acrossX ? tx : ty;
        if (!(t <= kReach)) {
            return hits;
        }
        if (acrossX) {
            cx += dx > 0 ? 1 : -1;
            lineX += dx > 0 ? 32 : -32;
        } else {
            cy += dy > 0 ? 1 : -1;
            lineY += dy > 0 ? 32 : -32;
        }
        if (!LevelGrid::Contains(cx, cy)) {
            return hits;
        }
        const int code = grid.at(int(cx), int(cy));
        const double across = acrossX ? py + t * dy : px + t * dx;
        const double along = (across + 0.5) / 32 - std::floor((across + 0.5) / 32);
        const Face face{true, t, along, acrossX ? 0 : 1, code};
        if (IsGameWall(static_cast<std::int16_t>(code))) {
            hits.wall = face;
            return hits;
        }
        if (code == kExitDoorCode && !hits.door.found) {
            hits.door = face;
        }
    }
}

Rgb AtlasPixel(const DecodedImage& atlas, int x, int y) {
    const std::uint8_t* p = &atlas.bgr[(static_cast<std::size_t>(y) * atlas.width + x) * 3];
    return {p[2], p[1], p[0]};
}

// Texel (u, v) of `slot` at level `level`, shaded for the face's side.
Rgb Texel(const DecodedImage& atlas, int level, int slot, int u, int v, int side) {
    const int size = kSizes[level];
    Rgb c = AtlasPixel(atlas, slot * size + u, kLevelRows[level] + v);
    if (side == 1) {
        c = {(c.r * 7 + 5) / 10, (c.g * 7 + 5) / 10, (c.b * 7 + 5) / 10};
    }
    if (slot == kDoorSlot) { // the exit door's frame glows
        const auto glow = [](int v) { return v + (255 - v) * 3 / 8; };
        c = {glow(c.r), glow(c.g), glow(c.b)};
    }
    return c;
}

bool MaskOpen(const DecodedImage& atlas, int level, int u, int v) {
    const int size = kSizes[level];
    return AtlasPixel(atlas, kMaskSlot * size + u, kLevelRows[level] + v).r >= 128;
}

Rgb Fade(Rgb c, Rgb backdrop, double distance) {
    const double share = std::clamp((distance - kFogStart) / (kReach - kFogStart), 0.0, 1.0);
    const int w = static_cast<int>(std::floor(share * 256 + 0.5));
    return {(c.r * (256 - w) + backdrop.r * w) >> 8, (c.g * (256 - w) + backdrop.g * w) >> 8,
            (c.b * (256 - w) + backdrop.b * w) >> 8};
}

// Where pixel row y lies on a face at `distance`: its texture level and row,
// or false when the row is above or below the face.
struct OnFace {
    bool covered = false;
    int level = 0;
    int u = 0;
    int v = 0;
};

// `wallRows`: the rows a wall one unit away spans for each row of the view.
OnFace Locate(const Face& face, int y, int height, double wallRows) {
    OnFace on;
    const double tall = wallRows * height / std::max(face.distance, 1.0 / 64);
    const double top = height / 2.0 - tall / 2;
    const double middle = y + 0.5;
    if (middle < top || middle >= top + tall) {
        return on;
    }
    on.covered = true;
    on.level = 5;
    for (int level = 0; level < 5; ++level) {
        if (kSizes[level] <= tall) {
            on.level = level;
            break;
        }
    }
    const int size = kSizes[on.level];
    on.u = std::min(static_cast<int>(face.along * size), size - 1);
    // A row on a texel's edge reads the texel below it.
    on.v = std::min(static_cast<int>((middle - top) / tall * size + 0x1p-20), size - 1);
    return on;
}

} // namespace

std::vector<std::uint32_t> RenderHighView(const DecodedImage& atlas, const ViewPose& pose,
                                          const LevelGrid& grid, std::int32_t lgMazeColor,
                                          int width, int height, int fieldOfView) {
    const Rgb ceiling = RgbOfLevelColour(lgMazeColor);
    const Rgb floor = RgbOfLevelColour(
        static_cast<std::int32_t>(std::nearbyint(static_cast<double>(lgMazeColor) / 2)));
    const Rgb fog{(ceiling.r + floor.r) / 4, (ceiling.g + floor.g) / 4, (ceiling.b + floor.b) / 4};
    const Face horizon{true, kReach, 0, 0, 1};
    const ViewPose from = ViewpointClearOfWalls(pose, grid);
    const double heading = from.Heading / RadianDivisor;
    const double halfWidth = std::tan(fieldOfView / RadianDivisor);
    // 40 at 60 degrees, fewer as the view widens, by the ratio of the half-widths.
    const double wallRows = 40 * (std::tan(60 / RadianDivisor) / halfWidth);
    const bool drawn = !atlas.bgr.empty() && std::isfinite(from.PlayerX) &&
                       std::isfinite(from.PlayerY) && std::isfinite(from.Heading);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    for (int x = 0; x < width; ++x) {
        const double across = halfWidth * (2 * (x + 0.5) / width - 1);
        const double dx = std::cos(heading) - std::sin(heading) * across;
        const double dy = std::sin(heading) + std::cos(heading) * across;
        const Hits hits = drawn ? CastColumn(grid, from.PlayerX, from.PlayerY, dx, dy) : Hits{};
        for (int y = 0; y < height; ++y) {
            const Rgb backdrop = y < height / 2 ? ceiling : floor;
            Rgb c = backdrop;
            if (hits.wall.found && hits.wall.code <= kDoorSlot) {
                const OnFace on = Locate(hits.wall, y, height, wallRows);
                if (on.covered) {
                    c = Fade(Texel(atlas, on.level, hits.wall.code - 1, on.u, on.v, hits.wall.side),
                             fog, hits.wall.distance);
                }
            } else if (!hits.wall.found && drawn && Locate(horizon, y, height, wallRows).covered) {
                c = fog; // nothing within reach: the fog at the horizon
            }
            if (hits.door.found) {
                const OnFace on = Locate(hits.door, y, height, wallRows);
                if (on.covered && !MaskOpen(atlas, on.level, on.u, on.v)) {
                    c = Fade(Texel(atlas, on.level, kDoorSlot, on.u, on.v, hits.door.side), fog,
                             hits.door.distance);
                }
            }
            pixels[static_cast<std::size_t>(y) * width + x] =
                0xFF000000u | static_cast<std::uint32_t>(c.r << 16 | c.g << 8 | c.b);
        }
    }
    return pixels;
}

} // namespace corvennel::plain
