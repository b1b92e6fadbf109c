/*
 * Checks that the music setting survives a trip through the settings file, and that the music
 * stays on when the file is missing, mangled or unusable. Each test has one path in its own
 * temporary folder. Reads and writes there each open a new SettingsFile, so a value read back
 * comes from the disk and not from an object still in memory.
 */
#include "shell/music_setting.h"

#include "shell/settings_file.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace corvennel {
namespace {

// A settings file in a temporary folder, read and written as the game does.
class MusicSettingTest : public ::testing::Test {
  protected:
    QString File() const { return QString::fromStdString((dir / "corvennel.conf").string()); }
    bool ReadBack() const { return RememberedMusicOn(SettingsFile(File())); }
    void Remember(bool on) const {
        SettingsFile settings(File());
        RememberMusicOn(settings, on);
    }

    testing::TempDir dir;
};

TEST_F(MusicSettingTest, MusicIsOnUntilThePlayerSwitchesItOff) {
    EXPECT_TRUE(ReadBack());
    Remember(false);
    EXPECT_TRUE(std::filesystem::exists(dir / "corvennel.conf"));
    EXPECT_FALSE(ReadBack());
    Remember(true);
    EXPECT_TRUE(ReadBack());
}

TEST_F(MusicSettingTest, AValueMangledByHandLeavesTheMusicOn) {
    const std::pair<const char*, bool> cases[] = {
        {"[music]\non=false\n", false},         {"[music]\non=0\n", false},
        {"[music]\non=perhaps\n", true},        {"[music]\non=true\n", true},
        {"\x01\x02 not a settings file", true},
    };
    for (const auto& [text, on] : cases) {
        // The temporary stream closes at the end of this statement, so the text is written out
        // before ReadBack opens the file.
        std::ofstream(dir / "corvennel.conf", std::ios::binary | std::ios::trunc) << text;
        EXPECT_EQ(ReadBack(), on) << text;
    }
}

TEST_F(MusicSettingTest, ASettingsFileThatCannotBeReadOrWrittenIsPassedOver) {
    // A folder where the file should be can be neither read nor replaced.
    std::filesystem::create_directory(dir / "corvennel.conf");
    EXPECT_TRUE(ReadBack());
    // The change has nowhere to go, so the next read still finds the default.
    Remember(false);
    EXPECT_TRUE(ReadBack());
    EXPECT_TRUE(std::filesystem::is_directory(dir / "corvennel.conf"));
}

} // namespace
} // namespace corvennel
