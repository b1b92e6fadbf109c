#pragma once

#include <CLI/CLI.hpp>

namespace corvennel::tool {

// Exit statuses of the tool.
inline constexpr int kExitOk = 0;
inline constexpr int kExitBadLevel = 1; // a level or output file failed
inline constexpr int kExitBadArguments = 2;

// Each adds one subcommand; when it runs, it stores its exit status in `status`.
void AddCheckCommand(CLI::App& app, int& status);
void AddReplayCommand(CLI::App& app, int& status);
void AddGenerateCommand(CLI::App& app, int& status);
void AddSolveCommand(CLI::App& app, int& status);
void AddRenderCommand(CLI::App& app, int& status);

} // namespace corvennel::tool
