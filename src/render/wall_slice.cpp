#include "render/wall_slice.h"

#include "level/rounding.h"
#include "render/slice_drawing.h"

#include <algorithm>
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

// Slices taller than 32 rows use the 32-pixel textures, taller than 16 the
// 16-pixel ones, the rest the 8-pixel ones; so every copy keeps or enlarges.
TextureLevel LevelForHeight(int height) {
    if (height > 32) {
        return {32, 0, 32};
    }
    if (height > 16) {
        return {16, 64, 80};
    }
    return {8, 96, 104};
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
    // Each texture pixel spans 32 / S world units of the face.
    const double along = std::trunc(RoundHalfEven(offset) / (32 / level.size));
    const double sourceX = static_cast<double>(level.size) * textureIndex + along;
    const int sourceRow = side == 0 ? level.rowForSide0 : level.rowForSide1;
    const bool door = textureIndex == kDoorTexture && level.size > 8;
    const std::ptrdiff_t picture = ColumnBytes(texture, sourceX);
    const std::ptrdiff_t mask = door ? ColumnBytes(texture, sourceX + level.size) : -1;
    if (picture < 0 && mask < 0) {
        return;
    }
    // Slice rows i (frame row top + i) from `first` to `last`, clipped to the
    // frame and to the atlas rows that exist.
    const int first = top < 0 ? -top : 0;
    int last = std::min(height, std::min(rowLimit, frame.height) - top);
    const int atlasRows = texture.height - sourceRow;
    if (atlasRows <= 0) {
        return;
    }
    if (level.size > atlasRows) {
        // Row i reads texture row i * S / h; keep those below atlasRows.
        last = std::min(last, static_cast<int>((std::int64_t{atlasRows} * height + level.size - 1) /
                                               level.size));
    }
    if (first >= last) {
        return;
    }
    std::uint8_t* to = frame.data + (top + first) * frame.stride +
                       static_cast<std::ptrdiff_t>(column) * kBytesPerPixel;
    RowStepper step(level.size, height, first);
    const std::uint8_t* from = texture.Row(sourceRow + step.row);
    if (!door) {
        from += picture;
        for (int i = first; i < last; ++i, to += frame.stride) {
            to[0] = from[0];
            to[1] = from[1];
            to[2] = from[2];
            if (step.Next()) {
                from += texture.stride;
            }
        }
        return;
    }
    for (int i = first; i < last; ++i, to += frame.stride) {
        for (int b = 0; b < kBytesPerPixel; ++b) {
            // The door over what is there: (frame AND mask) OR door.
            if (mask >= 0) {
                to[b] = static_cast<std::uint8_t>(to[b] & from[mask + b]);
            }
            if (picture >= 0) {
                to[b] = static_cast<std::uint8_t>(to[b] | from[picture + b]);
            }
        }
        if (step.Next()) {
            from += texture.stride;
        }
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
