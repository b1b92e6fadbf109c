#include "platform/desktop_conventions.h"

namespace corvennel {

InstallLayout GameInstallLayout() {
    return InstallLayout::BesideProgram;
}

// Windows keeps the settings in the registry, where no file can be in the way.
bool SettingsKeptBySystem() {
    return true;
}

// Windows always has its desktop.
bool DisplayNamedByEnvironment() {
    return false;
}

} // namespace corvennel
