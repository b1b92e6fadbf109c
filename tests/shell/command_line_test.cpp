/*
 * Runs argument lists through ReadCommandLine and checks its three outcomes: options to start
 * with, text to print with status 0, or a complaint with status 2. The tests go through Read,
 * which supplies the program path and the version, so the tables hold just what a user types after
 * the program name.
 */
#include "shell/command_line.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace corvennel {
namespace {

CommandLine Read(QStringList arguments) {
    QCoreApplication::setApplicationVersion("4.5");
    // Stands where argv[0] would. The expected texts still say plain "corvennel", so this
    // directory must not show up in them.
    arguments.prepend("/usr/bin/corvennel");
    return ReadCommandLine(arguments);
}

TEST(CommandLineTest, StartsAsAskedWhenEveryArgumentIsGood) {
    struct Case {
        QStringList arguments;
        std::optional<std::int16_t> level;
        bool musicOff;
    };
    // A fraction is accepted and " 2.5 " gives 2, spaces ignored; 32767 is the top of
    // std::int16_t; of two levels, 1 then 9, the later one counts.
    const Case cases[] = {
        {{}, std::nullopt, false},
        {{"--level", "3"}, 3, false},
        {{"--level=7", "--no-music"}, 7, true},
        {{"--no-music"}, std::nullopt, true},
        {{"--level", " 2.5 "}, 2, false},
        {{"--level", "-4"}, -4, false},
        {{"--level", "32767"}, 32767, false},
        {{"--level", "1", "--level", "9"}, 9, false},
    };
    for (const Case& c : cases) {
        const CommandLine line = Read(c.arguments);
        const QString shown = c.arguments.join(' ');
        EXPECT_FALSE(line.exitStatus) << shown.toStdString();
        EXPECT_EQ(line.options.level, c.level) << shown.toStdString();
        EXPECT_EQ(line.options.musicOff, c.musicOff) << shown.toStdString();
    }
}

TEST(CommandLineTest, HelpAndVersionPrintAndEndWithStatusZero) {
    const CommandLine help = Read({"--help"});
    EXPECT_EQ(help.exitStatus, 0);
    EXPECT_TRUE(help.text.startsWith("Usage: corvennel [options]")) << help.text.toStdString();
    for (const char* option : {"--level <N>", "--no-music", "--help", "--version"}) {
        EXPECT_TRUE(help.text.contains(option)) << option;
    }
    EXPECT_EQ(Read({"-h"}).exitStatus, 0);

    const CommandLine version = Read({"--version", "--level", "3"});
    EXPECT_EQ(version.exitStatus, 0);
    EXPECT_EQ(version.text, "corvennel 4.5\n");
}

TEST(CommandLineTest, BadArgumentsSayWhatIsWrongAndEndWithStatusTwo) {
    // A lone "--level" has no value, while "--level" with "" has an empty one, and the messages
    // differ. 40000 is a number but does not fit 16 bits. An unknown option outweighs "--help", so
    // that case ends with 2 instead of 0.
    const std::pair<QStringList, const char*> cases[] = {
        {{"--bogus"}, "Unknown option 'bogus'."},
        {{"--level"}, "Missing value after '--level'."},
        {{"--level", "three"}, "--level takes a level number from -32768 to 32767, not 'three'."},
        {{"--level", "40000"}, "not '40000'"},
        {{"--level", ""}, "not ''"},
        {{"maze3.lvgrd"}, "Unexpected argument 'maze3.lvgrd'."},
        {{"--help", "--bogus"}, "Unknown option 'bogus'."},
    };
    for (const auto& [arguments, message] : cases) {
        const CommandLine line = Read(arguments);
        EXPECT_EQ(line.exitStatus, 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(line.text.startsWith("corvennel: ")) << line.text.toStdString();
        EXPECT_TRUE(line.text.contains(message)) << line.text.toStdString();
        EXPECT_TRUE(line.text.contains("Try 'corvennel --help'")) << line.text.toStdString();
    }
}

} // namespace
} // namespace corvennel
