/*
 * Checks that the sound switches and volumes start on and full, come back from the settings file
 * as they were set, and fall back to full volume when the stored text is unusable. Tests work on a
 * file in the fixture's own folder, either through the setters or by writing raw text before a new
 * SettingsFile reads it.
 */
#include "shell/sound_settings.h"

#include "shell/settings_file.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace corvennel {
namespace {

class SoundSettingsTest : public ::testing::Test {
  protected:
    QString File() const { return QString::fromStdString((dir / "corvennel.conf").string()); }
    void Write(const char* text) const {
        // The temporary stream closes at the end of this statement, so the text is in the file
        // before a test reads it.
        std::ofstream(dir / "corvennel.conf", std::ios::binary | std::ios::trunc) << text;
    }

    testing::TempDir dir;
};

TEST_F(SoundSettingsTest, EverythingIsOnAndFullUntilChanged) {
    SettingsFile settings(File());
    EXPECT_TRUE(RememberedEffectsOn(settings));
    EXPECT_TRUE(RememberedExitCallOn(settings));
    EXPECT_EQ(RememberedEffectsVolume(settings), kFullVolume);
    EXPECT_EQ(RememberedMusicVolume(settings), kFullVolume);
    RememberEffectsOn(settings, false);
    RememberExitCallOn(settings, false);
    RememberEffectsVolume(settings, 30);
    // Zero must survive as a real value: a reader taking 0 for unset would return full volume
    // below.
    RememberMusicVolume(settings, 0);

    // Read while the first object is still alive, so the setters' changes must not wait for its
    // destruction.
    const SettingsFile reread(File());
    EXPECT_FALSE(RememberedEffectsOn(reread));
    EXPECT_FALSE(RememberedExitCallOn(reread));
    EXPECT_EQ(RememberedEffectsVolume(reread), 30);
    EXPECT_EQ(RememberedMusicVolume(reread), 0);
}

TEST_F(SoundSettingsTest, AVolumeMangledByHandIsFull) {
    // Out of range means full, not the nearest limit: -1 gives kFullVolume rather than 0.
    const std::pair<const char*, int> cases[] = {
        {"[sound]\nmusic-volume=55\n", 55},          {"[sound]\nmusic-volume=101\n", kFullVolume},
        {"[sound]\nmusic-volume=-1\n", kFullVolume}, {"[sound]\nmusic-volume=loud\n", kFullVolume},
        {"[sound]\nmusic-volume=\n", kFullVolume},
    };
    for (const auto& [text, volume] : cases) {
        Write(text);
        EXPECT_EQ(RememberedMusicVolume(SettingsFile(File())), volume) << text;
    }
}

} // namespace
} // namespace corvennel
