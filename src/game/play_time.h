#pragma once

#include <cstdint>
#include <string>

namespace corvennel {

// A time of play in passes (25 a second) as minutes, seconds and tenths:
// "m:ss.d", such as "1:05.2" for 1630 passes. Tenths are whole: a pass is
// 4 hundredths, so the tenth shown is the one the time has reached.
std::string PlayTimeText(std::int64_t passes);

} // namespace corvennel
