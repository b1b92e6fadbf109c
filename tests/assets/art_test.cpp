// The committed art: the generator remakes it exactly, and every picture keeps
// the sizes, cells and mask rules that the game and the editor draw by.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <set>
#include <string>

#include "art_files.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace corvennel::test {
namespace {

namespace fs = std::filesystem;
using Rgb = Picture::Rgb;

const fs::path kAssets = CORVENNEL_ASSETS_DIR;
// Built from kAssets, so it must stay below it: globals in one file are initialised in the order
// they are written.
const fs::path kPictures = kAssets / "pictures";

const Rgb kWhite{255, 255, 255};
const Rgb kBlack{0, 0, 0};

// Brightness from 0 to 255, with green weighing most and blue least. The three weights add up to
// 1, so a grey keeps its own value.
double Luma(Rgb c) {
    return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
}

// Mean colour of a rectangle.
struct Mean {
    double r = 0, g = 0, b = 0;
};
// Adds up each channel over the w x h rectangle whose top left pixel is (x0, y0), then divides by
// the pixel count. The result is not rounded, so tests can compare means to fractions of a level.
// The rectangle must lie inside the picture and must not be empty.
Mean MeanOf(const Picture& p, int x0, int y0, int w, int h) {
    Mean m;
    for (int y = y0; y < y0 + h; ++y) {
        for (int x = x0; x < x0 + w; ++x) {
            const Rgb c = p.at(x, y);
            m.r += c.r;
            m.g += c.g;
            m.b += c.b;
        }
    }
    const double n = static_cast<double>(w) * h;
    return {m.r / n, m.g / n, m.b / n};
}

// ---- The generator ------------------------------------------------------

TEST(ArtGenerator, RemakesEveryCommittedFileByteForByte) {
    const corvennel::testing::TempDir temp;
    const fs::path& out = temp.path();
    // Both paths are quoted, so that a space in either does not split the argument.
    const std::string command =
        std::string("\"") + CORVENNEL_ARTGEN + "\" --out \"" + out.string() + "\"";
    const corvennel::testing::ProgramRun run = corvennel::testing::RunProgram(command);
    ASSERT_EQ(run.exitCode, 0) << command << "\n" << run.err;

    // The two atlases are named outright, so the test fails if the generator stops making either.
    // The pictures are whatever the generator has just written, so a new one is compared without a
    // change here.
    std::vector<fs::path> made = {"textures.bmp", "textures-high.bmp"};
    for (const auto& entry : fs::directory_iterator(out / "pictures")) {
        made.push_back(fs::path("pictures") / entry.path().filename());
    }
    for (const fs::path& file : made) {
        SCOPED_TRACE(file.string());
        const auto fresh = ReadBytes(out / file);
        // ReadBytes gives an empty vector for a file it cannot read. Without this check, a file
        // unreadable on both sides would compare equal and pass.
        ASSERT_FALSE(fresh.empty());
        EXPECT_TRUE(fresh == ReadBytes(kAssets / file))
            << "committed file differs from the generator's";
    }
    // No committed picture is left over that the generator no longer makes.
    for (const auto& entry : fs::directory_iterator(kPictures)) {
        // The folder also holds files such as pictures.qrc and about.txt, so only the PNG files
        // are held against the generator's output.
        if (entry.path().extension() == ".png") {
            EXPECT_TRUE(fs::exists(out / "pictures" / entry.path().filename()))
                << entry.path().filename();
        }
    }
}

// ---- Sizes --------------------------------------------------------------

struct SizeCase {
    const char* file;
    int width, height, channels;
};

// Runs one test per SizeCase, so a wrong size is reported under the name of its own picture.
class PictureSize : public ::testing::TestWithParam<SizeCase> {};

// An unreadable PNG comes back as 0 x 0 with 0 channels, so it fails here too. Three channels mean
// no alpha; the icon and the pointer are expected to have four.
TEST_P(PictureSize, IsExact) {
    const SizeCase& c = GetParam();
    const Picture p = LoadPng(kPictures / c.file);
    EXPECT_EQ(p.width, c.width);
    EXPECT_EQ(p.height, c.height);
    EXPECT_EQ(p.channels, c.channels);
}

INSTANTIATE_TEST_SUITE_P(
    BuiltIn, PictureSize,
    ::testing::Values(
        SizeCase{"title.png", 540, 320, 3}, SizeCase{"panel.png", 522, 112, 3},
        SizeCase{"top_bar.png", 640, 33, 3}, SizeCase{"side_bar.png", 50, 450, 3},
        SizeCase{"bottom_panel.png", 545, 130, 3}, SizeCase{"tile_strip.png", 575, 25, 3},
        SizeCase{"doors_and_keys.png", 225, 25, 3}, SizeCase{"items.png", 200, 50, 3},
        SizeCase{"walking_figure.png", 100, 50, 3}, SizeCase{"entrance_and_exit.png", 50, 50, 3},
        SizeCase{"window_icon.png", 32, 32, 4}, SizeCase{"view_pointer.png", 32, 32, 4}),
    [](const ::testing::TestParamInfo<SizeCase>& info) {
        // A parameter name has to be unique and, for GoogleTest, made of letters and digits, so
        // the extension and the underscores go: top_bar.png becomes topbar.
        std::string name = fs::path(info.param.file).stem().string();
        std::erase(name, '_');
        return name;
    });

// ---- The texture atlas ----------------------------------------------------

constexpr int kSlots = 28;
// Slots below this one hold walls and locked doors, so the loops that stop at kExitDoor cover
// slots 0 to 25.
constexpr int kExitDoor = 26;
// The last slot is a stencil and not a texture. Loops that stop at kExitMask leave it out, because
// shading or averaging rules for colours do not suit pure black and white.
constexpr int kExitMask = 27;

struct Level {
    int size, sideZeroRow;
};
// Each level stacks two sides, so it takes twice its size in rows: 32 pixels fill rows 0 to 63, 16
// fill 64 to 95, and 8 fill 96 to 111, which gives the height of 112. The order matters, as tests
// use index 0 as the largest level.
constexpr Level kLevels[] = {{32, 0}, {16, 64}, {8, 96}};

class Atlas : public ::testing::Test {
  protected:
    // Decodes the bitmap once for the whole suite; the tests only read the shared copy.
    static void SetUpTestSuite() { atlas_ = LoadBmp24(kAssets / "textures.bmp"); }
    // Maps a pixel of one slot to the sheet. Slot 2, side 1 at 16 pixels starts at x = 2 * 16 = 32
    // and y = 64 + 1 * 16 = 80.
    static Rgb Pixel(const Level& level, int side, int slot, int x, int y) {
        return atlas_.at(slot * level.size + x, level.sideZeroRow + side * level.size + y);
    }
    static Picture atlas_;
};
Picture Atlas::atlas_;

TEST_F(Atlas, IsAnUncompressed24BitBitmapOf896By112) {
    // 28 slots of 32 pixels make 896. The smaller levels start at x 0 as well and leave the right
    // part of their rows unused.
    EXPECT_EQ(atlas_.width, 896);
    EXPECT_EQ(atlas_.height, 112);
}

TEST_F(Atlas, SmallerLevelsAreAreaAveragesOfTheLargest) {
    for (int side = 0; side < 2; ++side) {
        for (int slot = 0; slot < kSlots; ++slot) {
            for (const Level& level : {kLevels[1], kLevels[2]}) {
                // One small pixel stands for a k x k block of the largest level: k is 2 at 16
                // pixels and 4 at 8 pixels, so pixel (3, 1) at 8 pixels averages columns 12 to 15
                // of rows 4 to 7.
                const int k = 32 / level.size;
                for (int y = 0; y < level.size; ++y) {
                    for (int x = 0; x < level.size; ++x) {
                        double r = 0, g = 0, b = 0;
                        for (int j = 0; j < k; ++j) {
                            for (int i = 0; i < k; ++i) {
                                const Rgb c = Pixel(kLevels[0], side, slot, x * k + i, y * k + j);
                                r += c.r, g += c.g, b += c.b;
                            }
                        }
                        const Rgb small = Pixel(level, side, slot, x, y);
                        const double n = k * k;
                        // A tolerance of one level accepts an average that was rounded either way
                        // or cut off.
                        ASSERT_NEAR(small.r, r / n, 1.0) << "slot " << slot << " side " << side;
                        ASSERT_NEAR(small.g, g / n, 1.0) << "slot " << slot << " side " << side;
                        ASSERT_NEAR(small.b, b / n, 1.0) << "slot " << slot << " side " << side;
                    }
                }
            }
        }
    }
}

TEST_F(Atlas, SideOneIsADarkerShadeOfSideZero) {
    for (int slot = 0; slot < kExitMask; ++slot) {
        double lumaZero = 0, lumaOne = 0;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                const Rgb zero = Pixel(kLevels[0], 0, slot, x, y);
                const Rgb one = Pixel(kLevels[0], 1, slot, x, y);
                // No channel may get brighter on side 1, not even in a single pixel. The sums
                // below then check that the slot as a whole is darker by a visible amount.
                ASSERT_LE(one.r, zero.r) << "slot " << slot;
                ASSERT_LE(one.g, zero.g) << "slot " << slot;
                ASSERT_LE(one.b, zero.b) << "slot " << slot;
                lumaZero += Luma(zero);
                lumaOne += Luma(one);
            }
        }
        // Side 1 must keep between 50 and 85 percent of side 0's brightness: a slot that sums to
        // 100000 on side 0 must give more than 50000 and less than 85000 on side 1.
        EXPECT_LT(lumaOne, 0.85 * lumaZero) << "slot " << slot;
        EXPECT_GT(lumaOne, 0.5 * lumaZero) << "slot " << slot;
    }
}

