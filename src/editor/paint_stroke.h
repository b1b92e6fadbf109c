#pragma once

#include "editor/cell_changes.h"
#include "editor/edit_command.h"
#include "editor/map_editing.h"

#include <cstdint>

namespace corvennel {

// One press-to-release of the mouse over the map view: every cell it painted or
// erased, and where it put the entrance and the exit. However many cells it
// covers, it is one step.
class PaintStroke : public EditCommand {
  public:
    // A stroke that starts on `maze` as it is now.
    explicit PaintStroke(const MazeContent& maze);

    // Carries out `action` on `cell`, which lies in the grid of `maze`
    // (painting `tile` where it paints), and keeps what it changed. Returns
    // the cells whose look changed, none when nothing did.
    CellRect Extend(MapAction action, CellPoint cell, std::int16_t tile, MazeContent& maze);
    // The stroke is over: it keeps only what it changed.
    void Finish() { cells_.Finish(); }
    // Whether the stroke has changed nothing so far.
    bool IsEmpty() const;

    void Redo(MazeContent& maze) const override;
    void Undo(MazeContent& maze) const override;
    CellRect Region() const override { return region_; }

  private:
    // Where the entrance and the exit lie.
    struct Markers {
        LevelFields Fields;
        bool HasExit;
        bool operator==(const Markers&) const = default;
    };
    static Markers MarkersOf(const MazeContent& maze);
    static void PutMarkers(const Markers& markers, MazeContent& maze);
    // The cells a marker that moved stood and stands on.
    static CellRect MovedMarkerCells(const Markers& before, const Markers& after);

    CellChanges cells_;
    // The cells painted, and those of the markers where they were and are.
    CellRect region_;
    Markers before_;
    Markers after_;
};

} // namespace corvennel
