#include "music/level_track_draw.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>

namespace corvennel {

int DrawLevelTrackFromClock() {
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    std::mt19937 generator(static_cast<std::mt19937::result_type>(ticks));
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const int track = static_cast<int>(std::floor(kLevelTrackCount * unit(generator)));
    // The distribution may round up to 1.0 on rare draws; that still means the last track.
    return std::min(track, kLevelTrackCount - 1);
}

} // namespace corvennel
