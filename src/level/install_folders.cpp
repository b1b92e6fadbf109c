/*
 * Works out where the shipped files lie and which folders levels come from and are saved to.
 * FindGameFolders looks for the atlas first, and where it turns up decides whether the game counts
 * as installed and so whether the player's folder is used. The Windows variant decides by a trial
 * write into the program's folder instead. Apart from that short-lived probe file, nothing is
 * created on disk here.
 */
#include "level/install_folders.h"

#include <fstream>
#include <system_error>

namespace corvennel {

namespace {

bool HoldsAtlas(const std::filesystem::path& folder) {
    std::error_code error;
    // With an error_code, a missing or unreadable folder gives false instead of an exception.
    return std::filesystem::is_regular_file(folder / kTextureAtlasFileName, error);
}

// An absolute path from an environment value, or none.
std::optional<std::filesystem::path> AbsoluteFolder(std::string_view value) {
    std::filesystem::path folder(value);
    if (value.empty() || !folder.is_absolute()) {
        return std::nullopt;
    }
    return folder;
}

} // namespace

ShippedFiles FindShippedFiles(const std::filesystem::path& programDir,
                              const std::filesystem::path& shareFromProgram) {
    if (HoldsAtlas(programDir)) {
        return {programDir, false};
    }
    // Folds ".." by text alone, without asking the disk: "/usr/bin" with "../share/corvennel"
    // gives "/usr/share/corvennel".
    const std::filesystem::path share = (programDir / shareFromProgram).lexically_normal();
    if (!shareFromProgram.empty() && HoldsAtlas(share)) {
        return {share, true};
    }
    return {programDir, false};
}

std::optional<std::filesystem::path> PlayerLevelFolder(std::string_view xdgDataHome,
                                                       std::string_view home) {
    std::optional<std::filesystem::path> dataHome = AbsoluteFolder(xdgDataHome);
    if (!dataHome) {
        const std::optional<std::filesystem::path> homeFolder = AbsoluteFolder(home);
        if (!homeFolder) {
            return std::nullopt;
        }
        dataHome = *homeFolder / ".local" / "share";
    }
    return *dataHome / "corvennel" / "levels";
}

LevelFolders LevelFoldersOf(const ShippedFiles& shipped,
                            const std::optional<std::filesystem::path>& playerFolder) {
    if (!shipped.installed) {
        return LevelFolders(shipped.folder);
    }
    if (!playerFolder) {
        // Nowhere of the player's own: saves go to the shipped folder and fail
        // there unless it can be written.
        return LevelFolders(shipped.folder);
    }
    return LevelFolders({*playerFolder, shipped.folder}, *playerFolder, true);
}

GameFolders::GameFolders(std::filesystem::path folder) : shipped(folder), levels(folder) {}

// Inside the parentheses the names mean the parameters, not the members, so each argument is moved
// into its own member.
GameFolders::GameFolders(std::filesystem::path shipped, LevelFolders levels)
    : shipped(std::move(shipped)), levels(std::move(levels)) {}

bool FolderTakesNewFiles(const std::filesystem::path& folder) {
    const std::filesystem::path probe = folder / ".corvennel-write-check";
    std::error_code error;
    // A file already bearing this name is neither overwritten nor removed; the folder then counts
    // as taking no new files, as it does when the check itself fails.
    if (std::filesystem::exists(probe, error) || error) {
        return false;
    }
    // The temporary stream closes at the end of this statement, before the removal below; Windows
    // would refuse to remove a file still open.
    const bool made = std::ofstream(probe, std::ios::binary).good();
    std::filesystem::remove(probe, error);
    return made;
}

GameFolders FindGameFoldersOnWindows(const std::filesystem::path& programDir,
                                     const std::filesystem::path& appData) {
    // The probe comes first, so it runs even when appData turns out to be unusable.
    if (FolderTakesNewFiles(programDir) || appData.empty() || !appData.is_absolute()) {
        return GameFolders(programDir);
    }
    const std::filesystem::path own = appData / "Corvennel" / "levels";
    return GameFolders(programDir, LevelFolders({own, programDir}, own, true));
}

GameFolders FindGameFolders(const std::filesystem::path& programDir,
                            const std::filesystem::path& shareFromProgram,
                            std::string_view xdgDataHome, std::string_view home) {
    const ShippedFiles shipped = FindShippedFiles(programDir, shareFromProgram);
    return GameFolders(shipped.folder,
                       LevelFoldersOf(shipped, PlayerLevelFolder(xdgDataHome, home)));
}

} // namespace corvennel
