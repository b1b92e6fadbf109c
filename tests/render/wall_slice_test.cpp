/*
 * Draws single wall slices into one frame column and works out from the colours what was sampled.
 * The fixture fills the frame with a marker colour, draws at a given distance, offset, texture and
 * side, then finds the rows that changed and decodes their pixels into atlas places. On top of
 * that the tests check the choice of texture size, the column picked, the vertical stretch,
 * clipping, the cases that draw nothing, and the door with its mask.
 */
#include "render/wall_slice.h"

#include "render/projection_tables.h"
#include "render_rig.h"

#include <gtest/gtest.h>

namespace corvennel {
namespace {

using testing::AtlasPlace;
using testing::PlaceOfColour;
using testing::RenderRig;

// What frame column 10 shows, top to bottom over the whole frame surface.
class WallSlice : public ::testing::Test {
  protected:
    // No atlas pixel has this colour, as green there is a multiple of 8 or 255, so a row that
    // still holds it was not drawn.
    static constexpr Pixel24 kUntouched{1, 2, 3};
    static constexpr int kColumn = 10;

    void SetUp() override { rig_.FillFrame(kUntouched); }

    void Draw(float distance, float offset, std::int16_t texture, std::uint8_t side) {
        DrawWallSlice(rig_.render, rig_.texture, rig_.frame, kColumn, distance, offset, texture,
                      side);
    }

    // Rows of the column that the slice drew, first and one past the last.
    std::pair<int, int> DrawnRows() const {
        // Both stay -1 when nothing was drawn. Gaps between the first and last drawn row do not
        // show in the result.
        int first = -1;
        int end = -1;
        for (int y = 0; y < kFrameSurfaceHeight; ++y) {
            if (rig_.FramePixel(kColumn, y) != kUntouched) {
                first = first < 0 ? y : first;
                end = y + 1;
            }
        }
        return {first, end};
    }

    AtlasPlace PlaceAt(int y) const {
        const auto place = PlaceOfColour(rig_.FramePixel(kColumn, y));
        EXPECT_TRUE(place.has_value()) << "row " << y;
        // An undecodable colour yields a place of size 0, so the caller's comparisons carry on
        // without reading an empty optional.
        return place.value_or(AtlasPlace{});
    }

