/*
 * Checks that saving a file replaces it whole or leaves it alone, and cleans up after itself. A
 * save writes a temporary file beside the target, may flush it to disk, renames it over the target
 * and may then flush the folder. The tests watch these steps through a callback, kill a child
 * process at each one, put links and odd files in the way, and count folder entries to catch
 * temporary files left behind.
 */
#include "level/safe_file_write.h"

#include "level/level_file.h"
#include "platform/utf8_path.h"
#include "support/odd_files.h"
#include "support/temp_dir.h"
#include "support/windows_skip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#ifndef _WIN32
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace corvennel {
namespace {

namespace fs = std::filesystem;
using testing::EntriesIn;

// Binary mode keeps CR LF as it is on Windows. A file that cannot be opened gives an empty string,
// so a comparison with expected bytes also catches a missing file.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Replaces what the file held. The stream closes at the end of the statement, so the bytes are
// there for the next call to read.
void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

class SafeFileWrite : public ::testing::Test {
  protected:
    testing::TempDir dir;
    // Only the path is set here; a test decides what, if anything, stands there. It is built from
    // dir, so dir must be declared first.
    fs::path file = dir / "Maze3.lvgrd";
};

class SafeFileWriteRefuses : public SafeFileWrite,
                             public ::testing::WithParamInterface<testing::OddFileCase> {};

// Gives the words SaveError::cause is expected to use. The switch has no default, so compilers
// that check enum switches can warn about a new kind without words.
std::string KindInWords(testing::OddFile kind) {
    switch (kind) {
    case testing::OddFile::Fifo: return "a FIFO";
    case testing::OddFile::Directory: return "a directory";
    case testing::OddFile::Device: return "a device";
    case testing::OddFile::Socket: return "a socket";
    }
    return "";
}

TEST_P(SafeFileWriteRefuses, WhatIsNotARegularFileAndLeavesItAlone) {
    // A non-empty answer is the reason this kind of file cannot be made here, and the test is
    // skipped with it.
    const std::string why = testing::MakeOddFile(file, GetParam().kind);
    if (!why.empty()) {
        GTEST_SKIP() << why;
    }
    // The link's name differs only in case: not on Windows, where that is the same name.
    std::vector<fs::path> paths = {file};
    if (!testing::kOnWindows) {
        paths.push_back(dir / "maze3.lvgrd");
        fs::create_symlink(file.filename(), paths.back());
    }
    for (const fs::path& path : paths) {
        SaveError error;
        EXPECT_FALSE(SaveFileSafely(path, "new\r\n", &error)) << path;
        EXPECT_NE(error.detail.find("not a regular file"), std::string::npos) << error.detail;
        // The message names Maze3.lvgrd for both paths: a save through the link reports the file
        // it leads to.
        EXPECT_EQ(error.cause,
                  "Maze3.lvgrd is " + KindInWords(GetParam().kind) + ", not a regular file.");
        EXPECT_TRUE(testing::IsOddFile(file, GetParam().kind));
        EXPECT_EQ(EntriesIn(dir.path()), paths.size()) << "nothing may be left behind";
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, SafeFileWriteRefuses, ::testing::ValuesIn(testing::kOddFiles),
                         [](const auto& info) { return std::string(info.param.name); });

struct LinkCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> links; // name, what it points to
    const char* target; // the file that gets the bytes, relative to the folder
};

// A save through links writes the file at the end of the chain; every link stays.
TEST_F(SafeFileWrite, WritesThroughLinksAndKeepsThem) {
    if (testing::kOnWindows) {
        GTEST_SKIP() << testing::kNoLinksOnWindows;
    }
    fs::create_directory(dir / "store");
    // LinkCase keeps only a pointer to these characters, so the string has to live as long as the
    // cases.
    const std::string absolute = (dir / "store" / "level.txt").string();
    const LinkCase cases[] = {
        {"Relative", {{"Maze3.lvgrd", "store/level.txt"}}, "store/level.txt"},
        {"Absolute", {{"Maze3.lvgrd", absolute.c_str()}}, "store/level.txt"},
        {"Chain", {{"Maze3.lvgrd", "store/hop"}, {"store/hop", "level.txt"}}, "store/level.txt"},
        {"Dangling", {{"Maze3.lvgrd", "store/new.txt"}}, "store/new.txt"},
    };
    for (const LinkCase& c : cases) {
        // Put back for each case, so that bytes saved by the case before cannot pass for this
        // one's.
        WriteBytes(dir / "store" / "level.txt", "old\r\n");
        for (const auto& [name, to] : c.links) {
            // A relative target counts from the link's own folder: store/hop points to level.txt,
            // which is store/level.txt.
            fs::create_symlink(to, dir / name);
        }
        SaveError error;
        EXPECT_TRUE(SaveFileSafely(file, "new\r\n", &error)) << c.name << ": " << error.detail;
        EXPECT_EQ(ReadBytes(dir / c.target), "new\r\n") << c.name;
        for (const auto& [name, to] : c.links) {
            EXPECT_TRUE(fs::is_symlink(dir / name)) << c.name << " " << name;
            EXPECT_EQ(fs::read_symlink(dir / name), to) << c.name;
            fs::remove(dir / name);
        }
        // The links in store are gone by now. level.txt remains, and the Dangling case adds
        // new.txt, which makes two; more would be a temporary file.
        EXPECT_EQ(EntriesIn(dir / "store"), fs::exists(dir / "store" / "new.txt") ? 2u : 1u)
            << c.name;
        fs::remove(dir / "store" / "new.txt");
        EXPECT_EQ(EntriesIn(dir.path()), 1u) << c.name;
    }
}

TEST_F(SafeFileWrite, ALoopOfLinksIsRefused) {
    if (testing::kOnWindows) {
        GTEST_SKIP() << testing::kNoLinksOnWindows;
    }
    // A link that points to itself never reaches a file.
    fs::create_symlink("Maze3.lvgrd", file);
    SaveError error;
    EXPECT_FALSE(SaveFileSafely(file, "new\r\n", &error));
    EXPECT_FALSE(error.detail.empty());
    EXPECT_FALSE(error.cause.empty());
    EXPECT_TRUE(fs::is_symlink(file));
}

// A save that finds no file it may replace says where and why, for the
// command line and for a message box.
TEST_F(SafeFileWrite, ASaveWithNoFileToReplaceSaysWhereAndWhy) {
    if (testing::kOnWindows) {
        GTEST_SKIP() << testing::kNoLinksOnWindows;
    }
    const fs::path plain = dir / "plain";
    WriteBytes(plain, "a file, not a folder");
    fs::create_symlink("Maze3.lvgrd", file);
    struct FaultCase {
        fs::path path;
        std::string detail;
        std::string cause;
    };
    const FaultCase cases[] = {
        {file, "cannot follow the link " + Utf8Of(file),
         "The link " + Utf8Of(file) + " leads nowhere a file can be saved."},
        {plain / "Maze3.lvgrd",
         "cannot look at " + Utf8Of(plain / "Maze3.lvgrd") + ": Not a directory",
         "A file stands in the way of the folder " + Utf8Of(plain) + "."},
    };
    for (const FaultCase& c : cases) {
        SaveError error;
        EXPECT_FALSE(SaveFileSafely(c.path, "new\r\n", &error)) << c.path;
        EXPECT_EQ(error.detail, c.detail);
        EXPECT_EQ(error.cause, c.cause);
    }
    EXPECT_EQ(EntriesIn(dir.path()), 2u) << "nothing may be left behind";
}

// What a killed save leaves: its temporary file, named after the target.
fs::path MakeLeftover(const fs::path& path, const std::string& bytes) {
    WriteBytes(path, bytes);
    return path;
}

TEST_F(SafeFileWrite, RemovesWhatKilledSavesOfTheSameFileLeftBehind) {
    WriteBytes(file, "old\r\n");
    // These follow the pattern of a temporary file: a dot, the target's name, a dot and six
    // characters. The three-letter ending .bak below does not, so that file stays.
    MakeLeftover(dir / ".Maze3.lvgrd.Ab12Cd", "half a lev");
    MakeLeftover(dir / ".Maze3.lvgrd.zzzzzz", "");
    const fs::path otherLevels = MakeLeftover(dir / ".Maze4.lvgrd.Ab12Cd", "another level's");
    const fs::path notOurs = MakeLeftover(dir / ".Maze3.lvgrd.bak", "kept by someone");
    // A save under way holds the lock on its temporary file (on Windows, holds
    // it open): that one stays.
    const fs::path busy = MakeLeftover(dir / ".Maze3.lvgrd.Busy99", "being written");
#ifdef _WIN32
    auto held = std::make_unique<std::ifstream>(busy, std::ios::binary);
    ASSERT_TRUE(held->is_open());
    ASSERT_TRUE(SaveFileSafely(file, "new\r\n"));
    held.reset();
#else
    const int held = ::open(busy.c_str(), O_RDONLY);
    // flock ties the lock to this opening of the file, so it also holds against the save's own
    // opening of it in the same process.
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    ASSERT_TRUE(SaveFileSafely(file, "new\r\n"));
    ::close(held);
#endif

    EXPECT_EQ(ReadBytes(file), "new\r\n");
    EXPECT_FALSE(fs::exists(dir / ".Maze3.lvgrd.Ab12Cd"));
    EXPECT_FALSE(fs::exists(dir / ".Maze3.lvgrd.zzzzzz"));
    EXPECT_TRUE(fs::exists(otherLevels));
    EXPECT_TRUE(fs::exists(notOurs));
    EXPECT_TRUE(fs::exists(busy));
}

// The new bytes reach the disk before they replace the old file, and the
// folder after the rename; a save that skips the flush only writes and renames.
TEST_F(SafeFileWrite, FlushesTheFileBeforeTheRenameAndTheFolderAfterIt) {
    struct FlushCase {
        FileFlush flush;
        std::vector<SaveStep> steps;
        // What the target file holds when each step is reported: the old bytes until the rename.
        std::vector<std::string> bytesAtEachStep;
    };
    const FlushCase cases[] = {
        {FileFlush::ToDisk,
         {SaveStep::TemporaryWritten, SaveStep::TemporaryFlushed, SaveStep::Renamed,
          SaveStep::FolderFlushed},
         {"old", "old", "new", "new"}},
        {FileFlush::None, {SaveStep::TemporaryWritten, SaveStep::Renamed}, {"old", "new"}},
    };
    for (const FlushCase& c : cases) {
        WriteBytes(file, "old");
        std::vector<SaveStep> seenSteps;
        std::vector<std::string> watchedBytes;
        const auto record = [&](SaveStep step) {
            seenSteps.push_back(step);
            watchedBytes.push_back(ReadBytes(file));
        };
        EXPECT_TRUE(SaveFileSafely(file, "new", nullptr, c.flush, record));
        EXPECT_EQ(seenSteps, c.steps);
        EXPECT_EQ(watchedBytes, c.bytesAtEachStep);
    }
}

// A save killed at each step leaves the old or the new level whole; the next
// save leaves nothing else behind.
TEST_F(SafeFileWrite, ASaveKilledAtAnyStepLeavesOneWholeFileAfterTheNextSave) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no fork to kill a save part-way in a copy of the test";
#else
    const std::pair<SaveStep, const char*> cases[] = {
        {SaveStep::TemporaryWritten, "old level\r\n"},
        {SaveStep::TemporaryFlushed, "old level\r\n"},
        {SaveStep::Renamed, "new level\r\n"},
        {SaveStep::FolderFlushed, "new level\r\n"},
    };
    for (const auto& [step, survivor] : cases) {
        WriteBytes(file, "old level\r\n");
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child must not go on into the rest of the tests: it dies at the chosen step or
        // leaves through _exit, which skips exit handlers and the parent's buffered output.
        if (child == 0) {
            // C++17 lambdas cannot capture a structured binding, so step is copied into killAt.
            const auto killAtTheStep = [killAt = step](SaveStep reached) {
                if (reached == killAt) {
                    ::raise(SIGKILL);
                }
            };
            SaveFileSafely(file, "new level\r\n", nullptr, FileFlush::ToDisk, killAtTheStep);
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // A step that was never reported would let the child exit normally, and this check would
        // fail.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        // SIGKILL cannot be caught, so the child had no chance to tidy up: what is read here is
        // what the step itself left.
        EXPECT_EQ(ReadBytes(file), survivor);

        // A child killed before the rename leaves its temporary file. The system dropped any lock
        // with the process, so this save can remove it.
        ASSERT_TRUE(SaveFileSafely(file, "next level\r\n"));
        EXPECT_EQ(ReadBytes(file), "next level\r\n");
        EXPECT_EQ(EntriesIn(dir.path()), 1u) << "a temporary file stayed behind";
    }
#endif
}

TEST_F(SafeFileWrite, ALevelSaveSkipsTheFlushOnlyWhenAsked) {
    LevelData level;
    level.grid.Fill(-1);
    for (FileFlush flush : {FileFlush::ToDisk, FileFlush::None}) {
        std::vector<SaveStep> seenSteps;
        const auto record = [&seenSteps](SaveStep step) { seenSteps.push_back(step); };
        EXPECT_TRUE(WriteLevelFile(file, level, nullptr, flush, record));
        // Checked in both directions: ToDisk has to report the flush, and None must not.
        const bool flushed = std::find(seenSteps.begin(), seenSteps.end(),
                                       SaveStep::TemporaryFlushed) != seenSteps.end();
        EXPECT_EQ(flushed, flush == FileFlush::ToDisk);
    }
    EXPECT_EQ(ReadBytes(file), FormatLevelText(level));
}

} // namespace
} // namespace corvennel
