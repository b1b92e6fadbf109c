#pragma once

#include "song.h"

#include <string>
#include <vector>

namespace corvennel::musicgen {

// One music file the game ships: its file name and its music.
struct Track {
    std::string fileName;
    Song song;
};

// The title track blast.mid and the level tracks trance0.mid to trance3.mid.
std::vector<Track> ShippedTracks();

} // namespace corvennel::musicgen
