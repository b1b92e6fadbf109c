#include "level/level_text_reader.h"

#include <cstdint>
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

const char* SkipBlanks(const char* p, const char* end) {
    while (p < end && IsBlank(*p)) {
        ++p;
    }
    return p;
}

// A line ends with LF; a CR before it belongs to the line end too.
std::string_view WithoutCr(std::string_view line) {
    return line.ends_with('\r') ? line.substr(0, line.size() - 1) : line;
}

} // namespace

bool LevelTextReader::Feed(std::string_view piece) {
    if (!Wants()) {
        return false;
    }
    const std::size_t room = kMaxLevelTextBytes - bytesSeen_;
    const bool cut = piece.size() > room;
    piece = piece.substr(0, room);
    bytesSeen_ += piece.size();
    for (std::size_t eol; Wants() && (eol = piece.find('\n')) != std::string_view::npos;) {
        const std::string_view line = piece.substr(0, eol);
        piece.remove_prefix(eol + 1);
        if (pending_.empty()) {
            ParseLine(WithoutCr(line), false);
        } else {
            pending_.append(line);
            ParseLine(WithoutCr(pending_), false);
            pending_.clear();
        }
    }
    if (!Wants()) {
        return false;
    }
    pending_.append(piece);
    if (cut) {
        // The rest of this line lies past the limit: what it holds before the
        // limit may still finish the level or show a fault.
        ParseLine(pending_, true);
    }
    return Wants();
}

bool LevelTextReader::Finish() {
    if (Wants() && !pending_.empty()) {
        ParseLine(WithoutCr(pending_), false);
        pending_.clear();
    }
    if (Wants()) {
        // The message points at the line where the missing value belongs.
        ++line_;
        Fail("the file ends after " + std::to_string(count_) + " values; a level has " +
             std::to_string(kLevelFileValues));
    }
    return !failed_;
}

bool LevelTextReader::Wants() const {
    return !failed_ && count_ < kLevelFileValues;
}

// Reads the values of one line. `cut` says that the line goes on past the
// limit, so whatever touches its end is unfinished.
void LevelTextReader::ParseLine(std::string_view line, bool cut) {
    ++line_;
    const char* end = line.data() + line.size();
    const char* p = SkipBlanks(line.data(), end);
    if (p == end) {
        if (cut) {
            FailAtCut();
        } else {
            Fail("blank line where a value was expected");
        }
        return;
    }
    while (count_ < kLevelFileValues) {
        p = ParseValue(p, end, cut);
        if (!p) {
            return;
        }
        p = SkipBlanks(p, end);
        if (p == end) {
            if (cut && count_ < kLevelFileValues) {
                FailAtCut();
            }
            return;
        }
        if (*p == ',') {
            p = SkipBlanks(p + 1, end);
        }
    }
    // The colour is read; the rest of the file is not.
}

// Reads one value starting at `p`; returns where it ends, or null on failure.
const char* LevelTextReader::ParseValue(const char* p, const char* end, bool cut) {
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
    if (cut && p == end) {
        FailAtCut();
        return nullptr;
    }
    if (p == digits || (p < end && !IsBlank(*p) && *p != ',')) {
        return FailOnToken(start, end, cut);
    }
    value = negative ? -value : value;
    const auto [min, max] = RangeOf(count_);
    if (value < min || value > max) {
        return FailOnToken(start, end, cut);
    }
    Assign(count_++, value);
    return p;
}

// Says what is wrong with the token at `start`.
std::nullptr_t LevelTextReader::FailOnToken(const char* start, const char* end, bool cut) {
    const char* stop = start;
    while (stop < end && !IsBlank(*stop) && *stop != ',') {
        ++stop;
    }
    if (cut && stop == end) {
        FailAtCut();
        return nullptr;
    }
    const std::string_view token(start, static_cast<std::size_t>(stop - start));
    const std::string field = FieldName(count_);
    if (token.empty()) {
        return Fail("empty value for " + field);
    }
    if (!IsWholeNumber(token)) {
        return Fail("expected a whole number for " + field + ", found " + Quote(token));
    }
    const auto [min, max] = RangeOf(count_);
    return Fail("value " + Quote(token) + " does not fit " + field + " (" + std::to_string(min) +
                " to " + std::to_string(max) + ")");
}

void LevelTextReader::FailAtCut() {
    Fail("the level does not end within the first " + std::to_string(kMaxLevelTextBytes) +
         " bytes of the file");
}

void LevelTextReader::Assign(int index, std::int64_t value) {
    if (index < kCellCount) {
        out_.grid.cells[index] = static_cast<std::int16_t>(value);
        return;
    }
    switch (index - kCellCount) {
    case 0: out_.EntranceX = static_cast<std::int16_t>(value); break;
    case 1: out_.EntranceY = static_cast<std::int16_t>(value); break;
    case 2: out_.ExitX = static_cast<std::int16_t>(value); break;
    case 3: out_.ExitY = static_cast<std::int16_t>(value); break;
    default: out_.lgMazeColor = static_cast<std::int32_t>(value); break;
    }
}

std::nullptr_t LevelTextReader::Fail(std::string reason) {
    failed_ = true;
    error_ = {line_, std::move(reason), {}};
    return nullptr;
}

} // namespace corvennel