TEST_F(Atlas, WallSlotsAreTexturedAndAllDifferent) {
    std::set<std::vector<int>> seen;
    for (int slot = 0; slot < kExitDoor; ++slot) {
        // Every channel of the slot in reading order. As a key in `seen`, it makes two slots equal
        // only when all 1024 pixels match.
        std::vector<int> pixels;
        double sum = 0, sumSquares = 0;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                const Rgb c = Pixel(kLevels[0], 0, slot, x, y);
                pixels.insert(pixels.end(), {c.r, c.g, c.b});
                sum += Luma(c);
                sumSquares += Luma(c) * Luma(c);
            }
        }
        // Standard deviation as the root of the mean square less the squared mean, over 32 * 32 =
        // 1024 pixels. A slot of one flat colour gives about 0.
        const double mean = sum / 1024, spread = std::sqrt(sumSquares / 1024 - mean * mean);
        EXPECT_GT(spread, 4.0) << "slot " << slot << " is nearly flat";
        EXPECT_GT(mean, 25.0) << "slot " << slot << " is nearly black";
        EXPECT_TRUE(seen.insert(pixels).second) << "slot " << slot << " repeats another slot";
    }
}

TEST_F(Atlas, ExitMaskIsPureAndTheDoorIsBlackWhereverItIsWhite) {
    for (int side = 0; side < 2; ++side) {
        // The 8-pixel level is left out: there the mask has to follow the average of the large
        // one, which may be grey along the door's edge.
        for (const Level& level : {kLevels[0], kLevels[1]}) {
            int white = 0, black = 0;
            for (int y = 0; y < level.size; ++y) {
                for (int x = 0; x < level.size; ++x) {
                    const Rgb mask = Pixel(level, side, kExitMask, x, y);
                    // Any value between black and white would let only some bits of the wall
                    // through when the mask is combined with it.
                    ASSERT_TRUE(mask == kWhite || mask == kBlack)
                        << "level " << level.size << " side " << side << " at " << x << "," << y;
                    if (mask == kWhite) {
                        ++white;
                        // White lets the wall through, and the door is then laid over it; a door
                        // pixel other than black would tint the wall at that place.
                        ASSERT_EQ(Pixel(level, side, kExitDoor, x, y), kBlack)
                            << "level " << level.size << " side " << side << " at " << x << ","
                            << y;
                    } else {
                        ++black;
                    }
                }
            }
            // Some wall must show around the door, and the door must cover most of the cell.
            EXPECT_GT(white, 0);
            EXPECT_GT(black, level.size * level.size / 2);
        }
    }
}

