#include "game/player_progress.h"

#include "game/level_list.h"
#include "game/play_time.h"
#include "level/level_file.h"
#include "level/level_fingerprint.h"
#include "support/level_builder.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

namespace corvennel {
namespace {

class MemoryStore : public ProgressStore {
  public:
    std::optional<std::int64_t> Number(const std::string& name) const override {
        const auto found = numbers.find(name);
        return found != numbers.end() ? std::optional(found->second) : std::nullopt;
    }
    void SetNumber(const std::string& name, std::int64_t value) override { numbers[name] = value; }
    std::map<std::string, std::int64_t> numbers;
};

TEST(PlayTimeText, ShowsMinutesSecondsAndTheTenthReached) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0:00.0"},      {1, "0:00.0"},        {2, "0:00.0"},    {3, "0:00.1"},
        {25, "0:01.0"},     {1499, "0:59.9"},     {1500, "1:00.0"}, {1630, "1:05.2"},
        {15000, "10:00.0"}, {150000, "100:00.0"},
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
    EXPECT_TRUE(progress.RecordFinish(7, 300));
    EXPECT_FALSE(progress.RecordFinish(7, 300)) << "an equal time is no new best";
    EXPECT_FALSE(progress.RecordFinish(7, 301));
    EXPECT_TRUE(progress.RecordFinish(7, 120));
    EXPECT_EQ(progress.BestTime(7), 120);
    EXPECT_FALSE(progress.BestTime(8)) << "another content has its own time";
    EXPECT_EQ(store.numbers["best-times/0000000000000007"], 120);

    store.numbers["best-times/0000000000000009"] = -4; // mangled by hand
    EXPECT_FALSE(progress.BestTime(9));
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
