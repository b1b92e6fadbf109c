/*
 * Supplies fixed lists of audio drivers and SoundFont paths, built afresh on each call.
 */
#include "platform/sound_defaults.h"

namespace corvennel {

std::vector<std::string> DefaultAudioDrivers() {
    return {"pulseaudio", "alsa"};
}

// No path is checked here, so any of them may be missing.
std::vector<std::filesystem::path> SystemSoundFonts() {
    return {
        "/usr/share/sounds/sf2/default-GM.sf2",        "/usr/share/sounds/sf2/TimGM6mb.sf2",
        "/usr/share/sounds/sf2/FluidR3_GM.sf2",        "/usr/share/sounds/sf3/default-GM.sf3",
        "/usr/share/sounds/sf3/MuseScore_General.sf3",
    };
}

} // namespace corvennel
