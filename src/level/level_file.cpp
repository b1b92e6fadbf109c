#include "level/level_file.h"

#include <cerrno>
#include <charconv>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace corvennel {

namespace {

constexpr int kCellCount = kGridSize * kGridSize;

// The range of value `index` of the file: 16 bits for cells and coordinates,
// 32 bits for the colour.
std::pair<std::int64_t, std::int64_t> RangeOf(int index) {
    if (index < kLevelFileValues - 1) {
        return {-32768, 32767};
    }
    return {-2147483648LL, 2147483647LL};
}

// What value `index` of the file means, for messages.
std::string FieldName(int index) {
    if (index < kCellCount) {
        return "cell (" + std::to_string(index / kGridSize) + ", " +
               std::to_string(index % kGridSize) + ")";
    }
    constexpr const char* kNames[] = {"entrance x", "entrance y", "exit x", "exit y", "colour"};
    return kNames[index - kCellCount];
}

// Shows a piece of the file in a message, printable and short.
std::string Quote(std::string_view text) {
    constexpr std::size_t kMaxShown = 24;
    std::string shown;
    for (char c : text.substr(0, kMaxShown)) {
        shown += (c >= 32 && c < 127) ? c : '?';
    }
    if (text.size() > kMaxShown) {
        shown += "...";
    }
    return "\"" + shown + "\"";
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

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
    LevelTextParser(std::string_view text, LevelData& scratch)
        : next_(text.data()), end_(text.data() + text.size()), out_(scratch) {}

    bool Parse(LevelFileError& error) {
        while (count_ < kLevelFileValues) {
            ++line_;
            if (next_ == end_) {
                // The message points at the line where the missing value belongs.
                return Fail(error, "the file ends after " + std::to_string(count_) +
                                       " values; a level has " + std::to_string(kLevelFileValues));
            }
            const char* eol = static_cast<const char*>(std::memchr(next_, '\n', end_ - next_));
            const char* lineEnd = eol ? eol : end_;
            if (lineEnd > next_ && lineEnd[-1] == '\r') {
                --lineEnd;
            }
            if (!ParseLine(next_, lineEnd, error)) {
                return false;
            }
            next_ = eol ? eol + 1 : end_;
        }
        return true;
    }

  private:
    static const char* SkipBlanks(const char* p, const char* end) {
        while (p < end && IsBlank(*p)) {
            ++p;
        }
        return p;
    }

    bool ParseLine(const char* p, const char* end, LevelFileError& error) {
        p = SkipBlanks(p, end);
        if (p == end) {
            return Fail(error, "blank line where a value was expected");
        }
        while (count_ < kLevelFileValues) {
            p = ParseValue(p, end, error);
            if (!p) {
                return false;
            }
            p = SkipBlanks(p, end);
            if (p == end) {
                return true;
            }
            if (*p == ',') {
                p = SkipBlanks(p + 1, end);
            }
        }
        return true; // The colour is read; the rest of the file is not.
    }

    // Reads one value starting at `p`; returns where it ends, or null on failure.
    const char* ParseValue(const char* p, const char* end, LevelFileError& error) {
        // More digits than this cannot fit any field; stopping there keeps the
        // sum from overflowing.
        constexpr std::ptrdiff_t kMaxDigits = 12;
        const char* start = p;
        const bool negative = p < end && *p == '-';
        p += negative ? 1 : 0;
        const char* digits = p;
        std::int64_t value = 0;
        while (p < end && static_cast<unsigned char>(*p - '0') < 10 && p - digits < kMaxDigits) {
            value = value * 10 + (*p - '0');
            ++p;
        }
        if (p == digits || (p < end && !IsBlank(*p) && *p != ',')) {
            return FailOnToken(start, end, error);
        }
        value = negative ? -value : value;
        const auto [min, max] = RangeOf(count_);
        if (value < min || value > max) {
            return FailOnToken(start, end, error);
        }
        Assign(count_++, value);
        return p;
    }

    // Says what is wrong with the token at `start`.
    std::nullptr_t FailOnToken(const char* start, const char* end, LevelFileError& error) {
        const char* stop = start;
        while (stop < end && !IsBlank(*stop) && *stop != ',') {
            ++stop;
        }
        const std::string_view token(start, static_cast<std::size_t>(stop - start));
        const std::string field = FieldName(count_);
        if (token.empty()) {
            Fail(error, "empty value for " + field);
        } else if (!IsWholeNumber(token)) {
            Fail(error, "expected a whole number for " + field + ", found " + Quote(token));
        } else {
            const auto [min, max] = RangeOf(count_);
            Fail(error, "value " + Quote(token) + " does not fit " + field + " (" +
                            std::to_string(min) + " to " + std::to_string(max) + ")");
        }
        return nullptr;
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

    bool Fail(LevelFileError& error, std::string reason) {
        error.line = line_;
        error.reason = std::move(reason);
        return false;
    }

    const char* next_;
    const char* end_;
    LevelData& out_;
    int line_ = 0;
    int count_ = 0;
};

std::string SystemError(const std::string& what, const std::filesystem::path& path) {
    return what + " " + path.string() + ": " + std::strerror(errno);
}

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
    // Widest line: "-2147483648" and CR LF.
    constexpr std::size_t kMaxLine = 13;
    std::string text(kLevelFileValues * kMaxLine, '\0');
    char* out = text.data();
    auto put = [&](std::int64_t value) {
        out = std::to_chars(out, out + kMaxLine, value).ptr;
        *out++ = '\r';
        *out++ = '\n';
    };
    for (std::int16_t cell : data.grid.cells) {
        put(cell);
    }
    for (std::int64_t value :
         {std::int64_t{data.entranceX}, std::int64_t{data.entranceY}, std::int64_t{data.exitX},
          std::int64_t{data.exitY}, std::int64_t{data.mazeColor}}) {
        put(value);
    }
    text.resize(static_cast<std::size_t>(out - text.data()));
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
    if (std::ferror(file.get())) {
        if (error) {
            *error = {0, std::string("cannot read the file: ") + std::strerror(errno)};
        }
        return false;
    }
    return ParseLevelText(text, out, error);
}

bool WriteLevelFile(const std::filesystem::path& path, const LevelData& data, std::string* error) {
    const std::string text = FormatLevelText(data);
    std::filesystem::path dir = path.parent_path();
    if (dir.empty()) {
        dir = ".";
    }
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
    bool ok = ::fchmod(fd, mode) == 0 && WriteAll(fd, text);
    ok = (::close(fd) == 0) && ok;
    if (ok && ::rename(temp.c_str(), path.c_str()) == 0) {
        return true;
    }
    if (error) {
        *error = SystemError("cannot write", path);
    }
    ::unlink(temp.c_str());
    return false;
}

} // namespace corvennel
