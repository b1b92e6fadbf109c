#include "render/wall_slice.h"

#include "level/rounding.h"
#include "level/world_units.h"
#include "render/slice_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace corvennel {

namespace {

// One of the atlas's three texture sizes: its side S in pixels and the first
// atlas row of its band for each side of a wall.
struct TextureLevel {
    int size;
    int rowForSide0;
    int rowForSide1;
};

// The atlas's bands, largest texture first: a slice uses the first size it is
// taller than, or the smallest one, so every copy keeps or enlarges.
constexpr std::array<TextureLevel, 3> kTextureLevels{{
    {32, 0, 32},
    {16, 64, 80},
    {8, 96, 104},
}};

TextureLevel LevelForHeight(int height) {
    for (const TextureLevel& level : kTextureLevels) {
        if (height > level.size) {
            return level;
        }
    }
    return kTextureLevels.back();
}

// The source rows of one slice copy: row i of a slice h rows tall reads
// texture row i * S / h, as a stretched copy does, worked incrementally.
struct RowStepper {
    int size;
    int height;
    int row;
    int remainder;

    RowStepper(int size, int height, int first)
        : size(size), height(height), row(static_cast<int>(std::int64_t{first} * size / height)),
          remainder(static_cast<int>(std::int64_t{first} * size % height)) {}

    // Moves to the next slice row; true when that reads the next texture row.
    // S is below h at every texture size, so a step moves at most one row.
    bool Next() {
        remainder += size;
        if (remainder < height) {
            return false;
        }
        remainder -= height;
        ++row;
        return true;
    }
};

// The atlas column at `sourceX` as a byte offset, or -1 outside the atlas.
std::ptrdiff_t ColumnBytes(const PixelRows& texture, double sourceX) {
    if (!(sourceX >= 0 && sourceX < texture.width)) {
        return -1;
    }
    return static_cast<std::ptrdiff_t>(sourceX) * kBytesPerPixel;
}

// Slice rows i (frame row top + i) from `first` up to `last`.
struct SliceRows {
    int first;
    int last;

    bool Empty() const { return first >= last; }
};

// The rows of a slice `height` rows tall from frame row `top` that lie in the
// frame above `rowLimit` and read atlas rows that exist below `sourceRow`.
SliceRows ClipSliceRows(int top, int height, int rowLimit, const PixelRows& frame,
                        const PixelRows& texture, int sourceRow, int size) {
    const int first = top < 0 ? -top : 0;
    int last = std::min(height, std::min(rowLimit, frame.height) - top);
    const int atlasRows = texture.height - sourceRow;
    if (atlasRows <= 0) {
        return {0, 0};
    }
    if (size > atlasRows) {
        // Row i reads texture row i * S / h; keep those below atlasRows.
        last =
            std::min(last, static_cast<int>((std::int64_t{atlasRows} * height + size - 1) / size));
    }
    return {first, last};
}

// Where one slice copy reads and writes: the frame byte of its first row, the
// atlas row of that row, and the source row stepping.
struct SliceCopy {
    std::uint8_t* to;
    const std::uint8_t* from;
    std::ptrdiff_t frameStride;
    std::ptrdiff_t textureStride;
    RowStepper step;
};

// A wall: the atlas column `picture` replaces the frame's pixels, each texel
// read once and written down the run of rows that shows it.
void CopyOpaque(SliceCopy copy, SliceRows rows, std::ptrdiff_t picture) {
    const std::uint8_t* from = copy.from + picture;
    std::uint8_t* to = copy.to;
    for (int i = rows.first; i < rows.last; from += copy.textureStride) {
        const std::uint8_t blue = from[0];
        const std::uint8_t green = from[1];
        const std::uint8_t red = from[2];
        bool nextTexel = false;
        for (; i < rows.last && !nextTexel; ++i, to += copy.frameStride) {
            to[0] = blue;
            to[1] = green;
            to[2] = red;
            nextTexel = copy.step.Next();
        }
    }
}

// The door over what is there: (frame AND mask) OR door, each column skipped
// where it lies outside the atlas (-1).
void CopyMasked(SliceCopy copy, SliceRows rows, std::ptrdiff_t picture, std::ptrdiff_t mask) {
    const std::uint8_t* from = copy.from;
    std::uint8_t* to = copy.to;
    for (int i = rows.first; i < rows.last; ++i, to += copy.frameStride) {
        for (int b = 0; b < kBytesPerPixel; ++b) {
            if (mask >= 0) {
                to[b] = static_cast<std::uint8_t>(to[b] & from[mask + b]);
            }
            if (picture >= 0) {
                to[b] = static_cast<std::uint8_t>(to[b] | from[picture + b]);
            }
        }
        if (copy.step.Next()) {
            from += copy.textureStride;
        }
    }
}

} // namespace

void DrawSliceRows(const RenderState& render, const PixelRows& texture, const PixelRows& frame,
                   int rowLimit, float column, float distance, float offset,
                   std::int16_t textureIndex, std::uint8_t side) {
    const double k = RoundHalfEven(distance);
    if (texture.data == nullptr || frame.data == nullptr || !(k >= 0 && k <= 201) ||
        !(column >= 0 && column < frame.width)) {
        return;
    }
    const int top = static_cast<int>(render.SliceTop[static_cast<int>(k)]);
    const int height = static_cast<int>(render.SliceBottom[static_cast<int>(k)]) - top;
    if (height <= 0) {
        return;
    }
    const TextureLevel level = LevelForHeight(height);
    // Each texture pixel spans a cell's width / S world units of the face.
    const double along = std::trunc(RoundHalfEven(offset) / (kCellSize / level.size));
    const double sourceX = static_cast<double>(level.size) * textureIndex + along;
    const int sourceRow = side == 0 ? level.rowForSide0 : level.rowForSide1;
    const bool door = textureIndex == kDoorTexture && level.size > 8;
    const std::ptrdiff_t picture = ColumnBytes(texture, sourceX);
    const std::ptrdiff_t mask = door ? ColumnBytes(texture, sourceX + level.size) : -1;
    if (picture < 0 && mask < 0) {
        return;
    }
    const SliceRows rows =
        ClipSliceRows(top, height, rowLimit, frame, texture, sourceRow, level.size);
    if (rows.Empty()) {
        return;
    }
    const RowStepper step(level.size, height, rows.first);
    const SliceCopy copy{frame.data + (top + rows.first) * frame.stride +
                             static_cast<std::ptrdiff_t>(column) * kBytesPerPixel,
                         texture.Row(sourceRow + step.row), frame.stride, texture.stride, step};
    if (door) {
        CopyMasked(copy, rows, picture, mask);
    } else {
        CopyOpaque(copy, rows, picture);
    }
}

void DrawWallSlice(const RenderState& render, const Surface24& TextureSurface,
                   Surface24& FrameSurface, float column, float distance, float offset,
                   std::int16_t textureIndex, std::uint8_t side) {
    const PixelRows frame = SurfacePixelRows(FrameSurface);
    DrawSliceRows(render, SurfacePixelRows(TextureSurface), frame, frame.height, column, distance,
                  offset, textureIndex, side);
}

} // namespace corvennel