TEST_F(Atlas, ExitDoorIsBrightAndStandsOutFromEveryWall) {
    Mean door;
    int count = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // Only pixels the door covers are averaged. The black around it would pull the mean
            // down and make the door seem darker than it looks in a wall.
            if (Pixel(kLevels[0], 0, kExitMask, x, y) == kBlack) {
                const Rgb c = Pixel(kLevels[0], 0, kExitDoor, x, y);
                door = {door.r + c.r, door.g + c.g, door.b + c.b};
                ++count;
            }
        }
    }
    // With no covered pixel this divides zero by zero, and the comparisons with the resulting NaN
    // fail, so an all-white mask cannot pass.
    door = {door.r / count, door.g / count, door.b / count};
    EXPECT_GT(0.299 * door.r + 0.587 * door.g + 0.114 * door.b, 150.0);
    for (int slot = 0; slot < kExitDoor; ++slot) {
        const Mean m = MeanOf(atlas_, slot * 32, 0, 32, 32);
        // Straight-line distance between two mean colours. Means of (200, 80, 190) and (170, 40,
        // 190) differ by 30, 40 and 0, which gives exactly 50 and is still too close.
        const double distance = std::sqrt(std::pow(door.r - m.r, 2) + std::pow(door.g - m.g, 2) +
                                          std::pow(door.b - m.b, 2));
        EXPECT_GT(distance, 50.0) << "the exit door looks like slot " << slot;
    }
}

// Which channel a door or key is coloured by.
enum class Hue { Blue, Red, Green, Yellow, Cyan, Magenta };

// A channel leads when it is more than 1.3 times the other: (60, 100, 70) is Green, as 100 exceeds
// 78 and 91. Only ratios count, so black pixels mixed into the mean do not change the answer. The
// hues can overlap: (200, 140, 60) passes as both Red and Yellow.
bool HasHue(Mean m, Hue hue) {
    switch (hue) {
    case Hue::Blue: return m.b > 1.3 * m.r && m.b > 1.3 * m.g;
    case Hue::Red: return m.r > 1.3 * m.g && m.r > 1.3 * m.b;
    case Hue::Green: return m.g > 1.3 * m.r && m.g > 1.3 * m.b;
    case Hue::Yellow: return m.r > 1.3 * m.b && m.g > 1.3 * m.b;
    case Hue::Magenta: return m.r > 1.3 * m.g && m.b > 1.3 * m.g;
    // Cyan is the one value without a case of its own, so a new Hue needs its case above or it is
    // tested as Cyan.
    default: return m.g > 1.3 * m.r && m.b > 1.3 * m.r;
    }
}

TEST_F(Atlas, DoorSlotsCarryTheirDoorColours) {
    // In slot order from 22 to 25, the last slots before the exit door.
    const Hue hues[] = {Hue::Blue, Hue::Red, Hue::Green, Hue::Yellow};
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(HasHue(MeanOf(atlas_, (22 + i) * 32, 0, 32, 32), hues[i])) << "slot " << 22 + i;
    }
}

