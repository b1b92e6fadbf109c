/*
 * Turns image files into Picture values for the art tests, working from bytes that ReadBytes loads
 * whole. PNG data goes through stb_image, whose functions are compiled into this file as statics;
 * 24-bit BMP data is unpacked by hand. A file that fails to decode gives an empty Picture, not an
 * error.
 */
#include "art_files.h"

#include <fstream>
#include <iterator>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>

namespace corvennel::test {

namespace {

// Folds the bytes from last to first, so the byte at `at` counts least: 0x80 0x03 gives 3 * 256 +
// 128 = 896.
std::int64_t Little(const std::vector<std::uint8_t>& b, std::size_t at, int size) {
    std::int64_t v = 0;
    for (int i = size - 1; i >= 0; --i) {
        v = v * 256 + b[at + static_cast<std::size_t>(i)];
    }
    return v;
}

} // namespace

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Picture LoadPng(const std::filesystem::path& file) {
    const std::vector<std::uint8_t> data = ReadBytes(file);
    int w = 0, h = 0, n = 0;
    stbi_uc* pixels =
        stbi_load_from_memory(data.data(), static_cast<int>(data.size()), &w, &h, &n, 0);
    if (pixels == nullptr) {
        return {};
    }
    Picture p{w, h, n, std::vector<std::uint8_t>(pixels, pixels + w * h * n)};
    // The Picture holds its own copy by now, so the decoder's buffer can go.
    stbi_image_free(pixels);
    return p;
}

Picture LoadBmp24(const std::filesystem::path& file) {
    const std::vector<std::uint8_t> b = ReadBytes(file);
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M' || Little(b, 28, 2) != 24 ||
        Little(b, 30, 4) != 0) {
        return {};
    }
    const auto offset = static_cast<std::size_t>(Little(b, 10, 4));
    const int w = static_cast<int>(Little(b, 18, 4)), h = static_cast<int>(Little(b, 22, 4));
    // Rows are padded to a multiple of 4 bytes: 5 pixels need 15 bytes and take 16.
    const std::size_t rowBytes = (static_cast<std::size_t>(w) * 3 + 3) / 4 * 4;
    // A height stored as negative turns negative again when narrowed to int, and is refused here.
    if (w <= 0 || h <= 0 || b.size() < offset + rowBytes * static_cast<std::size_t>(h)) {
        return {};
    }
    Picture p{w, h, 3, {}};
    for (int y = 0; y < h; ++y) {
        // Rows are stored bottom-up, each pixel blue, green, red.
        const std::size_t row = offset + rowBytes * static_cast<std::size_t>(h - 1 - y);
        for (int x = 0; x < w; ++x) {
            const std::size_t i = row + static_cast<std::size_t>(x) * 3;
            p.bytes.insert(p.bytes.end(), {b[i + 2], b[i + 1], b[i]});
        }
    }
    return p;
}

} // namespace corvennel::test
