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

// DecodeBmp on the whole file at `path`; false when it cannot be read. Only a
// regular file is read: a FIFO or device is refused at once, never waited on.
bool DecodeBmpFile(const std::filesystem::path& path, DecodedImage& image);

// What a BMP file's headers say of its picture.
struct BmpHeader {
    std::int64_t width = 0;
    std::int64_t height = 0; // rows, whichever way they are stored
    int bitsPerPixel = 0;
};

// Reads only the headers of the BMP file at `path`, so that a picture can be
// refused by its size and depth before it costs any memory. False when it is
// not a regular file or its headers are not a BMP's.
bool ReadBmpFileHeader(const std::filesystem::path& path, BmpHeader& header);

} // namespace corvennel
