#include "game/player_progress.h"

#include "game/level_list.h"
#include "game/play_time.h"
#include "level/level_file.h"
#include "level/level_fingerprint.h"
#include "level/level_text_reader.h"
#include "support/level_builder.h"
#include "support/memory_progress_store.h"
#include "support/odd_files.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <map>

namespace corvennel {
namespace {

using MemoryStore = testing::MemoryProgressStore;

TEST(PlayTimeText, ShowsMinutesSecondsAndTheTenthReached) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0:00.0"},
        {1, "0:00.0"},
        {2, "0:00.0"},
        {3, "0:00.1"},
        {25, "0:01.0"},
        {1499, "0:59.9"},
        {1500, "1:00.0"},
        {1630, "1:05.2"},
        {15000, "10:00.0"},
        {150000, "100:00.0"},
        // Times far past any real play still read without overflowing.
        {std::int64_t{1} << 61, "1537228672809129:18.0"},
        {std::numeric_limits<std::int64_t>::max(), "6148914691236517:12.2"},
        {-25, "-0:01.0"},
        {std::numeric_limits<std::int64_t>::min(), "-6148914691236517:12.3"},
    };
    for (const auto& [passes, text] : cases) {
        EXPECT_EQ(PlayTimeText(passes), text) << passes;
    }
}

TEST(PlayerProgress, KeepsTheLastAndHighestLevelAndTheBestTimes) {
    MemoryStore store;
    PlayerProgress progress(store);
    EXPECT_EQ(progress.LevelToContinue(), 1);
    EXPECT_FALSE(progress.HighestLevel());
    progress.LevelStarted(5);
    progress.LevelStarted(2);
    EXPECT_EQ(progress.LevelToContinue(), 2);
    EXPECT_EQ(progress.HighestLevel(), 5);
    progress.LevelStarted(-3);
    EXPECT_EQ(progress.HighestLevel(), 5);

    EXPECT_FALSE(progress.BestTime(7));
    EXPECT_EQ(progress.RecordFinish(7, 300), FinishRecord::NewBestKept);
    EXPECT_EQ(progress.RecordFinish(7, 300), FinishRecord::NoNewBest) << "an equal time";
    EXPECT_EQ(progress.RecordFinish(7, 301), FinishRecord::NoNewBest);
    EXPECT_EQ(progress.RecordFinish(7, 120), FinishRecord::NewBestKept);
    EXPECT_EQ(progress.BestTime(7), 120);
    EXPECT_FALSE(progress.BestTime(8)) << "another content has its own time";
    EXPECT_EQ(store.numbers["best-times/0000000000000007"], 120);

    store.numbers["best-times/0000000000000009"] = -4; // mangled by hand
    EXPECT_FALSE(progress.BestTime(9));
}

// A best time no game could have played, in the file or finished, counts
// as none; the times around the bounds still do.
TEST(PlayerProgress, ImplausibleTimesAreNoBestTimes) {
    const std::pair<std::int64_t, bool> cases[] = {
        {std::numeric_limits<std::int64_t>::min(), false},
        {-4, false},
        {0, false},
        {1, true},
        {kLongestBestTime, true},
        {kLongestBestTime + 1, false},
        {std::int64_t{1} << 61, false},
        {std::numeric_limits<std::int64_t>::max(), false},
    };
    for (const auto& [passes, plausible] : cases) {
        SCOPED_TRACE(passes);
        MemoryStore kept;
        kept.numbers["best-times/0000000000000009"] = passes; // as found in the file
        EXPECT_EQ(PlayerProgress(kept).BestTime(9).has_value(), plausible);

        MemoryStore finished;
        PlayerProgress progress(finished);
        EXPECT_EQ(progress.RecordFinish(9, passes),
                  plausible ? FinishRecord::NewBestKept : FinishRecord::NoNewBest);
        EXPECT_EQ(progress.BestTime(9).has_value(), plausible);
    }
}

// However many levels are finished, the best times kept stay bounded: the
// one set longest ago goes first, and a time improved counts as set anew.
TEST(PlayerProgress, KeepsAtMostTheNewestBestTimes) {
    MemoryStore store;
    PlayerProgress progress(store);
    for (std::uint64_t level = 1; level <= kMaxBestTimes; ++level) {
        ASSERT_EQ(progress.RecordFinish(level, 500), FinishRecord::NewBestKept);
    }
    ASSERT_EQ(progress.RecordFinish(1, 400), FinishRecord::NewBestKept) << "1 is now the newest";
    EXPECT_EQ(progress.RecordFinish(kMaxBestTimes + 1, 500), FinishRecord::NewBestKept);
    EXPECT_EQ(progress.RecordFinish(kMaxBestTimes + 2, 500), FinishRecord::NewBestKept);

    EXPECT_EQ(store.NamesUnder(kBestTimesName).size(), kMaxBestTimes);
    EXPECT_EQ(store.NamesUnder(kBestTimeAgesName).size(), kMaxBestTimes);
    EXPECT_EQ(progress.BestTime(1), 400);
    EXPECT_FALSE(progress.BestTime(2)) << "the oldest went first";
    EXPECT_FALSE(progress.BestTime(3));
    EXPECT_EQ(progress.BestTime(4), 500);
    EXPECT_EQ(progress.BestTime(kMaxBestTimes + 2), 500);
}

// Times kept before ages were kept count as the oldest.
TEST(PlayerProgress, TimesWithoutAnAgeGoFirst) {
    MemoryStore store;
    PlayerProgress progress(store);
    for (std::uint64_t level = 1; level <= kMaxBestTimes; ++level) {
        ASSERT_EQ(progress.RecordFinish(level, 500), FinishRecord::NewBestKept);
    }
    store.numbers.erase("best-time-ages/00000000000003e8"); // level 1000's age
    EXPECT_EQ(progress.RecordFinish(kMaxBestTimes + 1, 500), FinishRecord::NewBestKept);
    EXPECT_FALSE(progress.BestTime(1000));
    EXPECT_EQ(progress.BestTime(1), 500);
}

