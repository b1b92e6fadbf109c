#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace corvennel {

// Exit statuses of the game's command line.
inline constexpr int kExitAfterPrinting = 0; // --help or --version
inline constexpr int kExitBadCommandLine = 2;

// How the game is to start, from its command line.
struct LaunchOptions {
    std::optional<std::int16_t> level; // --level N: straight into level N
    bool musicOff = false;             // --no-music: music off for this run only
};

// What reading the command line gave: options to start with, or a text to
// print and an exit status to end with at once.
struct CommandLine {
    LaunchOptions options;
    std::optional<int> exitStatus; // set when the program ends without starting
    QString text;                  // for standard output at status 0, standard error otherwise
};

// Reads the program's arguments, its own name first, with Qt's parser: --level
// takes a number as "Import Level..." does (a fraction rounded), --help and
// --version print, and an unknown option or a bad number is an error.
CommandLine ReadCommandLine(const QStringList& arguments);

} // namespace corvennel
