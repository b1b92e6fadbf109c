#pragma once

#include "editor/edit_history.h"
#include "editor/editor_grid.h"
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

namespace corvennel {

// The maze the editor works on: its cells (EditorGrid), entrance, exit and
// colour, the level number it was loaded from or last saved as, and whether it
// has changed since. Every edit goes through it as a step that can be undone and
// made again; it tells its listener after every change, and keeps the answer to
// whether the exit can be reached from the entrance up to date.
class MazeDocument {
  public:
    // A fresh maze over `grid` whose level files lie in `levelDir`: nothing
    // loaded, no exit, level number 1, unmodified, nothing to undo.
    explicit MazeDocument(LevelFolders levels, LevelGrid& grid = EditorGrid());

    const LevelGrid& Grid() const { return content_.Grid; }
    const modMap& Map() const { return content_.Map; }
    // The level the maze was loaded from or last saved as; 1 for a fresh maze.
    std::int16_t LevelNumber() const;
    bool IsModified() const;
    bool HasExit() const { return content_.HasExit; }
    bool CanUndo() const;
    bool CanRedo() const;

    // The window's caption: "Maze Editor [Level3]", with "*" after it while the
    // maze has unsaved changes.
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
    // number, saved state or history; not after scrolling.
    void SetOnChanged(std::function<void()> listener);

    // Loads level `level`: on success the maze, its number and a new history;
    // on failure false, nothing has changed, and `why` (when given) says which
    // file failed where and why, as a sentence.
    bool Load(std::int16_t level, std::string* why = nullptr);
    // Saves the maze as level `level`, replacing any file of that number. On
    // success the maze takes that number and counts as saved; on failure false,
    // nothing has changed, and `why` (when given) says why in plain words.
    bool Save(std::int16_t level, std::string* why = nullptr);
    // Whether saving as `level` would replace the file of another level than
    // the one this maze was loaded from or last saved as.
    bool WouldReplaceAnotherLevel(std::int16_t level) const;

    // A press of a mouse button over the map view starts a stroke, its release
    // ends it; all the edits in between are one step.
    void BeginStroke();
    void EndStroke();
    // A mouse event over the map view, painting `tile` where it paints (see
    // MapEditUnderPointer). Outside a stroke it is a step of its own. Returns
    // false, changing nothing, when the cell lies outside the grid.
    bool EditAt(const MapPointer& pointer, std::int16_t tile);
    // Empties every cell.
    void Clear();
    // Makes `colour` (0x00BBGGRR) the level colour.
    void ChangeColour(std::int32_t colour);
    // Takes the newest step back, or makes the newest undone step again.
    void Undo();
    void Redo();

    // The map view's scroll offsets, in view pixels; not an edit.
    void ScrollTo(std::int16_t mapX, std::int16_t mapY);

  private:
    bool StrokeChangedSomething() const;
    void Perform(std::unique_ptr<EditCommand> command);
    void Changed();
    void CheckExit();

    LevelFolders levels_;
    MazeContent content_;
    EditHistory history_;
    std::unique_ptr<PaintStroke> stroke_;
    // The level the maze came from or went to; none for a fresh maze.
    std::optional<std::int16_t> fileLevel_;
    bool exitReachable_ = false;
    // The cells and the entrance and exit that exitReachable_ was worked out
    // for, so that a change of colour or of the saved state costs no new check.
    std::unique_ptr<LevelGrid> checkedGrid_;
    std::array<int, 5> checkedMarkers_{};
    std::function<void()> onChanged_;
};

} // namespace corvennel
