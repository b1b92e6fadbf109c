#include "platform/sound_defaults.h"

#include "platform/program_folder.h"

namespace corvennel {

namespace {

// The SoundFont a Windows build ships beside the program.
constexpr const char* kShippedSoundFont = "TimGM6mb.sf2";

} // namespace

std::vector<std::string> DefaultAudioDrivers() {
    return {"wasapi", "dsound"};
}

std::vector<std::filesystem::path> SystemSoundFonts() {
    return {ProgramFolder() / kShippedSoundFont};
}

} // namespace corvennel
