// The high-detail view against the plain one (tests/render/plain_high_view.cpp),
// pose by pose, at several sizes, pixel for pixel; and what the view promises on its own: the
// backdrop without an atlas, the pixels it leaves alone, the same bits twice.
#include "level/game_codes.h"
#include "plain_high_view.h"
#include "render/high_view.h"
#include "room_scene.h"
#include "test_high_atlas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace corvennel {
namespace {

// The room scene's level as the game plays it, and the test atlas.
class HighViewTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        const std::unique_ptr<LevelData> level = testing::RoomLevel();
        grid_ = std::make_unique<LevelGrid>();
        MakeGameGrid(level->grid, level->ExitX, level->ExitY, *grid_);
        colour_ = level->lgMazeColor;
        image_ = testing::HighAtlasImage();
        ASSERT_TRUE(BuildHighAtlas(image_, atlas_));
    }

    static std::vector<std::uint32_t> Render(const ViewPose& pose, int width, int height) {
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
        HighView view;
        RenderHighView(view, atlas_, pose, *grid_, colour_, pixels.data(), width, width, height);
        return pixels;
    }

    static std::unique_ptr<LevelGrid> grid_;
    static std::int32_t colour_;
    static DecodedImage image_;
    static HighAtlas atlas_;
};
std::unique_ptr<LevelGrid> HighViewTest::grid_;
std::int32_t HighViewTest::colour_ = 0;
DecodedImage HighViewTest::image_;
HighAtlas HighViewTest::atlas_;

struct PoseCase {
    const char* name;
    ViewPose pose;
};

class HighViewAgainstPlain : public HighViewTest, public ::testing::WithParamInterface<PoseCase> {};

TEST_P(HighViewAgainstPlain, DrawsTheSamePicture) {
    for (const auto& [width, height] : {std::pair{540, 320}, {1080, 640}, {333, 201}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        const std::vector<std::uint32_t> fast = Render(GetParam().pose, width, height);
        const std::vector<std::uint32_t> plain =
            plain::RenderHighView(image_, GetParam().pose, *grid_, colour_, width, height);
        std::size_t differing = 0;
        std::size_t firstDiffering = fast.size();
        for (std::size_t i = 0; i < fast.size(); ++i) {
            if (fast[i] != plain[i]) {
                firstDiffering = std::min(firstDiffering, i);
                ++differing;
            }
        }
        EXPECT_EQ(differing, 0u) << differing << " pixels differ, the first at "
                                 << firstDiffering % width << "," << firstDiffering / width << ": "
                                 << std::hex
                                 << (firstDiffering < fast.size() ? fast[firstDiffering] : 0)
                                 << " against "
                                 << (firstDiffering < fast.size() ? plain[firstDiffering] : 0)
                                 << std::dec;
    }
}

// Wider fields of view against the plain view; 60 degrees, set or not, is
// the view as it always was.
TEST_F(HighViewTest, WiderFieldsOfViewDrawWhatThePlainViewDraws) {
    const ViewPose poses[] = {{200, 180, 90}, {290, 208, 0}, {680, 1296, 0}, {97, 97, 275}};
    for (const int degrees : {90, 110}) {
        for (const ViewPose& pose : poses) {
            SCOPED_TRACE(std::to_string(degrees) + " degrees, heading " +
                         std::to_string(pose.Heading));
            std::vector<std::uint32_t> fast(540 * 320);
            HighView view;
            view.SetFieldOfView(degrees);
            RenderHighView(view, atlas_, pose, *grid_, colour_, fast.data(), 540, 540, 320);
            EXPECT_EQ(fast,
                      plain::RenderHighView(image_, pose, *grid_, colour_, 540, 320, degrees));
            EXPECT_NE(fast, Render(pose, 540, 320));
        }
    }
    HighView sixty;
    sixty.SetFieldOfView(90);
    sixty.SetFieldOfView(60);
    std::vector<std::uint32_t> pixels(540 * 320);
    RenderHighView(sixty, atlas_, {200, 180, 90}, *grid_, colour_, pixels.data(), 540, 540, 320);
    EXPECT_EQ(pixels, Render({200, 180, 90}, 540, 320));
    EXPECT_EQ(pixels, plain::RenderHighView(image_, {200, 180, 90}, *grid_, colour_, 540, 320));
}

// Brightness is a gamma curve over the whole picture: 100 % draws the view
// as it is; brighter lifts every channel but black and white, darker lowers it.
TEST_F(HighViewTest, BrightnessCurvesEveryPixelOfTheView) {
    const ViewPose pose{200, 180, 90};
    const std::vector<std::uint32_t> drawn = Render(pose, 540, 320);
    const auto withBrightness = [&](int percent) {
        HighAtlas brightened;
        const Brightness brightness(percent);
        BrightenHighAtlas(atlas_, brightness, brightened);
        HighView view;
        view.SetBrightness(brightness);
        std::vector<std::uint32_t> pixels(540 * 320);
        RenderHighView(view, brightened, pose, *grid_, colour_, pixels.data(), 540, 540, 320);
        return pixels;
    };
    EXPECT_EQ(withBrightness(kDrawnBrightness), drawn);
    const std::vector<std::uint32_t> brighter = withBrightness(150);
    const std::vector<std::uint32_t> darker = withBrightness(kDimmestBrightness);
    int lifted = 0;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        for (const int shift : {0, 8, 16}) {
            const auto channel = [&](const std::vector<std::uint32_t>& p) {
                return static_cast<int>(p[i] >> shift & 0xFFu);
            };
            ASSERT_GE(channel(brighter), channel(drawn)) << i;
            ASSERT_LE(channel(darker), channel(drawn)) << i;
            lifted += channel(brighter) > channel(drawn);
        }
    }
    EXPECT_GT(lifted, static_cast<int>(drawn.size())) << "most channels are lifted";
    const Brightness curve(150);
    EXPECT_EQ(curve.Apply(0xFF000000u), 0xFF000000u);
    EXPECT_EQ(curve.Apply(0xFFFFFFFFu), 0xFFFFFFFFu);
    EXPECT_EQ(curve.Apply(0x00808080u), 0x00A1A1A1u) << "255 x (128 / 255) ^ (2 / 3), alpha kept";
}

