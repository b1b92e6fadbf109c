#pragma once

namespace corvennel {

// How the game lives on this system's desktop: where an installed game keeps
// its files and what its windows need.

// Where an installed game's files lie.
enum class InstallLayout {
    // The programs in PREFIX/bin, the shipped files in PREFIX/share/corvennel,
    // the player's levels under $XDG_DATA_HOME or ~/.local/share.
    ShareFolder,
    // Everything shipped beside the program; the player's levels under %APPDATA%.
    BesideProgram,
};
InstallLayout GameInstallLayout();

// Whether the game's windows need a display server the environment names
// (X11, Wayland), which may be missing; false where the desktop is always there.
bool DisplayNamedByEnvironment();

} // namespace corvennel