    RenderRig rig_;
};

struct LevelCase {
    float distance;
    int size;
    int top;
    int bottom;
};

class SliceLevels : public WallSlice, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(SliceLevels, PickTheTextureSizeByTheSliceHeight) {
    const auto [distance, size, top, bottom] = GetParam();
    Draw(distance, 5, 3, 0);
    EXPECT_EQ(DrawnRows(), std::make_pair(top, bottom));
    // Samples the middle of the slice, away from its ends: for rows 23 to 55 that is row 39.
    const AtlasPlace place = PlaceAt(top + (bottom - top) / 2);
    EXPECT_EQ(place.size, size);
    EXPECT_EQ(place.slot, 3);
    EXPECT_EQ(place.side, 0);
}

// Heights over 32 take the 32-pixel textures, over 16 the 16-pixel ones:
// k = 100 gives exactly 32 rows and k = 200 exactly 16.
INSTANTIATE_TEST_SUITE_P(Distances, SliceLevels,
                         ::testing::Values(LevelCase{40, 32, 0, 80}, LevelCase{99.4f, 32, 23, 56},
                                           LevelCase{99.5f, 16, 24, 56},
                                           LevelCase{100.5f, 16, 24, 56},
                                           LevelCase{150, 16, 29, 50}, LevelCase{199.5f, 8, 32, 48},
                                           LevelCase{200, 8, 32, 48}));

// Offsets round to whole units with halves going to even, so 0.5 gives 0 and 1.5 gives 2. The
// smaller levels then divide: 31 becomes 31 / 2 = 15 at 16 pixels and 31 / 4 = 7 at 8.
struct ColumnCase {
    float distance;
    float offset;
    int column; // within the slot
};

class SliceColumns : public WallSlice, public ::testing::WithParamInterface<ColumnCase> {};

TEST_P(SliceColumns, ReadTheSlotColumnOfTheRoundedOffset) {
    const auto [distance, offset, column] = GetParam();
    Draw(distance, offset, 7, 1);
    // Row 40 is the middle of the view and lies inside the slice at each distance in the table.
    const AtlasPlace place = PlaceAt(40);
    EXPECT_EQ(place.column, column);
    EXPECT_EQ(place.slot, 7);
    EXPECT_EQ(place.side, 1);
}

INSTANTIATE_TEST_SUITE_P(Offsets, SliceColumns,
                         ::testing::Values(ColumnCase{50, -0.5f, 0}, ColumnCase{50, 0.5f, 0},
                                           ColumnCase{50, 1.5f, 2}, ColumnCase{50, 31.4f, 31},
                                           ColumnCase{150, 31, 15}, ColumnCase{150, 3, 1},
                                           ColumnCase{200, 31, 7}, ColumnCase{200, 3, 0},
                                           ColumnCase{200, 4, 1}));

TEST_F(WallSlice, AFullHeightSliceStretchesAllThirtyTwoRows) {
    Draw(40, 12, 5, 0);
    ASSERT_EQ(DrawnRows(), std::make_pair(0, 80));
    for (int y = 0; y < 80; ++y) {
        const AtlasPlace place = PlaceAt(y);
        // 80 rows share 32 texture rows, so these repeat 3 and 2 times in turn: frame rows 0 to 2
        // show row 0, rows 3 and 4 show row 1.
        EXPECT_EQ(place.row, y * 32 / 80) << y;
        EXPECT_EQ(place.column, 12);
    }
}

TEST_F(WallSlice, ATallSliceIsClippedToTheFrameSurface) {
    Draw(1, 0, 2, 1); // rows -1560 to 1639
    EXPECT_EQ(DrawnRows(), std::make_pair(0, kFrameSurfaceHeight));
    // Clipping must not restart the texture at the frame's edge: frame row 0 is already 1560 rows
    // into the slice and shows texture row 15, and row 319 shows row 18.
    EXPECT_EQ(PlaceAt(0).row, 1560 * 32 / 3200);
    EXPECT_EQ(PlaceAt(319).row, (1560 + 319) * 32 / 3200);
}

TEST_F(WallSlice, NothingIsDrawnAtDistanceZeroOrWithoutAnAtlas) {
    Draw(0, 5, 3, 0);
    Draw(0.5f, 5, 3, 0); // rounds to the even 0
    EXPECT_EQ(DrawnRows().first, -1);
    Surface24 missing;
    DrawWallSlice(rig_.render, missing, rig_.frame, kColumn, 40, 5, 3, 0);
    EXPECT_EQ(DrawnRows().first, -1);
}

TEST_F(WallSlice, AColumnLeftOfTheAtlasDrawsNothing) {
    // The offset rounds to -2, and slot 0 has no slot to its left.
    Draw(40, -1.5f, 0, 0);
    EXPECT_EQ(DrawnRows().first, -1);
}

TEST_F(WallSlice, TheDoorShowsTheFrameThroughItsOpenMask) {
    const Pixel24 behind{0x5A, 0xA5, 0x3C};
    rig_.FillFrame(behind);
    Draw(50, 9, kDoorTexture, 0); // rows 8 to 71, 32-pixel level
    for (int y = 8; y < 72; ++y) {
        const int row = (y - 8) * 32 / 64;
        const Pixel24 shown = rig_.FramePixel(kColumn, y);
        // Column 9 lies in the second quarter, so the mask is open for texture rows 8 to 15 and 24
        // to 31, which are frame rows 24 to 39 and 56 to 71.
        if (testing::MaskOpen(32, 9, row)) {
            EXPECT_EQ(shown, behind) << y;
        } else {
            EXPECT_EQ(shown, testing::AtlasColour({32, 0, 26, 9, row})) << y;
        }
    }
    EXPECT_EQ(rig_.FramePixel(kColumn, 7), behind);
}

TEST_F(WallSlice, ADoorAtDistanceOneHundredUsesTheSixteenPixelDoor) {
    rig_.FillFrame({0, 0, 0}); // black behind: only the door's own pixels show
    Draw(100, 20, kDoorTexture, 0);
    bool sawDoor = false;
    for (int y = 24; y < 56; ++y) {
        const Pixel24 shown = rig_.FramePixel(kColumn, y);
        // Open mask texels leave the black background, which has no place to decode.
        if (shown == Pixel24{}) {
            continue;
        }
        const AtlasPlace place = PlaceOfColour(shown).value();
        EXPECT_EQ(place.size, 16);
        EXPECT_EQ(place.slot, kDoorTexture);
        EXPECT_EQ(place.column, 10);
        EXPECT_EQ(place.row, (y - 24) / 2);
        sawDoor = true;
    }
    // Without this the test would pass on a column left entirely black.
    EXPECT_TRUE(sawDoor);
}

TEST_F(WallSlice, ADoorAtTheSmallestSizeIsCopiedWithoutAMask) {
    const Pixel24 behind{0x5A, 0xA5, 0x3C};
    rig_.FillFrame(behind);
    Draw(200, 0, kDoorTexture, 1);
    for (int y = 32; y < 48; ++y) {
        // At 8 pixels the atlas paints the door slot without black holes, so each of the 16 rows
        // must show door colour, two frame rows to a texture row.
        EXPECT_EQ(rig_.FramePixel(kColumn, y), testing::AtlasColour({8, 1, 26, 0, (y - 32) / 2}));
    }
}

} // namespace
} // namespace corvennel
