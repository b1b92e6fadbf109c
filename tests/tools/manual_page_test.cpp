// The tool's manual page names every option that its --help prints, so that
// the two cannot drift apart when an option is added.
#include "support/run_program.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace corvennel {
namespace {

using testing::RunProgram;

std::string Help(const std::string& subcommand) {
    const testing::ProgramRun run =
        RunProgram(std::string(CORVENNEL_TOOL) + " " + subcommand + " --help");
    EXPECT_EQ(run.exitCode, 0) << subcommand << ": " << run.err;
    return run.out;
}

// The words listed under "Subcommands:" in the tool's own help.
std::set<std::string> Subcommands() {
    std::set<std::string> names;
    std::istringstream lines(Help(""));
    bool listed = false;
    for (std::string line; std::getline(lines, line);) {
        std::smatch word;
        if (line.rfind("Subcommands:", 0) == 0) {
            listed = true;
        } else if (listed && std::regex_search(line, word, std::regex("^  ([a-z]+) "))) {
            names.insert(word[1]);
        }
    }
    return names;
}

// The long options a help text lists, --help itself left out.
std::set<std::string> LongOptions(const std::string& help) {
    std::set<std::string> options;
    const std::regex option(R"(^  (?:-\w,)?(--[a-z][a-z-]*))");
    std::istringstream lines(help);
    for (std::string line; std::getline(lines, line);) {
        std::smatch found;
        if (std::regex_search(line, found, option) && found[1] != "--help") {
            options.insert(found[1]);
        }
    }
    return options;
}

// The manual page's text with troff's escaped hyphens as plain ones.
std::string ManualText() {
    std::ifstream in(std::string(CORVENNEL_SOURCE_DIR) + "/assets/linux/corvennel-tool.1");
    std::stringstream text;
    text << in.rdbuf();
    return std::regex_replace(text.str(), std::regex(R"(\\-)"), "-");
}

TEST(ManualPage, NamesEveryOptionOfEverySubcommand) {
    const std::string manual = ManualText();
    ASSERT_FALSE(manual.empty());
    const std::set<std::string> subcommands = Subcommands();
    ASSERT_TRUE(subcommands.count("render") == 1 && subcommands.count("generate") == 1);
    for (const std::string& subcommand : subcommands) {
        EXPECT_NE(manual.find(".B " + subcommand), std::string::npos) << subcommand;
        for (const std::string& option : LongOptions(Help(subcommand))) {
            const std::regex named(option + "(?![a-z-])");
            EXPECT_TRUE(std::regex_search(manual, named)) << subcommand << " " << option;
        }
    }
}

} // namespace
} // namespace corvennel
