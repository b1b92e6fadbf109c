/*
 * Follows a surface through its life: creating, resizing, loading from a bitmap file, copying
 * pixels both ways and releasing. A surface holds its picture twice, in a bitmap selected into a
 * drawing context and in the `Pixels` array, and the two agree only after an explicit copy. The
 * tests therefore read the bitmap through BitmapPixel and the array through PixelAt, and count
 * live drawing objects to find leaks. The file tests write their input into a directory that
 * exists for one test only.
 */
#include "surface/surface24.h"

#include "test_bmp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

namespace corvennel {
namespace {

namespace fs = std::filesystem;
using testing::EncodeBmp;
using testing::TestPicture;
using testing::WriteBytes;

class SurfaceFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        // A random number in the name keeps test processes that run at the same time apart.
        dir_ = fs::temp_directory_path() /
               ("corvennel-surface-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        const fs::path path = dir_ / name;
        WriteBytes(path, bytes);
        return path.string();
    }

    fs::path dir_;
};

// Blue follows the column and green the row, so at the small sizes used here no two pixels are
// equal and a shifted or flipped picture shows.
TestPicture Gradient(int width, int height) {
    TestPicture picture{width, height, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture.pixels.push_back(Pixel24{static_cast<std::uint8_t>(x * 7),
                                             static_cast<std::uint8_t>(y * 11),
                                             static_cast<std::uint8_t>(x + y)});
        }
    }
    return picture;
}

// Reads the bitmap, not the `Pixels` array, so it sees only what was really drawn.
Pixel24 BitmapPixel(const Surface24& surface, int x, int y) {
    const std::uint8_t* p = SurfacePixelRows(surface).Row(y) + x * 3;
    return {p[0], p[1], p[2]};
}

// `Width` keeps the 121 that was asked for, while `Columns`, the bitmap and the array all use 122.
// The last check reaches the added column in the bottom row.
TEST(Surface24, CreateRoundsAnOddWidthUpToEvenColumns) {
    Surface24 surface;
    SurfaceCreate(surface, 121, 80);
    EXPECT_TRUE(SurfaceIsValid(surface));
    EXPECT_EQ(surface.Width, 121);
    EXPECT_EQ(surface.Height, 80);
    EXPECT_EQ(SurfacePixelRows(surface).width, 122);
    EXPECT_EQ(surface.Columns, 122);
    EXPECT_EQ(surface.Pixels.size(), 122u * 80u);
    EXPECT_EQ(surface.PixelAt(121, 79), Pixel24{});
}

TEST(Surface24, CreateOverAValidSurfaceReleasesTheOldOneInOrder) {
    Surface24 surface;
    SurfaceCreate(surface, 4, 4);
    // The handles are noted now because the second SurfaceCreate overwrites them.
    const DrawingHandle dc = surface.Dc;
    const DrawingHandle bitmap = surface.Bitmap;
    const DrawingHandle old = surface.OldBitmap;
    std::vector<std::string> journal;
    SetDrawingJournal(&journal);
    SurfaceCreate(surface, 6, 2);
    // The journal is a local vector, so recording stops before any ASSERT can leave the test.
    SetDrawingJournal(nullptr);
    ASSERT_GE(journal.size(), 3u);
    // The old bitmap is put back first, which frees the surface's own bitmap from the context;
    // only then can both be deleted.
    EXPECT_EQ(journal[0], "SelectObject " + std::to_string(dc) + " " + std::to_string(old));
    EXPECT_EQ(journal[1], "DeleteDC " + std::to_string(dc));
    EXPECT_EQ(journal[2], "DeleteObject " + std::to_string(bitmap));
    EXPECT_TRUE(SurfaceIsValid(surface));
    EXPECT_EQ(SurfacePixelRows(surface).width, 6);
}

TEST(Surface24, ReleasingFreesEveryDrawingObject) {
    const int before = LiveDrawingObjects();
    {
        Surface24 a, b;
        SurfaceCreate(a, 8, 8);
        SurfaceCreate(a, 9, 3);
        SurfaceCreate(b, 2, 2);
        SurfaceResize(b, 5, 5);
        // Each surface owns two objects, a context and a bitmap. Creating `a` twice and resizing
        // `b` must add nothing to the four.
        EXPECT_EQ(LiveDrawingObjects(), before + 4);
        SurfaceDestroy(b);
        EXPECT_EQ(LiveDrawingObjects(), before + 2);
    }
    // `a` was never destroyed by hand, so its two objects are freed when it goes out of scope.
    EXPECT_EQ(LiveDrawingObjects(), before);
}

