// soundgen: makes the game's sound effects. The same program always writes
// the same bytes, so the committed files can be checked against it.
#include "effects.h"
#include "wav_file.h"

#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    using namespace corvennel::soundgen;
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundgen OUTPUT_DIRECTORY\n");
        return 2;
    }
    const std::filesystem::path directory = argv[1];
    for (const Effect& effect : ShippedEffects()) {
        std::string error;
        if (!WriteWav(directory / effect.fileName, effect.samples, error)) {
            std::fprintf(stderr, "soundgen: %s: %s\n", effect.fileName.c_str(), error.c_str());
            return 1;
        }
    }
    return 0;
}
