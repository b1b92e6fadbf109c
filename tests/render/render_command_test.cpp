// corvennel-tool render, run as a designer runs it, against frames checked in
// under tests/data/render (listed in golden_frames.txt there). After a
// deliberate change to the picture, build the update-golden-frames target to
// draw them again, and look at them before committing.
#include "room_scene.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#pragma GCC diagnostic ignored "-Wsign-compare"
#endif
#include <stb_image.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace corvennel {
namespace {

namespace fs = std::filesystem;

// The arguments that draw a golden frame, as golden_frames.txt lists them.
std::string GoldenArguments(const std::string& golden) {
    std::ifstream table(std::string(CORVENNEL_TEST_DATA) + "/render/golden_frames.txt");
    for (std::string line; std::getline(table, line);) {
        // The first word of a line is the frame's name and the rest, after the blanks, is its
        // arguments. The first line with a matching name wins.
        std::istringstream fields(line);
        std::string name;
        fields >> name;
        if (name == golden) {
            std::string arguments;
            std::getline(fields >> std::ws, arguments);
            return arguments;
        }
    }
    // ADD_FAILURE marks the test as failed but lets the function go on, which it needs because it
    // has to return a string; a fatal ASSERT works only in functions that return void.
    ADD_FAILURE() << golden << " is not in golden_frames.txt";
    return {};
}

// What a test looks at after a run: the exit code and the text the tool wrote as errors.
struct RunResult {
    int status = -1;
    std::string errors;
};

class RenderCommand : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure here keeps the test body from running without its input files. The three
        // names below must match the ones WriteRoomScene gives its files.
        ASSERT_TRUE(testing::WriteRoomScene(dir_));
        level_ = (dir_ / "maze1.lvgrd").string();
        atlas_ = (dir_ / "atlas.bmp").string();
        highAtlas_ = (dir_ / "atlas-high.bmp").string();
    }
    RunResult Run(const std::string& arguments) const {
        const auto run = testing::RunProgram(std::string(CORVENNEL_TOOL) + " render " + arguments);
        return {run.exitCode, run.err};
    }

    std::string Out(const std::string& name) const { return (dir_ / name).string(); }

    // Draws the golden frame `golden` with its arguments from golden_frames.txt
    // and compares it with the checked-in file, pixel for pixel (the PNG bytes
    // may differ between compressors).
    void ExpectGolden(const std::string& golden, int width, int height,
                      const std::string& extra = "") {
        const std::string path = Out(golden);
        // The frame's own arguments come first and `extra` is joined straight on, so it must begin
        // with a space, as in " --repeat 7". The output goes to the temporary folder under the
        // golden's name, so a run leaves the checked-in file alone.
        const RunResult run = Run(level_ + " " + GoldenArguments(golden) + extra + " --textures " +
                                  atlas_ + " --high-textures " + highAtlas_ + " -o " + path);
        // A fatal check leaves only this helper, so a test that compares several frames still goes
        // on to the next one.
        ASSERT_EQ(run.status, 0) << run.errors;
        const std::string goldenPath = std::string(CORVENNEL_TEST_DATA) + "/render/" + golden;
        const auto actual = Decode(path);
        const auto expected = Decode(goldenPath);
        // The sizes are compared before the pixels because the byte vectors alone do not show the
        // shape: 540x320 and 320x540 hold equally many bytes. A file that cannot be opened decodes
        // as 0x0 and stops here.
        ASSERT_EQ(actual.width, width);
        ASSERT_EQ(actual.height, height);
        ASSERT_EQ(expected.width, width) << goldenPath;
        ASSERT_EQ(expected.height, height);
        // Comparing inside EXPECT_TRUE makes a mismatch print the two paths to open rather than a
        // run of pixel bytes.
        EXPECT_TRUE(actual.rgb == expected.rgb) << path << " differs from " << goldenPath;
    }

    // Pixels are stored row by row from the top, three bytes each in the order red, green, blue,
    // with no padding. Pixel (x, y) therefore starts at (y * width + x) * 3.
    struct Picture {
        int width = 0;
        int height = 0;
        std::vector<unsigned char> rgb;
    };

    static Picture Decode(const std::string& path) {
        Picture picture;
        int channels = 0;
        // The final 3 asks stb_image for three channels whatever the file stores, so both pictures
        // of a comparison have the same layout. `channels` receives the file's own count and is
        // not used.
        unsigned char* data =
            stbi_load(path.c_str(), &picture.width, &picture.height, &channels, 3);
        if (data != nullptr) {
            // The buffer belongs to stb_image and has to go back through stbi_image_free, so the
            // pixels are copied out first.
            picture.rgb.assign(data, data + picture.width * picture.height * 3);
            stbi_image_free(data);
        }
        return picture;
    }

    // Members are initialised in the order they are declared, and dir_ is bound from scratch_, so
    // scratch_ has to stay above it.
    testing::TempDir scratch_;
    const fs::path& dir_ = scratch_.path();
    std::string level_;
    std::string atlas_;
    std::string highAtlas_;
};

