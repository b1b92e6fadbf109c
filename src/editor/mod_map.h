#pragma once

#include "editor/editor_grid.h"
#include "level/level_folders.h"

#include <cstdint>
#include <string>

namespace corvennel {

// The level being edited besides its cells: entrance, exit, colour and the map
// view's scroll position. It reads and writes level files in the editor's
// spelling ("Maze3.lvgrd"), the cells going to and from `grid`: it loads from
// the first of `levels`' folders that holds the level and saves into its save
// folder.
class modMap {
  public:
    // A fresh level: every member 0, entrance and exit at (0, 0), black, view at the top-left.
    explicit modMap(LevelFolders levels, LevelGrid& grid = EditorGrid());

    // Reads level `intLevel` into the grid and the level members, all or nothing;
    // MapX and MapY stay. 0 when the whole level was read, 1 on any failure, in
    // which case nothing has changed and `why` (when given) names the file, the
    // line and the fault: "Maze4.lvgrd, line 12501: the file ends after...".
    std::int16_t LoadMaze(std::int16_t intLevel, std::string* why = nullptr);

    // Writes the grid and the level members as level `intLevel`, replacing the
    // file of that number that LoadMaze would read from the save folder. 0 on
    // success, 1 on failure, in which case the previous file is left as it was
    // and `why` (when given) says why in plain words: "The disk is full."
    std::int16_t SaveMaze(std::int16_t intLevel, std::string* why = nullptr) const;

    std::int16_t EntranceX = 0;
    std::int16_t EntranceY = 0;
    std::int16_t ExitX = 0;
    std::int16_t ExitY = 0;
    // Level colour, packed 0x00BBGGRR.
    std::int32_t lgMazeColor = 0;
    // Scroll offsets of the map view, in view pixels (25 per cell).
    std::int16_t MapX = 0;
    std::int16_t MapY = 0;

  private:
    LevelFolders levels_;
    LevelGrid* grid_;
};

} // namespace corvennel
