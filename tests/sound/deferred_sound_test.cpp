#include "sound/deferred_sound.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

namespace corvennel {
namespace {

// Writes down what reaches it.
class RecordingSound final : public SoundBackend {
  public:
    explicit RecordingSound(std::vector<std::string>& calls) : calls_(calls) {}
    void PlaceListener(const ViewPose&) override { calls_.push_back("listener"); }
    void PlayAt(SoundEffect, WorldPoint) override { calls_.push_back("play at"); }
    void PlayAtListener(SoundEffect) override { calls_.push_back("play"); }
    void PlaceExitCall(const ExitCallPlacement&) override { calls_.push_back("call"); }
    void SetVolume(float volume) override {
        calls_.push_back("volume " + std::to_string(static_cast<int>(volume * 100)));
    }

  private:
    std::vector<std::string>& calls_;
};

// Asks up to this many times, a millisecond apart, for the opening to be
// over: a generous limit for a busy machine.
constexpr int kMostAsks = 20000;

// Asks until the opening is over, as each pass of the game would.
SoundBackend* AwaitOpened(DeferredSound& sound) {
    for (int i = 0; i < kMostAsks && sound.Opened() == nullptr; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return sound.Opened();
}

TEST(DeferredSound, DropsCallsWhileOpeningAndKeepsTheVolumeForAfter) {
    std::vector<std::string> calls;
    std::vector<std::string> told;
    std::promise<void> mayOpen;
    std::shared_future<void> opening = mayOpen.get_future().share();
    DeferredSound sound(
        [&calls, opening] {
            opening.wait();
            return OpenedSound{std::make_unique<RecordingSound>(calls), ""};
        },
        [&told](const std::string& problem) { told.push_back(problem); });
    sound.SetVolume(0.5f);
    sound.PlayAtListener(SoundEffect::Pause);
    sound.PlaceExitCall({});
    EXPECT_EQ(sound.Opened(), nullptr);
    mayOpen.set_value();
    ASSERT_NE(AwaitOpened(sound), nullptr);
    sound.PlayAt(SoundEffect::Bump, {});
    EXPECT_EQ(calls, (std::vector<std::string>{"volume 50", "play at"}));
    EXPECT_TRUE(told.empty());
}

TEST(DeferredSound, AFailedOpeningIsToldOnceAndStaysSilent) {
    std::vector<std::string> told;
    DeferredSound sound(
        [] {
            return OpenedSound{nullptr, "no sound device"};
        },
        [&told](const std::string& problem) { told.push_back(problem); });
    // Told as soon as the opening is seen to be over, and never again.
    for (int i = 0; i < kMostAsks && told.empty(); ++i) {
        sound.PlaceListener({});
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    sound.PlayAtListener(SoundEffect::Chime);
    sound.SetVolume(0.2f);
    EXPECT_EQ(told, (std::vector<std::string>{"no sound device"}));
    EXPECT_EQ(sound.Opened(), nullptr);
}

} // namespace
} // namespace corvennel
