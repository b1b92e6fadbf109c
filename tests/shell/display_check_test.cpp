#include "support/run_program.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace corvennel {
namespace {

// A display number that no X server on this machine serves: none has its socket.
std::string UnservedDisplay() {
    int number = 57;
    while (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number))) {
        ++number;
    }
    return ":" + std::to_string(number);
}

// The game started with only the given display variables, music off.
testing::ProgramRun StartGameWith(const std::string& variables) {
    return testing::RunProgram("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " + variables +
                               " '" CORVENNEL_BIN_DIR "/corvennel' --no-music");
}

TEST(DisplayCheckTest, WithoutADisplayTheGameSaysSoAndEndsWithStatusOne) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows always has its desktop";
#endif
    const std::string display = UnservedDisplay();
    const testing::ProgramRun named = StartGameWith("DISPLAY=" + display);
    EXPECT_EQ(named.exitCode, 1);
    EXPECT_EQ(named.err, "corvennel: cannot open the display " + display + "\n");

    const testing::ProgramRun none = StartGameWith("");
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_TRUE(none.err.starts_with("Corvennel needs a display.")) << none.err;
}

} // namespace
} // namespace corvennel
