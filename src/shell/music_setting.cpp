#include "shell/music_setting.h"

#include "shell/game_settings.h"

#include <QSettings>

namespace corvennel {

bool RememberedMusicOn(const QSettings& settings) {
    // Qt reads only "false", "0" and an empty value as off, so a value mangled
    // by hand leaves the music on.
    return settings.value(kMusicKey, true).toBool();
}

void RememberMusicOn(QSettings& settings, bool on) {
    settings.setValue(kMusicKey, on);
    settings.sync();
}

} // namespace corvennel
