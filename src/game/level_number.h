#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace corvennel {

// The level number typed into a level box: a decimal number with an optional
// sign and blanks around it. A fraction is rounded to the nearest whole number,
// halves to the even neighbour (2.5 gives 2, 3.5 gives 4). Nothing when the
// text is empty, is not such a number, or rounds to a value outside -32768..32767.
std::optional<std::int16_t> ParseLevelNumber(std::string_view text);

} // namespace corvennel
