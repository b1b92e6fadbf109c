#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace corvennel {

// A decoded picture: width x height pixels, rows top row first, each pixel the
// three bytes blue, green, red, rows packed with no padding.
struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bgr;
};

// Largest side of a BMP picture the game accepts: what a 16-bit size can hold.
inline constexpr int kMaxBmpSide = 32767;

// Decodes an uncompressed BMP held in memory (1, 4, 8, 16, 24 or 32 bits per
// pixel, rows bottom-up or top-down). False for anything else, a truncated or
// corrupt file included; never reads outside `size` bytes.
bool DecodeBmp(const std::uint8_t* data, std::size_t size, DecodedImage& image);

// DecodeBmp on the whole file at `path`; false when it cannot be read.
bool DecodeBmpFile(const std::filesystem::path& path, DecodedImage& image);

} // namespace corvennel