INSTANTIATE_TEST_SUITE_P(
    Poses, HighViewAgainstPlain,
    ::testing::Values(
        PoseCase{"OpenRoom", {200, 180, 90}}, PoseCase{"RoomCornerTurnedAway", {120, 120, 270.25f}},
        PoseCase{"CorridorBeyondSixCells", {680, 1296, 0}},
        PoseCase{"CorridorBackwardsAtASlant", {4000.5f, 1290, 357}},
        PoseCase{"CorridorToItsFarEnd", {2000, 1300, 2}}, PoseCase{"NearAWall", {99, 150, 360}},
        PoseCase{"PressedIntoAWall", {93, 150, 330}}, PoseCase{"InsideAWallCell", {80, 150, 300}},
        PoseCase{"OneUnitFromAFace", {96.5f, 150, 355}}, PoseCase{"InARoomCorner", {97, 97, 275}},
        PoseCase{"DoorNear", {290, 208, 0}}, PoseCase{"DoorFar", {110, 200, 0}},
        PoseCase{"DoorAtASlant", {250, 120, 60.5f}}, PoseCase{"InTheDoorway", {320, 200, 20}},
        PoseCase{"HeadingZero", {150.37f, 170.81f, 0}},
        PoseCase{"HeadingJustBelowATurn", {150.37f, 170.81f, 719.5f}},
        PoseCase{"FractionalEverything", {201.113f, 233.77f, 333.25f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HighViewTest, WithoutAnAtlasDrawsTheLevelsCeilingAndFloor) {
    const HighAtlas none;
    std::vector<std::uint32_t> pixels(60 * 41, 0);
    HighView view;
    RenderHighView(view, none, {250, 200, 20}, *grid_, colour_, pixels.data(), 60, 60, 41);
    for (int y = 0; y < 41; ++y) {
        // The room's colour 0x00406080 above row 20, its darker shade 0x00203040 below.
        const std::uint32_t expected = y < 20 ? 0xFF806040u : 0xFF403020u;
        for (int x = 0; x < 60; ++x) {
            ASSERT_EQ(pixels[static_cast<std::size_t>(y) * 60 + x], expected) << x << "," << y;
        }
    }
}

TEST_F(HighViewTest, APoseThatIsNotANumberDrawsTheBackdrop) {
    const std::vector<std::uint32_t> backdrop = Render({250, 200, 20}, 30, 20);
    const HighAtlas none;
    std::vector<std::uint32_t> plainBackdrop(30 * 20);
    HighView view;
    RenderHighView(view, none, {250, 200, 20}, *grid_, colour_, plainBackdrop.data(), 30, 30, 20);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const ViewPose pose : {ViewPose{nan, 200, 20}, ViewPose{250, nan, 20},
                                ViewPose{250, 200, nan}, ViewPose{1e30f, -1e30f, 5}}) {
        EXPECT_EQ(Render(pose, 30, 20), plainBackdrop);
    }
    EXPECT_NE(backdrop, plainBackdrop);
}

TEST_F(HighViewTest, WritesOnlyItsOwnPixelsOfAWiderBuffer) {
    // Rows that lie apart in memory are drawn row by row, where rows end to
    // end are filled as one run: near the door every row shows a wall
    // somewhere, in the open room the rows above and below all walls are
    // plain backdrop.
    constexpr int kStride = 64;
    constexpr std::uint32_t kUntouched = 0x12345678;
    for (const ViewPose pose : {ViewPose{290, 208, 0}, ViewPose{112, 176, 0}}) {
        std::vector<std::uint32_t> pixels(kStride * 40, kUntouched);
        HighView view;
        RenderHighView(view, atlas_, pose, *grid_, colour_, pixels.data(), kStride, 50, 40);
        const std::vector<std::uint32_t> alone = Render(pose, 50, 40);
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < kStride; ++x) {
                const std::uint32_t p = pixels[static_cast<std::size_t>(y) * kStride + x];
                ASSERT_EQ(p, x < 50 ? alone[static_cast<std::size_t>(y) * 50 + x] : kUntouched)
                    << pose.PlayerX << " " << pose.PlayerY << ": " << x << "," << y;
            }
        }
    }
}

