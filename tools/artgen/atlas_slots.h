#pragma once

namespace corvennel::artgen {

// Slots of the texture atlas that hold the doors, the exit and its mask, in
// both the classic and the high-detail atlas.
inline constexpr int kFirstDoorSlot = 22;
inline constexpr int kExitDoorSlot = 26;
inline constexpr int kExitMaskSlot = 27;

} // namespace corvennel::artgen
