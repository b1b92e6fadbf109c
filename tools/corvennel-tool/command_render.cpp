// corvennel-tool render: draws the 3D view of a level from a given pose, as
// one pass of the game would, into a PNG file: the classic view, or the
// high-detail one at any size.
#include "commands.h"
#include "png_output.h"
#include "tool_level.h"

#include "level/install_folders.h"
#include "level/safe_file_write.h"
#include "platform/program_folder.h"
#include "platform/utf8_path.h"
#include "render/renderer.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace corvennel::tool {

namespace {

struct RenderOptions {
    std::string file;
    float x = 0;
    float y = 0;
    float heading = 0;
    std::string textures;
    std::string highTextures;
    std::string detail = "classic";
    std::string size;
    bool frameOnly = false;
    int fieldOfView = 0; // degrees; none given draws the high view's first
    int repeat = 1;
    std::string output;
};

// Largest side of a high-detail view the tool draws, in pixels: beyond a
// screen of 8K.
constexpr int kLargestHighSide = 8192;

// A shipped atlas of the game: beside the tool in a build folder, or in the
// install's share folder when installed.
std::string DefaultAtlasPath(const char* fileName) {
    const std::filesystem::path programDir = ProgramFolder();
    if (programDir.empty()) {
        return fileName;
    }
    const ShippedFiles shipped = FindShippedFiles(programDir, CORVENNEL_SHARE_FROM_PROGRAM);
    return Utf8Of(shipped.folder / fileName);
}

// The size of a high-detail view.
struct ViewSize {
    int width = kViewWidth;
    int height = kViewHeight;
};

// One side of a size, "1" to "8192" and nothing else.
bool ReadSide(std::string_view text, int& side) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    return error == std::errc() && end == text.data() + text.size() && side >= 1 &&
           side <= kLargestHighSide;
}

// "WxH", as --size takes it; nothing for anything else.
std::optional<ViewSize> ReadViewSize(std::string_view text) {
    const std::size_t by = text.find('x');
    ViewSize size;
    if (by == std::string_view::npos || !ReadSide(text.substr(0, by), size.width) ||
        !ReadSide(text.substr(by + 1), size.height)) {
        return std::nullopt;
    }
    return size;
}

CLI::Validator SizeText() {
    return CLI::Validator(
        [](std::string& text) {
            if (!ReadViewSize(text)) {
                return "must be WIDTHxHEIGHT, each from 1 to " + std::to_string(kLargestHighSide);
            }
            return std::string();
        },
        "WxH");
}

// Only finite numbers are a pose; "nan" and "inf" read as floats but place no one.
CLI::Validator FiniteNumber() {
    return CLI::Validator(
        [](std::string& text) {
            float value = 0;
            if (CLI::detail::lexical_cast(text, value) && !std::isfinite(value)) {
                return std::string("must be a finite number");
            }
            return std::string();
        },
        "FINITE");
}

// How many times to render: a whole number from 1 up. CLI11's own check for
// positive numbers would answer 0 with a range from 0 to the largest double.
CLI::Validator PassCount() {
    return CLI::Validator(
        [](std::string& text) {
            int value = 0;
            if (CLI::detail::lexical_cast(text, value) && value < 1) {
                return std::string("must be 1 or more");
            }
            return std::string();
        },
        "N");
}

// The high-detail view at `size`, written as a PNG like the classic one.
int RenderHigh(const RenderOptions& options, const GameState& state, ViewSize size) {
    const std::string atlasPath = options.highTextures.empty()
                                      ? DefaultAtlasPath(kHighTextureAtlasFileName)
                                      : options.highTextures;
    HighAtlas atlas;
    if (!LoadHighAtlas(PathFromUtf8(atlasPath), atlas)) {
        std::fprintf(stderr,
                     "warning: cannot load the high-detail atlas %s; drawing the backdrop only\n",
                     atlasPath.c_str());
    }
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size.width) * size.height);
    HighView view;
    if (options.fieldOfView != 0) {
        view.SetFieldOfView(options.fieldOfView);
    }
    // Every pass draws the same picture; the repeats are there to be timed.
    for (int pass = 0; pass < options.repeat; ++pass) {
        RenderHighView(view, atlas, PoseOf(state), state.GameGrid, state.lgMazeColor, pixels.data(),
                       size.width, size.width, size.height);
    }
    std::string error;
    if (!WritePng32(options.output, pixels.data(), size.width, size.width, size.height, error)) {
        std::fprintf(stderr, "%s: cannot write the picture: %s\n", options.output.c_str(),
                     error.c_str());
        return kExitBadLevel;
    }
    return kExitOk;
}

