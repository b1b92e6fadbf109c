#pragma once

#include "level/level_file_name.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace corvennel {

// Where levels come from and where the editor puts them. Levels are looked up
// in `searched`, first folder first, so a level the player saved shadows a
// shipped one of the same number; saves always go to `saveFolder`.
struct LevelFolders {
    // One folder that holds the levels and receives the saved ones: the game
    // run from the folder it was built or copied into.
    LevelFolders(std::filesystem::path folder); // NOLINT(google-explicit-constructor)
    // Several folders searched in order, and one to save into. When
    // `makeSaveFolder` is set the save folder is made on the first save.
    LevelFolders(std::vector<std::filesystem::path> searched, std::filesystem::path saveFolder,
                 bool makeSaveFolder);

    // The file of `level` in the first folder that holds one (its name matched
    // without regard to letter case), or the name it would have in the save
    // folder when none does.
    std::filesystem::path Find(std::int16_t level, LevelNameSpelling spelling) const;

    // The file a save of `level` writes: in the save folder, the file of that
    // number there that Find would take, whatever the case of its name. Makes
    // the save folder first when it is to be made; gives an empty path when
    // that fails, and `why` (when given) says why in plain words.
    std::filesystem::path PrepareSave(std::int16_t level, LevelNameSpelling spelling,
                                      std::string* why = nullptr) const;

    std::vector<std::filesystem::path> searched;
    std::filesystem::path saveFolder;
    bool makeSaveFolder = false;
};

} // namespace corvennel
