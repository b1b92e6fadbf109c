#pragma once

namespace corvennel {

// Number of level tracks, trance0.mid to trance3.mid.
inline constexpr int kLevelTrackCount = 4;

// Reseeds a generator from the clock and draws r uniform in [0, 1); returns
// floor(4 r), a level track number 0..3.
int DrawLevelTrackFromClock();

} // namespace corvennel
