#include "game/explored_map.h"

#include "level/cell_codes.h"
#include "level/world_units.h"

#include <algorithm>
#include <cmath>

namespace corvennel {

namespace {

// The map's own pixels, each drawn as a square of scale x scale.
class MapCanvas {
  public:
    MapCanvas(std::uint32_t* pixels, std::ptrdiff_t stride, int width, int height, int scale)
        : pixels_(pixels), stride_(stride), scale_(scale), width_(width / scale),
          height_(height / scale) {}

    int Width() const { return width_; }
    int Height() const { return height_; }

    // Fills the map's pixels x to x + w - 1 across, y to y + h - 1 down,
    // clipped to the map.
    void Fill(int x, int y, int w, int h, std::uint32_t colour) {
        const int left = std::max(x, 0);
        const int top = std::max(y, 0);
        const int right = std::min(x + w, width_);
        const int bottom = std::min(y + h, height_);
        if (left >= right || top >= bottom) {
            return;
        }
        const int count = (right - left) * scale_;
        for (int row = top * scale_; row < bottom * scale_; ++row) {
            std::fill_n(pixels_ + row * stride_ + left * scale_, count, colour);
        }
    }

  private:
    std::uint32_t* pixels_;
    std::ptrdiff_t stride_;
    int scale_;
    int width_;
    int height_;
};

// Where the map lies on the canvas: cell n's first pixel across is
// n x cellSize + left, down n x cellSize + top.
struct MapPlacement {
    int cellSize;
    int left;
    int top;
    // The player's place on the canvas, in its pixels.
    double playerX;
    double playerY;
};

// The map placed so that the player lies at the canvas's middle. Cell n
// holds the coordinates from 32 n - 0.5 up to 32 n + 31.5.
MapPlacement PlaceMap(const MapCanvas& canvas, const ViewPose& pose, int cellSize) {
    const double x = (double{pose.PlayerX} + 0.5) * cellSize / kCellSize;
    const double y = (double{pose.PlayerY} + 0.5) * cellSize / kCellSize;
    const bool finite =
        std::isfinite(x) && std::isfinite(y) && std::fabs(x) < 1e6 && std::fabs(y) < 1e6;
    const int left = canvas.Width() / 2 - (finite ? static_cast<int>(std::floor(x)) : 0);
    const int top = canvas.Height() / 2 - (finite ? static_cast<int>(std::floor(y)) : 0);
    return {cellSize, left, top, finite ? x + left : 0, finite ? y + top : 0};
}

// The cells from `first` up to `last` - 1 that show on a canvas side of `side` pixels.
struct CellRange {
    int first;
    int last;
};

CellRange CellsShown(int offset, int cellSize, int side) {
    const int first = static_cast<int>(std::floor(static_cast<double>(-offset) / cellSize));
    const int last = static_cast<int>(std::ceil(static_cast<double>(side - offset) / cellSize));
    return {std::clamp(first, 0, kGridSize), std::clamp(last, 0, kGridSize)};
}

void DrawCells(MapCanvas& canvas, const GameState& state, const MapPlacement& map) {
    const ExploredLevel& explored = state.Explored;
    const int size = map.cellSize;
    const int dot = std::max(1, size / 3);
    const int dotOffset = (size - dot) / 2;
    const CellRange xs = CellsShown(map.left, size, canvas.Width());
    const CellRange ys = CellsShown(map.top, size, canvas.Height());
    for (int x = xs.first; x < xs.last; ++x) {
        const int left = x * size + map.left;
        for (int y = ys.first; y < ys.last; ++y) {
            if (!explored.Seen(x, y)) {
                continue;
            }
            const int top = y * size + map.top;
            const bool wall = IsGameWall(state.GameGrid.at(x, y));
            canvas.Fill(left, top, size, size, wall ? kMapWall : kMapFloor);
            if (explored.Walked(x, y)) {
                canvas.Fill(left + dotOffset, top + dotOffset, dot, dot, kMapTrail);
            }
        }
    }
}

// The exit door, once seen: a ring with a dot in it, at least 7 pixels
// across whatever the zoom, so its shape tells it apart.
void DrawExit(MapCanvas& canvas, const GameState& state, const MapPlacement& map) {
    const int x = state.ExitX;
    const int y = state.ExitY;
    if (!state.Explored.Seen(x, y) || state.GameGrid.at(x, y) != kExitDoorCode) {
        return;
    }
    constexpr int kLeastSide = 7;
    const int side = std::max(map.cellSize, kLeastSide) | 1;
    const int line = std::max(1, side / 8);
    const int centreX = x * map.cellSize + map.left + map.cellSize / 2;
    const int centreY = y * map.cellSize + map.top + map.cellSize / 2;
    const int left = centreX - side / 2;
    const int top = centreY - side / 2;
    canvas.Fill(left, top, side, side, kMapExit);
    canvas.Fill(left + line, top + line, side - 2 * line, side - 2 * line, kMapUnknown);
    const int dot = std::max(1, side / 5) | 1;
    canvas.Fill(centreX - dot / 2, centreY - dot / 2, dot, dot, kMapExit);
}

struct Point {
    double x;
    double y;
};

// Twice the signed area of triangle (a, b, c): positive when it turns one
// way, negative the other.
double Turn(Point a, Point b, Point c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool InTriangle(Point p, Point a, Point b, Point c) {
    const double ab = Turn(a, b, p);
    const double bc = Turn(b, c, p);
    const double ca = Turn(c, a, p);
    return (ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0);
}

// The player: an arrow with a notch at its back, its tip along the heading,
// filled where a pixel's middle lies inside it.
void DrawPlayer(MapCanvas& canvas, const ViewPose& pose, const MapPlacement& map) {
    constexpr int kLeastLength = 9;
    const double length = std::max(kLeastLength, map.cellSize * 3 / 2);
    const double angle = double{pose.Heading} / RadianDivisor;
    const Point ahead{std::cos(angle), std::sin(angle)};
    const Point across{-ahead.y, ahead.x};
    const Point centre{map.playerX, map.playerY};
    const auto at = [&](double forward, double side) {
        return Point{centre.x + ahead.x * forward * length + across.x * side * length,
                     centre.y + ahead.y * forward * length + across.y * side * length};
    };
    const Point tip = at(0.6, 0);
    const Point leftBack = at(-0.4, -0.4);
    const Point rightBack = at(-0.4, 0.4);
    const Point notch = at(-0.15, 0);
    const int reach = static_cast<int>(std::ceil(length));
    const int firstX = static_cast<int>(std::floor(centre.x)) - reach;
    const int firstY = static_cast<int>(std::floor(centre.y)) - reach;
    for (int y = firstY; y <= firstY + 2 * reach; ++y) {
        for (int x = firstX; x <= firstX + 2 * reach; ++x) {
            const Point p{x + 0.5, y + 0.5};
            if (InTriangle(p, tip, leftBack, notch) || InTriangle(p, tip, notch, rightBack)) {
                canvas.Fill(x, y, 1, 1, kMapPlayer);
            }
        }
    }
}

} // namespace

void DrawExploredMap(const GameState& state, const ViewPose& pose, int cellSize,
                     std::uint32_t* pixels, std::ptrdiff_t strideInPixels, int width, int height,
                     int scale) {
    if (pixels == nullptr || scale < 1 || cellSize < 1) {
        return;
    }
    MapCanvas canvas(pixels, strideInPixels, width, height, scale);
    canvas.Fill(0, 0, canvas.Width(), canvas.Height(), kMapUnknown);
    const MapPlacement map = PlaceMap(canvas, pose, cellSize);
    DrawCells(canvas, state, map);
    DrawExit(canvas, state, map);
    if (std::isfinite(pose.Heading)) {
        DrawPlayer(canvas, pose, map);
    }
}

} // namespace corvennel
