/*
 * Converts between replay text and runs of held keys. ParseReplayKeys splits the text at
 * separators; ParseToken cuts the count off each token, and ParseLetters cuts off the mouse turn
 * before it reads the letters. One bad token rejects the whole text. FormatReplayKeys goes the
 * other way, building each run from ReplayToken and a count.
 */
#include "replay_keys.h"

#include <charconv>
#include <cstdlib>

namespace corvennel::tool {

namespace {

bool IsSeparator(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == ',';
}

// The mouse's turn after "M": a sign, then a whole number of half-degrees.
std::optional<int> ParseMouseTurn(std::string_view text) {
    // A digit must follow the sign, because from_chars accepts a minus of its own and would let
    // "+-5" through.
    if (text.size() < 2 || (text[0] != '+' && text[0] != '-') || text[1] < '0' || text[1] > '9') {
        return std::nullopt;
    }
    int turn = 0;
    const std::string_view digits = text.substr(1);
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), turn);
    // The end check rejects trailing characters, as in "+5x". The sign is handled apart, so `turn`
    // is not negative here and one limit serves both directions.
    if (ec != std::errc() || end != digits.data() + digits.size() || turn > kMaxMouseTurn) {
        return std::nullopt;
    }
    return text[0] == '-' ? -turn : turn;
}

std::optional<HeldKeys> ParseLetters(std::string_view letters) {
    HeldKeys keys;
    if (letters == "-") {
        return keys;
    }
    // Everything after the first M belongs to the turn, so the letters must come before it:
    // "UM+90" is valid, while "M+90U" fails on the trailing U.
    if (const std::size_t mouse = letters.find('M'); mouse != std::string_view::npos) {
        const auto turn = ParseMouseTurn(letters.substr(mouse + 1));
        if (!turn) {
            return std::nullopt;
        }
        keys.mouseTurn = *turn;
        letters = letters.substr(0, mouse);
        // A turn by itself, such as "M-45", is a valid pass with no key held.
        if (letters.empty()) {
            return keys;
        }
    }
    // Empty here means there was no turn either, as in "*5"; holding no key has to be written "-".
    if (letters.empty()) {
        return std::nullopt;
    }
    for (char c : letters) {
        switch (c) {
        case 'L': keys.left = true; break;
        case 'R': keys.right = true; break;
        case 'U': keys.up = true; break;
        case 'D': keys.down = true; break;
        case 'Q': keys.strafeLeft = true; break;
        case 'E': keys.strafeRight = true; break;
        default: return std::nullopt;
        }
    }
    return keys;
}

std::optional<KeyRun> ParseToken(std::string_view token) {
    const std::size_t star = token.find('*');
    // Without a star the position is npos, and substr then takes the whole token.
    auto keys = ParseLetters(token.substr(0, star));
    if (!keys) {
        return std::nullopt;
    }
    KeyRun run{*keys, 1};
    if (star != std::string_view::npos) {
        std::string_view count = token.substr(star + 1);
        auto [end, ec] = std::from_chars(count.data(), count.data() + count.size(), run.passes);
        // The rest of the token must be a whole number of at least 1, so "U*", "U*0" and "U*3x"
        // are all rejected.
        if (count.empty() || ec != std::errc() || end != count.data() + count.size() ||
            run.passes < 1) {
            return std::nullopt;
        }
    }
    return run;
}

} // namespace

std::optional<std::vector<KeyRun>> ParseReplayKeys(std::string_view text, std::string& error) {
    std::vector<KeyRun> runs;
    std::int64_t total = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (IsSeparator(text[i])) {
            ++i;
            continue;
        }
        std::size_t start = i;
        while (i < text.size() && !IsSeparator(text[i])) {
            ++i;
        }
        std::string_view token = text.substr(start, i - start);
        auto run = ParseToken(token);
        if (!run) {
            error = "bad key token \"" + std::string(token) +
                    "\": use the letters L, R, U, D, Q, E or -, then optionally M+T or M-T (T "
                    "half-degrees turned by the mouse) and *N (N >= 1)";
            return std::nullopt;
        }
        // The sum is checked after each token, so parsing stops at the first run that takes it
        // past the limit.
        total += run->passes;
        if (run->passes > kMaxReplayPasses || total > kMaxReplayPasses) {
            error = "too many passes: at most " + std::to_string(kMaxReplayPasses);
            return std::nullopt;
        }
        runs.push_back(*run);
    }
    // Text that is empty or holds only separators gives an empty list, not an error.
    return runs;
}

// The letters come out in a fixed order whatever order they were typed in, so "DR" comes back as
// "RD".
std::string ReplayToken(HeldKeys keys) {
    std::string token;
    token += keys.left ? "L" : "";
    token += keys.right ? "R" : "";
    token += keys.up ? "U" : "";
    token += keys.down ? "D" : "";
    token += keys.strafeLeft ? "Q" : "";
    token += keys.strafeRight ? "E" : "";
    if (keys.mouseTurn != 0) {
        token += (keys.mouseTurn > 0 ? "M+" : "M-") + std::to_string(std::abs(keys.mouseTurn));
    }
    return token.empty() ? "-" : token;
}

std::string FormatReplayKeys(const std::vector<KeyRun>& runs) {
    std::string text;
    for (const KeyRun& run : runs) {
        if (!text.empty()) {
            text += ' ';
        }
        text += ReplayToken(run.keys);
        // A single pass gets no count, which ParseToken reads back as 1.
        if (run.passes > 1) {
            text += '*' + std::to_string(run.passes);
        }
    }
    return text;
}

} // namespace corvennel::tool
