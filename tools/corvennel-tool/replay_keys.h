#pragma once

#include "game/held_keys.h"
#include "game/key_run.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvennel::tool {

using corvennel::KeyRun;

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

// The keys of `runs` in the same syntax, runs of one key set as "U*12".
std::string FormatReplayKeys(const std::vector<KeyRun>& runs);

} // namespace corvennel::tool
