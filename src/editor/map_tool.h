#pragma once

#include "editor/cell_rect.h"
#include "editor/maze_document.h"

#include <cstdint>
#include <optional>

namespace corvennel {

// A tool of the map view: it turns a press, the drag that follows and the
// release into edits of the maze, each action one step. The window hands it
// the cell under the pointer (maybe outside the grid), what the buttons held
// ask for (ActionOf: the left button paints, the right one erases) and the
// chosen tile.
class MapTool {
  public:
    virtual ~MapTool() = default;

    virtual void Press(MazeDocument& maze, CellPoint cell, MapAction action, std::int16_t tile) = 0;
    virtual void Drag(MazeDocument& maze, CellPoint cell, MapAction action, std::int16_t tile) = 0;
    virtual void Release(MazeDocument& maze, CellPoint cell) = 0;
    // The cells to outline on the map while the tool works, if any.
    virtual std::optional<CellRect> Outline() const { return std::nullopt; }
};

// B: each mouse event does what its buttons ask on the cell under the
// pointer (painting and erasing every cell passed over, with no gap between
// two mouse positions; with a modifier, placing the entrance or the exit),
// from press to release one step.
class BrushTool : public MapTool {
  public:
    void Press(MazeDocument& maze, CellPoint cell, MapAction action, std::int16_t tile) override;
    void Drag(MazeDocument& maze, CellPoint cell, MapAction action, std::int16_t tile) override;
    void Release(MazeDocument& maze, CellPoint cell) override;
};

// R: fills the rectangle between press and release with what the pressed
// button paints: the chosen tile, or empty cells for the right button. H:
// the same along the rectangle's edge only, for the walls of a room.
class RectangleTool : public MapTool {
  public:
    enum class Shape { Filled, Hollow };
    explicit RectangleTool(Shape shape = Shape::Filled) : shape_(shape) {}

    void Press(MazeDocument& maze, CellPoint cell, MapAction action, std::int16_t tile) override;
    void Drag(MazeDocument& maze, CellPoint cell, MapAction action, std::int16_t tile) override;
    void Release(MazeDocument& maze, CellPoint cell) override;
    std::optional<CellRect> Outline() const override;

  private:
    Shape shape_;
    std::optional<CellPoint> anchor_;
    CellPoint corner_;
    std::int16_t code_ = 0;
};

// F: a click fills the region of like cells around the clicked one with what
// the button paints.
class FillTool : public MapTool {
  public:
    void Press(MazeDocument& maze, CellPoint cell, MapAction action, std::int16_t tile) override;
    void Drag(MazeDocument&, CellPoint, MapAction, std::int16_t) override {}
    void Release(MazeDocument&, CellPoint) override {}
};

// S: a drag selects a rectangle of cells (kept inside the grid) for copy, cut,
// delete and paste; it changes no cell itself.
class SelectTool : public MapTool {
  public:
    void Press(MazeDocument& maze, CellPoint cell, MapAction action, std::int16_t tile) override;
    void Drag(MazeDocument& maze, CellPoint cell, MapAction action, std::int16_t tile) override;
    void Release(MazeDocument& maze, CellPoint cell) override;
    std::optional<CellRect> Outline() const override { return selection_; }

    // The selected cells; none before the first drag or after Deselect.
    std::optional<CellRect> Selection() const { return selection_; }
    void Deselect() { selection_.reset(); }

  private:
    void SelectUpTo(CellPoint cell);

    CellPoint anchor_;
    std::optional<CellRect> selection_;
};

} // namespace corvennel
