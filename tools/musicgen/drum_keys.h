/*
 * Names percussion key numbers so that code need not use bare ones. On General MIDI's drum channel
 * a key selects an instrument, not a pitch.
 */
#pragma once

namespace corvennel::musicgen {

// General MIDI percussion keys the tracks use.
inline constexpr int kKick = 36;
inline constexpr int kRimShot = 37;
inline constexpr int kSnare = 38;
inline constexpr int kClap = 39;
inline constexpr int kClosedHat = 42;
inline constexpr int kLowTom = 45;
inline constexpr int kOpenHat = 46;
inline constexpr int kCrash = 49;
inline constexpr int kHighTom = 50;
inline constexpr int kRide = 51;
inline constexpr int kRideBell = 53;
inline constexpr int kTambourine = 54;
inline constexpr int kShaker = 70;

} // namespace corvennel::musicgen
