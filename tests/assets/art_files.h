#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace corvennel::test {

// A decoded picture: red, green, blue (and alpha when `channels` is 4) per pixel, top row first.
struct Picture {
    int width = 0;
    int height = 0;
    int channels = 0;
    std::vector<std::uint8_t> bytes;

    struct Rgb {
        int r, g, b;
        bool operator==(const Rgb&) const = default;
    };
    Rgb at(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * width + x) * channels;
        return {bytes[i], bytes[i + 1], bytes[i + 2]};
    }
    int alpha(int x, int y) const {
        return bytes[(static_cast<std::size_t>(y) * width + x) * channels + 3];
    }
};

// Decodes a PNG as it is stored (3 or 4 channels); an empty picture when it cannot be read.
Picture LoadPng(const std::filesystem::path& file);

// Decodes an uncompressed 24-bit BMP by hand, checking its header; an empty
// picture when the file is not one.
Picture LoadBmp24(const std::filesystem::path& file);

// The whole file as bytes; empty when it cannot be read.
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file);

} // namespace corvennel::test
