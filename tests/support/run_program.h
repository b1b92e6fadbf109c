#pragma once

#include <string>

namespace corvennel::testing {

// What a finished program printed and how it ended.
struct ProgramRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs a command line, capturing standard output and standard error. On Linux
// the shell runs it. On Windows the line is split into words as a shell would
// (quotes group, a backslash is a plain character) and the program is started
// directly; what it prints is read as text, so CR LF reads as LF.
ProgramRun RunProgram(const std::string& commandLine);

} // namespace corvennel::testing
