#include "level/level_text_reader.h"

#include "level/level_file.h"

#include <gtest/gtest.h>

#include <memory>

namespace corvennel {
namespace {

// A level whose text has values of every width, a few odd separators and a
// CR LF split across pieces wherever the pieces fall.
std::string VariedText() {
    auto level = std::make_unique<LevelData>();
    std::uint32_t seed = 7;
    for (auto& cell : level->grid.cells) {
        seed = seed * 1664525u + 1013904223u;
        cell = static_cast<std::int16_t>(static_cast<int>(seed >> 16) - 32768);
    }
    level->lgMazeColor = -2147483647 - 1;
    // Put together by appending: GCC 12 warns falsely of overlapping copies
    // when it inlines inserts into a long string.
    const std::string plain = FormatLevelText(*level);
    const std::size_t secondLine = plain.find('\n') + 1;
    std::string text = "  "; // blanks where a value may start
    text.append(plain, 0, secondLine);
    text += '\t'; // and before the second line's value
    text.append(plain, secondLine);
    return text;
}

struct Outcome {
    bool ok = false;
    LevelFileError error;
    std::unique_ptr<LevelData> data = std::make_unique<LevelData>();
};

Outcome ReadInPieces(std::string_view text, std::size_t pieceSize) {
    Outcome outcome;
    LevelTextReader reader(*outcome.data);
    for (std::size_t at = 0; at < text.size(); at += pieceSize) {
        if (!reader.Feed(text.substr(at, pieceSize))) {
            break;
        }
    }
    outcome.ok = reader.Finish();
    outcome.error = reader.Error();
    return outcome;
}

TEST(LevelTextReader, PiecesOfAnySizeReadAsTheWholeText) {
    const std::string good = VariedText();
    std::string spoilt = good;
    spoilt[spoilt.find("\r\n", 5000) + 2] = 'x'; // spoils the first digit of a value
    const std::string bad = spoilt;
    for (const std::string* text : {&good, &bad}) {
        const Outcome whole = ReadInPieces(*text, text->size());
        for (std::size_t pieceSize : {1, 2, 3, 7, 4096, 65536}) {
            const Outcome pieces = ReadInPieces(*text, pieceSize);
            EXPECT_EQ(pieces.ok, whole.ok) << pieceSize;
            EXPECT_EQ(pieces.error.line, whole.error.line) << pieceSize;
            EXPECT_EQ(pieces.error.reason, whole.error.reason) << pieceSize;
            EXPECT_TRUE(*pieces.data == *whole.data) << pieceSize;
        }
    }
    EXPECT_TRUE(ReadInPieces(good, good.size()).ok);
    EXPECT_FALSE(ReadInPieces(bad, bad.size()).ok);
}

TEST(LevelTextReader, StopsWantingTextAtTheFirstFaultAndAfterTheColour) {
    auto scratch = std::make_unique<LevelData>();
    LevelTextReader faulty(*scratch);
    EXPECT_FALSE(faulty.Feed("25\r\nwall\r\n"));
    EXPECT_FALSE(faulty.Feed("25\r\n"));
    EXPECT_FALSE(faulty.Finish());
    EXPECT_EQ(faulty.Error().line, 2);

    LevelTextReader whole(*scratch);
    EXPECT_FALSE(whole.Feed(VariedText() + "anything"));
    EXPECT_TRUE(whole.Finish());
}

struct LimitCase {
    const char* name;
    std::string text;
    bool ok;
    int line; // of the failure
    const char* mustMention;
};

// Text around the limit: what lies within it is read as always; what it cuts
// off cannot finish a level.
std::vector<LimitCase> LimitCases() {
    const std::string level = FormatLevelText(LevelData{});
    const std::size_t padding = kMaxLevelTextBytes - level.size();
    const std::string lastLine = "0\r\n";
    const std::string head = level.substr(0, level.size() - lastLine.size());
    return {
        {"DigitsOnLineOne", std::string(kMaxLevelTextBytes + 10, '9'), false, 1, "first 1048576"},
        {"FaultBeforeTheLimit", "25\r\n1x " + std::string(kMaxLevelTextBytes, '1'), false, 2,
         "\"1x\""},
        {"LevelThenJunkPastTheLimit", level + std::string(2 * kMaxLevelTextBytes, 'j'), true, 0,
         ""},
        {"ColourEndsJustWithinTheLimit", head + std::string(padding, ' ') + lastLine, true, 0, ""},
        {"ColourCutByTheLimit", head + std::string(padding + 1, ' ') + lastLine, false, 40406,
         "first 1048576"},
        {"BlanksRunPastTheLimit", "25\r\n" + std::string(kMaxLevelTextBytes, ' ') + "25\r\n", false,
         2, "first 1048576"},
    };
}

TEST(LevelTextReader, ReadsNoFurtherThanTheLimit) {
    for (const LimitCase& c : LimitCases()) {
        auto target = std::make_unique<LevelData>();
        LevelFileError error;
        EXPECT_EQ(ParseLevelText(c.text, *target, &error), c.ok) << c.name;
        if (!c.ok) {
            EXPECT_EQ(error.line, c.line) << c.name;
            EXPECT_NE(error.reason.find(c.mustMention), std::string::npos)
                << c.name << ": " << error.reason;
            EXPECT_TRUE(*target == LevelData{}) << c.name;
        }
    }
}

} // namespace
} // namespace corvennel
