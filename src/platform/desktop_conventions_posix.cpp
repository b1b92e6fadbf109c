/*
 * Answers both questions with constants: the share-folder layout, and a display named by the
 * environment.
 */
#include "platform/desktop_conventions.h"

namespace corvennel {

InstallLayout GameInstallLayout() {
    return InstallLayout::ShareFolder;
}

bool DisplayNamedByEnvironment() {
    return true;
}

} // namespace corvennel
