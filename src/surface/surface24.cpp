/*
 * Keeps a surface in two forms: a bitmap selected into its own drawing context, and an array of
 * 24-bit pixels. Functions that replace the bitmap free the old handles with Release and then
 * store new ones with Attach. SurfaceToPixels copies the bitmap into the array and
 * SurfaceFromPixels builds a new bitmap from the array; drawing on one form does not update the
 * other. When no bitmap could be made, the surface still gets a context, and SurfaceIsValid tells
 * the difference.
 */
#include "surface/surface24.h"

#include "surface/rgb565.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <utility>

namespace corvennel {

namespace {

// Byte offsets of the picture's width and height in a BMP file's headers.
constexpr std::streamoff kHeaderWidthOffset = 18;
constexpr std::streamoff kHeaderHeightOffset = 22;

// Gives back the context and bitmap: the context's old bitmap is selected back
// first, then the context is deleted, then the bitmap. A context left without a
// bitmap by a failed load is freed as well, so nothing leaks.
void Release(Surface24& surface) {
    if (surface.Dc != 0 && surface.OldBitmap != 0) {
        SelectObject(surface.Dc, surface.OldBitmap);
    }
    if (surface.Dc != 0) {
        DeleteDC(surface.Dc);
    }
    // Comes last because DeleteObject refuses a bitmap that is still selected; the steps above
    // clear that mark.
    if (surface.Bitmap != 0) {
        DeleteObject(surface.Bitmap);
    }
    // Zeroed handles let a second Release do nothing. Width, Height and Pixels are left alone,
    // which SurfaceFromPixels relies on.
    surface.Dc = 0;
    surface.Bitmap = 0;
    surface.OldBitmap = 0;
}

// A fresh context with `bitmap` (which may be 0) selected into it.
void Attach(Surface24& surface, DrawingHandle bitmap) {
    // Overwrites the three handles, so the old ones must have been released. With bitmap 0 the
    // context keeps its stock bitmap and OldBitmap stays 0.
    surface.Dc = CreateCompatibleDC();
    surface.Bitmap = bitmap;
    surface.OldBitmap = bitmap != 0 ? SelectObject(surface.Dc, bitmap) : 0;
}

// A zeroed pixel array of columns x rows cells; empty when that is no picture.
void ResetPixels(Surface24& surface, int columns, int rows) {
    surface.Pixels.clear();
    surface.Columns = 0;
    if (columns > 0 && rows > 0 && std::int64_t{columns} * rows <= kMaxBitmapPixels) {
        surface.Columns = columns;
        surface.Pixels.assign(static_cast<std::size_t>(columns) * rows, Pixel24{});
    }
    surface.Pixels.shrink_to_fit();
}

// 5 becomes 6, and 32767 becomes 32768, which needs the int result. An even column count leaves
// 24-bit transfer rows without padding, so they line up with the array's cells: 6 columns are 18
// bytes, while 5 would be 15 padded to 16.
int EvenColumns(int width) {
    return width % 2 == 0 ? width : width + 1;
}

// The little-endian signed 32-bit values at byte offsets 18 and 22 of the file,
// 0 where the file is too short.
void ReadHeaderSize(const std::filesystem::path& path, std::int64_t& width, std::int64_t& height) {
    width = 0;
    height = 0;
    std::ifstream file(path, std::ios::binary);
    unsigned char bytes[8] = {};
    file.seekg(kHeaderWidthOffset);
    if (!file.read(reinterpret_cast<char*>(bytes), sizeof bytes)) {
        return;
    }
    auto value = [&](int at) {
        // Built from single bytes, so the host's byte order does not matter. The cast through
        // int32 restores the sign: FF FF FF FF gives -1.
        const std::uint32_t v = std::uint32_t{bytes[at]} | std::uint32_t{bytes[at + 1]} << 8 |
                                std::uint32_t{bytes[at + 2]} << 16 |
                                std::uint32_t{bytes[at + 3]} << 24;
        return static_cast<std::int64_t>(static_cast<std::int32_t>(v));
    };
    width = value(0);
    height = value(kHeaderHeightOffset - kHeaderWidthOffset);
}

bool FitsSixteenBits(std::int64_t v) {
    return v >= 0 && v <= 32767;
}

// The pixel array's cells as raw bytes, never more than `limit`.
std::int64_t PixelBytes(const Surface24& surface, std::int64_t limit) {
    return std::min<std::int64_t>(limit, static_cast<std::int64_t>(surface.Pixels.size()) * 3);
}

} // namespace

// The source's handles become 0, so its destructor frees nothing and the objects keep one owner.
Surface24::Surface24(Surface24&& other) noexcept
    : Dc(std::exchange(other.Dc, 0)), Bitmap(std::exchange(other.Bitmap, 0)),
      OldBitmap(std::exchange(other.OldBitmap, 0)), Width(std::exchange(other.Width, 0)),
      Height(std::exchange(other.Height, 0)), Columns(std::exchange(other.Columns, 0)),
      Pixels(std::move(other.Pixels)) {}

Surface24& Surface24::operator=(Surface24&& other) noexcept {
    if (this != &other) {
        // The surface's own handles must go before they are overwritten, or they would leak.
        Release(*this);
        Dc = std::exchange(other.Dc, 0);
        Bitmap = std::exchange(other.Bitmap, 0);
        OldBitmap = std::exchange(other.OldBitmap, 0);
        Width = std::exchange(other.Width, 0);
        Height = std::exchange(other.Height, 0);
        Columns = std::exchange(other.Columns, 0);
        Pixels = std::move(other.Pixels);
    }
    return *this;
}

Surface24::~Surface24() {
    Release(*this);
}

bool SurfaceIsValid(const Surface24& surface) {
    return surface.Dc != 0 && surface.Bitmap != 0 && surface.OldBitmap != 0;
}

// A result of -1 leaves the surface untouched. Past the size check the result is 0 even if
// decoding failed, so SurfaceIsValid tells whether a picture is there.
int SurfaceLoadBmp(Surface24& surface, const std::filesystem::path& path, std::int16_t width,
                   std::int16_t height) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return -1;
    }
    std::int64_t headerWidth = 0;
    std::int64_t headerHeight = 0;
    ReadHeaderSize(path, headerWidth, headerHeight);
    // Rows stored top-down carry a negative height; the picture is as tall.
    headerHeight = std::llabs(headerHeight);
    // An argument of 0 takes the header's side: 0 and 100 on a 640 x 480 file give 640 x 100. A
    // side such as 40000 is refused below, before it is narrowed to 16 bits.
    const std::int64_t newWidth = width != 0 ? width : headerWidth;
    const std::int64_t newHeight = height != 0 ? height : headerHeight;
    if (!FitsSixteenBits(newWidth) || !FitsSixteenBits(newHeight)) {
        return -1;
    }
    const DrawingHandle bitmap = LoadBitmapFile(path, width, height);
    Release(surface);
    Attach(surface, bitmap);
    surface.Width = static_cast<std::int16_t>(newWidth);
    surface.Height = static_cast<std::int16_t>(newHeight);
    // A file that did not decode gets no pixel array: its header may claim
    // any size at all.
    const PixelRows rows = BitmapPixels(bitmap);
    ResetPixels(surface, rows.data != nullptr ? surface.Width : 0, surface.Height);
    return 0;
}

