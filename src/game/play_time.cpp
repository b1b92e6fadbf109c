#include "game/play_time.h"

#include "game/play_loop.h"

#include <cstdio>

namespace corvennel {

std::string PlayTimeText(std::int64_t passes) {
    // Hundredths are exact: 100 / 25 is a whole number.
    const std::int64_t hundredths = passes * (100 / kPassesPerSecond);
    const std::int64_t tenths = hundredths / 10;
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld.%lld", static_cast<long long>(tenths / 600),
                  static_cast<long long>(tenths / 10 % 60), static_cast<long long>(tenths % 10));
    return text;
}

} // namespace corvennel
