#pragma once

#include "song.h"

namespace corvennel::musicgen {

// The title track: a heroic theme in D minor at 120 beats per minute, stated
// on a square lead, doubled by synth brass, carried through a bridge and a
// quiet celesta breakdown, and closed by a short coda.
Song ComposeTitle();

} // namespace corvennel::musicgen
