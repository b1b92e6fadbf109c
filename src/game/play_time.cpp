#include "game/play_time.h"

#include "game/play_loop.h"

#include <cstdio>

namespace corvennel {

std::string PlayTimeText(std::int64_t passes) {
    // Worked from the passes' own minutes and seconds, so that no step can
    // overflow however large a time is handed in. A pass is 4 hundredths, so
    // the tenth shown is the one the time has reached.
    constexpr std::int64_t kPassesPerMinute = std::int64_t{kPassesPerSecond} * 60;
    const bool negative = passes < 0;
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(passes) : static_cast<std::uint64_t>(passes);
    const std::uint64_t minutes = magnitude / kPassesPerMinute;
    const std::uint64_t inMinute = magnitude % kPassesPerMinute;
    const std::uint64_t seconds = inMinute / kPassesPerSecond;
    const std::uint64_t tenths = inMinute % kPassesPerSecond * (100 / kPassesPerSecond) / 10;
    char text[40];
    std::snprintf(text, sizeof text, "%s%llu:%02llu.%llu", negative ? "-" : "",
                  static_cast<unsigned long long>(minutes),
                  static_cast<unsigned long long>(seconds),
                  static_cast<unsigned long long>(tenths));
    return text;
}

} // namespace corvennel
