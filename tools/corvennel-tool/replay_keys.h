#pragma once

#include "game/held_keys.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvennel::tool {

// One run of passes with the same keys held.
struct KeyRun {
    HeldKeys keys;
    std::int64_t passes = 1;
};

// Passes one replay may ask for at most, so a typing slip cannot hang the tool.
inline constexpr std::int64_t kMaxReplayPasses = 100'000'000;

// The largest mouse turn a replay pass may ask for, in half-degrees.
inline constexpr int kMaxMouseTurn = 1'000'000;

// Parses a replay key sequence: tokens of the letters L, R (turn), U, D (walk),
// Q, E (step sideways left and right) or "-" for no key, then optionally
// "M+T" or "M-T" (T half-degrees turned by the mouse, to the right when +)
// and "*N", separated by blanks or commas.
// Returns nothing and sets `error` when the text is not such a sequence.
std::optional<std::vector<KeyRun>> ParseReplayKeys(std::string_view text, std::string& error);

// The token for `keys` in the same syntax, such as "UL" or "-".
std::string ReplayToken(HeldKeys keys);

} // namespace corvennel::tool