// Hue of a colour in degrees, 0 to 360: red 0, yellow 60, green 120, blue 240.
double HueDegrees(Mean m) {
    const double high = std::max({m.r, m.g, m.b}), low = std::min({m.r, m.g, m.b});
    // A grey has no hue and would divide by zero below, so it reports 0, the same as red.
    if (high - low < 1e-9) {
        return 0;
    }
    // The strongest channel picks the third of the circle, and the other two move the hue within
    // it. For (200, 50, 150) red leads, and 60 * (50 - 150) / 150 gives -40. Comparing `high` with
    // == is exact, as it is a copy of one of the three.
    double hue = high == m.r   ? 60 * (m.g - m.b) / (high - low)
                 : high == m.g ? 60 * (2 + (m.b - m.r) / (high - low))
                               : 60 * (4 + (m.r - m.g) / (high - low));
    // Brings hues just below red back into range: -40 becomes 320.
    return hue < 0 ? hue + 360 : hue;
}

double HueDistance(double a, double b) {
    // Hues lie on a circle, so the shorter way round counts: 350 and 20 differ by 330 one way and
    // 30 the other, and the answer is 30.
    const double d = std::fabs(a - b);
    return std::min(d, 360 - d);
}

// Least hue difference between the exit door and any locked door, in degrees.
constexpr double kLeastDoorHueDistance = 45;

TEST_F(Atlas, ExitDoorIsMagentaAndFarInHueFromEveryLockedDoorAtEachSize) {
    for (const Level& level : kLevels) {
        SCOPED_TRACE(level.size);
        const int s = level.size;
        // The whole cell is averaged, black surround included. Black lowers the three channels by
        // the same factor, which leaves both the ratios and the hue as they were.
        const Mean door = MeanOf(atlas_, kExitDoor * s, level.sideZeroRow, s, s);
        EXPECT_TRUE(HasHue(door, Hue::Magenta))
            << "the door averages " << door.r << ", " << door.g << ", " << door.b;
        EXPECT_FALSE(HasHue(door, Hue::Green));
        for (int slot = 22; slot < kExitDoor; ++slot) {
            const Mean locked = MeanOf(atlas_, slot * s, level.sideZeroRow, s, s);
            EXPECT_GT(HueDistance(HueDegrees(door), HueDegrees(locked)), kLeastDoorHueDistance)
                << "the exit door's hue is close to that of door slot " << slot;
        }
    }
}

TEST_F(Atlas, ExitDoorShowsLightThroughItsDoorwayAtEightPixels) {
    // Even at 8 x 8 the middle of the door is near white, the way out into the
    // light, and its posts keep the door's colour.
    const Level& smallest = kLevels[2];
    // Columns 3 and 4 are the middle of the 8-pixel cell, checked from row 3 down to the floor.
    for (int y = 3; y < 8; ++y) {
        for (int x = 3; x < 5; ++x) {
            EXPECT_GT(Luma(Pixel(smallest, 0, kExitDoor, x, y)), 200.0) << x << "," << y;
        }
    }
    // Column 6 is the post to the right of the doorway; checking it starts one row above the
    // doorway's first.
    for (int y = 2; y < 8; ++y) {
        const Rgb post = Pixel(smallest, 0, kExitDoor, 6, y);
        EXPECT_TRUE(HasHue({double(post.r), double(post.g), double(post.b)}, Hue::Magenta))
            << "post at row " << y;
    }
}

// Share of a 32 x 32 slot's brightness variance carried by waves whose period
// is the whole slot or half of it: broad patches that repeat from cell to cell.
double BroadShare(const Picture& atlas, int slot) {
    constexpr double kTau = 6.283185307179586;
    std::vector<double> luma;
    double mean = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // Rows are laid end to end, so entry i belongs to column i % 32 and row i / 32. Only
            // side 0 of the 32-pixel level is read, as the slot starts at row 0.
            luma.push_back(Luma(atlas.at(slot * 32 + x, y)));
            mean += luma.back() / 1024;
        }
    }
    double variance = 0;
    for (double v : luma) {
        variance += (v - mean) * (v - mean) / 1024;
    }
    double broad = 0;
    // Takes the Fourier coefficients of the slot for up to two waves across and two down. Negative
    // numbers are needed for waves that slant the other way, and because each wave splits its
    // strength between (kx, ky) and (-kx, -ky).
    for (int ky = -2; ky <= 2; ++ky) {
        for (int kx = -2; kx <= 2; ++kx) {
            double re = 0, im = 0;
            // The wave (0, 0) is the mean and not a pattern; the condition skips its sum, so it
            // adds nothing.
            for (int i = 0; i < 1024 && (kx != 0 || ky != 0); ++i) {
                // The phase turns kx times over the 32 columns and ky times over the 32 rows. With
                // kx = 2 and ky = 0, column 16 has gone through one full turn.
                const double phase = kTau * (kx * (i % 32) + ky * (i / 32)) / 32;
                re += luma[i] * std::cos(phase) / 1024;
                im += luma[i] * std::sin(phase) / 1024;
            }
            broad += re * re + im * im;
        }
    }
    // The squared coefficients of all waves but (0, 0) add up to the variance, so the result runs
    // from 0 to 1. Stripes with a period of 32 pixels as a pure sine give 1; with a period of 8
    // pixels (kx = 4) they give about 0.
    return broad / variance;
}

