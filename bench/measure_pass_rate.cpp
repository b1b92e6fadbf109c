// Runs the game window's pass clock for a while on the real event loop and
// the real steady clock, with passes that only count, and prints how many
// passes a second of wall time it kept and how much processor time it took.
// Run it on a busy machine to see that play keeps its rate.
//
// Usage: measure_pass_rate [SECONDS] [--one-pass-per-wake] [--frame-work MS]
//   SECONDS              how long to run (default 60)
//   --one-pass-per-wake  the clock the game had before, for comparison: a
//                        repeating 40 ms timer whose every timeout runs one pass
//   --frame-work MS      each frame drawn takes MS milliseconds of processor
//                        time, as a heavy renderer would (default 0)

#include "game/game_pass.h"
#include "game/play_loop.h"
#include "shell/pass_timer.h"

#include <QCoreApplication>
#include <QTimer>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

namespace corvennel {
namespace {

// Spends `ms` milliseconds of this process's processor time.
void Work(int ms) {
    const std::clock_t end = std::clock() + static_cast<std::clock_t>(ms) * CLOCKS_PER_SEC / 1000;
    while (std::clock() < end) {
    }
}

// Passes that only count their frames: no key is held, and drawing a frame
// only takes the processor time asked for.
class CountingPasses : public LoopServices {
  public:
    explicit CountingPasses(int frameWorkMs) : frameWorkMs_(frameWorkMs) {}
    HeldKeys HeldArrowKeys() override { return {}; }
    void DrawFrame() override {
        Work(frameWorkMs_);
        ++frames;
    }
    void WinLevel() override {}

    long frames = 0;

  private:
    int frameWorkMs_;
};

// The clock the window had before: a repeating timer, one pass per timeout.
class OnePassPerWake : public PassClock {
  public:
    explicit OnePassPerWake(std::function<void()> tick) {
        timer_.setInterval(kPassIntervalMs);
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, std::move(tick));
    }
    PassTime Now() override {
        return std::chrono::duration_cast<PassTime>(
            std::chrono::steady_clock::now().time_since_epoch());
    }
    void WakeAt(PassTime) override {
        if (!timer_.isActive()) {
            timer_.start();
        }
    }
    void StopWaking() override { timer_.stop(); }

  private:
    QTimer timer_;
};

struct Options {
    int seconds = 60;
    bool onePassPerWake = false;
    int frameWorkMs = 0;
};

constexpr const char* kUsage =
    "usage: measure_pass_rate [SECONDS] [--frame-work MS] [--one-pass-per-wake]\n";

// A whole number of at least 0, or nothing.
std::optional<int> WholeNumber(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0) {
        return std::nullopt;
    }
    return value;
}

// The options of the command line, or nothing when it is not understood.
std::optional<Options> ReadOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        std::optional<int> number;
        if (argument == "--one-pass-per-wake") {
            options.onePassPerWake = true;
        } else if (argument == "--frame-work" && i + 1 < argc &&
                   (number = WholeNumber(argv[++i]))) {
            options.frameWorkMs = *number;
        } else if ((number = WholeNumber(argument)) && *number > 0) {
            options.seconds = *number;
        } else {
            return std::nullopt;
        }
    }
    return options;
}

int Measure(const Options& options) {
    auto state = std::make_unique<GameState>();
    state->ExitX = 100; // far from the player, who stands still at the entrance
    state->ExitY = 100;
    BeginPlay(*state);
    CountingPasses passes(options.frameWorkMs);
    PlayLoop* loop = nullptr;
    long wakes = 0;
    std::unique_ptr<PassClock> clock;
    if (options.onePassPerWake) {
        clock = std::make_unique<OnePassPerWake>([&] {
            ++wakes;
            loop->Tick();
        });
    } else {
        clock = std::make_unique<PassTimer>([&] {
            ++wakes;
            loop->Wake();
        });
    }
    PlayLoop playLoop(*state, passes, *clock);
    loop = &playLoop;

    const auto start = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    playLoop.Start();
    QTimer::singleShot(options.seconds * 1000, Qt::PreciseTimer, [] { QCoreApplication::quit(); });
    QCoreApplication::exec();
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    const double cpu = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    playLoop.Stop();

    const long played = static_cast<long>(state->PassesPlayed);
    std::printf("clock:              %s, %d ms of work a frame\n",
                options.onePassPerWake ? "one pass per wake" : "steady (passes due)",
                options.frameWorkMs);
    std::printf("wall time:          %.3f s\n", wall.count());
    std::printf("passes:             %ld (%ld due by the wall time)\n", played,
                static_cast<long>(wall.count() * kPassesPerSecond));
    std::printf("passes a second:    %.3f\n", played / wall.count());
    std::printf("wakes:              %ld\n", wakes);
    std::printf("frames presented:   %ld\n", passes.frames);
    std::printf("processor time:     %.3f s (%.2f %% of one core)\n", cpu,
                100 * cpu / wall.count());
    return 0;
}

} // namespace
} // namespace corvennel

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const auto options = corvennel::ReadOptions(argc, argv);
    if (!options) {
        std::fputs(corvennel::kUsage, stderr);
        return 2;
    }
    return corvennel::Measure(*options);
}
