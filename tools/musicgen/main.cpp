// musicgen: composes the game's music files. The same program always writes
// the same bytes, so the committed files can be checked against it.
#include "midi_writer.h"
#include "track_list.h"

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv) {
    using namespace corvennel::musicgen;
    if (argc != 2) {
        std::fprintf(stderr, "usage: musicgen OUTPUT_DIRECTORY\n");
        return 2;
    }
    const std::filesystem::path directory = argv[1];
    for (const Track& track : ShippedTracks()) {
        std::string error;
        if (!WriteSong(track.song, directory / track.fileName, error)) {
            std::fprintf(stderr, "musicgen: %s: %s\n", track.fileName.c_str(), error.c_str());
            return 1;
        }
    }
    return 0;
}
