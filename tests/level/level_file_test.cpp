/*
 * Checks that a level turns into text and back without loss, that bad text is refused with a line
 * and a reason, and that files on disk are written and read with the same care. BorderedLevel
 * supplies the level for most tests; FormatLevelText and ParseLevelText are tried in memory first,
 * then WriteLevelFile and ReadLevelFile in a temporary folder. A failed read must leave its target
 * as it was. Error lines count from 1, and 0 means the file could not be read as text at all.
 * Tests that change process-wide settings put them back before they check results.
 */
#include "level/level_file.h"

#include "level/level_text_reader.h"
#include "support/level_builder.h"
#include "support/odd_files.h"
#include "support/temp_dir.h"
#include "support/windows_skip.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#ifdef _WIN32
#include <windows.h>
// psapi.h needs windows.h first.
#include <psapi.h>
#else
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace corvennel {
namespace {

using testing::TempDir;

// Splits text into lines without their endings. Each line, the last one included, must end CR LF,
// as FormatLevelText writes them.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find("\r\n", start);
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

std::string ReadBytes(const std::filesystem::path& path) {
    // Binary mode keeps Windows from turning CR LF into LF, which would hide the line endings the
    // tests compare.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A whole-grid level: tile 25 all round the edge, empty inside, entrance
// (1, 1), exit (198, 197), pure red.
LevelData BorderedLevel() {
    LevelData level;
    level.grid.Fill(-1);
    for (int i = 0; i < kGridSize; ++i) {
        // The far edge is index 200, as the grid has 201 cells a side. Corners are set twice, to
        // the same tile.
        level.grid.at(i, 0) = level.grid.at(i, 200) = 25;
        level.grid.at(0, i) = level.grid.at(200, i) = 25;
    }
    level.EntranceX = 1;
    level.EntranceY = 1;
    level.ExitX = 198;
    level.ExitY = 197;
    level.lgMazeColor = 255;
    return level;
}

// Written column by column (line 1 + 201 x + y holds cell (x, y)), then the
// entrance, the exit and the colour, each line ending CR LF.
TEST(LevelFileFormat, ABorderedRedLevelIs161625BytesWithCellsByColumnThenTheFields) {
    const std::string text = FormatLevelText(BorderedLevel());
    // Each of the 201 x 201 = 40401 cells is two characters, 25 or -1, and with CR LF takes 4
    // bytes: 161604. The fields 1, 1, 198, 197 and 255 add 3 + 3 + 5 + 5 + 5 = 21.
    EXPECT_EQ(text.size(), 161625u);
    const auto lines = Lines(text);
    // One line for each of the 40401 cells and one for each of the five fields.
    ASSERT_EQ(lines.size(), 40406u);
    const std::pair<int, const char*> expected[] = {
        {1, "25"},    {2, "25"},      {201, "25"},    {202, "25"},   {203, "-1"},
        {401, "-1"},  {402, "25"},    {40201, "25"},  {40401, "25"}, {40402, "1"},
        {40403, "1"}, {40404, "198"}, {40405, "197"}, {40406, "255"}};
    for (const auto& [line, value] : expected) {
        EXPECT_EQ(lines[line - 1], value) << "line " << line;
    }
    EXPECT_TRUE(text.ends_with("255\r\n"));
}

TEST(LevelFileFormat, EmptyGridWithZeroFieldsIs161619Bytes) {
    LevelData level;
    level.grid.Fill(-1);
    // The same 161604 bytes of cells, then five fields of one digit and CR LF: 5 x 3 = 15 more.
    EXPECT_EQ(FormatLevelText(level).size(), 161619u);
}

TEST(LevelFileFormat, ExtremeValuesRoundTrip) {
    LevelData level = BorderedLevel();
    // The bordered grid reads the same with x and y exchanged. Different values at (5, 7) and (7,
    // 5) make a swap between writer and reader show.
    level.grid.at(5, 7) = -32768;
    level.grid.at(7, 5) = 32767;
    level.EntranceX = -32768;
    level.ExitY = 32767;
    // The lowest 32-bit number is written as a difference because 2147483648 by itself does not
    // fit an int.
    level.lgMazeColor = -2147483647 - 1;
    LevelData back;
    ASSERT_TRUE(ParseLevelText(FormatLevelText(level), back));
    EXPECT_EQ(back, level);
}

TEST(LevelFileFormat, CommasBlanksAndBareLineFeedsAlsoSeparateValues) {
    const LevelData level = BorderedLevel();
    std::string text = FormatLevelText(level);
    // Every value on one comma-and-blank separated line, LF only.
    std::string oneLine;
    // Puts blanks before the first value and a blank, a comma and a tab between the others, so one
    // comma with blanks round it must count as a single separator.
    for (const std::string& line : Lines(text)) {
        oneLine += (oneLine.empty() ? "  " : " ,\t") + line;
    }
    oneLine += "  \n";
    LevelData back;
    ASSERT_TRUE(ParseLevelText(oneLine, back));
    EXPECT_EQ(back, level);
}

TEST(LevelFileFormat, NothingAfterTheColourIsRead) {
    const LevelData level = BorderedLevel();
    LevelData back;
    // Any of these lines would be refused as a value, so success shows that the parser stops at
    // the colour.
    ASSERT_TRUE(ParseLevelText(FormatLevelText(level) + "not a number\r\n\r\n1.5\r\n", back));
    EXPECT_EQ(back, level);
}

// One fault to put into an otherwise good level text, and what the error has to say about it.
struct BadLine {
    const char* name;
    int line;                // 1-based line that gets replaced
    const char* text;        // what it is replaced with
    const char* mustMention; // a piece of the message
};

class LevelFileRejects : public ::testing::TestWithParam<BadLine> {};

// Replaces a single line of a good level, so the reported line can only be that of the fault.
TEST_P(LevelFileRejects, FailsAtTheLineAndLeavesTheTargetAlone) {
    const BadLine bad = GetParam();
    auto lines = Lines(FormatLevelText(BorderedLevel()));
    lines[bad.line - 1] = bad.text;
    std::string text;
    for (const auto& line : lines) {
        text += line + "\r\n";
    }
    LevelData target;
    // A target filled with 7 differs from the level in the text, so a parser that stored cells
    // before it met the fault would be caught by the comparison below.
    target.grid.Fill(7);
    const LevelData before = target;
    LevelFileError error;
    EXPECT_FALSE(ParseLevelText(text, target, &error));
    EXPECT_EQ(target, before);
    EXPECT_EQ(error.line, bad.line);
    EXPECT_NE(error.reason.find(bad.mustMention), std::string::npos) << error.reason;
}

INSTANTIATE_TEST_SUITE_P(
    Table, LevelFileRejects,
    ::testing::Values(
        BadLine{"BlankLine", 5, "", "blank"}, BadLine{"BlanksOnly", 5, "   ", "blank"},
        BadLine{"Fraction", 6, "1.5", "\"1.5\""}, BadLine{"PlusSign", 7, "+25", "\"+25\""},
        BadLine{"Exponent", 8, "2e1", "\"2e1\""}, BadLine{"Text", 9, "wall", "\"wall\""},
        BadLine{"LoneMinus", 10, "-", "\"-\""},
        BadLine{"EmptyBetweenCommas", 11, "25,,25", "empty"},
        BadLine{"CellTooLarge", 1000, "40000", "cell (4, 195)"},
        BadLine{"CellTooSmall", 12, "-32769", "-32768 to 32767"},
        BadLine{"EntranceTooLarge", 40402, "32768", "entrance x"},
        BadLine{"ColourTooLarge", 40406, "2147483648", "colour"},
        BadLine{"HugeNumber", 13, "99999999999999999999999", "does not fit"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LevelFileFormat, AFileThatEndsBeforeTheColourFails) {
    const std::string text = FormatLevelText(BorderedLevel());
    const std::string cut = text.substr(0, text.rfind("255\r\n"));
    LevelData target;
    LevelFileError error;
    EXPECT_FALSE(ParseLevelText(cut, target, &error));
    EXPECT_EQ(target, LevelData{});
    EXPECT_EQ(error.line, 40406);
    EXPECT_NE(error.reason.find("ends after 40405 values"), std::string::npos) << error.reason;
}

TEST(LevelFileFormat, AnEmptyFileFailsAtLineOne) {
    LevelData target;
    LevelFileError error;
    EXPECT_FALSE(ParseLevelText("", target, &error));
    EXPECT_EQ(error.line, 1);
}

class LevelFileOnDisk : public ::testing::Test {
  protected:
    TempDir dir;
    // Built from dir, so dir has to be declared before it: members are initialised in the order of
    // their declaration.
    std::filesystem::path file = dir / "Maze3.lvgrd";
};

TEST_F(LevelFileOnDisk, WriteThenReadGivesTheSameLevel) {
    const LevelData level = BorderedLevel();
    SaveError error;
    ASSERT_TRUE(WriteLevelFile(file, level, &error)) << error.detail;
    EXPECT_EQ(ReadBytes(file), FormatLevelText(level));
    LevelData back;
    ASSERT_TRUE(ReadLevelFile(file, back));
    EXPECT_EQ(back, level);
    // Counts the entries of the folder: the level itself must be the only one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1)
        << "no temporary file may stay behind";
}

TEST_F(LevelFileOnDisk, AMissingFileFailsAtLineZero) {
    LevelData target;
    LevelFileError error;
    EXPECT_FALSE(ReadLevelFile(dir / "Maze99.lvgrd", target, &error));
    EXPECT_EQ(error.line, 0);
    EXPECT_EQ(target, LevelData{});
}

TEST_F(LevelFileOnDisk, AWriteIntoAMissingDirectoryFailsCleanly) {
    SaveError error;
    EXPECT_FALSE(WriteLevelFile(dir / "no-such-dir" / "Maze1.lvgrd", BorderedLevel(), &error));
    EXPECT_FALSE(error.detail.empty());
    // The cause is the sentence meant for the player and names the folder, not the file.
    EXPECT_EQ(error.cause, "The folder " + (dir / "no-such-dir").string() + " does not exist.");
}

TEST_F(LevelFileOnDisk, AWriteThatFailsPartWayKeepsTheOldFile) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows sets no limit on the size of the files a process writes";
#else
    WriteBytes(file, "the previous level\r\n");
    // Limit the size of any file this process writes, so the new level breaks
    // off part-way through, as on a full disk.
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // Going over the limit raises SIGXFSZ, which by default ends the process. When it is ignored,
    // the write fails with EFBIG instead and the save can report it.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // Only the soft limit is lowered. A process without special rights could not raise a lowered
    // hard limit again. 4096 bytes is far below the 161625 the level needs.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    SaveError error;
    const bool written = WriteLevelFile(file, BorderedLevel(), &error);
    // The limit and the signal handler hold for the whole process, so both are put back before any
    // check can end the test.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(error.cause, "The file is larger than this program may write.");
    EXPECT_EQ(ReadBytes(file), "the previous level\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1)
        << "the temporary file must be removed";
#endif
}

TEST_F(LevelFileOnDisk, AWriteIntoAReadOnlyDirectoryKeepsTheOldFile) {
#ifdef _WIN32
    GTEST_SKIP() << "a Windows folder has no permission that keeps files out";
#else
    WriteBytes(file, "the previous level\r\n");
    // Only the folder loses its write permission; the old file keeps its own. A save that wrote
    // straight into the old file would therefore succeed, and the test would fail.
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_read |
                                                 std::filesystem::perms::owner_exec);
    if (::access(dir.path().c_str(), W_OK) == 0) {
        GTEST_SKIP() << "running with rights that ignore directory permissions";
    }
    EXPECT_FALSE(WriteLevelFile(file, BorderedLevel()));
    EXPECT_EQ(ReadBytes(file), "the previous level\r\n");
#endif
}

TEST_F(LevelFileOnDisk, AReplacedFileKeepsItsPermissions) {
    if (testing::kOnWindows) {
        GTEST_SKIP() << "a Windows file has no permissions but read-only";
    }
    WriteBytes(file, "old\r\n");
    // Sets 0640, which differs from the 0644 a new file gets under the common umask 022, so there
    // the permissions must come from the file being replaced.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::owner_write |
                                           std::filesystem::perms::group_read);
    ASSERT_TRUE(WriteLevelFile(file, BorderedLevel()));
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                  std::filesystem::perms::group_read);
}

TEST_F(LevelFileOnDisk, ANewFileFollowsTheUmask) {
#ifdef _WIN32
    GTEST_SKIP() << "a Windows file has no permissions but read-only";
#else
    const std::pair<mode_t, std::filesystem::perms> cases[] = {
        {077, std::filesystem::perms(0600)},
        {022, std::filesystem::perms(0644)},
        {002, std::filesystem::perms(0664)},
    };
    for (const auto& [mask, perms] : cases) {
        // Without this the second and third saves would replace a file and keep its permissions,
        // and the umask would not be tested.
        std::filesystem::remove(file);
        // The umask belongs to the whole process, so it is put back before the assertion, which
        // may leave the test early. A new file gets 0666 without the mask's bits: 022 leaves 0644.
        const mode_t old = ::umask(mask);
        const bool written = WriteLevelFile(file, BorderedLevel());
        ::umask(old);
        ASSERT_TRUE(written);
        EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all, perms)
            << "umask " << std::oct << mask;
    }
#endif
}

// Reads of things at a level's name that are not level files fail at once,
// at line 0, and leave the target as it was. An alarm turns a read that
// would block for ever into a failed test.
// Ends the test program, failing, if a read still blocks after `seconds` (0: no limit).
void StopABlockedReadIn(unsigned seconds) {
#ifdef _WIN32
    // Windows has no FIFOs or devices in its folders that could block a read.
    (void)seconds;
#else
    ::alarm(seconds);
#endif
}

class LevelFileReadsOnlyRegularFiles : public LevelFileOnDisk,
                                       public ::testing::WithParamInterface<testing::OddFileCase> {
};

TEST_P(LevelFileReadsOnlyRegularFiles, AndRefusesTheRestAtOnce) {
    // A reason comes back when this kind of file cannot be made here, and the test is then
    // skipped.
    const std::string why = testing::MakeOddFile(file, GetParam().kind);
    if (!why.empty()) {
        GTEST_SKIP() << why;
    }
    std::vector<std::filesystem::path> paths = {file};
    if (!testing::kOnWindows) {
        paths.push_back(dir / "maze3.lvgrd");
        // The same odd file is also reached through a link, so checking only the link itself would
        // not be enough.
        std::filesystem::create_symlink(file, paths.back());
    }
    for (const auto& path : paths) {
        LevelData target;
        target.grid.Fill(7);
        const LevelData before = target;
        LevelFileError error;
        StopABlockedReadIn(10);
        EXPECT_FALSE(ReadLevelFile(path, target, &error)) << path;
        // Cancelled right after the read, or the alarm would go off during a later test and end
        // the whole program.
        StopABlockedReadIn(0);
        EXPECT_EQ(error.line, 0);
        EXPECT_NE(error.reason.find("not a regular file"), std::string::npos) << error.reason;
        EXPECT_EQ(target, before);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, LevelFileReadsOnlyRegularFiles,
                         ::testing::ValuesIn(testing::kOddFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelFileOnDisk, ALinkToALevelIsReadThrough) {
    if (testing::kOnWindows) {
        GTEST_SKIP() << testing::kNoLinksOnWindows;
    }
    const LevelData level = BorderedLevel();
    ASSERT_TRUE(WriteLevelFile(dir / "kept-elsewhere.lvgrd", level));
    // A relative link target is looked up from the link's own folder, so this leads to the level
    // just written beside it.
    std::filesystem::create_symlink("kept-elsewhere.lvgrd", file);
    LevelData back;
    ASSERT_TRUE(ReadLevelFile(file, back));
    EXPECT_EQ(back, level);
}

// The highest memory use of the process so far, which never goes down. Windows counts it in bytes,
// hence the division; Linux gives ru_maxrss in kilobytes already.
long PeakResidentKilobytes() {
#ifdef _WIN32
    PROCESS_MEMORY_COUNTERS counters{};
    ::K32GetProcessMemoryInfo(::GetCurrentProcess(), &counters, sizeof counters);
    return static_cast<long>(counters.PeakWorkingSetSize / 1024);
#else
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
#endif
}

TEST_F(LevelFileOnDisk, AHugeFileOfDigitsFailsAtLineOneWithoutBeingHeld) {
    constexpr std::size_t kFileBytes = 64u << 20;
    {
        // The inner block closes the stream, so all 64 blocks of 1 MiB are in the file before it
        // is read.
        std::ofstream out(file, std::ios::binary);
        const std::string block(1u << 20, '9');
        for (std::size_t written = 0; written < kFileBytes; written += block.size()) {
            out << block;
        }
    }
    // Taken after the file is written, so the block used for writing does not count as growth.
    const long before = PeakResidentKilobytes();
    LevelData target;
    LevelFileError error;
    EXPECT_FALSE(ReadLevelFile(file, target, &error));
    EXPECT_EQ(error.line, 1);
    EXPECT_NE(error.reason.find("first " + std::to_string(kMaxLevelTextBytes) + " bytes"),
              std::string::npos)
        << error.reason;
    // Holding all 64 MiB would raise the peak by about that much; the limit allows a quarter of
    // it, 16 MiB.
    EXPECT_LT(PeakResidentKilobytes() - before, 16 * 1024) << "kilobytes more at the peak";
    EXPECT_EQ(target, LevelData{});
}

TEST_F(LevelFileOnDisk, AFaultStopsTheReadWhereverTheFileEnds) {
    // A fault on line 3, then far more text than any level: the read ends at the fault.
    {
        std::ofstream out(file, std::ios::binary);
        out << "25\r\n25\r\nwall\r\n";
        const std::string block(1u << 20, '1');
        for (int i = 0; i < 8; ++i) {
            out << block;
        }
    }
    LevelData target;
    LevelFileError error;
    EXPECT_FALSE(ReadLevelFile(file, target, &error));
    EXPECT_EQ(error.line, 3);
    EXPECT_NE(error.reason.find("\"wall\""), std::string::npos) << error.reason;
}

} // namespace
} // namespace corvennel
