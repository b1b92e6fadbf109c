#pragma once

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace corvennel::testing {

// What a finished program printed and how it ended.
struct ProgramRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs a shell command line, capturing standard output and standard error.
inline ProgramRun RunProgram(const std::string& commandLine) {
    const std::filesystem::path errFile =
        std::filesystem::temp_directory_path() /
        ("corvennel-stderr-" + std::to_string(::getpid()) + ".txt");
    ProgramRun run;
    FILE* pipe = ::popen((commandLine + " 2>'" + errFile.string() + "'").c_str(), "r");
    if (!pipe) {
        return run;
    }
    std::array<char, 4096> buffer{};
    std::size_t got;
    while ((got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        run.out.append(buffer.data(), got);
    }
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(errFile);
    std::ostringstream err;
    err << in.rdbuf();
    run.err = err.str();
    std::filesystem::remove(errFile);
    return run;
}

} // namespace corvennel::testing
