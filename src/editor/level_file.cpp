/*
 * Turns level text into a LevelData and back, and moves that text to and from disk. Reading
 * gathers the whole file, then a parser walks it value by value, with a running count deciding
 * which field each number belongs to. Writing formats the values in that same order into a
 * temporary file, which then takes the place of the target. Failures come back as false, with a
 * message if the caller gave somewhere to put it.
 */
#include "editor/level_file.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace corvennel {

namespace {

constexpr int kCellCount = kGridSize * kGridSize;

// What one value of the file means, for messages and range checks.
struct FieldInfo {
    std::string name;
    std::int64_t min;
    std::int64_t max;
};

// Must list the fields in the same order as Assign and FormatLevelText. Cells run with the second
// coordinate fastest: with 200 cells a side, index 401 is cell (2, 1).
FieldInfo FieldAt(int index) {
    // Store checks against these limits before Assign narrows the value, so the cast to 16 bits
    // loses nothing.
    constexpr std::int64_t kMin16 = -32768, kMax16 = 32767;
    if (index < kCellCount) {
        return {"cell (" + std::to_string(index / kGridSize) + ", " +
                    std::to_string(index % kGridSize) + ")",
                kMin16, kMax16};
    }
    switch (index - kCellCount) {
    case 0: return {"entrance x", kMin16, kMax16};
    case 1: return {"entrance y", kMin16, kMax16};
    case 2: return {"exit x", kMin16, kMax16};
    case 3: return {"exit y", kMin16, kMax16};
    default: return {"colour", -2147483648LL, 2147483647LL};
    }
}

// Shows a piece of the file in a message, printable and short.
std::string Quote(std::string_view text) {
    constexpr std::size_t kMaxShown = 24;
    std::string shown;
    for (char c : text.substr(0, kMaxShown)) {
        // Works byte by byte, so a two-byte UTF-8 character shows as two question marks.
        shown += (c >= 32 && c < 127) ? c : '?';
    }
    if (text.size() > kMaxShown) {
        shown += "...";
    }
    return "\"" + shown + "\"";
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Accepts an optional minus and at least one digit, so "-", "+5" and "1e3" are refused. Without
// this check from_chars would read "12x" as 12 and report success.
bool IsWholeNumber(std::string_view token) {
    std::size_t digits = token.starts_with('-') ? 1 : 0;
    if (digits == token.size()) {
        return false;
    }
    for (std::size_t i = digits; i < token.size(); ++i) {
        if (token[i] < '0' || token[i] > '9') {
            return false;
        }
    }
    return true;
}

// Reads values out of the file's text in order, line by line, into a scratch level.
class LevelTextParser {
  public:
    LevelTextParser(std::string_view text, LevelData& scratch) : text_(text), out_(scratch) {}

    // Stops as soon as the last value is stored. line_ goes up before each line is looked at, so
    // messages count lines from 1.
    bool Parse(LevelFileError& error) {
        while (count_ < kLevelFileValues) {
            ++line_;
            if (pos_ >= text_.size()) {
                // The message points at the line where the missing value belongs.
                return Fail(error, "the file ends after " + std::to_string(count_) +
                                       " values; a level has " +
                                       std::to_string(kLevelFileValues));
            }
            if (!ParseLine(NextLine(), error)) {
                return false;
            }
        }
        return true;
    }

  private:
    std::string_view NextLine() {
        std::size_t end = text_.find('\n', pos_);
        if (end == std::string_view::npos) {
            end = text_.size();
        }
        std::string_view line = text_.substr(pos_, end - pos_);
        // After a last line without a newline this lies one past the end of the text, which the >=
        // test in Parse catches before the next substr could throw.
        pos_ = end + 1;
        // Lines may end in CR LF, as FormatLevelText writes them. A CR left in place would become
        // part of the last token and make it fail as a number.
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        return line;
    }

    // Values are parted by blanks, by one comma, or by a comma with blanks around it: "1, 2 3"
    // holds three. A second comma, as in "1,,2", leaves an empty token, which Store refuses; so
    // does a comma at the end of a line while values are still due.
    bool ParseLine(std::string_view line, LevelFileError& error) {
        std::size_t i = 0;
        auto skipBlanks = [&] {
            while (i < line.size() && IsBlank(line[i])) {
                ++i;
            }
        };
        skipBlanks();
        if (i == line.size()) {
            return Fail(error, "blank line where a value was expected");
        }
        while (count_ < kLevelFileValues) {
            std::size_t start = i;
            while (i < line.size() && !IsBlank(line[i]) && line[i] != ',') {
                ++i;
            }
            if (!Store(line.substr(start, i - start), error)) {
                return false;
            }
            skipBlanks();
            if (i == line.size()) {
                return true;
            }
            if (line[i] == ',') {
                ++i;
                skipBlanks();
            }
        }
        return true; // The colour is read; the rest of the file is not.
    }

    // count_ names the field the token is for and moves on only when the value is accepted.
    bool Store(std::string_view token, LevelFileError& error) {
        const FieldInfo field = FieldAt(count_);
        if (token.empty()) {
            return Fail(error, "empty value for " + field.name);
        }
        if (!IsWholeNumber(token)) {
            return Fail(error, "expected a whole number for " + field.name + ", found " +
                                   Quote(token));
        }
        std::int64_t value = 0;
        auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
        // Reading into 64 bits first lets 40000 parse and then fail the cell range with a clear
        // message. Numbers too long even for 64 bits are caught by ec.
        if (ec != std::errc() || value < field.min || value > field.max) {
            return Fail(error, "value " + Quote(token) + " does not fit " + field.name + " (" +
                                   std::to_string(field.min) + " to " +
                                   std::to_string(field.max) + ")");
        }
        Assign(count_++, value);
        return true;
    }

    void Assign(int index, std::int64_t value) {
        if (index < kCellCount) {
            out_.grid.cells[index] = static_cast<std::int16_t>(value);
            return;
        }
        switch (index - kCellCount) {
        case 0: out_.entranceX = static_cast<std::int16_t>(value); break;
        case 1: out_.entranceY = static_cast<std::int16_t>(value); break;
        case 2: out_.exitX = static_cast<std::int16_t>(value); break;
        case 3: out_.exitY = static_cast<std::int16_t>(value); break;
        default: out_.mazeColor = static_cast<std::int32_t>(value); break;
        }
    }

    // Returns false so that callers can report and leave in one statement.
    bool Fail(LevelFileError& error, std::string reason) {
        error.line = line_;
        error.reason = std::move(reason);
        return false;
    }

    // A view only: the caller's text must outlive the parser.
    std::string_view text_;
    LevelData& out_;
    // Start of the next unread line.
    std::size_t pos_ = 0;
    int line_ = 0;
    // Values stored so far, which is also the index of the next one.
    int count_ = 0;
};

// Reads errno, so it has to run before any other call that may change it.
std::string SystemError(const std::string& what, const std::filesystem::path& path) {
    return what + " " + path.string() + ": " + std::strerror(errno);
}

// write may take only part of the bytes, so the rest is offered again, and a call interrupted by a
// signal is repeated. A result of 0 counts as failure, since looping on it might never end.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace

// Parses into a scratch level on the heap, so `out` keeps its old contents unless the whole text
// is good.
bool ParseLevelText(std::string_view text, LevelData& out, LevelFileError* error) {
    auto scratch = std::make_unique<LevelData>();
    LevelFileError ignored;
    LevelTextParser parser(text, *scratch);
    if (!parser.Parse(error ? *error : ignored)) {
        return false;
    }
    out = *scratch;
    return true;
}

std::string FormatLevelText(const LevelData& data) {
    std::string text;
    // Only a first estimate: a longer value such as -32768 with its line end takes 8 bytes, and
    // the string grows if needed.
    text.reserve(kLevelFileValues * 7);
    // The longest value, -2147483648, has 11 characters, so to_chars cannot run out of room.
    char buffer[16];
    auto put = [&](std::int64_t value) {
        auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
        text.append(buffer, end);
        text.append("\r\n");
    };
    for (std::int16_t cell : data.grid.cells) {
        put(cell);
    }
    for (std::int64_t value :
         {std::int64_t{data.entranceX}, std::int64_t{data.entranceY}, std::int64_t{data.exitX},
          std::int64_t{data.exitY}, std::int64_t{data.mazeColor}}) {
        put(value);
    }
    return text;
}

bool ReadLevelFile(const std::filesystem::path& path, LevelData& out, LevelFileError* error) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                         &std::fclose);
    if (!file) {
        if (error) {
            *error = {0, std::string("cannot open the file: ") + std::strerror(errno)};
        }
        return false;
    }
    std::string text;
    char chunk[65536];
    std::size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) {
        text.append(chunk, got);
    }
    // fread gives 0 both at the end of the file and on an error; only ferror tells them apart.
    if (std::ferror(file.get())) {
        if (error) {
            *error = {0, std::string("cannot read the file: ") + std::strerror(errno)};
        }
        return false;
    }
    return ParseLevelText(text, out, error);
}

