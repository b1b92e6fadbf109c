#include "surface/fill_surface.h"

#include <algorithm>
#include <cstddef>

namespace corvennel {

void FillSurface(const Surface24& surface, std::int32_t colour) {
    const PixelRows rows = SurfacePixelRows(surface);
    if (!rows.data) {
        return;
    }
    const Pixel24 pixel = PixelFromColour(colour);
    // The first row is filled pixel by pixel, every other row is a copy of it.
    std::uint8_t* first = rows.Row(0);
    for (int x = 0; x < rows.width; ++x) {
        StorePixel(first + static_cast<std::ptrdiff_t>(x) * kBytesPerPixel, pixel);
    }
    const std::size_t rowBytes = static_cast<std::size_t>(rows.width) * kBytesPerPixel;
    for (int y = 1; y < rows.height; ++y) {
        std::copy_n(first, rowBytes, rows.Row(y));
    }
}

} // namespace corvennel
