#pragma once

#include "editor/draw_map.h"
#include "editor/maze_document.h"
#include "level/level_folders.h"
#include "shell/edit_maze_dialogs.h"
#include "shell/edit_maze_pictures.h"
#include "surface/surface24.h"

#include <QMainWindow>
#include <QMargins>

#include <functional>
#include <memory>

class QAction;
class QLabel;
class QScrollBar;
class QTimer;

namespace corvennel {

class EditPictureBox;
class PixelScaler;

// fEditMaze, the maze editor's window: a tile strip to choose from, the level colour, the
// map view to paint with the mouse, an overview of the whole level, and menus to
// load, save, clear, undo and redo, and to try the maze in the game. It shows
// one MazeDocument (EditorGrid with the level's entrance, exit and colour) and
// sends it every edit; it follows the document's changes.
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

    // Repaints the overview from EditorGrid; the timer calls it every second.
    void RefreshMiniMap();
    // Redraws the map view and moves the viewport rectangle on the overview.
    void DrawMap();

    // File > "Load", File > "Save...", Edit > "Clear", File > "Return to Game".
    void LoadLevel();
    void SaveLevel();
    void ClearLevel();
    void ReturnToGame();
    // Edit > "Undo" and Edit > "Redo".
    void Undo();
    void Redo();
    // Edit > "Test Play": asks for the maze to be played as it stands, or says
    // why it cannot be.
    void TestPlay();
    // A click on the colour swatch.
    void ChooseColour();

    const MazeDocument& Document() const { return *document_; }
    const modMap& Map() const { return document_->Map(); }
    // The tile code the left button paints.
    std::int16_t ChosenTile() const { return chosenTile_; }

  signals:
    // Edit > "Test Play" found the maze playable; Document() holds it.
    void testPlayRequested();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildMenus();
    void BuildControls();
    void BuildStatusBar(QWidget* page);
    void ConnectControls();
    void PlaceOnScreen();
    void OnTileStripMouse(QPointF position, bool pressed);
    void OnMapMouse(QPointF position, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                    bool pressed);
    void OnMapRelease(Qt::MouseButtons stillHeld);
    void OnDocumentChanged();
    void ShowDocument();
    bool SaveAs(std::int16_t level);
    bool MayLeave();
    void ScrollTileStrip(int value);
    void FillSwatch(std::int32_t colour);
    void ShowOverview();
    std::optional<std::int16_t> AskLevelNumber(const std::string& title, std::int16_t preset);

    LevelFolders levels_;
    std::function<void()> onClosed_;
    std::unique_ptr<EditMazeDialogs> dialogs_;
    std::unique_ptr<MazeDocument> document_;
    std::int16_t chosenTile_ = 0;
    // How many changes the document has announced: tells a handler whether its
    // edit already redrew the view.
    int changes_ = 0;
    std::int32_t swatchColour_ = 0;
    int scale_ = 1; // the window size: the client area's pixels are squares this wide

    Surface24 tileset_, keys_, items_, man_, special_;
    Surface24 mapSurface_;
    Surface24 overviewSurface_;
    ViewportRect viewport_;

    // The controls, named for what they do; their object names are the ones
    // the game knows them by (see the glossary).
    PixelScaler* scaler_ = nullptr;       // shows the client area at the window size
    EditPictureBox* tileStrip_ = nullptr; // picTileset
    EditPictureBox* swatch_ = nullptr;    // Shape1
    EditPictureBox* overview_ = nullptr;  // picMiniMap
    EditPictureBox* mapView_ = nullptr;   // picMap
    QScrollBar* tileScroll_ = nullptr;    // HScroll2
    QScrollBar* mapScrollX_ = nullptr;    // HScroll1
    QScrollBar* mapScrollY_ = nullptr;    // VScroll1
    QTimer* overviewTimer_ = nullptr;     // tmrUpdate
    QAction* undoItem_ = nullptr;         // mnuUndo
    QAction* redoItem_ = nullptr;         // mnuRedo
    QLabel* exitCheck_ = nullptr;         // the status bar's right-hand panel
};

} // namespace corvennel
