#pragma once

#include "editor/cell_block.h"
#include "editor/cell_rect.h"
#include "editor/change_cells.h"
#include "editor/edit_history.h"
#include "editor/map_editing.h"
#include "editor/maze_content.h"
#include "editor/paint_stroke.h"
#include "level/level_data.h"
#include "level/level_folders.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace corvennel {

// The maze the editor works on: its own cells, entrance, exit and colour, the
// level number it was loaded from or last saved as, and whether it has changed
// since. Every edit goes through it as a step that can be undone and made
// again; it tells its listener after every change which cells changed, and
// keeps the answer to whether the exit can be reached from the entrance up to
// date.
class MazeDocument {
  public:
    // A fresh maze whose level files lie in `levels`: every cell empty, no
    // exit, level number 1, unmodified, nothing to undo.
    explicit MazeDocument(LevelFolders levels);
    // The same, its cells starting as `cells`.
    MazeDocument(LevelFolders levels, const LevelGrid& cells);
    MazeDocument(const MazeDocument&) = delete;
    MazeDocument& operator=(const MazeDocument&) = delete;

    const LevelGrid& Grid() const { return content_.Grid; }
    // Where the maze's level files are looked up and saved.
    const LevelFolders& Folders() const { return levels_; }
    // The entrance, exit and colour.
    const LevelFields& Fields() const { return content_.Fields; }
    // The level the maze was loaded from or last saved as; 1 for a fresh maze.
    std::int16_t LevelNumber() const;
    // Whether the maze was loaded from or saved as a level file.
    bool HasLevelFile() const { return fileLevel_.has_value(); }
    bool IsModified() const;
    bool HasExit() const { return content_.HasExit; }
    bool CanUndo() const;
    bool CanRedo() const;

    // The window's caption: "Maze Editor [Level3]", or "Maze Editor [New Maze]"
    // for a maze that has no level file yet, with "*" after it while the maze
    // has unsaved changes.
    std::string Caption() const;
    // Whether the exit can be reached from the entrance, as the game would play
    // the maze now; false while the maze has no exit.
    bool IsExitReachable() const { return exitReachable_; }
    // The status bar's words for IsExitReachable.
    std::string ExitCheckText() const;
    // Why the maze cannot be played as it stands, or nothing when it can.
    std::optional<std::string> TestPlayRefusal() const;
    // The maze as it stands, as a level file would hold it.
    std::unique_ptr<LevelData> Level() const;

    // Called after every change of the cells, entrance, exit, colour, level
    // number, saved state or history, with the cells whose look changed (none
    // when only the number, the saved state or the history did).
    void SetOnChanged(std::function<void(const CellRect& changed)> listener);

    // Loads level `level`: on success the maze, its number and a new history;
    // on failure false, nothing has changed, and `why` (when given) says which
    // file failed where and why, as a sentence.
    bool Load(std::int16_t level, std::string* why = nullptr);
    // Whether level `level` can be read, so that Load would succeed; when it
    // cannot, `why` (when given) says why as Load would.
    bool CanLoad(std::int16_t level, std::string* why = nullptr) const;
    // Starts a new maze with a new history: the starter room, ready to play,
    // with no level file or number of its own yet.
    void New();
    // Saves the maze as level `level`, replacing any file of that number. On
    // success the maze takes that number and counts as saved; on failure false,
    // nothing has changed, and `why` (when given) says why in plain words.
    bool Save(std::int16_t level, std::string* why = nullptr);
    // Whether saving as `level` would replace the file of another level than
    // the one this maze was loaded from or last saved as.
    bool WouldReplaceAnotherLevel(std::int16_t level) const;
    // Whether the maze's level is the player's own copy in the save folder
    // while a shipped level of that number lies in another folder.
    bool ShadowsShippedLevel() const;
    // Removes the player's copy of the maze's level and loads the shipped one
    // with a new history. False, changing nothing, when there is none to go
    // back to or the copy cannot be removed.
    bool RevertToShippedLevel();

    // A press of a mouse button over the map view starts a stroke, its release
    // ends it; all the edits in between are one step.
    void BeginStroke();
    void EndStroke();
    // Carries out `action` on `cell`, painting `tile` where it paints. Within a
    // stroke, painting and erasing cover every cell on the straight line from
    // the stroke's previous cell to this one, so a fast drag leaves no gap.
    // Outside a stroke it is a step of its own. Returns false when the cell
    // lies outside the grid, where nothing is placed.
    bool EditCell(MapAction action, CellPoint cell, std::int16_t tile);
    // Gives every cell of `rect` inside the grid the code `code`, as one step.
    void FillRectangle(const CellRect& rect, std::int16_t code);
    // Gives the cells along the edge of `rect` inside the grid the code
    // `code`, as one step, leaving the cells within as they are.
    void FillRectangleEdge(const CellRect& rect, std::int16_t code);
    // Gives `code` to the cell `at` and every cell joined to it through its four
    // neighbours by the same code, as one step.
    void FillConnected(CellPoint at, std::int16_t code);
    // The codes of the cells of `rect` inside the grid.
    CellBlock CopyCells(const CellRect& rect) const { return CopyCellBlock(Grid(), rect); }
    // Empties the cells of `rect`, as one step.
    void EmptyCells(const CellRect& rect);
    // Lays `block` down with its top-left cell on `topLeft`, as one step;
    // cells that fall outside the grid are dropped.
    void PasteCells(const CellBlock& block, CellPoint topLeft);
    // Empties every cell.
    void Clear();
    // Puts `level`'s cells, entrance, exit and colour in place of the maze's,
    // as one step; the level number and file stay the maze's.
    void ReplaceWith(const LevelData& level);
    // Makes `colour` (0x00BBGGRR) the level colour.
    void ChangeColour(std::int32_t colour);
    // Takes the newest step back, or makes the newest undone step again.
    void Undo();
    void Redo();

  private:
    bool StrokeChangedSomething() const;
    void WriteCells(const std::vector<CellWrite>& writes);
    void Perform(std::unique_ptr<EditCommand> command);
    void StartOver();
    void Changed(const CellRect& cells);
    void CheckExit();

    LevelFolders levels_;
    // The maze's own cells; on the heap, being 80 KB.
    std::unique_ptr<LevelGrid> grid_;
    MazeContent content_;
    EditHistory history_;
    std::unique_ptr<PaintStroke> stroke_;
    // Where the stroke under way was at its last event, inside the grid or not.
    std::optional<CellPoint> strokeCell_;
    MapAction strokeAction_ = MapAction::None;
    // The level the maze came from or went to; none for a fresh maze.
    std::optional<std::int16_t> fileLevel_;
    bool exitReachable_ = false;
    // The cells and the entrance and exit that exitReachable_ was worked out
    // for, so that a change of colour or of the saved state costs no new check.
    std::unique_ptr<LevelGrid> checkedGrid_;
    std::array<int, 5> checkedMarkers_{};
    std::function<void(const CellRect&)> onChanged_;
};

} // namespace corvennel
