#include "shell/window_size_setting.h"

#include "shell/window_scale.h"

#include "shell/game_settings.h"

#include <QSettings>

namespace corvennel {

int RememberedWindowScale(const QSettings& settings) {
    bool isNumber = false;
    const int scale = settings.value(kWindowScaleKey, 1).toInt(&isNumber);
    if (!isNumber || scale < kSmallestWindowScale || scale > kLargestWindowScale) {
        return 1;
    }
    return scale;
}

void RememberWindowScale(QSettings& settings, int scale) {
    settings.setValue(kWindowScaleKey, scale);
    settings.sync();
}

} // namespace corvennel
