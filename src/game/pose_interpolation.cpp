#include "game/pose_interpolation.h"

#include <algorithm>

namespace corvennel {

namespace {

// Half-degrees in a whole turn.
constexpr double kWholeTurn = 720;

bool SamePose(const ViewPose& a, const ViewPose& b) {
    return a.PlayerX == b.PlayerX && a.PlayerY == b.PlayerY && a.Heading == b.Heading;
}

float Between(float from, float to, double fraction) {
    return static_cast<float>(from + (double{to} - from) * fraction);
}

// The heading turned the short way: a turn of more than half a circle goes
// round the other side.
float HeadingBetween(float from, float to, double fraction) {
    double turn = double{to} - from;
    if (turn > kWholeTurn / 2) {
        turn -= kWholeTurn;
    } else if (turn < -kWholeTurn / 2) {
        turn += kWholeTurn;
    }
    double heading = from + turn * fraction;
    if (heading < 0) {
        heading += kWholeTurn;
    } else if (heading >= kWholeTurn) {
        heading -= kWholeTurn;
    }
    // A heading a hair below 720 would round up to 720 as a float.
    const float stored = static_cast<float>(heading);
    return stored >= kWholeTurn ? 0.0f : stored;
}

} // namespace

ViewPose PoseBetween(const ViewPose& from, const ViewPose& to, float fraction) {
    if (!(fraction > 0)) { // a fraction that is not a number too
        return from;
    }
    if (fraction >= 1 || SamePose(from, to)) {
        return to;
    }
    return {Between(from.PlayerX, to.PlayerX, fraction),
            Between(from.PlayerY, to.PlayerY, fraction),
            HeadingBetween(from.Heading, to.Heading, fraction)};
}

float FrameFraction(PassTime now, PassTime latestPass, PassTime interval) {
    if (interval <= PassTime::zero()) {
        return 1;
    }
    const double fraction =
        static_cast<double>((now - latestPass).count()) / static_cast<double>(interval.count());
    return static_cast<float>(std::clamp(fraction, 0.0, 1.0));
}

} // namespace corvennel
