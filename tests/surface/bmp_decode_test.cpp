/*
 * Checks the bitmap decoder from both sides: pictures encoded at each tested depth and row order
 * must come back pixel for pixel, and damaged files must be refused. EncodeBmp builds the input in
 * memory, so no files on disk are involved. The damaged files all start from one valid 24-bit
 * picture and differ from it by a single corruption, so a refusal points to that corruption.
 */
#include "surface/bmp_decode.h"

#include "test_bmp.h"

#include <gtest/gtest.h>

namespace corvennel {
namespace {

using testing::EncodeBmp;
using testing::TestPicture;

// A 5 x 3 picture with four colours, so every depth can hold it; an odd width
// makes every depth pad its rows.
TestPicture FourColourPicture() {
    const Pixel24 red{0, 0, 255}, green{0, 200, 0}, blue{220, 0, 0}, grey{90, 90, 90};
    return {5,
            3,
            {red, green, blue, grey, red,  //
             grey, grey, red, blue, green, //
             blue, red, green, red, grey}};
}

// One bit per pixel holds two colours only, hence a second picture. Its 11 columns cross a byte
// boundary, and the white pixels move one column to the right with each row (0, 4, 8, then 1, 5,
// 9), so swapped rows show.
TestPicture TwoColourPicture() {
    const Pixel24 black{0, 0, 0}, white{255, 255, 255};
    TestPicture picture{11, 4, {}};
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            picture.pixels.push_back((x * 3 + y) % 4 == 0 ? white : black);
        }
    }
    return picture;
}

void ExpectDecodesTo(const std::vector<std::uint8_t>& file, const TestPicture& picture) {
    DecodedImage image;
    // A failed ASSERT leaves this helper at once, so the loops below never index an image of the
    // wrong size.
    ASSERT_TRUE(DecodeBmp(file.data(), file.size(), image));
    ASSERT_EQ(image.width, picture.width);
    ASSERT_EQ(image.height, picture.height);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // The decoded image has its top row first and no padding between rows: in a picture 5
            // wide, pixel (2, 1) starts at byte (1 * 5 + 2) * 3 = 21.
            const std::uint8_t* p = image.bgr.data() + (y * picture.width + x) * 3;
            EXPECT_EQ((Pixel24{p[0], p[1], p[2]}), picture.At(x, y)) << x << "," << y;
        }
    }
}

struct DepthCase {
    int bitsPerPixel;
    bool topDown;
};

class BmpDepths : public ::testing::TestWithParam<DepthCase> {};

TEST_P(BmpDepths, DecodesEveryPixelInPlace) {
    const auto [bits, topDown] = GetParam();
    const TestPicture picture = bits == 1 ? TwoColourPicture() : FourColourPicture();
    ExpectDecodesTo(EncodeBmp(picture, bits, topDown), picture);
}

INSTANTIATE_TEST_SUITE_P(AllUncompressedForms, BmpDepths,
                         ::testing::Values(DepthCase{1, false}, DepthCase{1, true},
                                           DepthCase{4, false}, DepthCase{4, true},
                                           DepthCase{8, false}, DepthCase{8, true},
                                           DepthCase{24, false}, DepthCase{24, true},
                                           DepthCase{32, false}, DepthCase{32, true}));

// Byte offsets in a file with the 40-byte picture header.
constexpr std::size_t kWidthAt = 18;
// The 14 bytes of the file header, then 4 for the header size and 4 for the width.
constexpr std::size_t kHeightAt = 22;
constexpr std::size_t kBitsAt = 28;
constexpr std::size_t kCompressionAt = 30;

void Poke32(std::vector<std::uint8_t>& file, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        // Low byte first, as the format stores numbers: 40000 is 0x9C40 and becomes 40 9C 00 00.
        file[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    }
}

struct Corruption {
    // Also becomes part of the test's name, so it may hold only letters, digits and underscores
    // and must be unique.
    const char* name;
    void (*apply)(std::vector<std::uint8_t>&);
};

class CorruptBmp : public ::testing::TestWithParam<Corruption> {};

TEST_P(CorruptBmp, IsTurnedAway) {
    std::vector<std::uint8_t> file = EncodeBmp(FourColourPicture(), 24, false);
    GetParam().apply(file);
    DecodedImage image;
    EXPECT_FALSE(DecodeBmp(file.data(), file.size(), image));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CorruptBmp,
    ::testing::Values(
        Corruption{"RunLengthCompressed", [](auto& f) { Poke32(f, kCompressionAt, 1); }},
        Corruption{"JpegInside", [](auto& f) { Poke32(f, kCompressionAt, 4); }},
        Corruption{"OddBitDepth", [](auto& f) { f[kBitsAt] = 7; }},
        Corruption{"WidthBeyondSixteenBits", [](auto& f) { Poke32(f, kWidthAt, 40000); }},
        Corruption{"HugeClaimedSize",
                   [](auto& f) {
                       // Each side alone fits in a signed sixteen-bit number, but together they
                       // claim 30000 * 30000 * 3 = 2,700,000,000 bytes, more than a signed 32-bit
                       // number can hold.
                       Poke32(f, kWidthAt, 30000);
                       Poke32(f, kHeightAt, 30000);
                   }},
        Corruption{"ZeroWidth", [](auto& f) { Poke32(f, kWidthAt, 0); }},
        Corruption{"NegativeWidth", [](auto& f) { Poke32(f, kWidthAt, 0xFFFFFFFB); }},
        Corruption{"Truncated", [](auto& f) { f.resize(f.size() - 3); }},
        Corruption{"HeaderOnly", [](auto& f) { f.resize(20); }},
        Corruption{"NotABitmap", [](auto& f) { f[0] = 'P'; }},
        Corruption{"PixelsPastTheEnd", [](auto& f) { Poke32(f, 10, 0x7FFFFFF0); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BmpDecode, EmptyInputIsTurnedAway) {
    DecodedImage image;
    EXPECT_FALSE(DecodeBmp(nullptr, 0, image));
    // The signature is right but nothing follows it, so the length has to be checked before header
    // fields are read.
    const std::uint8_t two[] = {'B', 'M'};
    EXPECT_FALSE(DecodeBmp(two, sizeof two, image));
}

} // namespace
} // namespace corvennel
