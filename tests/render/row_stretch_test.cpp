/*
 * Checks six variants of stretching a 120-pixel frame row to 540 view columns, at three or four
 * bytes per column, against one slow reference mapping. Each variant sits behind the same function
 * pointer, so a single test body serves them all. It feeds in seeded random rows, lets the variant
 * fill a buffer with guard bytes on both sides, then compares every column and both guards. A
 * variant that reports it cannot run on this processor is skipped rather than failed.
 */
#include "render/row_stretch.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace corvennel {
namespace {

constexpr int kFrameRowBytes = 121 * 3; // 120 pixels and the one read beyond
constexpr int kGuard = 32;
constexpr std::uint8_t kUntouched = 0xA5;

// A frame row of random bytes.
std::vector<std::uint8_t> RandomFrameRow(std::uint32_t seed) {
    // The generator's sequence is fixed by the C++ standard, so a seed gives the same bytes on
    // every run and a failure can be repeated.
    std::mt19937 random(seed);
    std::vector<std::uint8_t> row(kFrameRowBytes);
    for (auto& byte : row) {
        byte = static_cast<std::uint8_t>(random());
    }
    return row;
}

// The frame pixel shown in a view column, counted from the definition: frame
// pixel s starts at view column ceil(9 s / 2). The 32-bit rows pass through a
// stack array, where the sanitizer would catch a write beyond the row.
int FramePixelOfColumn(int column) {
    int s = 0;
    // (9 * (s + 1) + 1) / 2 is the ceiling in integer arithmetic. Pixel 1 starts at 10 / 2 = 5 and
    // pixel 2 at 19 / 2 = 9, so the widths alternate between 5 and 4 columns. The bound of 120
    // keeps the extra pixel of the row from being expected anywhere: column 539 belongs to pixel
    // 119, which starts at 536.
    while (s + 1 < 120 && (9 * (s + 1) + 1) / 2 <= column) {
        ++s;
    }
    return s;
}

struct Variant {
    const char* name;
    int viewBytes; // 3 or 4 per view pixel
    // Stretches into `out`; false when this processor cannot run it.
    bool (*stretch)(const std::uint8_t* frameRow, std::uint8_t* out);
};

class RowStretch : public ::testing::TestWithParam<Variant> {};

TEST_P(RowStretch, RepeatsEachFramePixelOverItsColumnsAndWritesNothingElse) {
    const Variant& variant = GetParam();
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        const std::vector<std::uint8_t> frame = RandomFrameRow(seed);
        std::vector<std::uint8_t> out(540 * variant.viewBytes + 2 * kGuard, kUntouched);
        // GTEST_SKIP returns from the test body, so a false result ends the test at the first
        // seed, before `out` is looked at.
        if (!variant.stretch(frame.data(), out.data() + kGuard)) {
            GTEST_SKIP() << "this processor lacks SSSE3";
        }
        for (int column = 0; column < 540; ++column) {
            const std::uint8_t* pixel = out.data() + kGuard + column * variant.viewBytes;
            const std::uint8_t* source = frame.data() + 3 * FramePixelOfColumn(column);
            ASSERT_EQ(std::memcmp(pixel, source, 3), 0) << "column " << column;
            // Bytes are compared in memory order: the frame's three first, then 0xFF, which on a
            // little-endian machine is the top byte of the 32-bit value.
            if (variant.viewBytes == 4) {
                ASSERT_EQ(pixel[3], 0xFF) << "column " << column;
            }
        }
        // Only the 24-bit stretches write into `out` directly; a 32-bit one reaches it through a
        // copy of at most 2160 bytes.
        for (int i = 0; i < kGuard; ++i) {
            ASSERT_EQ(out[i], kUntouched) << "before the row, byte " << i;
            ASSERT_EQ(out[out.size() - 1 - i], kUntouched) << "after the row, byte " << i;
        }
    }
}

// The plain and chosen entries return true unconditionally, so only the shuffled ones can skip.
INSTANTIATE_TEST_SUITE_P(Versions, RowStretch,
                         ::testing::Values(Variant{"Plain24", 3,
                                                   [](const std::uint8_t* f, std::uint8_t* o) {
                                                       StretchRow24Plain(f, o);
                                                       return true;
                                                   }},
                                           Variant{"Shuffled24", 3, &StretchRow24Shuffled},
                                           Variant{"Chosen24", 3,
                                                   [](const std::uint8_t* f, std::uint8_t* o) {
                                                       StretchRow24(f, o);
                                                       return true;
                                                   }},
                                           Variant{"Plain32", 4,
                                                   [](const std::uint8_t* f, std::uint8_t* o) {
                                                       std::uint32_t row[540];
                                                       StretchRow32Plain(f, row);
                                                       std::memcpy(o, row, sizeof row);
                                                       return true;
                                                   }},
                                           Variant{"Shuffled32", 4,
                                                   [](const std::uint8_t* f, std::uint8_t* o) {
                                                       std::uint32_t row[540];
                                                       const bool done =
                                                           StretchRow32Shuffled(f, row);
                                                       // When the stretch declines, `row` may still be
                                                       // uninitialised, so zero bytes are copied and it is
                                                       // not read.
                                                       std::memcpy(o, row, done ? sizeof row : 0);
                                                       return done;
                                                   }},
                                           Variant{"Chosen32", 4,
                                                   [](const std::uint8_t* f, std::uint8_t* o) {
                                                       std::uint32_t row[540];
                                                       StretchRow32(f, row);
                                                       std::memcpy(o, row, sizeof row);
                                                       return true;
                                                   }}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace corvennel
