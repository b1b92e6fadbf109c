#pragma once

namespace corvennel::musicgen {

// General MIDI programs the title and the level tracks share, 0-based.
inline constexpr int kSquareLead = 80;
inline constexpr int kSawLead = 81;

} // namespace corvennel::musicgen
