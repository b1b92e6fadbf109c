/*
 * Builds the list of SoundFont candidates without checking that they exist; an empty fluidDefault
 * adds no entry, so the system's fonts then come first.
 */
#include "music/fluidsynth/soundfont_search.h"

#include "platform/sound_defaults.h"

namespace corvennel {

std::vector<std::filesystem::path> DefaultSoundFonts(const std::filesystem::path& fluidDefault) {
    std::vector<std::filesystem::path> fonts;
    if (!fluidDefault.empty()) {
        fonts.push_back(fluidDefault);
    }
    for (const std::filesystem::path& known : SystemSoundFonts()) {
        fonts.push_back(known);
    }
    return fonts;
}

} // namespace corvennel
