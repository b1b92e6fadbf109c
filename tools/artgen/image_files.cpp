/*
 * Turns pictures into bitmap or PNG bytes in memory and then writes them out in one go. The bitmap
 * is laid out by hand, field by field, while both PNG writers hand their interleaved channels to
 * stb_image_write through one helper. A failure in encoding or writing comes back as false.
 */
#include "image_files.h"

#include <fstream>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace corvennel::artgen {

namespace {

// Pixels per metre written into the bitmap header: 72 dots per inch.
constexpr std::int32_t kPixelsPerMetre = 2835;

// Low byte first whatever the machine's own order, as bitmap fields require: 24 becomes the bytes
// 24, 0.
void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<std::uint8_t>(v >> shift));
    }
}

// Replaces an existing file. If the file cannot be opened, the stream is already in a failed
// state, the write does nothing and the result is false.
bool WriteBytes(const std::vector<std::uint8_t>& bytes, const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

bool WritePng(int w, int h, int channels, const std::vector<std::uint8_t>& pixels,
              const std::filesystem::path& file) {
    // These are global settings of the library, set before each encoding so the output does not
    // depend on its defaults. A filter of -1 lets it choose one for each row.
    stbi_write_png_compression_level = 9;
    stbi_write_force_png_filter = -1;
    int length = 0;
    // The second argument is the length of a row in bytes; the rows are packed without padding.
    unsigned char* png =
        stbi_write_png_to_mem(pixels.data(), w * channels, w, h, channels, &length);
    if (png == nullptr) {
        return false;
    }
    const std::vector<std::uint8_t> bytes(png, png + length);
    // The library allocated this buffer, so it is released with the library's own macro once the
    // bytes are copied.
    STBIW_FREE(png);
    return WriteBytes(bytes, file);
}

} // namespace

bool WriteBmp24(const Image& img, const std::filesystem::path& file) {
    // Bitmap rows are padded to a multiple of 4 bytes: 25 pixels take 75 bytes and are stored as
    // 76.
    const std::uint32_t rowBytes = (static_cast<std::uint32_t>(img.width()) * 3 + 3) / 4 * 4;
    const std::uint32_t dataBytes = rowBytes * static_cast<std::uint32_t>(img.height());
    // A 14-byte file header and a 40-byte info header; the pixels start right after them, at byte
    // 54. The fields below must keep this order and these widths.
    constexpr std::uint32_t kHeaderBytes = 14 + 40;
    std::vector<std::uint8_t> out;
    out.push_back('B');
    out.push_back('M');
    Put32(out, kHeaderBytes + dataBytes);
    Put32(out, 0);
    Put32(out, kHeaderBytes);
    Put32(out, 40);
    Put32(out, static_cast<std::uint32_t>(img.width()));
    // A positive height tells readers that the bottom row comes first, which the loop below relies
    // on.
    Put32(out, static_cast<std::uint32_t>(img.height()));
    Put16(out, 1);
    Put16(out, 24);
    Put32(out, 0); // no compression
    Put32(out, dataBytes);
    Put32(out, kPixelsPerMetre);
    Put32(out, kPixelsPerMetre);
    Put32(out, 0);
    Put32(out, 0);
    const std::vector<std::uint8_t> rgb = img.rgbBytes();
    for (int y = img.height() - 1; y >= 0; --y) {
        for (int x = 0; x < img.width(); ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * img.width() + x) * 3;
            // Bitmaps store blue first, then green and red.
            out.push_back(rgb[i + 2]);
            out.push_back(rgb[i + 1]);
            out.push_back(rgb[i]);
        }
        out.resize(out.size() + (rowBytes - static_cast<std::uint32_t>(img.width()) * 3), 0);
    }
    return WriteBytes(out, file);
}

bool WritePngRgb(const Image& img, const std::filesystem::path& file) {
    return WritePng(img.width(), img.height(), 3, img.rgbBytes(), file);
}

// alpha must have exactly one entry per pixel: the loop runs over its length, while the encoder
// reads width times height pixels.
bool WritePngRgba(const Image& img, const std::vector<std::uint8_t>& alpha,
                  const std::filesystem::path& file) {
    const std::vector<std::uint8_t> rgb = img.rgbBytes();
    std::vector<std::uint8_t> rgba;
    rgba.reserve(alpha.size() * 4);
    for (std::size_t i = 0; i < alpha.size(); ++i) {
        rgba.insert(rgba.end(), {rgb[i * 3], rgb[i * 3 + 1], rgb[i * 3 + 2], alpha[i]});
    }
    return WritePng(img.width(), img.height(), 4, rgba, file);
}

} // namespace corvennel::artgen
