/*
 * Settles which file a level number stands for: Find tries the searched folders in order, then the
 * save folder, while PrepareSave looks in the save folder alone.
 */
#include "level/level_folders.h"

#include "level/file_error_cause.h"

#include <system_error>

namespace corvennel {

// `searched` is declared before `saveFolder`, so `folder` is copied before it is moved from.
LevelFolders::LevelFolders(std::filesystem::path folder)
    : searched{folder}, saveFolder(std::move(folder)) {}

LevelFolders::LevelFolders(std::vector<std::filesystem::path> searched,
                           std::filesystem::path saveFolder, bool makeSaveFolder)
    : searched(std::move(searched)), saveFolder(std::move(saveFolder)),
      makeSaveFolder(makeSaveFolder) {}

std::filesystem::path LevelFolders::Find(std::int16_t level, LevelNameSpelling spelling) const {
    for (const std::filesystem::path& folder : searched) {
        std::filesystem::path file = FindLevelFile(folder, level, spelling);
        std::error_code error;
        // FindLevelFile returns a path even when nothing matches, hence this test; an error counts
        // as no file and the search goes on.
        if (std::filesystem::is_regular_file(file, error)) {
            return file;
        }
    }
    return FindLevelFile(saveFolder, level, spelling);
}

std::filesystem::path LevelFolders::PrepareSave(std::int16_t level, LevelNameSpelling spelling,
                                                std::string* why) const {
    if (makeSaveFolder) {
        std::error_code error;
        std::filesystem::create_directories(saveFolder, error);
        // A folder that already exists is no error, so later saves pass here too.
        if (error) {
            if (why) {
                *why = FileErrorCause(error.value(), saveFolder);
            }
            return {};
        }
    }
    return FindLevelFile(saveFolder, level, spelling);
}

} // namespace corvennel
