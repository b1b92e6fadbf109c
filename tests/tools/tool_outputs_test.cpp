// What corvennel-tool does with the files it writes: whole or not at all, only
// over regular files, and never a success it did not earn.
#include "level/level_file.h"
#include "support/level_builder.h"
#include "support/odd_files.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/windows_skip.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

namespace corvennel {
namespace {

namespace fs = std::filesystem;
using testing::EntriesIn;
using testing::RunProgram;

// Gives each test a fresh folder that holds one valid level and nothing else. The path `out` is
// only a name until a test or the tool creates it, which is why the tests can count directory
// entries to find leftovers.
class ToolOutputs : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(WriteLevelFile(level_, testing::LevelFromPicture({"E..", "..X"})));
    }

    // The arguments of each writing command, up to the output file.
    std::vector<std::pair<std::string, std::string>> Commands() const {
        // Each command ends in "-o " so that a test can append the output path directly. The name
        // is also the subcommand, which the tests reuse in the error text they expect.
        return {
            {"generate", "generate --seed 1 --size 9 -o "},
            {"render", "render " + level_.string() + " --x 40 --y 40 --heading 0 --textures " +
                           (dir / "none.bmp").string() + " --frame -o "},
        };
    }

    static testing::ProgramRun Tool(const std::string& args) {
        return RunProgram(std::string(CORVENNEL_TOOL) + " " + args);
    }

    // Must stay above the two paths: members are initialised in the order of declaration, and both
    // paths are built from it.
    testing::TempDir dir;
    fs::path level_ = dir / "level.lvgrd";
    fs::path out = dir / "out";
};

TEST_F(ToolOutputs, NumbersThatAreNoPositionAreBadArguments) {
    for (const char* option : {"--x", "--y", "--heading"}) {
        for (const char* value : {"nan", "NaN", "inf", "-inf", "1e39"}) {
            std::string pose = " --x 40 --y 40 --heading 0 ";
            // Finds where the option's value starts: "--x " is at index 1 of the pose, so its
            // value starts at 1 + 3 + 1 = 5 and runs to the next space. The trailing space in the
            // pose ends the value of --heading. 1e39 is finite as written but above the largest
            // float, about 3.4e38.
            const std::size_t at = pose.find(std::string(option) + " ") + std::strlen(option) + 1;
            pose.replace(at, pose.find(' ', at) - at, value);
            const auto run = Tool("render " + level_.string() + pose + "-o " + out.string());
            EXPECT_EQ(run.exitCode, 2) << pose << run.err;
            EXPECT_NE(run.err.find("finite"), std::string::npos) << pose << run.err;
            EXPECT_FALSE(fs::exists(out)) << pose;
        }
    }
}

TEST_F(ToolOutputs, AnEmptyOutputNameIsABadArgument) {
    for (const auto& [name, args] : Commands()) {
        const auto run = Tool(args + "''");
        EXPECT_EQ(run.exitCode, 2) << name;
        EXPECT_EQ(run.err, "corvennel-tool " + name + ": -o: needs a file name\n") << name;
        EXPECT_EQ(EntriesIn(dir.path()), 1u) << name << ": only the level";
    }
}

class ToolOutputsRefuse : public ToolOutputs,
                          public ::testing::WithParamInterface<testing::OddFileCase> {};

TEST_P(ToolOutputsRefuse, WhatIsNotARegularFile) {
    const std::string why = testing::MakeOddFile(out, GetParam().kind);
    if (!why.empty()) {
        GTEST_SKIP() << why;
    }
    // The odd file is made once, before this loop, so the second command also relies on the first
    // having left it in place.
    for (const auto& [name, args] : Commands()) {
        const auto run = Tool(args + out.string());
        EXPECT_EQ(run.exitCode, 1) << name;
        EXPECT_NE(run.err.find("not a regular file"), std::string::npos) << name << run.err;
        EXPECT_TRUE(testing::IsOddFile(out, GetParam().kind)) << name;
        // The two entries are the level and the odd file; a leftover temporary file would be a
        // third.
        EXPECT_EQ(EntriesIn(dir.path()), 2u) << name << ": something was left behind";
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ToolOutputsRefuse, ::testing::ValuesIn(testing::kOddFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ToolOutputs, WriteThroughALinkAndKeepIt) {
    if (testing::kOnWindows) {
        GTEST_SKIP() << testing::kNoLinksOnWindows;
    }
    for (const auto& [name, args] : Commands()) {
        const fs::path kept = dir / ("kept-" + name);
        // The target is a bare file name, resolved from the link's own folder, and does not exist
        // yet. The tool therefore has to create it through a dangling link.
        fs::create_symlink(kept.filename(), out);
        const auto run = Tool(args + out.string());
        EXPECT_EQ(run.exitCode, 0) << name << run.err;
        EXPECT_TRUE(fs::is_symlink(out)) << name;
        EXPECT_GT(fs::file_size(kept), 0u) << name;
        // Removes the link and not its target; the next round could not create its link while this
        // name is taken.
        fs::remove(out);
    }
}

TEST_F(ToolOutputs, AFullDiskIsAFailureAndLeavesNoPartialFile) {
    if (testing::kOnWindows) {
        GTEST_SKIP() << "a small full file system needs Linux's mount namespaces";
    }
    // A small file system of its own, filled up, in a mount namespace of its own.
    const fs::path full = dir / "full";
    fs::create_directory(full);
    for (const auto& [name, args] : Commands()) {
        // The script ends in ls, so the shell normally exits with 0 and the tool's own status is
        // printed as text instead. A non-zero exit then means that the set-up failed, as with 77
        // when the mount is refused, and the test is skipped. The head command is expected to run
        // out of space, so its failure is ignored.
        const std::string script = "mount -t tmpfs -o size=64k tmpfs " + full.string() +
                                   " || exit 77; " + "head -c 1000000 /dev/zero > " +
                                   (full / "filler").string() + " 2>/dev/null; " + CORVENNEL_TOOL +
                                   " " + args + (full / "out").string() +
                                   "; echo status=$?; ls -A " + full.string();
        const auto run = RunProgram("unshare -m sh -c '" + script + "'");
        if (run.exitCode != 0) {
            GTEST_SKIP() << "cannot mount a small file system here: " << run.err;
        }
        // Seeing only the filler shows that neither the output nor a temporary file stayed behind.
        EXPECT_EQ(run.out, "status=1\nfiller\n") << name << run.err;
        EXPECT_NE(run.err.find("No space left"), std::string::npos) << name << run.err;
    }
}

} // namespace
} // namespace corvennel
