// Feeds arbitrary bytes to the game as its settings file: the music and window
// size settings are read from it and written back, as the game does at start
// and from its menus. Whatever the file holds, it must read as some settings
// and take a new one, never crash, hang or read out of bounds.
#include "shell/music_setting.h"
#include "shell/settings_file.h"
#include "shell/window_size_setting.h"

#include <QString>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

// The settings file the inputs are written to, in a folder of the run's own.
const QString& SettingsPath() {
    static const QString path = [] {
        std::string folder = "/tmp/corvennel-fuzz-settings-XXXXXX";
        if (::mkdtemp(folder.data()) == nullptr) {
            std::abort();
        }
        return QString::fromStdString(folder + "/corvennel.conf");
    }();
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        std::ofstream file(SettingsPath().toStdString(), std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    corvennel::SettingsFile settings(SettingsPath());
    const bool musicOn = corvennel::RememberedMusicOn(settings);
    const int scale = corvennel::RememberedWindowScale(settings);
    corvennel::RememberMusicOn(settings, !musicOn);
    corvennel::RememberWindowScale(settings, scale);
    return 0;
}
