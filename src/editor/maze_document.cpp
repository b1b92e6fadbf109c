#include "editor/maze_document.h"

#include "editor/change_colour.h"
#include "editor/clear_cells.h"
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

MazeDocument::MazeDocument(LevelFolders levels, LevelGrid& grid)
    : levels_(std::move(levels)), content_{grid, modMap(levels_, grid)} {}

std::int16_t MazeDocument::LevelNumber() const {
    return fileLevel_.value_or(kFirstLevel);
}

bool MazeDocument::IsModified() const {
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
    return "Maze Editor [Level" + std::to_string(LevelNumber()) + "]" + (IsModified() ? "*" : "");
}

std::string MazeDocument::ExitCheckText() const {
    return exitReachable_ ? "Exit reachable" : "Exit cannot be reached from the entrance";
}

std::optional<std::string> MazeDocument::TestPlayRefusal() const {
    const modMap& map = content_.Map;
    if (!content_.HasExit) {
        return "This maze has no exit yet. Place one with Shift + Button 2.";
    }
    if (!LevelGrid::Contains(map.ExitX, map.ExitY)) {
        return "The exit (" + std::to_string(map.ExitX) + ", " + std::to_string(map.ExitY) +
               ") lies outside the grid. Place it inside with Shift + Button 2.";
    }
    return std::nullopt;
}

std::unique_ptr<LevelData> MazeDocument::Level() const {
    auto level = std::make_unique<LevelData>();
    level->grid = content_.Grid;
    level->entranceX = content_.Map.EntranceX;
    level->entranceY = content_.Map.EntranceY;
    level->exitX = content_.Map.ExitX;
    level->exitY = content_.Map.ExitY;
    level->mazeColor = content_.Map.lgMazeColor;
    return level;
}

void MazeDocument::SetOnChanged(std::function<void()> listener) {
    onChanged_ = std::move(listener);
}

bool MazeDocument::Load(std::int16_t level, std::string* why) {
    EndStroke();
    if (content_.Map.LoadMaze(level, why) != 0) {
        return false;
    }
    content_.HasExit = true;
    fileLevel_ = level;
    history_.Reset();
    Changed();
    return true;
}

bool MazeDocument::Save(std::int16_t level, std::string* why) {
    EndStroke();
    if (content_.Map.SaveMaze(level, why) != 0) {
        return false;
    }
    fileLevel_ = level;
    history_.MarkSaved();
    Changed();
    return true;
}

bool MazeDocument::WouldReplaceAnotherLevel(std::int16_t level) const {
    if (fileLevel_ == level) {
        return false;
    }
    std::error_code error;
    return std::filesystem::exists(levels_.Find(level, LevelNameSpelling::Editor), error);
}

void MazeDocument::BeginStroke() {
    EndStroke();
    stroke_ = std::make_unique<PaintStroke>(content_);
}

void MazeDocument::EndStroke() {
    if (StrokeChangedSomething()) {
        history_.Push(std::move(stroke_));
    }
    stroke_.reset();
}

bool MazeDocument::EditAt(const MapPointer& pointer, std::int16_t tile) {
    const std::optional<MapEdit> edit = MapEditUnderPointer(pointer, content_.Map);
    if (!edit) {
        return false;
    }
    const bool ownStep = !stroke_;
    if (ownStep) {
        BeginStroke();
    }
    const bool changed = stroke_->Extend(*edit, tile, content_);
    if (ownStep) {
        EndStroke();
    }
    if (changed) {
        Changed();
    }
    return true;
}

void MazeDocument::Clear() {
    EndStroke();
    const auto& cells = content_.Grid.cells;
    if (std::ranges::all_of(cells, [](std::int16_t code) { return code == kEmptyCell; })) {
        return;
    }
    Perform(std::make_unique<ClearCells>(content_));
}

void MazeDocument::ChangeColour(std::int32_t colour) {
    EndStroke();
    if (colour != content_.Map.lgMazeColor) {
        Perform(std::make_unique<corvennel::ChangeColour>(content_, colour));
    }
}

void MazeDocument::Undo() {
    EndStroke();
    if (history_.CanUndo()) {
        history_.Undo(content_);
        Changed();
    }
}

void MazeDocument::Redo() {
    EndStroke();
    if (history_.CanRedo()) {
        history_.Redo(content_);
        Changed();
    }
}

void MazeDocument::ScrollTo(std::int16_t mapX, std::int16_t mapY) {
    content_.Map.MapX = mapX;
    content_.Map.MapY = mapY;
}

void MazeDocument::Perform(std::unique_ptr<EditCommand> command) {
    command->Redo(content_);
    history_.Push(std::move(command));
    Changed();
}

void MazeDocument::CheckExit() {
    const modMap& map = content_.Map;
    const std::array<int, 5> markers{map.EntranceX, map.EntranceY, map.ExitX, map.ExitY,
                                     content_.HasExit ? 1 : 0};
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

void MazeDocument::Changed() {
    CheckExit();
    if (onChanged_) {
        onChanged_();
    }
}

} // namespace corvennel
