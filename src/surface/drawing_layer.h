#pragma once

// The game's small drawing layer: memory drawing contexts, 24-bit bitmaps and
// the block copies the renderer and the surfaces use. Objects are named by
// 32-bit handles, 0 meaning none, so a surface record can hold them as plain
// numbers. Everything runs on the one game thread.
//
// Pixel memory: every bitmap is 24 bits per pixel, rows top row first, each
// pixel three bytes in the order BLUE, GREEN, RED, each row padded to a
// multiple of 4 bytes (see PixelRows::stride). A Qt window can show the rows
// with QImage(rows.data, rows.width, rows.height, rows.stride, QImage::Format_BGR888).

#include "surface/pixel24.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace corvennel {

// A handle of a drawing context or a bitmap; 0 means none.
using DrawingHandle = std::uint32_t;

// Largest number of pixels one bitmap may hold (64 Mi pixels, 192 MiB); a
// bigger request fails as an out-of-memory would.
inline constexpr std::int64_t kMaxBitmapPixels = std::int64_t{1} << 26;

// Direct access to a bitmap's pixel rows. `data` is null for no bitmap.
struct PixelRows {
    std::uint8_t* data = nullptr; // first byte of the top row
    int width = 0;                // pixels per row
    int height = 0;               // rows
    std::ptrdiff_t stride = 0;    // bytes from one row to the next (a multiple of 4)

    std::uint8_t* Row(int y) const { return data + y * stride; }
};

// How a copy combines each source pixel with the destination, bit by bit.
enum class RasterOp {
    SrcCopy,  // destination = source
    SrcAnd,   // destination = destination AND source
    SrcPaint, // destination = destination OR source
};

// A new memory drawing context holding the layer's 1 x 1 stock bitmap.
DrawingHandle CreateCompatibleDC();

// A new width x height bitmap, all black; 0 when a side is not positive or the
// bitmap would exceed kMaxBitmapPixels.
DrawingHandle CreateCompatibleBitmap(int width, int height);

// Makes `bitmap` the drawing target of `dc` and returns the bitmap it replaced;
// 0, changing nothing, when either handle is unknown or the bitmap is already
// selected into another context.
DrawingHandle SelectObject(DrawingHandle dc, DrawingHandle bitmap);

// Frees a context; false for an unknown handle. Its bitmap stays alive.
bool DeleteDC(DrawingHandle dc);

// Frees a bitmap; false for an unknown handle or a bitmap still selected into
// a context. The stock bitmap is never freed (true, nothing happens).
bool DeleteObject(DrawingHandle bitmap);

// A bitmap decoded from the BMP file at `path` and stretched to width x height,
// a side of 0 keeping the file's own; 0 when the file does not decode.
DrawingHandle LoadBitmapFile(const std::filesystem::path& path, int width, int height);

// A new bitmap holding `bitmap` stretched to width x height; 0 on failure.
DrawingHandle CopyImage(DrawingHandle bitmap, int width, int height);

// Copies the bitmap's rows into `buffer`, top row first, each row packed to
// `bitsPerPixel` (24: blue, green, red bytes; 16: little-endian 5-6-5 words) and
// padded to an even number of bytes; never more than `count` bytes nor more
// than the bitmap holds. Returns the bytes copied.
std::int64_t GetBitmapBits(DrawingHandle bitmap, std::int64_t count, void* buffer,
                           int bitsPerPixel = 24);

// Sets the bitmap's rows from `buffer` in the layout of GetBitmapBits. Returns
// the bytes used.
std::int64_t SetBitmapBits(DrawingHandle bitmap, std::int64_t count, const void* buffer,
                           int bitsPerPixel = 24);

// Copies a width x height block pixel for pixel; pixels outside either bitmap
// are skipped. False when a context is unknown.
bool BitBlt(DrawingHandle dest, int x, int y, int width, int height, DrawingHandle source,
            int sourceX, int sourceY, RasterOp op);

// Scales the source rectangle onto the destination rectangle by repeating
// pixels (nearest neighbour): destination offset i along a side reads source
// offset i * sourceSize / destSize, so each source pixel becomes a run of
// neighbouring pixels in order, run lengths differing by at most one.
// Destination pixels outside the destination bitmap, or whose source pixel
// lies outside the source bitmap, are skipped. A side of 0 or less draws nothing.
bool StretchBlt(DrawingHandle dest, int x, int y, int width, int height, DrawingHandle source,
                int sourceX, int sourceY, int sourceWidth, int sourceHeight, RasterOp op);

// Sets one pixel to `colour` (0x00BBGGRR); a pixel outside the bitmap changes nothing.
bool SetPixel(DrawingHandle dc, int x, int y, std::int32_t colour);

// The pixel rows of a bitmap, or of the bitmap selected into a context.
PixelRows BitmapPixels(DrawingHandle bitmap);
PixelRows ContextPixels(DrawingHandle dc);

// When set, every SelectObject, DeleteDC and DeleteObject appends a line such
// as "DeleteDC 3" to `journal`; null stops the journal.
void SetDrawingJournal(std::vector<std::string>* journal);

// The number of live contexts and bitmaps (the stock bitmap not counted).
int LiveDrawingObjects();

} // namespace corvennel