TEST_F(Atlas, RoughStonesTileWithoutAVisibleRepeat) {
    // The blue-grey (6) and grey-green (9) rough stones: a wall of copies shows
    // no checker or bands, while the stone stays rough. Bricks and blocks keep
    // their courses, which are meant to show.
    for (int slot : {6, 9}) {
        // At most 2 percent of the variance may sit in broad patches. The spread check below is
        // needed beside it, since smoothing the stone flat is no way to meet this limit.
        EXPECT_LT(BroadShare(atlas_, slot), 0.02) << "slot " << slot;
        double sum = 0, sumSquares = 0;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                const double l = Luma(Pixel(kLevels[0], 0, slot, x, y));
                sum += l;
                sumSquares += l * l;
            }
        }
        EXPECT_GT(std::sqrt(sumSquares / 1024 - (sum / 1024) * (sum / 1024)), 8.0)
            << "slot " << slot << " lost its grain";
    }
}

// ---- The high-detail atlas --------------------------------------------------

// Sides of the high-detail levels and the first row of each.
struct HighLevel {
    int size, row;
};
// Each level starts where the one before it ends: 0 + 128 = 128, 128 + 64 = 192, and so on to 248
// + 4 = 252 rows. There is one side only, so a level takes its size in rows once.
constexpr HighLevel kHighLevels[] = {{128, 0}, {64, 128}, {32, 192}, {16, 224}, {8, 240}, {4, 248}};

class HighAtlas : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { atlas_ = LoadBmp24(kAssets / "textures-high.bmp"); }
    // Unlike the classic atlas there is no side to choose. Slot 3 at 64 pixels starts at x = 192,
    // y = 128.
    static Rgb Pixel(const HighLevel& level, int slot, int x, int y) {
        return atlas_.at(slot * level.size + x, level.row + y);
    }
    static Picture atlas_;
};
Picture HighAtlas::atlas_;

TEST_F(HighAtlas, HoldsEverySlotAt128PixelsAndFiveSmallerLevels) {
    EXPECT_EQ(atlas_.width, 28 * 128);
    EXPECT_EQ(atlas_.height, 128 + 64 + 32 + 16 + 8 + 4);
}

TEST_F(HighAtlas, SmallerLevelsAreAreaAveragesOfTheLargest) {
    // The mask is left out because it must stay pure black and white at every level, which an
    // average of its edge would not be.
    for (int slot = 0; slot < kExitMask; ++slot) {
        for (const HighLevel& level : kHighLevels) {
            // From 1 at the largest level, which is compared with itself, to 32 at 4 pixels, where
            // one pixel averages 1024.
            const int k = 128 / level.size;
            // Samples every third pixel in each direction, about a ninth of them; at 4 pixels that
            // is rows and columns 0 and 3.
            for (int y = 0; y < level.size; y += 3) {
                for (int x = 0; x < level.size; x += 3) {
                    double r = 0, g = 0, b = 0;
                    for (int j = 0; j < k; ++j) {
                        for (int i = 0; i < k; ++i) {
                            const Rgb c = Pixel(kHighLevels[0], slot, x * k + i, y * k + j);
                            r += c.r, g += c.g, b += c.b;
                        }
                    }
                    const Rgb small = Pixel(level, slot, x, y);
                    const double n = k * k;
                    ASSERT_NEAR(small.r, r / n, 1.0) << "slot " << slot << " size " << level.size;
                    ASSERT_NEAR(small.g, g / n, 1.0) << "slot " << slot << " size " << level.size;
                    ASSERT_NEAR(small.b, b / n, 1.0) << "slot " << slot << " size " << level.size;
                }
            }
        }
    }
}

TEST_F(HighAtlas, ShowsTheSameMaterialsAsTheClassicAtlas) {
    const Picture classic = LoadBmp24(kAssets / "textures.bmp");
    for (int slot = 0; slot < kExitMask; ++slot) {
        // Means over a full cell do not depend on its resolution, so 128-pixel and 32-pixel cells
        // can be compared directly.
        const Mean high = MeanOf(atlas_, slot * 128, 0, 128, 128);
        const Mean low = MeanOf(classic, slot * 32, 0, 32, 32);
        // The locked doors are painted afresh at 128 pixels, with finer lines.
        const double near = slot < 22 ? 3.0 : 12.0;
        EXPECT_NEAR(high.r, low.r, near) << "slot " << slot;
        EXPECT_NEAR(high.g, low.g, near) << "slot " << slot;
        EXPECT_NEAR(high.b, low.b, near) << "slot " << slot;
    }
}

