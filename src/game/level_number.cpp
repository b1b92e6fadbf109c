#include "game/level_number.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace corvennel {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Magnitudes beyond this are out of range whatever the fraction; it keeps the
// whole part well inside 64 bits however many digits are typed.
constexpr std::int64_t kMagnitudeCap = 1'000'000;

// Whether the digits after the first fractional digit round it up, given that
// the first one is `first` and the whole part is `whole`. Worked on the digits
// themselves, so a long fraction rounds exactly as written.
bool RoundsUp(char first, std::string_view rest, std::int64_t whole) {
    if (first > '5') {
        return true;
    }
    if (first < '5') {
        return false;
    }
    for (char c : rest) {
        if (c != '0') {
            return true;
        }
    }
    return whole % 2 == 1; // exactly half: to the even neighbour
}

} // namespace

std::optional<std::int16_t> ParseLevelNumber(std::string_view text) {
    text = TrimBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    std::int64_t whole = 0;
    std::size_t i = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        whole = std::min(whole * 10 + (text[i] - '0'), kMagnitudeCap);
    }
    const std::size_t wholeDigits = i;
    std::string_view fraction;
    if (i < text.size() && text[i] == '.') {
        const std::size_t start = ++i;
        while (i < text.size() && IsDigit(text[i])) {
            ++i;
        }
        fraction = text.substr(start, i - start);
    }
    if (i != text.size() || (wholeDigits == 0 && fraction.empty())) {
        return std::nullopt;
    }
    if (!fraction.empty() && RoundsUp(fraction.front(), fraction.substr(1), whole)) {
        ++whole;
    }
    const std::int64_t value = negative ? -whole : whole;
    if (value < std::numeric_limits<std::int16_t>::min() ||
        value > std::numeric_limits<std::int16_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(value);
}

} // namespace corvennel
