#pragma once

#include "editor/clipboard.h"
#include "editor/draw_map.h"
#include "editor/map_view.h"
#include "editor/maze_document.h"
#include "editor/maze_path.h"
#include "editor/scaled_map_pictures.h"
#include "editor/toolbox.h"
#include "level/level_folders.h"
#include "shell/edit_maze_dialogs.h"
#include "shell/edit_maze_pictures.h"
#include "shell/maze_file_questions.h"
#include "surface/surface24.h"

#include <QMainWindow>
#include <QMargins>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QActionGroup;
class QLabel;
class QScrollBar;
class QTimer;

namespace corvennel {

class EditMazeTileStrip;
class EditPictureBox;
class MapScrollBars;
class PixelScaler;
class TilePalette;

// fEditMaze, the maze editor's window: a tile strip to choose from, the level colour, the
// map view to paint with the mouse and its tools (brush, rectangle, fill,
// select), zoom and scrolling, an overview of the whole level, and menus to
// make, load, save, clear, undo and redo, copy and paste, and to try the maze
// in the game. It shows one MazeDocument, which owns the maze, and sends it
// every edit; it redraws the cells the document says have changed. Where the
// map view looks belongs to the window.
class EditMazeWindow : public QMainWindow {
    Q_OBJECT
  public:
    // Runs the load step: level 1 from `levels` is loaded and drawn; saves go
    // to their save folder. `onClosed` runs when the window closes, for
    // whatever reason. Without `dialogs` the window shows real Qt boxes.
    EditMazeWindow(LevelFolders levels, const EditMazePictures& pictures,
                   std::function<void()> onClosed,
                   std::unique_ptr<EditMazeDialogs> dialogs = nullptr, QWidget* parent = nullptr);
    ~EditMazeWindow() override;

    // Shows the client area `wanted` (1 to 3) times as large, as the game's
    // window size is, or as large as the screen holds below the menu bar and
    // inside the window manager's `frame`; the window opens centred again.
    void SetWindowScale(int wanted, QMargins frame = {});
    int WindowScale() const { return scale_; }

    // Repaints the overview from the maze's cells; the timer calls it every second.
    void RefreshMiniMap();
    // Redraws the map view and moves the viewport rectangle on the overview.
    void DrawMap();

    // File > "Load", File > "Save...", Edit > "Clear", File > "Return to Game".
    void LoadLevel();
    void SaveLevel();
    void ClearLevel();
    void ReturnToGame();
    // File > "New", File > "Save" (to the maze's own number), File > "Revert
    // to Shipped Level".
    void NewLevel();
    void QuickSave();
    void RevertToShippedLevel();
    // Edit > "Cut", "Copy", "Paste" and "Delete" on the selection of the
    // select tool; a paste lays the copied cells down with their top-left on
    // the cell under the pointer.
    void CutSelection();
    void CopySelection();
    void PasteCells();
    void DeleteSelection();

    // View > "Grid Lines" (G): lines between the cells from 6 pixels a cell up.
    void ShowGridLines(bool shown);
    bool GridLinesShown() const { return look_.GridLines; }
    // View > "Show Path" (P): the shortest way from the entrance to the exit on
    // the map, and its length in passes in the status bar, after every edit.
    void ShowPath(bool shown);
    const std::optional<MazePath>& Path() const { return path_; }

    // Tools > "Tile Palette" (T) shows or hides every tile at once; "Next
    // Tile" (]) and "Previous Tile" ([) step along the strip.
    void ShowTilePalette(bool shown);
    void StepTile(int steps);
    TilePalette* Palette() const { return palette_; }

    // Chooses the map view's tool, as the Tools menu and the keys B, R, F, S and H do.
    void ChooseTool(ToolKind tool);
    ToolKind ChosenTool() const { return tools_.Chosen(); }
    // Zooms the map view to `cellPixels` (one of kMapZoomSteps) a cell,
    // keeping the cell under view pixel `anchor` where it is.
    void ZoomTo(int cellPixels, QPointF anchor);
    // The same `steps` zoom steps on, positive steps farther away.
    void ZoomBy(int steps, QPointF anchor);
    // Scrolls the map view so that `cell` lies in its middle, as far as the scroll bars reach.
    void ScrollToCell(CellPoint cell);
    // Edit > "Undo" and Edit > "Redo".
    void Undo();
    void Redo();
    // Edit > "Generate Maze...": asks for a layout, seed and size and puts the
    // maze generated in place of this one, as one step.
    void GenerateMaze();
    // Edit > "Test Play": asks for the maze to be played as it stands, or says
    // why it cannot be.
    void TestPlay();
    // A click on the colour swatch.
    void ChooseColour();

