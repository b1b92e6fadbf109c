/*
 * Turns a picture into the bytes of an uncompressed BMP file, so that a test knows every pixel it
 * will load. Paletted depths first collect the picture's colours, and each row is packed against
 * that palette. Rows are packed before the headers are written, because the headers state the size
 * and offset of the pixel data.
 */
#include "test_bmp.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace corvennel::testing {

namespace {

// Low byte first, as BMP stores its numbers; Put32 relies on it, so 0x12345678 comes out as 78 56
// 34 12.
void Put16(std::vector<std::uint8_t>& out, unsigned v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// Colours keep the order of first appearance, and PackRow writes a colour's position here as its
// pixel value. 4 bits allow 16 colours; a 17th throws.
std::vector<Pixel24> PaletteOf(const TestPicture& picture, int bitsPerPixel) {
    std::vector<Pixel24> palette;
    for (const Pixel24& p : picture.pixels) {
        if (std::find(palette.begin(), palette.end(), p) == palette.end()) {
            palette.push_back(p);
        }
    }
    if (palette.size() > (std::size_t{1} << bitsPerPixel)) {
        throw std::invalid_argument("too many colours for the bit depth");
    }
    return palette;
}

std::vector<std::uint8_t> PackRow(const TestPicture& picture, int y, int bitsPerPixel,
                                  const std::vector<Pixel24>& palette) {
    // Rows fill whole 4-byte units: 3 pixels at 24 bits give (72 + 31) / 32 * 4 = 12 bytes, the
    // last 3 left zero.
    const std::size_t rowBytes =
        (static_cast<std::size_t>(picture.width) * bitsPerPixel + 31) / 32 * 4;
    std::vector<std::uint8_t> row(rowBytes, 0);
    for (int x = 0; x < picture.width; ++x) {
        const Pixel24 p = picture.At(x, y);
        if (bitsPerPixel >= 24) {
            const std::size_t at = static_cast<std::size_t>(x) * (bitsPerPixel / 8);
            row[at] = p.Blue;
            row[at + 1] = p.Green;
            row[at + 2] = p.Red;
            if (bitsPerPixel == 32) {
                row[at + 3] = 0xFF;
            }
            continue;
        }
        const unsigned index =
            static_cast<unsigned>(std::find(palette.begin(), palette.end(), p) - palette.begin());
        const std::size_t bit = static_cast<std::size_t>(x) * bitsPerPixel;
        // The leftmost pixel takes the highest bits: at 4 bits, x = 0 shifts by 4 and x = 1 by 0,
        // sharing byte 0.
        const unsigned shift = 8 - bitsPerPixel - bit % 8;
        row[bit / 8] = static_cast<std::uint8_t>(row[bit / 8] | index << shift);
    }
    return row;
}

} // namespace

std::vector<std::uint8_t> EncodeBmp(const TestPicture& picture, int bitsPerPixel, bool topDown) {
    const std::vector<Pixel24> palette =
        bitsPerPixel <= 8 ? PaletteOf(picture, bitsPerPixel) : std::vector<Pixel24>{};
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < picture.height; ++i) {
        const int y = topDown ? i : picture.height - 1 - i;
        const auto row = PackRow(picture, y, bitsPerPixel, palette);
        pixels.insert(pixels.end(), row.begin(), row.end());
    }
    // File header, info header, then 4 bytes per colour: two colours put the pixels at 62.
    const std::uint32_t offset = 14 + 40 + static_cast<std::uint32_t>(palette.size()) * 4;
    std::vector<std::uint8_t> out{'B', 'M'};
    Put32(out, offset + static_cast<std::uint32_t>(pixels.size()));
    Put32(out, 0);
    Put32(out, offset);
    Put32(out, 40);
    Put32(out, static_cast<std::uint32_t>(picture.width));
    // A negative height tells the reader that the top row comes first.
    Put32(out, static_cast<std::uint32_t>(topDown ? -picture.height : picture.height));
    Put16(out, 1);
    Put16(out, static_cast<unsigned>(bitsPerPixel));
    Put32(out, 0); // no compression
    Put32(out, static_cast<std::uint32_t>(pixels.size()));
    Put32(out, 2835);
    Put32(out, 2835);
    Put32(out, static_cast<std::uint32_t>(palette.size()));
    Put32(out, 0);
    for (const Pixel24& p : palette) {
        out.insert(out.end(), {p.Blue, p.Green, p.Red, 0});
    }
    out.insert(out.end(), pixels.begin(), pixels.end());
    return out;
}

// Binary mode keeps Windows from writing a byte of 10 as two bytes.
void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

} // namespace corvennel::testing
