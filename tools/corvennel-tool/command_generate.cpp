/*
 * Adds the generate command, which turns command-line options into MazeOptions, has GenerateMaze
 * build the level and writes it to the output file. CLI11 checks seed, size and layout while it
 * parses; tiles and colour arrive as plain text and are parsed in Generate, which reports a bad
 * one itself with kExitBadArguments. Nothing is generated or written until the options have
 * passed. An empty tiles or colour text counts as not given and leaves that field of MazeOptions
 * at its own default.
 */
#include "commands.h"
#include "maze_generator.h"

#include "level/level_file.h"
#include "platform/utf8_path.h"

#include <charconv>
#include <cstdio>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace corvennel::tool {

namespace {

// Largest level colour: 0x00BBGGRR with all three channels full.
constexpr std::int64_t kMaxColour = 0xFFFFFF;

// Reads a colour written as hexadecimal "0xBBGGRR" or as a decimal number.
std::optional<std::int32_t> ParseColour(const std::string& text) {
    int base = 10;
    std::size_t start = 0;
    // from_chars does not take a 0x prefix, so it is skipped here. A bare "0x" is too short for
    // this branch: it is read as decimal, stops at the x and is refused below.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        start = 2;
    }
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data() + start, end, value, base);
    // stop != end refuses trailing text, as in "12ab", which stops after 12. The range is checked
    // before the cast, so the value is sure to fit in 32 bits.
    if (error != std::errc{} || stop != end || value < 0 || value > kMaxColour) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

// Reads wall tiles written as "3,11,13": tile numbers 1 to kWallTiles.
std::optional<std::vector<int>> ParseTiles(const std::string& text) {
    std::vector<int> tiles;
    std::istringstream list(text);
    std::string item;
    while (std::getline(list, item, ',')) {
        int tile = 0;
        const char* end = item.data() + item.size();
        const auto [stop, error] = std::from_chars(item.data(), end, tile);
        // An item must be a number from end to end: "3, 11" fails on the space before 11, and
        // "3,,11" on the empty item between the commas.
        if (item.empty() || error != std::errc{} || stop != end || tile < 1 || tile > kWallTiles) {
            return std::nullopt;
        }
        tiles.push_back(tile);
    }
    // getline gives no empty item after a final comma: "3,11," yields just 3 and 11, so the last
    // character is tested here. tiles.empty() has to come first, because text.back() may not be
    // called on an empty text.
    if (tiles.empty() || text.back() == ',') {
        return std::nullopt;
    }
    return tiles;
}

struct GenerateArguments {
    std::uint64_t seed = 0;
    int size = 0;
    std::string colour;
    std::string layout = "maze";
    std::string tiles;
    bool bare = false;
    bool openStart = false;
    std::string output;
};

int Generate(const GenerateArguments& arguments) {
    if (!OutputNamed("generate", arguments.output)) {
        return kExitBadArguments;
    }
    MazeOptions options;
    options.seed = arguments.seed;
    options.size = arguments.size;
    // The check on --layout admits only names from kLayoutNames; Maze is the fallback for a name
    // that LayoutNamed does not find.
    options.layout = LayoutNamed(arguments.layout).value_or(Layout::Maze);
    options.bare = arguments.bare;
    options.openStart = arguments.openStart;
    if (!arguments.tiles.empty()) {
        const auto tiles = ParseTiles(arguments.tiles);
        if (!tiles) {
            std::fprintf(stderr,
                         "corvennel-tool generate: --tiles must be tile numbers 1 to %d "
                         "separated by commas, not \"%s\"\n",
                         kWallTiles, arguments.tiles.c_str());
            return kExitBadArguments;
        }
        options.tiles = *tiles;
    }
    if (!arguments.colour.empty()) {
        options.colour = ParseColour(arguments.colour);
        if (!options.colour) {
            std::fprintf(stderr,
                         "corvennel-tool generate: --colour must be 0xBBGGRR (0x0 to 0xFFFFFF), "
                         "not \"%s\"\n",
                         arguments.colour.c_str());
            return kExitBadArguments;
        }
    }
    const LevelData level = GenerateMaze(options);
    SaveError error;
    if (!WriteLevelFile(PathFromUtf8(arguments.output), level, &error)) {
        std::fprintf(stderr, "%s: %s\n", arguments.output.c_str(), error.detail.c_str());
        return kExitBadLevel;
    }
    return kExitOk;
}

} // namespace

void AddGenerateCommand(CLI::App& app, int& status) {
    auto* command = app.add_subcommand("generate", "Write a new maze level made from a seed");
    auto arguments = std::make_shared<GenerateArguments>();
    command->add_option("--seed", arguments->seed, "seed; the same seed makes the same level")
        ->required()
        ->check(CLI::Validator(
            [](std::string& text) {
                // An empty answer accepts the seed. from_chars into an unsigned type takes no
                // minus sign, so "-1" is refused instead of wrapping round, and
                // 18446744073709551616, one past the largest seed, is refused as out of range.
                std::uint64_t value = 0;
                const char* end = text.data() + text.size();
                const auto [stop, error] = std::from_chars(text.data(), end, value);
                const bool whole = !text.empty() && error == std::errc{} && stop == end;
                return whole ? std::string() : "must be a whole number from 0 to 2^64 - 1";
            },
            "UINT"));
    command
        ->add_option("--size", arguments->size,
                     "maze side in cells, " + std::to_string(kMinMazeSize) + " to " +
                         std::to_string(kMaxMazeSize))
        ->required()
        ->check(CLI::Range(kMinMazeSize, kMaxMazeSize));
    command->add_option("--colour", arguments->colour, "level colour 0xBBGGRR");
    command
        ->add_option("--layout", arguments->layout,
                     "kind of level: maze (winding corridors, the default), rooms (rooms "
                     "joined by corridors), halls (open halls with pillars), galleries "
                     "(long galleries one after another), spiral (one corridor winding in "
                     "to the exit), courtyard (corridors round a yard whose monument holds "
                     "the exit)")
        ->check(CLI::IsMember([] {
            // Run on the spot to copy the names out of kLayoutNames, so the accepted layouts
            // follow that table. The help text above is written by hand and needs its own entry
            // for a new layout.
            std::vector<std::string> names;
            for (const auto& [name, layout] : kLayoutNames) {
                names.emplace_back(name);
            }
            return names;
        }()));
    command->add_option("--tiles", arguments->tiles,
                        "wall tiles 1 to " + std::to_string(kWallTiles) +
                            " such as 3,11,13, by region; the last one for pillars and "
                            "monuments when there are any (default: four from the seed)");
    command->add_flag("--bare", arguments->bare, "no coloured doors, keys or items");
    command->add_flag("--open-start", arguments->openStart,
                      "put the entrance where the first view looks along at least two "
                      "cells of floor on the way to the exit, with a start hall above it");
    command->add_option("-o,--output", arguments->output, "level file to write")->required();
    // The options above are bound to fields of *arguments, and the callback runs after this
    // function has returned; its copy of the shared pointer keeps those fields alive. status is
    // held by reference and must outlive the parse.
    command->callback([arguments, &status] { status = Generate(*arguments); });
}

} // namespace corvennel::tool
