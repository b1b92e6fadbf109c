// The game's manual page describes every key of its settings file.
#include "shell/game_settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace corvennel {
namespace {

TEST(SettingsManual, DescribesEveryKey) {
    std::ifstream in(std::string(CORVENNEL_SOURCE_DIR) + "/assets/linux/corvennel.6");
    std::stringstream text;
    text << in.rdbuf();
    ASSERT_FALSE(text.str().empty());
    for (const char* key : kSettingsKeys) {
        EXPECT_NE(text.str().find(key), std::string::npos) << key;
    }
}

} // namespace
} // namespace corvennel
