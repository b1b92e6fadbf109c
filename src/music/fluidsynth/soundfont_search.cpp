#include "music/fluidsynth/soundfont_search.h"

#include "level/program_folder.h"

namespace corvennel {

std::vector<std::filesystem::path> DefaultSoundFonts(const std::filesystem::path& fluidDefault) {
    std::vector<std::filesystem::path> fonts;
    if (!fluidDefault.empty()) {
        fonts.push_back(fluidDefault);
    }
#ifdef _WIN32
    fonts.push_back(ProgramFolder() / kShippedSoundFont);
#else
    for (const char* known : {
             "/usr/share/sounds/sf2/default-GM.sf2",
             "/usr/share/sounds/sf2/TimGM6mb.sf2",
             "/usr/share/sounds/sf2/FluidR3_GM.sf2",
             "/usr/share/sounds/sf3/default-GM.sf3",
             "/usr/share/sounds/sf3/MuseScore_General.sf3",
         }) {
        fonts.emplace_back(known);
    }
#endif
    return fonts;
}

} // namespace corvennel