TEST_F(HighAtlas, ExitMaskIsPureAtEveryLevelAndTheDoorCoversMostOfTheCell) {
    for (const HighLevel& level : kHighLevels) {
        int black = 0;
        for (int y = 0; y < level.size; ++y) {
            for (int x = 0; x < level.size; ++x) {
                const Rgb mask = Pixel(level, kExitMask, x, y);
                ASSERT_TRUE(mask == kWhite || mask == kBlack)
                    << "level " << level.size << " at " << x << "," << y;
                black += mask == kBlack ? 1 : 0;
            }
        }
        // The door must fill at least half the cell, yet leave one white pixel or more: at 4
        // pixels, between 8 and 15 of the 16 are black.
        EXPECT_GE(black, level.size * level.size / 2) << "level " << level.size;
        EXPECT_LT(black, level.size * level.size) << "level " << level.size;
    }
}

// ---- The editor's pictures -------------------------------------------------

TEST(TileStrip, TileIShowsTheMaterialOfAtlasSlotIAndTheLastIsBlack) {
    const Picture strip = LoadPng(kPictures / "tile_strip.png");
    const Picture atlas = LoadBmp24(kAssets / "textures.bmp");
    // 23 tiles of 25 pixels. The x positions below count on this width, so a strip of another size
    // stops the test.
    ASSERT_EQ(strip.width, 575);
    for (int tile = 0; tile < 22; ++tile) {
        // Tile and slot differ in size, 25 against 32 pixels, so their means are compared and not
        // their pixels. The tolerance of 4 leaves room for the resampling.
        const Mean t = MeanOf(strip, tile * 25, 0, 25, 25);
        const Mean s = MeanOf(atlas, tile * 32, 0, 32, 32);
        EXPECT_NEAR(t.r, s.r, 4.0) << "tile " << tile;
        EXPECT_NEAR(t.g, s.g, 4.0) << "tile " << tile;
        EXPECT_NEAR(t.b, s.b, 4.0) << "tile " << tile;
    }
    for (int y = 0; y < 25; ++y) {
        // Tile 22, the last, starts at 22 * 25 = 550.
        for (int x = 550; x < 575; ++x) {
            ASSERT_EQ(strip.at(x, y), kBlack) << x << "," << y;
        }
    }
}

// A few tiles whose colour alone tells them apart, to catch a strip out of order.
struct TileLook {
    int tile;
    const char* what;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    bool (*fits)(Mean m);
};

// The same weights as Luma, for a mean that has not been rounded to whole levels.
double LumaOf(Mean m) {
    return 0.299 * m.r + 0.587 * m.g + 0.114 * m.b;
}
// Channels may differ by less than 15 percent of the strongest: (100, 90, 88) differs by 12
// against a limit of 15 and counts as grey. Pure black does not, since 0 is not below 0.
bool Greyish(Mean m) {
    return std::max({m.r, m.g, m.b}) - std::min({m.r, m.g, m.b}) < 0.15 * std::max({m.r, m.g, m.b});
}

// The limits are loose, meant to tell these tiles from one another and not to fix a shade. Tiles
// 0, 3 and 11 are all grey and are told apart by brightness alone, so a retouched stone must stay
// on its side of 100, 150 or 200.
const TileLook kTileLooks[] = {
    {0, "light grey stone", [](Mean m) { return Greyish(m) && LumaOf(m) > 150; }},
    {1, "dark red bricks", [](Mean m) { return m.r > 1.6 * m.g && m.r > 1.6 * m.b && m.r < 160; }},
    {3, "dark grey blocks", [](Mean m) { return Greyish(m) && LumaOf(m) < 100; }},
    {4, "teal bricks", [](Mean m) { return m.g > 1.6 * m.r && m.b > 1.6 * m.r; }},
    {8, "light blue water", [](Mean m) { return m.b > m.r + 50 && LumaOf(m) > 140; }},
    {11, "white marble", [](Mean m) { return Greyish(m) && LumaOf(m) > 200; }},
    {12, "dark green foliage",
     [](Mean m) { return m.g > 1.3 * m.r && m.g > 1.3 * m.b && LumaOf(m) < 100; }},
    {16, "orange wood", [](Mean m) { return m.r > 180 && m.r > m.g && m.g > 1.3 * m.b; }},
    {21, "dark purple-brown bricks",
     [](Mean m) { return m.r > m.g && m.b > m.g && LumaOf(m) < 90; }},
};

TEST(TileStrip, TilesComeInTheirOrder) {
    const Picture strip = LoadPng(kPictures / "tile_strip.png");
    ASSERT_EQ(strip.width, 575);
    for (const TileLook& look : kTileLooks) {
        const Mean m = MeanOf(strip, look.tile * 25, 0, 25, 25);
        EXPECT_TRUE(look.fits(m)) << "tile " << look.tile << " should be " << look.what
                                  << " but averages " << m.r << ", " << m.g << ", " << m.b;
    }
}

TEST(DoorsAndKeys, CellsCarryTheirColours) {
    const Picture p = LoadPng(kPictures / "doors_and_keys.png");
    // In the order of the cells from the left. The last four are also drawn through the mask at x
    // 200; the black around their shapes does not alter the ratios HasHue looks at.
    const Hue hues[] = {Hue::Blue, Hue::Red, Hue::Green, Hue::Yellow,
                        Hue::Cyan, Hue::Red, Hue::Green, Hue::Yellow};
    for (int cell = 0; cell < 8; ++cell) {
        EXPECT_TRUE(HasHue(MeanOf(p, cell * 25, 0, 25, 25), hues[cell])) << "cell x " << cell * 25;
    }
}

