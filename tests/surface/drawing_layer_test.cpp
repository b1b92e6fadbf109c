/*
 * Pins down the behaviour of the software drawing layer: contexts, bitmaps, single pixels, block
 * copies and stretches. Handles are plain numbers, with 0 for none, and a bitmap can be drawn on
 * only while it is selected into a context. Most tests go through Canvas, which keeps that pairing
 * and undoes it in the right order, and then read the bytes of the rows directly. Stretches are
 * checked by marking each source column with its own value and seeing which mark lands where.
 */
#include "surface/drawing_layer.h"

#include <gtest/gtest.h>

#include <array>

namespace corvennel {
namespace {

// A context with a fresh width x height bitmap; both freed at the end.
struct Canvas {
    // The members are initialised in this order, and selecting the bitmap needs both handles
    // before it.
    DrawingHandle dc = CreateCompatibleDC();
    DrawingHandle bitmap;
    DrawingHandle old;

    Canvas(int width, int height)
        : bitmap(CreateCompatibleBitmap(width, height)), old(SelectObject(dc, bitmap)) {}
    ~Canvas() {
        // The first bitmap goes back in before anything is freed, because a selected bitmap cannot
        // be deleted.
        SelectObject(dc, old);
        DeleteDC(dc);
        DeleteObject(bitmap);
    }
    // Three bytes per pixel, in the order blue, green, red.
    std::uint8_t* At(int x, int y) const { return ContextPixels(dc).Row(y) + x * 3; }
    std::array<std::uint8_t, 3> Get(int x, int y) const {
        return {At(x, y)[0], At(x, y)[1], At(x, y)[2]};
    }
};

// Colours are 0x00BBGGRR, so 0x00123456 has blue 0x12, green 0x34 and red 0x56. A pixel outside
// the bitmap still counts as success; only a missing context fails.
TEST(DrawingLayer, SetPixelStoresBlueGreenRedAndIgnoresOutsidePixels) {
    Canvas canvas(3, 2);
    EXPECT_TRUE(SetPixel(canvas.dc, 1, 1, 0x00123456));
    EXPECT_EQ(canvas.Get(1, 1), (std::array<std::uint8_t, 3>{0x12, 0x34, 0x56}));
    // One step beyond each of the four edges of the 3 x 2 bitmap.
    for (auto [x, y] : {std::pair{-1, 0}, {3, 0}, {0, -1}, {0, 2}}) {
        EXPECT_TRUE(SetPixel(canvas.dc, x, y, 0x00FFFFFF));
    }
    EXPECT_EQ(canvas.Get(0, 0), (std::array<std::uint8_t, 3>{0, 0, 0}));
    EXPECT_FALSE(SetPixel(0, 0, 0, 0));
}

// 5 pixels of 3 bytes make 15 bytes, rounded up to 16.
TEST(DrawingLayer, RowsArePaddedToFourBytes) {
    Canvas canvas(5, 2);
    const PixelRows rows = ContextPixels(canvas.dc);
    EXPECT_EQ(rows.width, 5);
    EXPECT_EQ(rows.height, 2);
    EXPECT_EQ(rows.stride, 16);
}

struct OpCase {
    RasterOp op;
    std::uint8_t expected;
};

class RasterOps : public ::testing::TestWithParam<OpCase> {};

TEST_P(RasterOps, CombineBitByBit) {
    Canvas to(1, 1), from(1, 1);
    // The high four bits of the two values, 1100 and 1010, cover all four pairings of destination
    // and source bit, so each operation shows its full truth table.
    to.At(0, 0)[0] = 0b1100'1010;
    from.At(0, 0)[0] = 0b1010'0110;
    StretchBlt(to.dc, 0, 0, 1, 1, from.dc, 0, 0, 1, 1, GetParam().op);
    EXPECT_EQ(to.At(0, 0)[0], GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Ops, RasterOps,
                         ::testing::Values(OpCase{RasterOp::SrcCopy, 0b1010'0110},
                                           OpCase{RasterOp::SrcAnd, 0b1000'0010},
                                           OpCase{RasterOp::SrcPaint, 0b1110'1110}));

// Source pixel of each destination pixel along one side of a stretch.
std::vector<int> StretchedSources(int sourceSize, int destSize) {
    Canvas from(sourceSize, 1), to(destSize, 1);
    for (int x = 0; x < sourceSize; ++x) {
        // Marks start at 1 because a new bitmap is all zero: a destination pixel that was never
        // drawn then comes back as -1. The marks are bytes, so a source may have at most 255
        // columns.
        from.At(x, 0)[0] = static_cast<std::uint8_t>(x + 1);
    }
    StretchBlt(to.dc, 0, 0, destSize, 1, from.dc, 0, 0, sourceSize, 1, RasterOp::SrcCopy);
    std::vector<int> sources;
    for (int x = 0; x < destSize; ++x) {
        sources.push_back(to.At(x, 0)[0] - 1);
    }
    return sources;
}

// For 120 to 540 each source column covers 4.5 destination columns on average, so its run must be
// 4 or 5 long. No source column may be skipped or appear out of order.
TEST(DrawingLayer, EnlargingMakesOrderedRunsDifferingByAtMostOne) {
    for (auto [from, to] :
         {std::pair{120, 540}, {32, 33}, {16, 17}, {8, 16}, {32, 3200}, {3, 10}}) {
        const std::vector<int> sources = StretchedSources(from, to);
        std::vector<int> runs(from, 0);
        for (std::size_t i = 0; i < sources.size(); ++i) {
            ASSERT_GE(sources[i], 0);
            if (i > 0) {
                // Staying on a column or moving to the next one are the only allowed steps.
                ASSERT_TRUE(sources[i] == sources[i - 1] || sources[i] == sources[i - 1] + 1);
            }
            ++runs[sources[i]];
        }
        const auto [shortest, longest] = std::minmax_element(runs.begin(), runs.end());
        EXPECT_LE(*longest - *shortest, 1) << from << " -> " << to;
        EXPECT_GE(*shortest, 1);
    }
}

// Fixes where the longer runs fall, not just their lengths: the first column gets 5 and the second
// 4. Sixty runs of each length add up to 540.
TEST(DrawingLayer, PresentStretchMakesRunsOfFiveAndFour) {
    const std::vector<int> sources = StretchedSources(120, 540);
    EXPECT_EQ(std::count(sources.begin(), sources.end(), 0), 5);
    EXPECT_EQ(std::count(sources.begin(), sources.end(), 1), 4);
    EXPECT_EQ(std::count(sources.begin(), sources.end(), 119), 4);
}

TEST(DrawingLayer, StretchClipsToTheDestinationAndSkipsMissingSourcePixels) {
    Canvas to(4, 4), from(1, 2);
    from.At(0, 0)[0] = 10;
    from.At(0, 1)[0] = 20;
    // 1 x 2 source onto 1 x 8 rows starting at row -2: rows -2..1 read source
    // row 0, rows 2..5 source row 1; only rows 0..3 exist.
    StretchBlt(to.dc, 2, -2, 1, 8, from.dc, 0, 0, 1, 2, RasterOp::SrcCopy);
    EXPECT_EQ(to.At(2, 0)[0], 10);
    EXPECT_EQ(to.At(2, 1)[0], 10);
    EXPECT_EQ(to.At(2, 2)[0], 20);
    EXPECT_EQ(to.At(2, 3)[0], 20);
    // A source column outside the source picture draws nothing.
    StretchBlt(to.dc, 0, 0, 1, 4, from.dc, 5, 0, 1, 2, RasterOp::SrcCopy);
    // Column 5 lies to the right of the one-column source and column -1 to its left.
    StretchBlt(to.dc, 0, 0, 1, 4, from.dc, -1, 0, 1, 2, RasterOp::SrcCopy);
    EXPECT_EQ(to.Get(0, 0), (std::array<std::uint8_t, 3>{0, 0, 0}));
}

// A height of zero is accepted and reported as success, though no row is written.
TEST(DrawingLayer, ADestinationHeightOfZeroDrawsNothing) {
    Canvas to(2, 2), from(1, 1);
    from.At(0, 0)[0] = 99;
    EXPECT_TRUE(StretchBlt(to.dc, 0, 0, 1, 0, from.dc, 0, 0, 1, 8, RasterOp::SrcCopy));
    EXPECT_EQ(to.At(0, 0)[0], 0);
}

TEST(DrawingLayer, BitBltCopiesPixelForPixel) {
    Canvas to(3, 3), from(3, 3);
    SetPixel(from.dc, 1, 2, 0x00ABCDEF);
    // The copy is shifted one column to the right, so source pixel (1, 2) lands on (2, 2) and the
    // black source pixel (0, 2) on (1, 2).
    BitBlt(to.dc, 1, 0, 2, 3, from.dc, 0, 0, RasterOp::SrcCopy);
    EXPECT_EQ(to.Get(2, 2), (std::array<std::uint8_t, 3>{0xAB, 0xCD, 0xEF}));
    EXPECT_EQ(to.Get(1, 2), (std::array<std::uint8_t, 3>{0, 0, 0}));
}

// A bitmap belongs to one context at a time. While it is selected, a second selection returns 0
// and deletion fails; once the stock bitmap is back in place, each object can be deleted exactly
// once.
TEST(DrawingLayer, ASelectedBitmapCannotBeDeletedNorSelectedTwice) {
    const DrawingHandle dc = CreateCompatibleDC();
    const DrawingHandle other = CreateCompatibleDC();
    const DrawingHandle bitmap = CreateCompatibleBitmap(2, 2);
    const DrawingHandle stock = SelectObject(dc, bitmap);
    ASSERT_NE(stock, 0u);
    EXPECT_EQ(SelectObject(other, bitmap), 0u);
    EXPECT_FALSE(DeleteObject(bitmap));
    // SelectObject returns the bitmap it replaces, which confirms that the refused calls left the
    // selection alone.
    EXPECT_EQ(SelectObject(dc, stock), bitmap);
    EXPECT_TRUE(DeleteDC(dc));
    EXPECT_TRUE(DeleteDC(other));
    EXPECT_TRUE(DeleteObject(bitmap));
    EXPECT_FALSE(DeleteObject(bitmap));
    EXPECT_FALSE(DeleteDC(dc));
}

TEST(DrawingLayer, RefusesBitmapsWithoutPixelsOrTooBig) {
    EXPECT_EQ(CreateCompatibleBitmap(0, 5), 0u);
    EXPECT_EQ(CreateCompatibleBitmap(5, -1), 0u);
    // Each side is acceptable by itself, but the pixels would take more than 3,200,000,000 bytes.
    EXPECT_EQ(CreateCompatibleBitmap(32767, 32767), 0u);
}

TEST(DrawingLayer, BitmapBitsRowsArePaddedToEvenBytes) {
    Canvas canvas(3, 2);
    SetPixel(canvas.dc, 2, 1, 0x00030201);
    std::vector<std::uint8_t> bytes(100, 0xEE);
    // 3 pixels of 3 bytes make 9 bytes, padded to 10 per row.
    EXPECT_EQ(GetBitmapBits(canvas.bitmap, 100, bytes.data()), 20);
    // Pixel (2, 1) starts 6 bytes into the second row; blue comes first and red two bytes later.
    EXPECT_EQ(bytes[10 + 6], 0x03);
    EXPECT_EQ(bytes[10 + 8], 0x01);
    // The first byte after the 20 copied ones keeps its filler, although the buffer was declared
    // larger.
    EXPECT_EQ(bytes[20], 0xEE);
    // A limit below the full size cuts the copy short, even in the middle of a row.
    EXPECT_EQ(GetBitmapBits(canvas.bitmap, 7, bytes.data()), 7);
}

// Each source column doubles, so destination columns 2 and 3 are red and 0 and 1 stay black. The
// source is still selected in its context during the copy, and the caller has to delete the new
// bitmap.
TEST(DrawingLayer, CopyImageStretchesIntoANewBitmap) {
    Canvas canvas(2, 1);
    SetPixel(canvas.dc, 1, 0, 0x000000FF);
    const DrawingHandle copy = CopyImage(canvas.bitmap, 4, 2);
    const PixelRows rows = BitmapPixels(copy);
    ASSERT_EQ(rows.width, 4);
    ASSERT_EQ(rows.height, 2);
    EXPECT_EQ(rows.Row(1)[2 * 3 + 2], 0xFF);
    EXPECT_EQ(rows.Row(1)[1 * 3 + 2], 0x00);
    EXPECT_TRUE(DeleteObject(copy));
}

} // namespace
} // namespace corvennel
