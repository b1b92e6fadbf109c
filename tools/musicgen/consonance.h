#pragma once

#include "song.h"

namespace corvennel::musicgen {

// Whether two MIDI keys lie a semitone apart in pitch class (a minor second,
// a major seventh or a minor ninth), the interval that grates in a lead over a pad.
bool SemitoneApart(int a, int b);

// Moves every note of `lead` that sounds a semitone against a note of `pad`
// sounding at the same time to the nearest key of the minor scale on `tonic`
// that clashes with none of them; the nearer lower key wins a tie.
void AvoidSemitoneClashes(Part& lead, const Part& pad, int tonic);

} // namespace corvennel::musicgen