    const MazeDocument& Document() const { return *document_; }
    EditMazeDialogs* Dialogs() const { return dialogs_.get(); }
    // The maze's entrance, exit and colour.
    const LevelFields& Fields() const { return document_->Fields(); }
    // Where the map view looks: its scroll offsets and zoom.
    const MapView& View() const { return view_; }
    // The tile code the left button paints.
    std::int16_t ChosenTile() const;
    // The select tool's cells, if any are selected.
    std::optional<CellRect> Selection() const { return tools_.Selection(); }

  signals:
    // Edit > "Test Play" found the maze playable; Document() holds it.
    void testPlayRequested();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildControls();
    void ConnectControls();
    void PlaceOnScreen();
    void OnMapMouse(QPointF position, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                    bool pressed);
    void OnMapRelease(QPointF position, Qt::MouseButtons stillHeld);
    void OnMapWheel(QPointF position, QPoint angle, Qt::KeyboardModifiers modifiers);
    void OnOverviewMouse(QPointF position, Qt::MouseButtons buttons, bool pressed);
    void ShowPointerCell(CellPoint cell);
    void ShowToolOutline();
    void ScrollMapTo(int x, int y);
    void OnDocumentChanged(const CellRect& cells);
    void ScrollToEntrance();
    // The File commands' questions, over the document shown now.
    MazeFileQuestions FileQuestions();
    void ShowDocument();
    void FillSwatch(std::int32_t colour);
    void ShowOverview();
    // Works the way out again while it is shown; whether it changed.
    bool UpdatePath();

    LevelFolders levels_;
    std::function<void()> onClosed_;
    std::unique_ptr<EditMazeDialogs> dialogs_;
    std::unique_ptr<MazeDocument> document_;
    MapView view_;
    MapLook look_;
    bool pathShown_ = false;
    MazeToGenerate lastGenerated_;
    std::optional<MazePath> path_;
    std::unique_ptr<ScaledMapPictures> viewPictures_; // the pictures at the view's zoom
    Toolbox tools_;
    Clipboard clipboard_;
    // The last cell the pointer was over on the map view.
    std::optional<CellPoint> pointerCell_;
    std::int32_t swatchColour_ = 0;
    int scale_ = 1; // the window size: the client area's pixels are squares this wide

    Surface24 tileset_, keys_, items_, man_, special_;
    Surface24 mapSurface_;
    Surface24 overviewSurface_;
    ViewportRect viewport_;

    // The controls, named for what they do; their object names are the ones
    // the game knows them by (see the glossary).
    PixelScaler* scaler_ = nullptr;          // shows the client area at the window size
    EditMazeTileStrip* tileStrip_ = nullptr; // picTileset and HScroll2
    TilePalette* palette_ = nullptr;         // every tile at once, in a window of its own
    QAction* paletteItem_ = nullptr;
    EditPictureBox* swatch_ = nullptr;         // Shape1
    EditPictureBox* overview_ = nullptr;       // picMiniMap
    EditPictureBox* mapView_ = nullptr;        // picMap
    QScrollBar* mapScrollX_ = nullptr;         // HScroll1
    QScrollBar* mapScrollY_ = nullptr;         // VScroll1
    std::unique_ptr<MapScrollBars> mapScroll_; // keeps the view's offsets in their range
    QTimer* overviewTimer_ = nullptr;          // tmrUpdate
    QAction* undoItem_ = nullptr;              // mnuUndo
    QAction* redoItem_ = nullptr;              // mnuRedo
    QLabel* exitCheck_ = nullptr;              // the status bar's right-hand panel
    QLabel* pointerCellPanel_ = nullptr;       // the status bar's cell under the pointer
    QActionGroup* toolItems_ = nullptr;        // the Tools menu's tools
};

} // namespace corvennel