// Returns 0 when something was released and -1 when there was no valid surface. The array shrinks
// to a single element instead of becoming empty.
TEST(Surface24, DestroyWorksOnceOnAValidSurface) {
    Surface24 surface;
    EXPECT_EQ(SurfaceDestroy(surface), -1);
    SurfaceCreate(surface, 3, 3);
    EXPECT_EQ(SurfaceDestroy(surface), 0);
    EXPECT_EQ(surface.Dc, 0u);
    EXPECT_EQ(surface.Bitmap, 0u);
    EXPECT_EQ(surface.OldBitmap, 0u);
    EXPECT_EQ(surface.Width, 0);
    EXPECT_EQ(surface.Height, 0);
    EXPECT_EQ(surface.Pixels.size(), 1u);
    EXPECT_EQ(SurfaceDestroy(surface), -1);
}

TEST(Surface24, ResizeStretchesTheBitmapAndKeepsThePixelArray) {
    Surface24 surface;
    // With nothing to stretch, resizing fails and does not create a surface.
    EXPECT_EQ(SurfaceResize(surface, 4, 4), -1);
    EXPECT_FALSE(SurfaceIsValid(surface));
    SurfaceCreate(surface, 2, 1);
    SetPixel(surface.Dc, 1, 0, 0x000000FF);
    EXPECT_EQ(SurfaceResize(surface, 4, 2), 0);
    EXPECT_TRUE(SurfaceIsValid(surface));
    EXPECT_EQ(surface.Width, 4);
    EXPECT_EQ(surface.Height, 2);
    // Still the 2 x 1 elements from before: after a resize the array no longer matches the
    // bitmap's size.
    EXPECT_EQ(surface.Pixels.size(), 2u);
    // Columns 2 and 3 come from the red source column 1, columns 0 and 1 from the black column 0.
    EXPECT_EQ(BitmapPixel(surface, 3, 1), (Pixel24{0, 0, 0xFF}));
    EXPECT_EQ(BitmapPixel(surface, 1, 1), Pixel24{});
}

TEST(Surface24, PixelsTravelBothWaysAtTwentyFourBits) {
    Surface24 surface;
    SurfaceCreate(surface, 3, 2);
    surface.PixelAt(0, 0) = {1, 2, 3};
    surface.PixelAt(2, 1) = {4, 5, 6};
    surface.PixelAt(3, 1) = {7, 8, 9}; // the padding column travels too
    SurfaceFromPixels(surface);
    EXPECT_TRUE(SurfaceIsValid(surface));
    EXPECT_EQ(BitmapPixel(surface, 2, 1), (Pixel24{4, 5, 6}));
    EXPECT_EQ(BitmapPixel(surface, 3, 1), (Pixel24{7, 8, 9}));
    // Changes the bitmap alone, so the new value can reach the array only through SurfaceToPixels.
    SetPixel(surface.Dc, 1, 0, 0x00332211);
    SurfaceToPixels(surface);
    EXPECT_EQ(surface.PixelAt(1, 0), (Pixel24{0x33, 0x22, 0x11}));
    EXPECT_EQ(surface.PixelAt(0, 0), (Pixel24{1, 2, 3}));
}

