#include "music/level_track_draw.h"

#include "music/music_module.h"
#include "support/recording_music_backend.h"

#include <gtest/gtest.h>

#include <array>

namespace corvennel {
namespace {

// Draws from the clock often enough that every track turns up (a miss has a
// chance of 4 x 0.75^2000) and none falls outside 0..3.
TEST(LevelTrackDrawTest, ClockDrawsCoverEveryLevelTrackAndNothingElse) {
    std::array<int, kLevelTrackCount> seen{};
    for (int i = 0; i < 2000; ++i) {
        const int track = DrawLevelTrackFromClock();
        ASSERT_GE(track, 0);
        ASSERT_LT(track, kLevelTrackCount);
        ++seen[static_cast<std::size_t>(track)];
    }
    for (int count : seen) {
        EXPECT_GT(count, 0);
    }
}

TEST(LevelTrackDrawTest, ModuleWithoutAnInjectedDrawLoadsALevelTrack) {
    testing::RecordingMusicBackend backend;
    MusicModule music(backend, "/games/corvennel");
    music.StartLevelMusic();
    ASSERT_EQ(backend.calls.size(), 4u);
    const std::string load = backend.calls[2];
    EXPECT_TRUE(load == "music load trance0.mid" || load == "music load trance1.mid" ||
                load == "music load trance2.mid" || load == "music load trance3.mid")
        << load;
}

} // namespace
} // namespace corvennel