TEST_F(RenderCommand, DrawsTheViewOfARoomWithItsDoor) {
    ExpectGolden("room_view.png", 540, 320);
}

TEST_F(RenderCommand, WritesTheFrameAlone) {
    ExpectGolden("room_frame.png", 120, 80);
}

TEST_F(RenderCommand, DrawsADoorWhereTheGridEnds) {
    ExpectGolden("grid_edge_frame.png", 120, 80);
}

TEST_F(RenderCommand, RepeatedPassesDrawTheSamePicture) {
    // The expected files are the ones the single-pass tests above use, so anything a pass leaves
    // behind that alters the next one shows up as a difference.
    ExpectGolden("room_view.png", 540, 320, " --repeat 7");
    ExpectGolden("grid_edge_frame.png", 120, 80, " --repeat 3");
}

TEST_F(RenderCommand, DrawsTheHighDetailViewAtEachSize) {
    ExpectGolden("high_room_view.png", 540, 320);
    ExpectGolden("high_room_large.png", 1080, 640);
    ExpectGolden("high_door_near.png", 720, 400);
    ExpectGolden("high_corridor.png", 1080, 640, " --repeat 2");
}

TEST_F(RenderCommand, DrawsTheHighDetailViewAtItsFieldOfView) {
    // The previous test draws this same golden without the option, so adding --fov 60 must change
    // nothing. The wide frame gets no extra here; whatever angle it uses comes from its line in
    // golden_frames.txt.
    ExpectGolden("high_room_view.png", 540, 320, " --fov 60"); // the view as it always was
    ExpectGolden("high_room_wide.png", 540, 320);
}

TEST_F(RenderCommand, WithoutAHighAtlasDrawsTheBackdropAndWarns) {
    // The classic atlas is handed over as the high-detail one. The run must still succeed, with a
    // warning, and leave every pixel as backdrop.
    const RunResult run = Run(level_ + " --x 250 --y 200 --heading 20 --detail high --size 7x5" +
                              " --high-textures " + atlas_ + " -o " + Out("plain.png"));
    ASSERT_EQ(run.status, 0);
    EXPECT_NE(run.errors.find("warning"), std::string::npos) << run.errors;
    const Picture picture = Decode(Out("plain.png"));
    ASSERT_EQ(picture.width, 7);
    ASSERT_EQ(picture.height, 5);
    // Rows 0 and 1 the ceiling 0x00406080, rows 2 to 4 its floor 0x00203040.
    for (int y = 0; y < 5; ++y) {
        // The colour keeps red in its lowest byte, so 0x00406080 reads as 80, 60, 40 in file
        // order, and the floor has each channel halved. With 5 rows the ceiling gets 5 / 2 = 2 and
        // the floor the other three.
        const std::vector<unsigned char> expected =
            y < 2 ? std::vector<unsigned char>{0x80, 0x60, 0x40}
                  : std::vector<unsigned char>{0x40, 0x30, 0x20};
        for (int x = 0; x < 7; ++x) {
            // The last pixel, x = 6 and y = 4, starts at 34 * 3 = 102, and its three bytes end
            // exactly at the 105 the picture holds.
            const auto at = picture.rgb.begin() + (y * 7 + x) * 3;
            EXPECT_EQ(std::vector<unsigned char>(at, at + 3), expected) << x << "," << y;
        }
    }
}

