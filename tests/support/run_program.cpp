/*
 * Starts another program, waits for it to end and hands back its exit code and what it printed. On
 * Windows the command line is split into words, each word is quoted again for the new process, and
 * both output streams go to temporary files that are read after the process has ended. Elsewhere a
 * shell runs the line: standard output comes through a pipe and only standard error takes a
 * temporary file. In both forms an exit code of -1 is what remains when the program could not be
 * started.
 */
#include "support/run_program.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#ifdef _WIN32
#include <vector>
#include <windows.h>
#else
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace corvennel::testing {

namespace {

// Opened as binary so that the bytes arrive unchanged; a missing or empty file gives an empty
// string.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

} // namespace

#ifdef _WIN32

namespace {

// The words of a shell command line: blanks separate them, single or double
// quotes keep blanks inside one.
std::vector<std::string> ShellWords(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    // Tells an empty word from no word: '' sets it without adding a character, so an empty
    // argument survives.
    bool inWord = false;
    char quote = 0;
    for (char c : line) {
        if (quote != 0) {
            if (c == quote) {
                quote = 0;
            } else {
                word += c;
            }
        } else if (c == '\'' || c == '"') {
            // A quote does not end the word it stands in, so a'b c'd is the single word ab cd.
            quote = c;
            inWord = true;
        } else if (c == ' ' || c == '\t') {
            if (inWord) {
                words.push_back(word);
                word.clear();
                inWord = false;
            }
        } else {
            word += c;
            inWord = true;
        }
    }
    // The last word has no blank after it to end it.
    if (inWord) {
        words.push_back(word);
    }
    return words;
}

std::wstring Widen(const std::string& text) {
    // The first call only measures. The length is passed explicitly, so no closing null is
    // counted, and empty text gives size 0 and an empty result.
    const int size =
        ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                          size);
    return wide;
}

// One argument of a Windows command line, quoted so that the program's
// start-up code reads it back unchanged.
std::wstring Quoted(const std::wstring& argument) {
    std::wstring quoted = L"\"";
    // Counts a run of backslashes that is held back until the next character shows how to write
    // it. One backslash before a quote becomes 1 * 2 + 1 = 3 backslashes and the quote; before a
    // letter it stays one.
    std::size_t backslashes = 0;
    for (wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes double only before a quote.
        quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(backslashes * 2, L'\\');
    return quoted + L"\"";
}

HANDLE InheritableFile(const std::filesystem::path& file) {
    // TRUE makes the handle inheritable, which the child process needs to write through it.
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    return ::CreateFileW(file.c_str(), GENERIC_WRITE,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &inherit,
                         CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
}

std::string WithoutCarriageReturns(std::string text) {
    std::string lines;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Drops a CR only when LF comes right after it, so a lone CR stays and CR CR LF becomes CR
        // LF.
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
            lines += text[i];
        }
    }
    return lines;
}

} // namespace

ProgramRun RunProgram(const std::string& commandLine) {
    std::wstring line;
    for (const std::string& word : ShellWords(commandLine)) {
        line += (line.empty() ? L"" : L" ") + Quoted(Widen(word));
    }
    // A name of its own for each run: wine may still hold the last run's
    // files for a moment after its program ended.
    static int runs = 0;
    const std::filesystem::path stem =
        std::filesystem::temp_directory_path() /
        ("corvennel-run-" + std::to_string(::GetCurrentProcessId()) + "-" + std::to_string(++runs));
    const std::filesystem::path outFile = stem.string() + ".out";
    const std::filesystem::path errFile = stem.string() + ".err";
    HANDLE out = InheritableFile(outFile);
    HANDLE err = InheritableFile(errFile);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // Without this flag the three handles set below would be ignored.
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = out;
    startup.hStdError = err;
    PROCESS_INFORMATION process{};
    ProgramRun run;
    // With no program name given, the first word of the line is the program. CreateProcessW may
    // write into the line, hence a buffer of our own.
    if (::CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                         &startup, &process)) {
        ::WaitForSingleObject(process.hProcess, INFINITE);
        DWORD code = 0;
        ::GetExitCodeProcess(process.hProcess, &code);
        // Codes of 0x80000000 and above, as a crash gives, come out negative.
        run.exitCode = static_cast<int>(code);
        ::CloseHandle(process.hThread);
        ::CloseHandle(process.hProcess);
    } else {
        run.err = "cannot start the program: error " + std::to_string(::GetLastError()) + "\n";
    }
    ::CloseHandle(out);
    ::CloseHandle(err);
    run.out = WithoutCarriageReturns(ReadAll(outFile));
    // Appended, so that the message about a failed start is kept.
    run.err += WithoutCarriageReturns(ReadAll(errFile));
    std::error_code ignored;
    std::filesystem::remove(outFile, ignored);
    std::filesystem::remove(errFile, ignored);
    return run;
}

#else

ProgramRun RunProgram(const std::string& commandLine) {
    const std::filesystem::path errFile =
        std::filesystem::temp_directory_path() /
        ("corvennel-stderr-" + std::to_string(::getpid()) + ".txt");
    ProgramRun run;
    // popen reads one stream only, so standard error is sent to a file.
    FILE* pipe = ::popen((commandLine + " 2>'" + errFile.string() + "'").c_str(), "r");
    if (!pipe) {
        return run;
    }
    std::array<char, 4096> buffer{};
    std::size_t got;
    // Reads to the end before pclose waits; a program blocked on a full pipe would never finish.
    while ((got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        run.out.append(buffer.data(), got);
    }
    const int status = ::pclose(pipe);
    // Only a normal exit has an exit code; an end by a signal is reported as -1.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.err = ReadAll(errFile);
    std::filesystem::remove(errFile);
    return run;
}

#endif

} // namespace corvennel::testing
