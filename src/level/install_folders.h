#pragma once

#include "level/level_folders.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace corvennel {

// The texture atlas: always shipped, so the folder that holds it holds the
// game's shipped files.
inline constexpr const char* kTextureAtlasFileName = "textures.bmp";
// The high-detail texture atlas, shipped beside the classic one.
inline constexpr const char* kHighTextureAtlasFileName = "textures-high.bmp";

// Where the game's shipped files (atlas, tracks, levels) lie, and whether that
// is an installed game's share folder rather than the program's own folder.
struct ShippedFiles {
    std::filesystem::path folder;
    bool installed = false;
};

// The shipped files of the program in `programDir`: beside it (a build folder,
// or a copy of one) when the atlas is there, else in the install's share folder
// `shareFromProgram`, given relative to the program's folder. When neither
// holds the atlas, the program's folder, as a build folder would be.
ShippedFiles FindShippedFiles(const std::filesystem::path& programDir,
                              const std::filesystem::path& shareFromProgram);

// The player's own level folder, from the values of XDG_DATA_HOME and HOME:
// "$XDG_DATA_HOME/corvennel/levels", else "$HOME/.local/share/corvennel/levels".
// A value that is empty or not an absolute path counts as unset; with neither
// set there is no such folder.
std::optional<std::filesystem::path> PlayerLevelFolder(std::string_view xdgDataHome,
                                                       std::string_view home);

// Where levels come from and go to. A game run from its own folder keeps its
// levels there and saves beside itself. An installed game looks in the
// player's folder first, then in the shipped levels, and saves into the
// player's folder, made on the first save.
LevelFolders LevelFoldersOf(const ShippedFiles& shipped,
                            const std::optional<std::filesystem::path>& playerFolder);

// Where a game finds its files: the shipped atlas and tracks, and its levels.
struct GameFolders {
    // Everything in one folder, as in a build folder.
    GameFolders(std::filesystem::path folder); // NOLINT(google-explicit-constructor)
    GameFolders(std::filesystem::path shipped, LevelFolders levels);

    std::filesystem::path shipped;
    LevelFolders levels;
};

// The folders of the program in `programDir`, installed or not, given the
// values of XDG_DATA_HOME and HOME (see PlayerLevelFolder).
GameFolders FindGameFolders(const std::filesystem::path& programDir,
                            const std::filesystem::path& shareFromProgram,
                            std::string_view xdgDataHome, std::string_view home);

// Whether a new file can be made in `folder`. Found by making one and
// removing it again: permissions, read-only flags and the user's rights all
// have their say.
bool FolderTakesNewFiles(const std::filesystem::path& folder);

// The folders of the game on Windows, where everything it ships lies beside
// the program in `programDir`. Its levels are kept there too while that folder
// takes new files; an installed game's folder does not, so it looks in the
// player's folder "<appData>/Corvennel/levels" first, then in the shipped
// levels, and saves into the player's folder, made on the first save. With
// `appData` empty or not absolute, saves go to the program's folder.
GameFolders FindGameFoldersOnWindows(const std::filesystem::path& programDir,
                                     const std::filesystem::path& appData);

} // namespace corvennel