// Compares both ways: a listed frame without a PNG fails, and so does a PNG that no line lists.
// Vectors rather than sets also make a name listed twice fail.
TEST_F(RenderCommand, ListsEveryGoldenFrameOfItsFolder) {
    std::vector<std::string> listed;
    std::ifstream table(std::string(CORVENNEL_TEST_DATA) + "/render/golden_frames.txt");
    for (std::string line; std::getline(table, line);) {
        if (!line.empty() && line[0] != '#') {
            // On a line without a space, find returns npos and substr keeps the whole line as the
            // name.
            listed.push_back(line.substr(0, line.find(' ')));
        }
    }
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(std::string(CORVENNEL_TEST_DATA) + "/render")) {
        if (entry.path().extension() == ".png") {
            files.push_back(entry.path().filename().string());
        }
    }
    // Directory entries come in no defined order, so both lists are sorted before they are
    // compared.
    std::ranges::sort(listed);
    std::ranges::sort(files);
    EXPECT_EQ(listed, files);
}

TEST_F(RenderCommand, WithoutAnAtlasDrawsTheBackdropAndWarns) {
    // WriteRoomScene creates no none.bmp, so the texture path names a file that is not there. The
    // tool has to warn and still exit with 0.
    const RunResult run = Run(level_ + " --x 250 --y 200 --heading 20 --textures " +
                              Out("none.bmp") + " --frame -o " + Out("plain.png"));
    ASSERT_EQ(run.status, 0);
    EXPECT_NE(run.errors.find("warning"), std::string::npos) << run.errors;
    const Picture picture = Decode(Out("plain.png"));
    ASSERT_EQ(picture.width, 120);
    // Ceiling 0x00406080 (red 0x80, green 0x60, blue 0x40) and its floor 0x00203040.
    EXPECT_EQ(picture.rgb[0], 0x80);
    EXPECT_EQ(picture.rgb[1], 0x60);
    EXPECT_EQ(picture.rgb[2], 0x40);
    // The bottom right pixel of the 120x80 frame: (79 * 120 + 119) * 3 = 28797, the last three of
    // its 28800 bytes.
    const std::size_t bottom = (79 * 120 + 119) * 3;
    EXPECT_EQ(picture.rgb[bottom], 0x40);
    EXPECT_EQ(picture.rgb[bottom + 1], 0x30);
    EXPECT_EQ(picture.rgb[bottom + 2], 0x20);
}

// One command line that must fail, with the exit status it must give.
struct FailureCase {
    const char* name;
    const char* arguments; // LEVEL, ATLAS and DIR are replaced
    int status;
    const char* says = ""; // part of the message, where it matters
};

// Deriving from RenderCommand writes the room scene before each case, so LEVEL and ATLAS name real
// files and a case fails for its own reason.
class RenderCommandFailures : public RenderCommand,
                              public ::testing::WithParamInterface<FailureCase> {};

TEST_P(RenderCommandFailures, ExitWithTheirStatus) {
    std::string arguments = GetParam().arguments;
    // The temporary folder is known only once the fixture exists, after the table of cases is
    // built, so the paths are filled in here. DIR/a.png becomes a.png inside that folder.
    for (const auto& [key, value] : {std::pair<std::string, std::string>{"LEVEL", level_},
                                     {"ATLAS", atlas_},
                                     {"DIR", dir_.string()}}) {
        // Repeats until the key is gone, since one line may hold it twice: MissingLevel uses DIR
        // for both its level and its output.
        for (std::size_t at; (at = arguments.find(key)) != std::string::npos;) {
            arguments.replace(at, key.size(), value);
        }
    }
    const RunResult run = Run(arguments);
    EXPECT_EQ(run.status, GetParam().status) << run.errors;
    EXPECT_FALSE(run.errors.empty());
    EXPECT_NE(run.errors.find(GetParam().says), std::string::npos) << run.errors;
}

