#include "editor/paint_stroke.h"

#include <ranges>

namespace corvennel {

PaintStroke::PaintStroke(const MazeContent& maze) : before_(MarkersOf(maze)), after_(before_) {}

PaintStroke::Markers PaintStroke::MarkersOf(const MazeContent& maze) {
    return {maze.Map.EntranceX, maze.Map.EntranceY, maze.Map.ExitX, maze.Map.ExitY, maze.HasExit};
}

void PaintStroke::PutMarkers(const Markers& markers, MazeContent& maze) {
    maze.Map.EntranceX = markers.EntranceX;
    maze.Map.EntranceY = markers.EntranceY;
    maze.Map.ExitX = markers.ExitX;
    maze.Map.ExitY = markers.ExitY;
    maze.HasExit = markers.HasExit;
}

CellRect PaintStroke::Extend(const MapEdit& edit, std::int16_t tile, MazeContent& maze) {
    const std::int16_t before = maze.Grid.at(edit.X, edit.Y);
    ApplyMapEdit(edit, tile, maze.Grid, maze.Map);
    if (edit.Action == MapAction::PlaceExit) {
        maze.HasExit = true;
    }
    const std::int16_t after = maze.Grid.at(edit.X, edit.Y);
    const Markers markers = MarkersOf(maze);
    CellRect changed;
    if (after != before) {
        cells_.push_back({edit.X, edit.Y, before, after});
        changed = CellRect::Cell(edit.X, edit.Y);
    }
    changed = changed.United(MovedMarkerCells(after_, markers));
    after_ = markers;
    region_ = region_.United(changed);
    return changed;
}

CellRect PaintStroke::MovedMarkerCells(const Markers& before, const Markers& after) {
    CellRect cells;
    if (before.EntranceX != after.EntranceX || before.EntranceY != after.EntranceY) {
        cells = CellRect::Cell(before.EntranceX, before.EntranceY)
                    .United(CellRect::Cell(after.EntranceX, after.EntranceY));
    }
    if (before.ExitX != after.ExitX || before.ExitY != after.ExitY ||
        before.HasExit != after.HasExit) {
        cells = cells.United(CellRect::Cell(before.ExitX, before.ExitY))
                    .United(CellRect::Cell(after.ExitX, after.ExitY));
    }
    return cells;
}

bool PaintStroke::IsEmpty() const {
    return cells_.empty() && after_ == before_;
}

void PaintStroke::Redo(MazeContent& maze) const {
    for (const CellChange& change : cells_) {
        maze.Grid.at(change.X, change.Y) = change.After;
    }
    PutMarkers(after_, maze);
}

void PaintStroke::Undo(MazeContent& maze) const {
    // Backwards, so that a cell painted twice in one stroke gets its first code back.
    for (const CellChange& change : std::views::reverse(cells_)) {
        maze.Grid.at(change.X, change.Y) = change.Before;
    }
    PutMarkers(before_, maze);
}

} // namespace corvennel
