#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace corvennel {

// How the name of a level file is spelt: the game writes "maze", the editor "Maze".
enum class LevelNameSpelling { Game, Editor };

// "maze3.lvgrd" / "Maze-2.lvgrd": the file name of level `level`.
std::string LevelFileName(std::int16_t level, LevelNameSpelling spelling);

// The level whose file `name` is ("maze3.lvgrd", "MAZE-2.LVGRD": 3, -2), in the
// game's own spelling of the number whatever the case of the letters; nothing
// for any other name.
std::optional<std::int16_t> LevelOfFileName(const std::string& name);

// The file of `level` in `dir`. Level files are matched without regard to letter
// case, so an existing file with any spelling is found; when several spellings
// exist side by side, the most recently changed one, and of those changed at
// the same moment the first in name order, whatever `spelling` asks for. When
// none exists, the path with the given spelling is returned.
std::filesystem::path FindLevelFile(const std::filesystem::path& dir, std::int16_t level,
                                    LevelNameSpelling spelling);

} // namespace corvennel