// The options that only one detail takes; a message for any other mix.
bool OptionsFitTheDetail(const RenderOptions& options) {
    if (options.detail == "classic" && !options.size.empty()) {
        std::fprintf(stderr, "render: --size needs --detail high (the classic view is 540x320)\n");
        return false;
    }
    if (options.detail == "classic" && options.fieldOfView != 0) {
        std::fprintf(stderr, "render: --fov needs --detail high (the classic view spans 60 "
                             "degrees)\n");
        return false;
    }
    if (options.detail == "high" && options.frameOnly) {
        std::fprintf(stderr,
                     "render: --frame needs --detail classic (the high view has no frame)\n");
        return false;
    }
    return true;
}

int Render(const RenderOptions& options) {
    if (!OutputNamed("render", options.output) || !OptionsFitTheDetail(options)) {
        return kExitBadArguments;
    }
    auto state = std::make_unique<GameState>();
    if (!LoadLevelForTool(*state, options.file)) {
        return kExitBadLevel;
    }
    state->PlayerX = options.x;
    state->PlayerY = options.y;
    state->Heading = options.heading;
    if (options.detail == "high") {
        return RenderHigh(options, *state,
                          options.size.empty() ? ViewSize{} : *ReadViewSize(options.size));
    }

    auto render = std::make_unique<RenderState>();
    BuildCosineTable(*render);
    BuildColumnTables(*render);
    const std::string texturePath =
        options.textures.empty() ? DefaultAtlasPath(kTextureAtlasFileName) : options.textures;
    Surface24 TextureSurface;
    SurfaceLoadBmp(TextureSurface, PathFromUtf8(texturePath), 0, 0);
    if (!SurfaceIsValid(TextureSurface)) {
        std::fprintf(stderr,
                     "warning: cannot load the texture atlas %s; drawing the backdrop only\n",
                     texturePath.c_str());
    }
    Surface24 FrameSurface;
    SurfaceCreate(FrameSurface, kFrameSurfaceWidth, kFrameSurfaceHeight);
    Surface24 view;
    SurfaceCreate(view, kViewWidth, kViewHeight);
    PaintBackdrop(*render, state->lgMazeColor);
    // Every pass draws the same picture; the repeats are there to be timed.
    for (int pass = 0; pass < options.repeat; ++pass) {
        CastWalls(*render, PoseOf(*state), state->GameGrid, TextureSurface, FrameSurface);
        CastExitDoor(*render, PoseOf(*state), state->GameGrid, TextureSurface, FrameSurface);
        if (!options.frameOnly) {
            PresentFrame(FrameSurface, view);
        }
    }

    std::string error;
    const bool written =
        options.frameOnly
            ? WritePng(options.output, SurfacePixelRows(FrameSurface), kFrameWidth, kFrameHeight,
                       error)
            : WritePng(options.output, SurfacePixelRows(view), kViewWidth, kViewHeight, error);
    if (!written) {
        std::fprintf(stderr, "%s: cannot write the picture: %s\n", options.output.c_str(),
                     error.c_str());
        return kExitBadLevel;
    }
    return kExitOk;
}

} // namespace

void AddRenderCommand(CLI::App& app, int& status) {
    auto* command = app.add_subcommand(
        "render", "Draw the 3D view of a level from a position and heading into a PNG file");
    auto options = std::make_shared<RenderOptions>();
    command->add_option("FILE", options->file, "level file")->required();
    command->add_option("--x", options->x, "player x in world units (32 per cell)")
        ->required()
        ->check(FiniteNumber());
    command->add_option("--y", options->y, "player y in world units")
        ->required()
        ->check(FiniteNumber());
    command->add_option("--heading", options->heading, "heading in half-degrees (720 per turn)")
        ->required()
        ->check(FiniteNumber());
    command->add_option("--textures", options->textures,
                        "texture atlas BMP (default: the game's own textures.bmp)");
    command->add_option("--detail", options->detail, "classic (the default) or high")
        ->check(CLI::IsMember({"classic", "high"}));
    command
        ->add_option("--size", options->size,
                     "size of the high-detail view in pixels (default 540x320)")
        ->check(SizeText());
    command->add_option(
        "--high-textures", options->highTextures,
        "high-detail texture atlas BMP (default: the game's own textures-high.bmp)");
    command
        ->add_option("--fov", options->fieldOfView,
                     "field of view of the high-detail view in degrees, 60 (the default) to 110")
        ->check(CLI::Range(kNarrowestFieldOfView, kWidestFieldOfView));
    command->add_flag("--frame", options->frameOnly,
                      "write the 120 x 80 frame instead of the 540 x 320 view");
    command
        ->add_option("--repeat", options->repeat,
                     "render the view N times, writing it once (for timing the renderer)")
        ->check(PassCount());
    command->add_option("-o,--output", options->output, "PNG file to write")->required();
    command->callback([options, &status] { status = Render(*options); });
}

} // namespace corvennel::tool
