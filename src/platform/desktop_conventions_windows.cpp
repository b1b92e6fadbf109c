#include "platform/desktop_conventions.h"

namespace corvennel {

InstallLayout GameInstallLayout() {
    return InstallLayout::BesideProgram;
}

// Windows always has its desktop.
bool DisplayNamedByEnvironment() {
    return false;
}

} // namespace corvennel