void SurfaceCreate(Surface24& surface, std::int16_t width, std::int16_t height) {
    Release(surface);
    surface.Width = width;
    surface.Height = height;
    // A width of 5 gives a bitmap and an array of 6 columns, while Width stays 5.
    const int columns = EvenColumns(width);
    Attach(surface, CreateCompatibleBitmap(columns, height));
    ResetPixels(surface, columns, height);
}

int SurfaceDestroy(Surface24& surface) {
    if (!SurfaceIsValid(surface)) {
        return -1;
    }
    Release(surface);
    surface.Width = 0;
    surface.Height = 0;
    ResetPixels(surface, 1, 1);
    return 0;
}

int SurfaceResize(Surface24& surface, std::int16_t width, std::int16_t height) {
    if (!SurfaceIsValid(surface)) {
        return -1;
    }
    // The copy has to exist before Release frees its source. Pixels and Columns stay as they were,
    // so the array may end up smaller than the bitmap.
    const DrawingHandle resized = CopyImage(surface.Bitmap, width, height);
    Release(surface);
    Attach(surface, resized);
    surface.Width = width;
    surface.Height = height;
    return 0;
}

void SurfaceToPixels(Surface24& surface, int bitsPerPixel) {
    const int columns = EvenColumns(surface.Width);
    if (surface.Bitmap == 0 || columns <= 0 || surface.Height <= 0) {
        return;
    }
    if (bitsPerPixel != 16) {
        const std::int64_t bytes = PixelBytes(surface, std::int64_t{columns} * 3 * surface.Height);
        GetBitmapBits(surface.Bitmap, bytes, surface.Pixels.data());
        return;
    }
    // Going through 5-6-5 words drops low bits: a red of 100 is stored as 12 and comes back as 99.
    std::vector<std::uint16_t> screen(static_cast<std::size_t>(columns) * surface.Height);
    GetBitmapBits(surface.Bitmap, static_cast<std::int64_t>(screen.size()) * 2, screen.data(), 16);
    for (int y = 0; y < surface.Height; ++y) {
        for (int x = 0; x < surface.Width; ++x) {
            const std::size_t cell = static_cast<std::size_t>(y) * columns + x;
            if (cell < surface.Pixels.size()) {
                surface.Pixels[cell] = PixelFromRgb565(screen[cell]);
            }
        }
    }
}

void SurfaceFromPixels(Surface24& surface, int bitsPerPixel) {
    const int columns = EvenColumns(surface.Width);
    Release(surface);
    const DrawingHandle bitmap = CreateCompatibleBitmap(columns, surface.Height);
    if (bitmap != 0 && bitsPerPixel != 16) {
        // Rows the array does not reach stay black, as the new bitmap starts zeroed.
        const std::int64_t bytes = PixelBytes(surface, std::int64_t{columns} * 3 * surface.Height);
        SetBitmapBits(bitmap, bytes, surface.Pixels.data());
    } else if (bitmap != 0) {
        // Cells past Width, the extra column of an odd width, stay 0 and come out black.
        std::vector<std::uint16_t> screen(static_cast<std::size_t>(columns) * surface.Height, 0);
        for (int y = 0; y < surface.Height; ++y) {
            for (int x = 0; x < surface.Width; ++x) {
                const std::size_t cell = static_cast<std::size_t>(y) * columns + x;
                if (cell < surface.Pixels.size()) {
                    screen[cell] = Rgb565FromPixel(surface.Pixels[cell]);
                }
            }
        }
        SetBitmapBits(bitmap, static_cast<std::int64_t>(screen.size()) * 2, screen.data(), 16);
    }
    Attach(surface, bitmap);
}

PixelRows SurfacePixelRows(const Surface24& surface) {
    return SurfaceIsValid(surface) ? BitmapPixels(surface.Bitmap) : PixelRows{};
}

} // namespace corvennel
