#pragma once

// Writes BMP files for tests: the same picture at each bit depth the game
// loads, rows stored bottom-up or top-down.

#include "surface/pixel24.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace corvennel::testing {

// A picture, top row first.
struct TestPicture {
    int width = 0;
    int height = 0;
    std::vector<Pixel24> pixels;

    Pixel24 At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// The BMP file of `picture` at 1, 4, 8, 24 or 32 bits per pixel. The paletted
// depths take their palette from the picture's colours, which must fit.
std::vector<std::uint8_t> EncodeBmp(const TestPicture& picture, int bitsPerPixel, bool topDown);

void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

} // namespace corvennel::testing
