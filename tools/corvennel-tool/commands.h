#pragma once

#include <CLI/CLI.hpp>

#include <cstdio>
#include <string>

namespace corvennel::tool {

// Exit statuses of the tool.
inline constexpr int kExitOk = 0;
inline constexpr int kExitBadLevel = 1; // a level or output file failed
inline constexpr int kExitBadArguments = 2;
inline constexpr int kExitNotBuilt = 3; // the command needs a library this build lacks

// Whether `output`, the file given to -o of `command`, names a file at all. An
// empty name says so on stderr: no file can be written by that name.
inline bool OutputNamed(const char* command, const std::string& output) {
    if (output.empty()) {
        std::fprintf(stderr, "corvennel-tool %s: -o: needs a file name\n", command);
        return false;
    }
    return true;
}

// Each adds one subcommand; when it runs, it stores its exit status in `status`.
void AddCheckCommand(CLI::App& app, int& status);
void AddReplayCommand(CLI::App& app, int& status);
void AddGenerateCommand(CLI::App& app, int& status);
void AddSolveCommand(CLI::App& app, int& status);
void AddRenderCommand(CLI::App& app, int& status);
void AddMapCommand(CLI::App& app, int& status);
void AddSoundCommand(CLI::App& app, int& status);

} // namespace corvennel::tool