// A picture cell drawn through a mask cell: AND the mask, then OR the picture.
struct MaskedCell {
    const char* file;
    int pictureX, pictureY, maskX, maskY, width, height;
    bool softEdges;
};

// White in the mask keeps the background under AND, and black clears it for the OR. With a
// background of 200, white and a black picture give (200 & 255) | 0 = 200, while black and a
// picture of 90 give (200 & 0) | 90 = 90.
class MaskRule : public ::testing::TestWithParam<MaskedCell> {};

TEST_P(MaskRule, PictureIsBlackWhereMaskIsWhite) {
    const MaskedCell& c = GetParam();
    const Picture p = LoadPng(kPictures / c.file);
    ASSERT_GT(p.width, 0);
    int white = 0, black = 0, grey = 0, lit = 0;
    for (int y = 0; y < c.height; ++y) {
        for (int x = 0; x < c.width; ++x) {
            const Rgb mask = p.at(c.maskX + x, c.maskY + y);
            const Rgb picture = p.at(c.pictureX + x, c.pictureY + y);
            ASSERT_TRUE(mask.r == mask.g && mask.g == mask.b)
                << "mask not grey at " << x << "," << y;
            if (mask == kWhite) {
                ++white;
                // OR can only add bits, so anything but black here would brighten or tint the
                // background around the shape.
                ASSERT_EQ(picture, kBlack)
                    << "picture shows through a white mask at " << x << "," << y;
            } else if (mask == kBlack) {
                ++black;
            } else {
                ++grey;
            }
            // Counts pixels where the picture adds colour, faded edges included, so that a good
            // mask over an empty picture does not pass.
            if (mask != kWhite && picture != kBlack) {
                ++lit;
            }
        }
    }
    EXPECT_GT(white, 0) << "nothing of the background would show";
    // A soft shape may consist of grey alone, so grey counts as part of it there and only there.
    EXPECT_GT(black + (c.softEdges ? grey : 0), 0) << "the shape is missing";
    EXPECT_GT(lit, 10) << "the shape has no colour";
    if (c.softEdges) {
        EXPECT_GT(grey, 0) << "the mask should fade at its edges";
    } else {
        EXPECT_EQ(grey, 0) << "the mask should be pure black and white";
    }
}

// Lists 17 cells. A picture and its mask have the same size, and the file name with pictureX must
// be unique, because the test names are made from the two.
std::vector<MaskedCell> AllMaskedCells() {
    std::vector<MaskedCell> cells;
    for (int x : {100, 125, 150, 175}) {
        // The four cells share one mask, the ninth cell of the strip.
        cells.push_back({"doors_and_keys.png", x, 0, 200, 0, 25, 25, false});
    }
    // The cell at x 0 is missing on purpose: it fills its square under an all-white mask, which
    // breaks the rule tested here, and the Items test checks it instead.
    for (int x : {25, 175}) {
        cells.push_back({"items.png", x, 0, x, 25, 25, 25, false});
    }
    for (int x : {50, 75, 100, 125, 150}) {
        cells.push_back({"items.png", x, 0, x, 25, 25, 25, true});
    }
    for (int x : {0, 25, 50, 75}) {
        cells.push_back({"walking_figure.png", x, 0, x, 25, 25, 25, false});
    }
    for (int x : {0, 25}) {
        // The masks start at row 26 and are 24 rows high, ending at the picture's last row, 49;
        // row 25 belongs to neither half.
        cells.push_back({"entrance_and_exit.png", x, 0, x, 26, 25, 24, false});
    }
    return cells;
}

INSTANTIATE_TEST_SUITE_P(BuiltIn, MaskRule, ::testing::ValuesIn(AllMaskedCells()),
                         [](const ::testing::TestParamInfo<MaskedCell>& info) {
                             std::string name = fs::path(info.param.file).stem().string();
                             std::erase(name, '_');
                             return name + "X" + std::to_string(info.param.pictureX);
                         });

TEST(Items, PanelFillsItsCellAndItsMaskIsAllWhite) {
    const Picture p = LoadPng(kPictures / "items.png");
    for (int y = 0; y < 25; ++y) {
        for (int x = 0; x < 25; ++x) {
            // The mask lies 25 rows below its picture. All white means it clears none of the
            // background.
            ASSERT_EQ(p.at(x, 25 + y), kWhite) << x << "," << y;
            ASSERT_GT(Luma(p.at(x, y)), 20.0) << x << "," << y;
        }
    }
}

// ---- The window's pictures -------------------------------------------------

TEST(WindowPictures, PanelIsOneFlatColour) {
    const Picture p = LoadPng(kPictures / "panel.png");
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            // The inner parentheses keep the macro from taking the commas in the braces as
            // separators between its arguments.
            ASSERT_EQ(p.at(x, y), (Rgb{54, 57, 122})) << x << "," << y;
        }
    }
}