// Blue 0x47 keeps five bits and returns as 0x42, green 0x83 keeps six and returns as 0x82. Unlike
// the copy at full depth, this one stops at `Width` in both directions, so the fourth column stays
// black in the bitmap and {9, 9, 9} in the array.
TEST(Surface24, PixelsThroughASixteenBitScreenLoseTheirLowBits) {
    Surface24 surface;
    SurfaceCreate(surface, 3, 1);
    surface.PixelAt(0, 0) = {0x47, 0x83, 0xFF};
    surface.PixelAt(3, 0) = {9, 9, 9}; // beyond Width: not converted
    SurfaceFromPixels(surface, 16);
    EXPECT_EQ(BitmapPixel(surface, 0, 0), (Pixel24{0x42, 0x82, 0xFF}));
    EXPECT_EQ(BitmapPixel(surface, 3, 0), Pixel24{});
    SetPixel(surface.Dc, 2, 0, 0x00FFFFFF);
    SurfaceToPixels(surface, 16);
    EXPECT_EQ(surface.PixelAt(2, 0), (Pixel24{0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(surface.PixelAt(3, 0), (Pixel24{9, 9, 9}));
}

TEST_F(SurfaceFiles, LoadKeepsTheFileSizeAndPixels) {
    const TestPicture picture = Gradient(6, 5);
    // Both row orders in the file must give the same upright picture. The two zeros ask for the
    // file's own size.
    for (bool topDown : {false, true}) {
        Surface24 surface;
        ASSERT_EQ(SurfaceLoadBmp(surface, Write("p.bmp", EncodeBmp(picture, 24, topDown)), 0, 0),
                  0);
        ASSERT_TRUE(SurfaceIsValid(surface));
        EXPECT_EQ(surface.Width, 6);
        EXPECT_EQ(surface.Height, 5);
        EXPECT_EQ(surface.Pixels.size(), 30u);
        for (int y = 0; y < 5; ++y) {
            for (int x = 0; x < 6; ++x) {
                ASSERT_EQ(BitmapPixel(surface, x, y), picture.At(x, y)) << x << "," << y;
            }
        }
    }
}

// SurfaceCreate would make 6 columns of this; a loaded picture keeps its 5, and the array has 5 *
// 3 = 15 elements.
TEST_F(SurfaceFiles, LoadAnOddWidthKeepsItUnrounded) {
    Surface24 surface;
    ASSERT_EQ(SurfaceLoadBmp(surface, Write("p.bmp", EncodeBmp(Gradient(5, 3), 24, false)), 0, 0),
              0);
    EXPECT_EQ(surface.Width, 5);
    EXPECT_EQ(surface.Columns, 5);
    EXPECT_EQ(surface.Pixels.size(), 15u);
}

// A height of 0 keeps the file's 3 rows. Each of the 4 source columns covers 64 / 4 = 16 columns,
// so column 16 is the first to show source column 1.
TEST_F(SurfaceFiles, LoadWithAGivenWidthStretchesToIt) {
    const TestPicture picture = Gradient(4, 3);
    Surface24 surface;
    ASSERT_EQ(SurfaceLoadBmp(surface, Write("p.bmp", EncodeBmp(picture, 24, false)), 64, 0), 0);
    EXPECT_EQ(surface.Width, 64);
    EXPECT_EQ(surface.Height, 3);
    EXPECT_EQ(SurfacePixelRows(surface).width, 64);
    EXPECT_EQ(BitmapPixel(surface, 63, 2), picture.At(3, 2));
    EXPECT_EQ(BitmapPixel(surface, 16, 0), picture.At(1, 0));
}

TEST_F(SurfaceFiles, LoadFromNoFileLeavesAValidSurfaceAlone) {
    Surface24 surface;
    SurfaceCreate(surface, 7, 7);
    const DrawingHandle dc = surface.Dc;
    EXPECT_EQ(SurfaceLoadBmp(surface, (dir_ / "missing.bmp").string(), 0, 0), -1);
    // A directory exists but cannot be read as a picture, and counts as no file.
    EXPECT_EQ(SurfaceLoadBmp(surface, dir_.string(), 0, 0), -1);
    EXPECT_TRUE(SurfaceIsValid(surface));
    EXPECT_EQ(surface.Dc, dc);
    EXPECT_EQ(surface.Width, 7);
}

TEST_F(SurfaceFiles, AHeaderSizeBeyondSixteenBitsLeavesTheRecordAlone) {
    std::vector<std::uint8_t> file = EncodeBmp(Gradient(4, 4), 24, false);
    // The low two bytes of the width: 0x9C40 is 40000, above the signed sixteen-bit limit of
    // 32767. The size is refused before the old surface is released, so the context stays the
    // same.
    file[18] = 0x40;
    file[19] = 0x9C; // width 40000
    Surface24 surface;
    SurfaceCreate(surface, 7, 7);
    const DrawingHandle dc = surface.Dc;
    EXPECT_EQ(SurfaceLoadBmp(surface, Write("wide.bmp", file), 0, 0), -1);
    EXPECT_TRUE(SurfaceIsValid(surface));
    EXPECT_EQ(surface.Dc, dc);
    EXPECT_EQ(surface.Width, 7);
}

// Here the header's size is acceptable and only the pixels fail, so the old surface is already
// gone when the failure shows. The result is 0 all the same, with a context and the file's size
// but no bitmap, so callers have to ask SurfaceIsValid.
TEST_F(SurfaceFiles, AFileThatDoesNotDecodeLeavesAnInvalidRecordAndReportsSuccess) {
    std::vector<std::uint8_t> file = EncodeBmp(Gradient(4, 4), 24, false);
    file[30] = 1; // run-length compressed
    Surface24 surface;
    SurfaceCreate(surface, 3, 3);
    EXPECT_EQ(SurfaceLoadBmp(surface, Write("rle.bmp", file), 0, 0), 0);
    EXPECT_FALSE(SurfaceIsValid(surface));
    EXPECT_NE(surface.Dc, 0u);
    EXPECT_EQ(surface.Bitmap, 0u);
    EXPECT_EQ(surface.OldBitmap, 0u);
    EXPECT_EQ(surface.Width, 4);
    EXPECT_EQ(surface.Height, 4);
    EXPECT_EQ(SurfacePixelRows(surface).data, nullptr);
    // Such a record does not count as valid, so destroying it does nothing and the context stays
    // alive.
    EXPECT_EQ(SurfaceDestroy(surface), -1);
    // Loading a good file over it frees the stray context.
    const int before = LiveDrawingObjects();
    EXPECT_EQ(SurfaceLoadBmp(surface, Write("ok.bmp", EncodeBmp(Gradient(2, 2), 24, false)), 0, 0),
              0);
    EXPECT_TRUE(SurfaceIsValid(surface));
    // The new surface adds a context and a bitmap and the stray context goes, which leaves one
    // more than before.
    EXPECT_EQ(LiveDrawingObjects(), before + 1);
}

} // namespace
} // namespace corvennel
