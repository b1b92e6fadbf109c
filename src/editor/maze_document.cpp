/*
 * Holds the maze being edited and runs each change along one path: an edit becomes a command or a
 * paint stroke, goes into the history, and Changed then checks the exit and tells the listener.
 * Load and New bypass the commands, overwrite the content and reset the history instead. A stroke
 * collects mouse edits outside the history until EndStroke pushes it, so operations that replace,
 * save or step through the maze end the stroke first. The content refers to the heap grid, which
 * therefore stays the same object for the document's whole life.
 */
#include "editor/maze_document.h"

#include "editor/cell_line.h"
#include "editor/change_colour.h"
#include "editor/clear_cells.h"
#include "editor/connected_cells.h"
#include "editor/maze_file.h"
#include "editor/replace_maze.h"
#include "editor/starter_room.h"
#include "level/cell_codes.h"
#include "level/level_file_name.h"
#include "level/reachability.h"

#include <algorithm>
#include <system_error>

namespace corvennel {

namespace {

// The number "Save..." offers for a maze that came from no file.
constexpr std::int16_t kFirstLevel = 1;

} // namespace

// The content binds a reference to *grid_, so grid_ has to be declared, and thus built, before
// content_. New cells must be copied into that grid; giving grid_ another object would leave the
// reference dangling.
MazeDocument::MazeDocument(LevelFolders levels, const LevelGrid& cells)
    : levels_(std::move(levels)), grid_(std::make_unique<LevelGrid>(cells)), content_{*grid_, {}} {}

MazeDocument::MazeDocument(LevelFolders levels)
    : levels_(std::move(levels)), grid_(std::make_unique<LevelGrid>()), content_{*grid_, {}} {
    grid_->Fill(kEmptyCell);
}

std::int16_t MazeDocument::LevelNumber() const {
    return fileLevel_.value_or(kFirstLevel);
}

bool MazeDocument::IsModified() const {
    // An open stroke is not in the history yet, so it is asked separately; otherwise the star in
    // the caption would appear only on release.
    return history_.IsModified() || StrokeChangedSomething();
}

bool MazeDocument::CanUndo() const {
    return history_.CanUndo() || StrokeChangedSomething();
}

bool MazeDocument::CanRedo() const {
    // The stroke under way drops the undone steps when it ends.
    return history_.CanRedo() && !StrokeChangedSomething();
}

bool MazeDocument::StrokeChangedSomething() const {
    return stroke_ && !stroke_->IsEmpty();
}

std::string MazeDocument::Caption() const {
    const std::string name = fileLevel_ ? "Level" + std::to_string(*fileLevel_) : "New Maze";
    return "Maze Editor [" + name + "]" + (IsModified() ? "*" : "");
}

std::string MazeDocument::ExitCheckText() const {
    return exitReachable_ ? "Exit reachable" : "Exit cannot be reached from the entrance";
}

std::optional<std::string> MazeDocument::TestPlayRefusal() const {
    const LevelFields& map = content_.Fields;
    if (!content_.HasExit) {
        return "This maze has no exit yet. Place one with Shift + Button 2.";
    }
    // A loaded level counts as having an exit whatever its coordinates, so they are checked here
    // as well. An exit that cannot be reached is no reason to refuse.
    if (!LevelGrid::Contains(map.ExitX, map.ExitY)) {
        return "The exit (" + std::to_string(map.ExitX) + ", " + std::to_string(map.ExitY) +
               ") lies outside the grid. Place it inside with Shift + Button 2.";
    }
    return std::nullopt;
}

std::unique_ptr<LevelData> MazeDocument::Level() const {
    auto level = std::make_unique<LevelData>();
    static_cast<LevelFields&>(*level) = content_.Fields;
    level->grid = content_.Grid;
    return level;
}

void MazeDocument::SetOnChanged(std::function<void(const CellRect&)> listener) {
    onChanged_ = std::move(listener);
}

bool MazeDocument::Load(std::int16_t level, std::string* why) {
    // An open stroke belongs to the old cells, so it is closed before they are overwritten.
    EndStroke();
    auto data = std::make_unique<LevelData>();
    if (!LoadMaze(levels_, level, *data, why)) {
        return false;
    }
    content_.Grid = data->grid;
    // Copies only the LevelFields part of the level; the cells were copied just above, into the
    // grid that content_ refers to.
    content_.Fields = *data;
    content_.HasExit = true;
    fileLevel_ = level;
    // Comes last, because the listener it calls may read the new cells and level number.
    StartOver();
    return true;
}

bool MazeDocument::CanLoad(std::int16_t level, std::string* why) const {
    auto data = std::make_unique<LevelData>();
    return LoadMaze(levels_, level, *data, why);
}

void MazeDocument::New() {
    EndStroke();
    grid_->Fill(kEmptyCell);
    content_.Fields = {};
    LayStarterRoom(content_);
    fileLevel_.reset();
    StartOver();
}

void MazeDocument::StartOver() {
    history_.Reset();
    Changed(CellRect::WholeGrid());
}

bool MazeDocument::Save(std::int16_t level, std::string* why) {
    // The stroke must be in the history before MarkSaved; pushed afterwards, it would make the
    // saved maze count as modified.
    EndStroke();
    if (!SaveMaze(levels_, level, *Level(), why)) {
        return false;
    }
    fileLevel_ = level;
    history_.MarkSaved();
    // No cell looks different, but the caption's number and star may.
    Changed({});
    return true;
}

bool MazeDocument::WouldReplaceAnotherLevel(std::int16_t level) const {
    // A maze without a level file equals no number, so for it any existing file counts as another
    // level's.
    if (fileLevel_ == level) {
        return false;
    }
    std::error_code error;
    return std::filesystem::exists(levels_.Find(level, LevelNameSpelling::Editor), error);
}

bool MazeDocument::ShadowsShippedLevel() const {
    if (!fileLevel_) {
        return false;
    }
    std::error_code error;
    const auto own = FindLevelFile(levels_.saveFolder, *fileLevel_, LevelNameSpelling::Editor);
    if (!std::filesystem::is_regular_file(own, error)) {
        return false;
    }
    return std::ranges::any_of(levels_.searched, [&](const std::filesystem::path& folder) {
        std::error_code ignored;
        // The save folder may be among the searched ones under a different path, so equal paths
        // are not the only test.
        const bool saveFolder = folder == levels_.saveFolder ||
                                std::filesystem::equivalent(folder, levels_.saveFolder, ignored);
        return !saveFolder &&
               std::filesystem::exists(
                   FindLevelFile(folder, *fileLevel_, LevelNameSpelling::Editor), ignored);
    });
}

bool MazeDocument::RevertToShippedLevel() {
    if (!ShadowsShippedLevel()) {
        return false;
    }
    // The copy may be there under more than one spelling of its name; the
    // shipped level shows only once every one of them is gone.
    constexpr int kMostSpellings = 16;
    std::error_code error;
    for (int i = 0; i < kMostSpellings; ++i) {
        // Looked up anew each time round, since removing one spelling can bring up the next; the
        // fixed limit makes sure the loop ends.
        const auto own = FindLevelFile(levels_.saveFolder, *fileLevel_, LevelNameSpelling::Editor);
        if (!std::filesystem::exists(own, error)) {
            break;
        }
        if (!std::filesystem::remove(own, error)) {
            return false;
        }
    }
    return Load(*fileLevel_);
}

void MazeDocument::BeginStroke() {
    // A second press without a release in between closes the first stroke as a step of its own.
    EndStroke();
    stroke_ = std::make_unique<PaintStroke>(content_);
}

void MazeDocument::EndStroke() {
    // A stroke that changed nothing is dropped, so it adds no step to undo and leaves the undone
    // steps in place.
    if (StrokeChangedSomething()) {
        stroke_->Finish();
        history_.Push(std::move(stroke_));
    }
    stroke_.reset();
    // Forgotten here so that the next stroke does not draw a line from where this one ended.
    strokeCell_.reset();
}

bool MazeDocument::EditCell(MapAction action, CellPoint cell, std::int16_t tile) {
    const bool ownStep = !stroke_;
    if (ownStep) {
        BeginStroke();
    }
    // A line joins this event to the last one only while the same button paints.
    const bool painting = action == MapAction::Paint || action == MapAction::Erase;
    const bool sameAction = strokeCell_ && strokeAction_ == action;
    // With the last paint event at (2, 5) and this one at (6, 5), the line runs over all five
    // cells from 2 to 6. The first event of a stroke, or one after a different action, starts at
    // its own cell.
    const CellPoint from = painting && sameAction ? *strokeCell_ : cell;
    // Kept even when outside the grid, so that a drag that leaves and comes back is joined along
    // the path it took.
    strokeCell_ = cell;
    strokeAction_ = action;
    const bool inside = LevelGrid::Contains(cell.X, cell.Y);
    CellRect changed;
    if (painting) {
        for (const CellPoint& at : CellsOnLine(from, cell)) {
            if (LevelGrid::Contains(at.X, at.Y)) {
                changed = changed.United(stroke_->Extend(action, at, tile, content_));
            }
        }
    } else if (inside) {
        changed = stroke_->Extend(action, cell, tile, content_);
    }
    // Closed before Changed runs, so that the listener finds the finished step in the history.
    if (ownStep) {
        EndStroke();
    }
    if (!changed.IsEmpty()) {
        Changed(changed);
    }
    // Tells whether the cell was in the grid, not whether anything changed: painting a cell with
    // the code it already has still returns true.
    return inside;
}

void MazeDocument::FillRectangle(const CellRect& rect, std::int16_t code) {
    // Clipped before the loops, so a rectangle far larger than the grid costs no more than the
    // grid itself.
    const CellRect inside = rect.Intersected(CellRect::WholeGrid());
    std::vector<CellWrite> writes;
    for (int x = inside.Left; x <= inside.Right; ++x) {
        for (int y = inside.Top; y <= inside.Bottom; ++y) {
            writes.push_back({x, y, code});
        }
    }
    WriteCells(writes);
}

void MazeDocument::FillRectangleEdge(const CellRect& rect, std::int16_t code) {
    std::vector<CellWrite> writes;
    for (int x = rect.Left; x <= rect.Right; ++x) {
        for (int y = rect.Top; y <= rect.Bottom; ++y) {
            // Judged against the unclipped rectangle, so a side beyond the grid is not drawn along
            // the border. With x from -2 to 4 and y from 1 to 3, cell (4, 2) is written but (0, 2)
            // is left alone.
            const bool edge =
                x == rect.Left || x == rect.Right || y == rect.Top || y == rect.Bottom;
            if (edge && LevelGrid::Contains(x, y)) {
                writes.push_back({x, y, code});
            }
        }
    }
    WriteCells(writes);
}

void MazeDocument::FillConnected(CellPoint at, std::int16_t code) {
    std::vector<CellWrite> writes;
    // The whole region is gathered before anything is written, so the new code cannot disturb the
    // search.
    for (const CellPoint& cell : ConnectedCells(Grid(), at)) {
        writes.push_back({cell.X, cell.Y, code});
    }
    WriteCells(writes);
}

void MazeDocument::EmptyCells(const CellRect& rect) {
    FillRectangle(rect, kEmptyCell);
}

void MazeDocument::PasteCells(const CellBlock& block, CellPoint topLeft) {
    std::vector<CellWrite> writes;
    for (int x = 0; x < block.Width; ++x) {
        for (int y = 0; y < block.Height; ++y) {
            writes.push_back({topLeft.X + x, topLeft.Y + y, block.at(x, y)});
        }
    }
    WriteCells(writes);
}

void MazeDocument::WriteCells(const std::vector<CellWrite>& writes) {
    EndStroke();
    auto command = std::make_unique<ChangeCells>(content_, writes);
    // A command with nothing to change is dropped, so it neither marks the maze modified nor adds
    // an empty step.
    if (!command->IsEmpty()) {
        Perform(std::move(command));
    }
}

void MazeDocument::Clear() {
    EndStroke();
    const auto& cells = content_.Grid.cells;
    if (std::ranges::all_of(cells, [](std::int16_t code) { return code == kEmptyCell; })) {
        return;
    }
    Perform(std::make_unique<ClearCells>(content_));
}

void MazeDocument::ReplaceWith(const LevelData& level) {
    EndStroke();
    Perform(std::make_unique<ReplaceMaze>(content_, level));
}

void MazeDocument::ChangeColour(std::int32_t colour) {
    EndStroke();
    if (colour != content_.Fields.lgMazeColor) {
        // The qualified name is needed because inside the class ChangeColour means this method,
        // not the command.
        Perform(std::make_unique<corvennel::ChangeColour>(content_, colour));
    }
}

void MazeDocument::Undo() {
    // Puts an open stroke into the history first, so that undoing in the middle of a drag takes
    // back that very stroke.
    EndStroke();
    if (history_.CanUndo()) {
        Changed(history_.Undo(content_));
    }
}

void MazeDocument::Redo() {
    EndStroke();
    if (history_.CanRedo()) {
        Changed(history_.Redo(content_));
    }
}

void MazeDocument::Perform(std::unique_ptr<EditCommand> command) {
    // Building a command changes nothing yet; its Redo makes the change the first time as well as
    // after an undo.
    command->Redo(content_);
    // Read before the push, which moves the command away.
    const CellRect region = command->Region();
    history_.Push(std::move(command));
    Changed(region);
}

void MazeDocument::CheckExit() {
    const LevelFields& map = content_.Fields;
    // The last entry tells a missing exit, whose coordinates are only zeros, from a real one at
    // (0, 0): with the entrance at (3, 4) they give 3, 4, 0, 0, 0 and 3, 4, 0, 0, 1.
    const std::array<int, 5> markers{map.EntranceX, map.EntranceY, map.ExitX, map.ExitY,
                                     content_.HasExit ? 1 : 0};
    // The few markers are compared before the large grid. On the first call there is no checked
    // grid, so the check always runs.
    if (checkedGrid_ && markers == checkedMarkers_ && *checkedGrid_ == content_.Grid) {
        return;
    }
    exitReachable_ = content_.HasExit && ExitReachable(content_.Grid, map.EntranceX, map.EntranceY,
                                                       map.ExitX, map.ExitY);
    if (!checkedGrid_) {
        checkedGrid_ = std::make_unique<LevelGrid>();
    }
    *checkedGrid_ = content_.Grid;
    checkedMarkers_ = markers;
}

void MazeDocument::Changed(const CellRect& cells) {
    // Runs before the listener, which may ask IsExitReachable.
    CheckExit();
    if (onChanged_) {
        onChanged_(cells);
    }
}

} // namespace corvennel