TEST_F(HighViewTest, DrawsTheSameBitsEveryTimeAndAfterAChangeOfSize) {
    HighView view;
    std::vector<std::uint32_t> first(540 * 320);
    std::vector<std::uint32_t> small(100 * 60);
    std::vector<std::uint32_t> again(540 * 320);
    const ViewPose pose{201.113f, 233.77f, 333.25f};
    RenderHighView(view, atlas_, pose, *grid_, colour_, first.data(), 540, 540, 320);
    RenderHighView(view, atlas_, pose, *grid_, colour_, small.data(), 100, 100, 60);
    RenderHighView(view, atlas_, pose, *grid_, colour_, again.data(), 540, 540, 320);
    EXPECT_EQ(first, again);
    EXPECT_EQ(view.Width(), 540);
    EXPECT_EQ(view.Height(), 320);
}

TEST_F(HighViewTest, TheCorridorFadesIntoOneFogWithNoCut) {
    // Looking down 120 cells of corridor: the columns near the middle see
    // walls ever farther away, ever nearer the fog colour, and the middle
    // shows the fog where the corridor's end lies beyond reach; the same just
    // above the horizon and just below it.
    constexpr int kWidth = 540;
    constexpr int kHeight = 320;
    const std::vector<std::uint32_t> pixels = Render({680, 1296, 0}, kWidth, kHeight);
    const std::uint32_t fog = HighFogColour(colour_);
    EXPECT_NE(fog, HighCeilingColour(colour_));
    EXPECT_NE(fog, HighFloorColour(colour_));
    for (const int row : {kHeight / 2 - 1, kHeight / 2}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(pixels[static_cast<std::size_t>(row) * kWidth + kWidth / 2], fog);
        const auto distanceToFog = [&](int x) {
            const std::uint32_t p = pixels[static_cast<std::size_t>(row) * kWidth + x];
            int sum = 0;
            for (int shift : {0, 8, 16}) {
                sum += std::abs(static_cast<int>((p >> shift) & 0xFF) -
                                static_cast<int>((fog >> shift) & 0xFF));
            }
            return sum;
        };
        // Where the walls give way to the fog they have already faded into
        // it, to within four levels a channel.
        int fogFrom = kWidth / 2;
        while (fogFrom > 0 && distanceToFog(fogFrom - 1) == 0) {
            --fogFrom;
        }
        ASSERT_LT(fogFrom, kWidth / 2);
        EXPECT_GT(fogFrom, kWidth / 2 - 20);
        EXPECT_LE(distanceToFog(fogFrom - 1), 12);
        EXPECT_GT(distanceToFog(kWidth / 2 - 60), 40);
    }
}

} // namespace
} // namespace corvennel
