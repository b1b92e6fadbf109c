#include "platform/desktop_conventions.h"

namespace corvennel {

InstallLayout GameInstallLayout() {
    return InstallLayout::ShareFolder;
}

// The settings are a file under ~/.config, where anything else may stand in their way.
bool SettingsKeptBySystem() {
    return false;
}

bool DisplayNamedByEnvironment() {
    return true;
}

} // namespace corvennel
