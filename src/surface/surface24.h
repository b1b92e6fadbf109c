#pragma once

// Off-screen 24-bit bitmaps, each with its memory drawing context: the texture
// atlas loaded from its BMP file, and the frame the renderer composes.
//
// For a window: SurfacePixelRows(surface) gives the bitmap's rows (top row
// first, bytes BLUE, GREEN, RED per pixel, `stride` bytes per row), which stay
// at the same address until the surface is created, loaded, resized, rebuilt
// or destroyed again.

#include "surface/drawing_layer.h"
#include "surface/pixel24.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace corvennel {

// A bitmap with the context it is selected into, its size and a pixel array
// that can mirror it. It owns its context and bitmap and releases them when it
// goes away. A zero-filled record is empty.
struct Surface24 {
    DrawingHandle Dc = 0;        // memory drawing context; 0 for none
    DrawingHandle Bitmap = 0;    // bitmap selected into Dc; 0 for none
    DrawingHandle OldBitmap = 0; // what Dc held before Bitmap; 0 for none
    std::int16_t Width = 0;      // pixels
    std::int16_t Height = 0;     // pixels
    int Columns = 0;             // cells per row of Pixels
    std::vector<Pixel24> Pixels; // Columns cells per row, top row first

    Surface24() = default;
    Surface24(const Surface24&) = delete;
    Surface24& operator=(const Surface24&) = delete;
    Surface24(Surface24&& other) noexcept;
    Surface24& operator=(Surface24&& other) noexcept;
    ~Surface24();

    // The cell (x, y) of Pixels.
    Pixel24& PixelAt(int x, int y) { return Pixels[static_cast<std::size_t>(y) * Columns + x]; }
};

// True when the record holds a context, a bitmap and the context's old bitmap.
bool SurfaceIsValid(const Surface24& surface);

// Loads the BMP file at `path`, stretched to width x height (0 keeps the
// file's own side). -1 when no file exists there or its header size does not
// fit 16 bits, leaving the record untouched; otherwise 0, even when the file
// does not decode (the record is then not valid).
int SurfaceLoadBmp(Surface24& surface, const std::filesystem::path& path, std::int16_t width,
                   std::int16_t height);

// Makes the record a blank (black) width x height surface, an odd width
// rounded up to an even number of columns.
void SurfaceCreate(Surface24& surface, std::int16_t width, std::int16_t height);

// Releases the surface and empties the record (a one-cell pixel array); -1,
// changing nothing, when the record holds no valid surface.
int SurfaceDestroy(Surface24& surface);

// Stretches the bitmap to width x height; the pixel array keeps its bounds.
// -1 when the record holds no valid surface.
int SurfaceResize(Surface24& surface, std::int16_t width, std::int16_t height);

// Fills Pixels from the bitmap, as a screen of `bitsPerPixel` would hand them
// over (16: through 5-6-5 pixels; anything else: 24-bit cells as they are).
void SurfaceToPixels(Surface24& surface, int bitsPerPixel = 24);

// Rebuilds the bitmap (and its context) from Pixels, as a screen of
// `bitsPerPixel` would take them.
void SurfaceFromPixels(Surface24& surface, int bitsPerPixel = 24);

// The pixel rows of the surface's bitmap; data is null when it has none.
PixelRows SurfacePixelRows(const Surface24& surface);

} // namespace corvennel
