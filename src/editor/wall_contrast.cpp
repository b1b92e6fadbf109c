#include "editor/wall_contrast.h"

#include <cstdlib>

namespace corvennel {

namespace {

// Moves `channel` the fraction part / whole of the way to `end`, rounding
// away from `channel`, so the blended brightness never falls short.
std::uint8_t Blend(std::uint8_t channel, int end, int part, int whole) {
    const int gap = end - channel;
    const int step = (std::abs(gap) * part + whole - 1) / whole;
    return static_cast<std::uint8_t>(channel + (gap < 0 ? -step : step));
}

} // namespace

int Brightness(Pixel24 pixel) {
    return (2 * pixel.Red + 5 * pixel.Green + pixel.Blue) / 8;
}

Pixel24 ContrastingWallPixel(Pixel24 pixel, Pixel24 floor) {
    const int floorLight = Brightness(floor);
    const int light = Brightness(pixel);
    const bool darkFloor = floorLight < 128;
    const int wanted = darkFloor ? floorLight + kWallContrast : floorLight - kWallContrast;
    if (darkFloor ? light >= wanted : light <= wanted) {
        return pixel;
    }
    // Brightness is linear in the channels, so blending every channel the
    // same fraction of the way moves it that fraction of the way too.
    const int end = darkFloor ? 255 : 0;
    const int part = std::abs(wanted - light);
    const int whole = std::abs(end - light);
    return {Blend(pixel.Blue, end, part, whole), Blend(pixel.Green, end, part, whole),
            Blend(pixel.Red, end, part, whole)};
}

void RaiseWallContrast(const PixelRows& rows, int x, int y, int size, Pixel24 floor) {
    for (int dy = 0; dy < size; ++dy) {
        if (y + dy < 0 || y + dy >= rows.height) {
            continue;
        }
        std::uint8_t* row = rows.Row(y + dy);
        for (int dx = 0; dx < size; ++dx) {
            if (x + dx < 0 || x + dx >= rows.width) {
                continue;
            }
            std::uint8_t* bytes = row + (x + dx) * kBytesPerPixel;
            StorePixel(bytes, ContrastingWallPixel({bytes[0], bytes[1], bytes[2]}, floor));
        }
    }
}

} // namespace corvennel