// Status 1 is for command lines that parse but fail on a file: a level that is absent, a bitmap in
// the level's place, an output folder never created. Status 2 is for arguments that are missing,
// malformed, out of range or do not go together. Several sit just past a limit, such as a width of
// 8193 or a field of view of 59 or 111. The last argument names each test after its case, so names
// must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, RenderCommandFailures,
    ::testing::Values(
        FailureCase{"MissingLevel", "DIR/maze9.lvgrd --x 1 --y 1 --heading 0 -o DIR/a.png", 1},
        FailureCase{"BrokenLevel", "ATLAS --x 1 --y 1 --heading 0 -o DIR/a.png", 1},
        FailureCase{"UnwritableOutput",
                    "LEVEL --x 1 --y 1 --heading 0 --textures ATLAS -o DIR/no/a.png", 1},
        FailureCase{"NoOutput", "LEVEL --x 1 --y 1 --heading 0", 2},
        FailureCase{"NoHeading", "LEVEL --x 1 --y 1 -o DIR/a.png", 2},
        FailureCase{"HeadingNotANumber", "LEVEL --x 1 --y 1 --heading north -o DIR/a.png", 2},
        FailureCase{"NoRepeat", "LEVEL --x 1 --y 1 --heading 0 --repeat 0 -o DIR/a.png", 2,
                    "--repeat: must be 1 or more"},
        FailureCase{"NegativeRepeat", "LEVEL --x 1 --y 1 --heading 0 --repeat -4 -o DIR/a.png", 2,
                    "--repeat: must be 1 or more"},
        FailureCase{"RepeatNotANumber", "LEVEL --x 1 --y 1 --heading 0 --repeat many -o DIR/a.png",
                    2},
        FailureCase{"UnknownDetail", "LEVEL --x 1 --y 1 --heading 0 --detail ultra -o DIR/a.png", 2,
                    "--detail"},
        FailureCase{"SizeWithoutX",
                    "LEVEL --x 1 --y 1 --heading 0 --detail high --size 1080 -o DIR/a.png", 2,
                    "--size: must be WIDTHxHEIGHT"},
        FailureCase{"SizeWithJunk",
                    "LEVEL --x 1 --y 1 --heading 0 --detail high --size 20x10px -o DIR/a.png", 2,
                    "--size: must be WIDTHxHEIGHT"},
        FailureCase{"ZeroWidth",
                    "LEVEL --x 1 --y 1 --heading 0 --detail high --size 0x320 -o DIR/a.png", 2,
                    "--size: must be WIDTHxHEIGHT"},
        FailureCase{"NegativeHeight",
                    "LEVEL --x 1 --y 1 --heading 0 --detail high --size 540x-320 -o DIR/a.png", 2,
                    "--size: must be WIDTHxHEIGHT"},
        FailureCase{"HugeSize",
                    "LEVEL --x 1 --y 1 --heading 0 --detail high --size 8193x100 -o DIR/a.png", 2,
                    "--size: must be WIDTHxHEIGHT"},
        FailureCase{"HugerThanAnInt",
                    "LEVEL --x 1 --y 1 --heading 0 --detail high --size 99999999999x2 -o DIR/a.png",
                    2, "--size: must be WIDTHxHEIGHT"},
        FailureCase{"SizeOfTheClassicView",
                    "LEVEL --x 1 --y 1 --heading 0 --size 1080x640 -o DIR/a.png", 2,
                    "--size needs --detail high"},
        FailureCase{"FieldOfViewTooWide",
                    "LEVEL --x 1 --y 1 --heading 0 --detail high --fov 111 -o DIR/a.png", 2,
                    "--fov"},
        FailureCase{"FieldOfViewTooNarrow",
                    "LEVEL --x 1 --y 1 --heading 0 --detail high --fov 59 -o DIR/a.png", 2,
                    "--fov"},
        FailureCase{"FieldOfViewOfTheClassicView",
                    "LEVEL --x 1 --y 1 --heading 0 --fov 90 -o DIR/a.png", 2,
                    "--fov needs --detail high"},
        FailureCase{"FrameOfTheHighView",
                    "LEVEL --x 1 --y 1 --heading 0 --detail high --frame -o DIR/a.png", 2,
                    "--frame needs --detail classic"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace corvennel
