/*
 * Applies a mouse stroke to the maze as it happens and records enough to undo and redo it as one
 * step. Extend is called once per cell reached: painted cells go to `cells_`, while the markers
 * are kept as two whole snapshots, one from the start and one from the latest call. Redo and Undo
 * then replay the cells and put back the matching snapshot.
 */
#include "editor/paint_stroke.h"

#include "level/cell_codes.h"

namespace corvennel {

namespace {

// Carries out `action` on `cell`, painting `tile` where it paints.
void Apply(MapAction action, CellPoint cell, std::int16_t tile, MazeContent& maze) {
    const auto x = static_cast<std::int16_t>(cell.X);
    const auto y = static_cast<std::int16_t>(cell.Y);
    switch (action) {
    case MapAction::Paint: maze.Grid.at(x, y) = tile; break;
    case MapAction::Erase: maze.Grid.at(x, y) = kEmptyCell; break;
    case MapAction::PlaceEntrance:
        maze.Fields.EntranceX = x;
        maze.Fields.EntranceY = y;
        break;
    case MapAction::PlaceExit:
        maze.Fields.ExitX = x;
        maze.Fields.ExitY = y;
        // The exit's coordinates count only with this flag set, so placing the exit must raise it
        // as well.
        maze.HasExit = true;
        break;
    case MapAction::None: break;
    }
}

} // namespace

PaintStroke::PaintStroke(const MazeContent& maze) : before_(MarkersOf(maze)), after_(before_) {}

PaintStroke::Markers PaintStroke::MarkersOf(const MazeContent& maze) {
    return {maze.Fields, maze.HasExit};
}

void PaintStroke::PutMarkers(const Markers& markers, MazeContent& maze) {
    // The whole of Fields is put back, not just the entrance and exit coordinates.
    maze.Fields = markers.Fields;
    maze.HasExit = markers.HasExit;
}

CellRect PaintStroke::Extend(MapAction action, CellPoint cell, std::int16_t tile,
                             MazeContent& maze) {
    // The cell is read before and after the action, so repainting a wall with the same tile, or
    // placing a marker, records no cell change.
    const std::int16_t before = maze.Grid.at(cell.X, cell.Y);
    Apply(action, cell, tile, maze);
    const std::int16_t after = maze.Grid.at(cell.X, cell.Y);
    const Markers markers = MarkersOf(maze);
    CellRect changed;
    if (after != before) {
        cells_.Add(cell.X, cell.Y, before, after);
        changed = CellRect::Cell(cell.X, cell.Y);
    }
    // `after_` still holds the markers of the previous call here, so only this call's move is
    // reported; it must be updated after this line, not before.
    changed = changed.United(MovedMarkerCells(after_, markers));
    after_ = markers;
    region_ = region_.United(changed);
    return changed;
}

CellRect PaintStroke::MovedMarkerCells(const Markers& before, const Markers& after) {
    const LevelFields& was = before.Fields;
    const LevelFields& is = after.Fields;
    CellRect cells;
    if (was.EntranceX != is.EntranceX || was.EntranceY != is.EntranceY) {
        cells = CellRect::Cell(was.EntranceX, was.EntranceY)
                    .United(CellRect::Cell(is.EntranceX, is.EntranceY));
    }
    // The flag is compared too: a first exit placed at the coordinates already stored, say (0, 0),
    // moves nothing yet changes how that cell looks.
    if (was.ExitX != is.ExitX || was.ExitY != is.ExitY || before.HasExit != after.HasExit) {
        cells = cells.United(CellRect::Cell(was.ExitX, was.ExitY))
                    .United(CellRect::Cell(is.ExitX, is.ExitY));
    }
    return cells;
}

bool PaintStroke::IsEmpty() const {
    // Markers are compared with the start of the stroke, so an entrance dragged away and back
    // again counts as unchanged.
    return cells_.IsEmpty() && after_ == before_;
}

void PaintStroke::Redo(MazeContent& maze) const {
    cells_.Redo(maze.Grid);
    PutMarkers(after_, maze);
}

void PaintStroke::Undo(MazeContent& maze) const {
    cells_.Undo(maze.Grid);
    PutMarkers(before_, maze);
}

} // namespace corvennel