bool WriteLevelFile(const std::filesystem::path& path, const LevelData& data,
                    std::string* error) {
    const std::string text = FormatLevelText(data);
    std::filesystem::path dir = path.parent_path();
    if (dir.empty()) {
        dir = ".";
    }
    // The temporary file sits in the target's own directory because rename cannot cross file
    // systems. mkstemp replaces the X's in place, so `temp` then holds the real name.
    std::string temp = (dir / ("." + path.filename().string() + ".XXXXXX")).string();
    int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        if (error) {
            *error = SystemError("cannot create a file in", dir);
        }
        return false;
    }
    // A replaced level keeps its permissions; a new one gets the usual ones.
    struct stat old {};
    mode_t mode = ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 0777) : 0644;
    // mkstemp creates the file for its owner only, hence the fchmod. fsync comes before the rename
    // so that the name never moves to data that has not been flushed.
    bool ok = ::fchmod(fd, mode) == 0 && WriteAll(fd, text) && ::fsync(fd) == 0;
    // close comes first in the condition so that it runs even after a failed step, and its own
    // failure also counts.
    ok = (::close(fd) == 0) && ok;
    if (ok && ::rename(temp.c_str(), path.c_str()) == 0) {
        return true;
    }
    // The message is made before unlink, which could overwrite errno.
    if (error) {
        *error = SystemError("cannot write", path);
    }
    ::unlink(temp.c_str());
    return false;
}

} // namespace corvennel
