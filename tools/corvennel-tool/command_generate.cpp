#include "commands.h"
#include "maze_generator.h"

#include "level/level_file.h"

#include <charconv>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

namespace corvennel::tool {

namespace {

// Largest level colour: 0x00BBGGRR with all three channels full.
constexpr std::int64_t kMaxColour = 0xFFFFFF;

// Reads a colour written as hexadecimal "0xBBGGRR" or as a decimal number.
std::optional<std::int32_t> ParseColour(const std::string& text) {
    int base = 10;
    std::size_t start = 0;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        start = 2;
    }
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data() + start, end, value, base);
    if (error != std::errc{} || stop != end || value < 0 || value > kMaxColour) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

struct GenerateArguments {
    std::uint64_t seed = 0;
    int size = 0;
    std::string colour;
    std::string output;
};

int Generate(const GenerateArguments& arguments) {
    MazeOptions options;
    options.seed = arguments.seed;
    options.size = arguments.size;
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
    std::string error;
    if (!WriteLevelFile(arguments.output, level, &error)) {
        std::fprintf(stderr, "%s: %s\n", arguments.output.c_str(), error.c_str());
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
    command->add_option("-o,--output", arguments->output, "level file to write")->required();
    command->callback([arguments, &status] { status = Generate(*arguments); });
}

} // namespace corvennel::tool