TEST(WindowPictures, BarsAreBevelledInThePanelColour) {
    for (const char* file : {"top_bar.png", "side_bar.png", "bottom_panel.png"}) {
        SCOPED_TRACE(file);
        const Picture p = LoadPng(kPictures / file);
        ASSERT_GT(p.width, 4);
        // The wide bars are sampled at column 4, near the left edge, which in the top bar keeps
        // clear of the letters in the middle. The 50-pixel side bar is sampled at its centre, 25.
        const int midX = p.width < 100 ? p.width / 2 : 4;
        EXPECT_EQ(p.at(midX, p.height / 2), (Rgb{54, 57, 122}));
        // The panel colour has a luma of about 63.5, so the top row must be brighter than 83.5 and
        // the bottom row, checked next, darker than 53.5.
        EXPECT_GT(Luma(p.at(midX, 0)), Luma(p.at(midX, p.height / 2)) + 20);
        EXPECT_LT(Luma(p.at(midX, p.height - 1)), Luma(p.at(midX, p.height / 2)) - 10);
    }
}

TEST(WindowPictures, TopBarCarriesYellowLettersInTheMiddle) {
    const Picture p = LoadPng(kPictures / "top_bar.png");
    int yellowLeft = 0, yellowRight = 0;
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            const Rgb c = p.at(x, y);
            // Strong red and green with weak blue make yellow; the bar's own colour, with red at
            // 54, is far from it.
            if (c.r > 200 && c.g > 180 && c.b < 120) {
                (x < p.width / 2 ? yellowLeft : yellowRight) += 1;
                EXPECT_TRUE(x > 200 && x < 440) << "letters off centre at " << x;
            }
        }
    }
    // Both halves need more than 20 such pixels, so letters pushed to one side of column 320 fail
    // even within the allowed 201 to 439.
    EXPECT_GT(yellowLeft, 20);
    EXPECT_GT(yellowRight, 20);
}

TEST(WindowPictures, IconHasAtMost256ColoursAndAnOpaqueWindow) {
    const Picture p = LoadPng(kPictures / "window_icon.png");
    ASSERT_EQ(p.channels, 4);
    std::set<std::uint32_t> colours;
    int opaque = 0;
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            const Rgb c = p.at(x, y);
            // Packs the four channels into one number, one byte each, so the same colour with two
            // different alphas counts as two.
            colours.insert(
                static_cast<std::uint32_t>(c.r << 24 | c.g << 16 | c.b << 8 | p.alpha(x, y)));
            opaque += p.alpha(x, y) == 255 ? 1 : 0;
        }
    }
    EXPECT_LE(colours.size(), 256u);
    // More than half of the 1024 pixels, that is at least 513, must be fully opaque; an alpha of
    // 254 does not count.
    EXPECT_GT(opaque, 32 * 32 / 2);
}

TEST(WindowPictures, ViewPointerIsCompletelyTransparent) {
    const Picture p = LoadPng(kPictures / "view_pointer.png");
    ASSERT_EQ(p.channels, 4);
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            ASSERT_EQ(p.alpha(x, y), 0) << x << "," << y;
        }
    }
}

// ---- Resources -------------------------------------------------------------

TEST(Resources, QrcListsEveryPictureAndTheAboutText) {
    const auto bytes = ReadBytes(kPictures / "pictures.qrc");
    // A named string, because the regex iterators below point into it and need it to outlive them.
    const std::string qrc(bytes.begin(), bytes.end());
    EXPECT_NE(qrc.find("prefix=\"/pictures\""), std::string::npos);
    std::set<std::string> listed;
    const std::regex file("<file>([^<]+)</file>");
    for (auto it = std::sregex_iterator(qrc.begin(), qrc.end(), file); it != std::sregex_iterator();
         ++it) {
        // Group 1 is the name between the tags. It is looked up relative to the pictures folder,
        // so an entry without a file fails at once.
        listed.insert((*it)[1]);
        EXPECT_TRUE(fs::exists(kPictures / (*it)[1].str())) << (*it)[1];
    }
    for (const auto& entry : fs::directory_iterator(kPictures)) {
        if (entry.path().extension() == ".png") {
            // The other direction: a PNG added to the folder but not to the list is caught here.
            EXPECT_TRUE(listed.count(entry.path().filename().string())) << entry.path().filename();
        }
    }
    // Asked for by name, as the loop above looks at PNG files only.
    EXPECT_TRUE(listed.count("about.txt"));
}

TEST(Resources, AboutTextHasSixCrLfLines) {
    const auto bytes = ReadBytes(kPictures / "about.txt");
    const std::string text(bytes.begin(), bytes.end());
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Cuts the text at each CR LF and moves `start` past the pair. For "a\r\nb\r\n" `start` goes
    // 0, 3, 6 and ends at the text's size; a last line without CR LF would leave it short.
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(text.substr(start, end - start));
    }
    EXPECT_EQ(start, text.size()) << "every line ends with CR LF";
    // Stops the test on any other count, since the checks below index all six lines.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "Corvennel");
    EXPECT_EQ(lines[1], "Version 1.0");
    EXPECT_FALSE(lines[2].empty());
    EXPECT_TRUE(lines[3].empty());
    EXPECT_FALSE(lines[4].empty());
    EXPECT_FALSE(lines[5].empty());
}

} // namespace
} // namespace corvennel::test
