#pragma once

#include "render/view_pose.h"

#include <cstring>

namespace corvennel::testing {

// Poses compare bit for bit, so a NaN or a -0 that a rule lets through shows.
inline bool SameBits(const ViewPose& a, const ViewPose& b) {
    return std::memcmp(&a, &b, sizeof(ViewPose)) == 0;
}

} // namespace corvennel::testing