// A best time that could not be kept says so, still counts in this run, and
// is kept when the next level starts.
TEST(PlayerProgress, ATimeNotKeptIsKeptAtTheNextStart) {
    MemoryStore store;
    PlayerProgress progress(store);
    store.keeps = false;
    EXPECT_EQ(progress.RecordFinish(7, 300), FinishRecord::NewBestNotKept);
    EXPECT_EQ(progress.BestTime(7), 300);
    EXPECT_EQ(progress.RecordFinish(7, 300), FinishRecord::NoNewBest);
    EXPECT_TRUE(store.kept.empty());
    progress.LevelStarted(1);
    EXPECT_TRUE(store.kept.empty()) << "still held";
    store.keeps = true;
    progress.LevelStarted(1);
    EXPECT_EQ(store.kept["best-times/0000000000000007"], 300);
    EXPECT_TRUE(store.unkept.empty());
}

class LevelFilesTest : public ::testing::Test {
  protected:
    void Write(const std::filesystem::path& file, std::int32_t colour) {
        std::filesystem::create_directories(file.parent_path());
        ASSERT_TRUE(WriteLevelFile(file, testing::LevelFromPicture({"E.X"}, colour)));
    }
    testing::TempDir dir;
    MemoryStore store;
    PlayerProgress progress{store};
};

TEST_F(LevelFilesTest, AFingerprintFollowsTheBytesOnly) {
    Write(dir / "a" / "maze1.lvgrd", 1);
    Write(dir / "b" / "maze7.lvgrd", 1);
    Write(dir / "c" / "maze1.lvgrd", 2);
    const auto a = LevelFingerprint(dir / "a" / "maze1.lvgrd");
    ASSERT_TRUE(a);
    EXPECT_EQ(LevelFingerprint(dir / "b" / "maze7.lvgrd"), a) << "same bytes, same print";
    EXPECT_NE(LevelFingerprint(dir / "c" / "maze1.lvgrd"), a);
    EXPECT_FALSE(LevelFingerprint(dir / "none.lvgrd"));
    EXPECT_FALSE(LevelFingerprint(dir.path())) << "a directory";
    EXPECT_EQ(FingerprintText(0xABC), "0000000000000abc");
}

// Only the bytes a level can lie in are read: a file with a huge sparse
// tail prints as fast as a level, and as its first kMaxLevelTextBytes.
TEST_F(LevelFilesTest, AFingerprintReadsOnlyWhereALevelCanLie) {
    Write(dir / "cut" / "maze1.lvgrd", 1);
    Write(dir / "huge" / "maze1.lvgrd", 1);
    std::filesystem::resize_file(dir / "cut" / "maze1.lvgrd", kMaxLevelTextBytes);
#ifdef _WIN32
    // Windows filesystems under a test runner may refuse a sparse 64 GiB file.
    std::filesystem::resize_file(dir / "huge" / "maze1.lvgrd",
                                 4 * std::uintmax_t{kMaxLevelTextBytes});
#else
    std::filesystem::resize_file(dir / "huge" / "maze1.lvgrd", std::uintmax_t{1} << 36);
#endif
    const auto cut = LevelFingerprint(dir / "cut" / "maze1.lvgrd");
    ASSERT_TRUE(cut);
    EXPECT_EQ(LevelFingerprint(dir / "huge" / "maze1.lvgrd"), cut);
#ifndef _WIN32
    ASSERT_EQ(testing::MakeOddFile(dir / "maze2.lvgrd", testing::OddFile::Fifo), "");
    EXPECT_FALSE(LevelFingerprint(dir / "maze2.lvgrd")) << "a FIFO is never waited on";
#endif
}

TEST_F(LevelFilesTest, TheListHasEveryLevelOnceFromTheFileThatPlaysWithItsBestTime) {
    const auto shipped = dir / "shipped";
    const auto own = dir / "own";
    Write(shipped / "maze1.lvgrd", 1);
    Write(shipped / "maze2.lvgrd", 2);
    Write(own / "Maze2.lvgrd", 22); // the player's copy hides the shipped level 2
    Write(own / "maze12.lvgrd", 12);
    std::filesystem::create_directories(own / "maze5.lvgrd"); // a directory is no level
    std::ofstream(shipped / "notes.txt") << "not a level";
    progress.RecordFinish(*LevelFingerprint(own / "Maze2.lvgrd"), 90);
    progress.RecordFinish(*LevelFingerprint(shipped / "maze2.lvgrd"), 50); // hidden, so unseen

    const LevelFolders folders({own, shipped}, own, true);
    const auto levels = ListLevels(folders, shipped, progress);
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_EQ(levels[0].level, 1);
    EXPECT_FALSE(levels[0].own);
    EXPECT_FALSE(levels[0].bestTime);
    EXPECT_EQ(levels[1].level, 2);
    EXPECT_TRUE(levels[1].own);
    EXPECT_EQ(levels[1].bestTime, 90);
    EXPECT_EQ(levels[2].level, 12);
    EXPECT_TRUE(levels[2].own);

    // A game run from its own folder: every level there is shipped.
    const auto single = ListLevels(LevelFolders(shipped), shipped, progress);
    ASSERT_EQ(single.size(), 2u);
    EXPECT_FALSE(single[1].own);
    EXPECT_EQ(single[1].bestTime, 50);
}

} // namespace
} // namespace corvennel
