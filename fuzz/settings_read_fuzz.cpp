// Feeds arbitrary bytes to the game as its settings file: the music, window
// size and view settings are read from it and written back, as the game does at start
// and from its menus. Whatever the file holds, it must read as some settings
// and take a new one, never crash, hang or read out of bounds.
#include "shell/music_setting.h"
#include "shell/settings_file.h"
#include "shell/view_detail_setting.h"
#include "shell/window_size_setting.h"

#include <QString>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace {

// The folder of the run's own that holds the settings file, made on first use
// and removed at exit. A plain array, so that no destructor runs before the
// removal does.
char settingsFolder[] = "/tmp/corvennel-fuzz-settings-XXXXXX";

const char* SettingsFolder() {
    static const bool made = [] {
        if (::mkdtemp(settingsFolder) == nullptr) {
            std::abort();
        }
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(settingsFolder, ignored);
        });
        return true;
    }();
    (void)made;
    return settingsFolder;
}

// The settings file the inputs are written to.
const QString& SettingsPath() {
    static const QString path = QString(SettingsFolder()) + "/corvennel.conf";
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
    (void)corvennel::RememberedViewDetail(settings);
    corvennel::RememberMusicOn(settings, !musicOn);
    corvennel::RememberWindowScale(settings, scale);
    return 0;
}
