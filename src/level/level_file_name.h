#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace corvennel {

// How the name of a level file is spelt: the game writes "maze", the editor "Maze".
enum class LevelNameSpelling { Game, Editor };

// "maze3.lvgrd" / "Maze-2.lvgrd": the file name of level `level`.
std::string LevelFileName(std::int16_t level, LevelNameSpelling spelling);

// The file of `level` in `dir`. Level files are matched without regard to letter
// case, so an existing file with any spelling is found (an exact match first);
// when none exists, the path with the given spelling is returned.
std::filesystem::path FindLevelFile(const std::filesystem::path& dir, std::int16_t level,
                                    LevelNameSpelling spelling);

} // namespace corvennel
