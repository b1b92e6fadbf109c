/*
 * Runs the maze editor's window. Mouse events and menu commands go to the tools, the clipboard or
 * the document, and the document reports the cells that changed to OnDocumentChanged(), which
 * brings the captions, the overview and the map up to date. Map and overview are painted on
 * surfaces held by the window and then copied to the canvases of their picture boxes. view_ holds
 * the zoom and scroll offsets and must agree with the scroll bars, so offsets are read back from
 * the bars after every move. Controls are built first, then connected, then filled from the
 * document.
 */
#include "shell/edit_maze_window.h"

#include "editor/editor_overview.h"
#include "editor/floor_marker.h"
#include "editor/map_editing.h"
#include "editor/map_navigation.h"
#include "editor/map_view.h"
#include "shell/client_area.h"
#include "shell/edit_maze_layout.h"
#include "shell/edit_maze_map_scroll.h"
#include "shell/edit_maze_menus.h"
#include "shell/edit_maze_status_bar.h"
#include "shell/edit_maze_tile_strip.h"
#include "shell/edit_picture_box.h"
#include "shell/pixel_scaler.h"
#include "shell/qt_colour.h"
#include "shell/surface_image.h"
#include "shell/tile_palette.h"
#include "shell/window_placement.h"
#include "shell/window_scale.h"

#include "maze_generator.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace corvennel {

namespace {

// Qt's angle for one notch of the wheel, in eighths of a degree.
constexpr int kWheelNotch = 120;
// Cells the map scrolls by for one notch of the mouse wheel.
constexpr int kWheelCells = 3;
// How often the overview catches up with the edits, in milliseconds.
constexpr int kOverviewRefreshMs = 1000;

// Whole notches of a wheel turned by `turn` eighths of a degree. A fine-grained
// wheel or a touch pad sends less than a notch: it counts as one.
int WheelNotches(int turn) {
    // A turn of 240 gives 2, 200 gives 1 and -30 gives -1. A turn of 0 would give -1, so the
    // caller must sort it out first.
    return turn / kWheelNotch != 0 ? turn / kWheelNotch : (turn > 0 ? 1 : -1);
}

} // namespace

// Converts the pictures to surfaces of its own, then builds and connects the controls, and loads
// the document last, because showing it writes to the controls.
EditMazeWindow::EditMazeWindow(LevelFolders levels, const EditMazePictures& pictures,
                               std::function<void()> onClosed,
                               std::unique_ptr<EditMazeDialogs> dialogs, QWidget* parent)
    : QMainWindow(parent), levels_(std::move(levels)), onClosed_(std::move(onClosed)),
      dialogs_(std::move(dialogs)), tileset_(SurfaceFromImage(pictures.Tileset.toImage())),
      keys_(SurfaceFromImage(pictures.Keys.toImage())),
      items_(SurfaceFromImage(pictures.Items.toImage())),
      man_(SurfaceFromImage(pictures.Man.toImage())),
      special_(SurfaceFromImage(pictures.Special.toImage())) {
    // Without dialogs from the caller the window uses Qt's.
    if (!dialogs_) {
        dialogs_ = std::make_unique<QtEditMazeDialogs>(*this);
    }
    setObjectName("fEditMaze");
    QFont text = font();
    text.setPixelSize(kEditTextPixels);
    setFont(text);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    SurfaceCreate(mapSurface_, kMapViewWidth, kMapViewHeight);
    SurfaceCreate(overviewSurface_, kOverviewWidth, kOverviewHeight);

    // Tile 0 is open floor in play: the strip shows it as the map does, as
    // dotted floor, never as the stone of its picture.
    DrawFloorMarker(SurfacePixelRows(tileset_), 0, 0, kMapCellPixels, PixelFromColour(0x00FFFFFF));
    // Made once the tileset carries its floor marker, so the scaled pictures start from the marked
    // tile too.
    viewPictures_ = std::make_unique<ScaledMapPictures>(
        MapPictures{&tileset_, &keys_, &items_, &special_}, view_.CellPixels);

    BuildControls();
    ConnectControls();

    document_ = std::make_unique<MazeDocument>(levels_);
    document_->Load(1); // a level 1 that cannot be read leaves a fresh maze, silently
    // The listener is set after the load, so the calls below do the first drawing. ShowDocument()
    // leads them because it sets the swatch colour that the map and the overview are drawn with.
    document_->SetOnChanged([this](const CellRect& cells) { OnDocumentChanged(cells); });
    ShowDocument();
    ScrollToEntrance();
    RefreshMiniMap();
    // Needed even after ScrollToEntrance(), which draws nothing when the offsets stay the same.
    DrawMap();

    overviewTimer_ = new QTimer(this);
    overviewTimer_->setObjectName("tmrUpdate");
    connect(overviewTimer_, &QTimer::timeout, this, &EditMazeWindow::RefreshMiniMap);
    overviewTimer_->start(kOverviewRefreshMs);
    PlaceOnScreen();
}

// Defined here, where the included headers give the full types that the std::unique_ptr members
// need to destroy what they own.
EditMazeWindow::~EditMazeWindow() = default;

std::int16_t EditMazeWindow::ChosenTile() const {
    return tileStrip_->Chosen();
}

// Creates the widgets and keeps pointers to those the window works with. LayOutEditMaze() must run
// before the lookups by object name: findChild() gives null for a name that is not there, and
// ConnectControls() uses these pointers unchecked.
void EditMazeWindow::BuildControls() {
    // The client area holds the controls above the status bar; the window
    // shows it at the chosen window size.
    auto* page = new QWidget(this);
    page->setObjectName("clientArea");
    page->setFixedSize(kClientWidth, kClientHeight);
    page->setAutoFillBackground(true);
    auto* client = new QWidget(page);
    client->setFixedSize(kClientWidth, kClientHeight - kEditStatusBarHeight);
    scaler_ = new PixelScaler(page, this);
    setCentralWidget(scaler_);
    const EditMazeMenuItems menus = BuildEditMazeMenus(*this);
    undoItem_ = menus.Undo;
    redoItem_ = menus.Redo;
    toolItems_ = menus.Tools;
    LayOutEditMaze(client);
    // The status bar sits on the page, not on the client widget, which ends where the bar begins.
    const EditMazeStatusPanels panels = BuildEditMazeStatusBar(page);
    pointerCellPanel_ = panels.PointerCell;
    exitCheck_ = panels.ExitCheck;

    tileStrip_ = new EditMazeTileStrip(client->findChild<EditPictureBox*>("picTileset"),
                                       client->findChild<QScrollBar*>("HScroll2"), tileset_, this);
    QImage tiles;
    CopySurfaceToImage(tileset_, tiles);
    palette_ = new TilePalette(tiles, this);
    // The palette is told the first tile by hand, since the strip made its first choice before it
    // had a listener.
    palette_->ShowChosen(tileStrip_->Chosen());
    paletteItem_ = menus.Palette;
    tileStrip_->SetOnChosen([this](std::int16_t tile) { palette_->ShowChosen(tile); });
    // The choice itself lives in the strip: a tile picked in the palette goes to Choose(), whose
    // listener then marks it in the palette.
    connect(palette_, &TilePalette::tileChosen, this,
            [this](std::int16_t tile) { tileStrip_->Choose(tile); });
    swatch_ = client->findChild<EditPictureBox*>("Shape1");
    overview_ = client->findChild<EditPictureBox*>("picMiniMap");
    mapView_ = client->findChild<EditPictureBox*>("picMap");
    mapScrollX_ = client->findChild<QScrollBar*>("HScroll1");
    mapScrollY_ = client->findChild<QScrollBar*>("VScroll1");
    mapScroll_ = std::make_unique<MapScrollBars>(mapScrollX_, mapScrollY_);
}

// Needs the pointers that BuildControls() sets. Presses on the swatch open the colour dialog;
// movements over it are ignored.
void EditMazeWindow::ConnectControls() {
    connect(swatch_, &EditPictureBox::MouseAt, this,
            [this](QPointF, Qt::MouseButtons, Qt::KeyboardModifiers, bool pressed) {
                if (pressed) {
                    ChooseColour();
                }
            });
    connect(mapView_, &EditPictureBox::MouseAt, this, &EditMazeWindow::OnMapMouse);
    connect(mapView_, &EditPictureBox::MouseReleased, this, &EditMazeWindow::OnMapRelease);
    connect(mapView_, &EditPictureBox::WheelTurned, this, &EditMazeWindow::OnMapWheel);
    connect(overview_, &EditPictureBox::MouseAt, this,
            [this](QPointF position, Qt::MouseButtons buttons, Qt::KeyboardModifiers,
                   bool pressed) { OnOverviewMouse(position, buttons, pressed); });
    // Serves moves the user makes on the bars. Each bar writes its own offset, so the other keeps
    // its value.
    connect(mapScrollX_, &QScrollBar::valueChanged, this, [this](int value) {
        view_.ScrollX = value;
        DrawMap();
    });
    connect(mapScrollY_, &QScrollBar::valueChanged, this, [this](int value) {
        view_.ScrollY = value;
        DrawMap();
    });
}

// Limits the wanted scale to what the screen can hold with the window's frame and menu bar, gives
// the palette the same scale and places the window again. With no screen, the room counts as the
// plain client area.
void EditMazeWindow::SetWindowScale(int wanted, QMargins frame) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize room = screen == nullptr
                           ? QSize(kClientWidth, kClientHeight)
                           : InsideRoom(*screen, frame, menuBar()->sizeHint().height());
    scale_ =
        FittingWindowScale(wanted, {kClientWidth, kClientHeight}, {room.width(), room.height()});
    palette_->SetScale(scale_);
    PlaceOnScreen();
}

void EditMazeWindow::PlaceOnScreen() {
    // The window cannot be resized; it opens in the middle of the screen,
    // its top-left corner on it.
    const QSize client = QSize(kClientWidth, kClientHeight) * scale_;
    // The size is set before the frame is measured below, because centring depends on it.
    scaler_->SetScale(scale_, client);
    corvennel::ResizeClientArea(*this, client.width(), client.height());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        QRect place = frameGeometry();
        // Centring alone can push a large window off the screen: a frame 1100 wide on an area of
        // 1000 that starts at 0 gets its left edge at -50. KeptWithin() then corrects the place.
        place.moveCenter(area.center());
        const PixelRect kept = KeptWithin({place.x(), place.y(), place.width(), place.height()},
                                          {area.x(), area.y(), area.width(), area.height()});
        move(kept.left, kept.top);
    }
}

// Handles presses and movements alike. The position is turned into a cell with the current zoom
// and offsets, the cell is remembered for pasting, and the tool then acts on the document with the
// strip's tile.
void EditMazeWindow::OnMapMouse(QPointF position, Qt::MouseButtons buttons,
                                Qt::KeyboardModifiers modifiers, bool pressed) {
    MapPointer pointer;
    pointer.Left = buttons.testFlag(Qt::LeftButton);
    pointer.Right = buttons.testFlag(Qt::RightButton);
    pointer.Middle = buttons.testFlag(Qt::MiddleButton);
    // Shift, Ctrl and Alt count the same for the tools.
    pointer.Modifier =
        (modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) != Qt::NoModifier;
    const CellPoint cell = CellUnder(view_, position.x(), position.y());
    ShowPointerCell(cell);
    // A change redraws the cells it changed as it happens; a movement that
    // changes nothing leaves the same picture, so it draws nothing.
    if (pressed) {
        tools_.Press(*document_, cell, ActionOf(pointer), tileStrip_->Chosen());
    } else {
        tools_.Move(*document_, cell, ActionOf(pointer), tileStrip_->Chosen());
    }
    // The outline is set again even if no cell changed, since a tool can move its outline without
    // touching the document.
    ShowToolOutline();
}

// Tells the tool whether another button is still down, as a release of one button need not end the
// use of the mouse.
void EditMazeWindow::OnMapRelease(QPointF position, Qt::MouseButtons stillHeld) {
    tools_.Release(*document_, CellUnder(view_, position.x(), position.y()),
                   stillHeld != Qt::NoButton);
    ShowToolOutline();
}

void EditMazeWindow::OnMapWheel(QPointF position, QPoint angle, Qt::KeyboardModifiers modifiers) {
    // The vertical turn wins; the sideways one counts when there is no vertical turn.
    const int turn = angle.y() != 0 ? angle.y() : angle.x();
    if (turn == 0) {
        return;
    }
    const int notches = WheelNotches(turn);
    if (modifiers.testFlag(Qt::ControlModifier)) {
        // One wheel event zooms by a single step, however many notches it holds.
        ZoomBy(notches > 0 ? -1 : 1, position); // away from the user brings the map closer
        return;
    }
    // The sign turns round: at 20 pixels a cell, one notch away from the user gives -1 * 3 * 20 =
    // -60, which scrolls the map up.
    const int pixels = -notches * kWheelCells * view_.CellPixels;
    // Shift turns the wheel sideways, as do wheels that tilt.
    if (modifiers.testFlag(Qt::ShiftModifier) || angle.y() == 0) {
        ScrollMapTo(view_.ScrollX + pixels, view_.ScrollY);
    } else {
        ScrollMapTo(view_.ScrollX, view_.ScrollY + pixels);
    }
}

// A press of any button moves the view there; after that the view follows the pointer while the
// left button is held.
void EditMazeWindow::OnOverviewMouse(QPointF position, Qt::MouseButtons buttons, bool pressed) {
    if (!pressed && !buttons.testFlag(Qt::LeftButton)) {
        return;
    }
    ScrollToCell(CellUnderOverviewPixel(position.x(), position.y()));
}

// The cell is kept even when it lies outside the grid, where the panel goes blank.
void EditMazeWindow::ShowPointerCell(CellPoint cell) {
    pointerCell_ = cell;
    pointerCellPanel_->setText(LevelGrid::Contains(cell.X, cell.Y)
                                   ? QString("Cell %1, %2").arg(cell.X).arg(cell.Y)
                                   : QString());
}

// Turns the tool's outline from cells into view pixels. With Left 10, 20 pixels a cell and ScrollX
// 150, the left edge is 10 * 20 - 150 = 50. The result holds for one zoom and offset, so DrawMap()
// calls this again.
void EditMazeWindow::ShowToolOutline() {
    const std::optional<CellRect> cells = tools_.Outline();
    if (!cells) {
        mapView_->SetOutline({}, kSelectionColour);
        return;
    }
    const int size = view_.CellPixels;
    mapView_->SetOutline(QRect(cells->Left * size - view_.ScrollX,
                               cells->Top * size - view_.ScrollY, cells->Width() * size,
                               cells->Height() * size),
                         kSelectionColour);
}

// Sets the menu's check mark too, so the menu agrees when the tool is chosen from elsewhere.
// setChecked() does not emit triggered, so this does not call itself.
void EditMazeWindow::ChooseTool(ToolKind tool) {
    tools_.Choose(tool);
    // The Tools menu lists the tools in the order of their kinds.
    toolItems_->actions()[static_cast<int>(tool)]->setChecked(true);
    ShowToolOutline();
}

void EditMazeWindow::ShowGridLines(bool shown) {
    if (look_.GridLines != shown) {
        look_.GridLines = shown;
        DrawMap();
    }
}

// The flag must be set before UpdatePath(), which reads it. ShowDocument() follows because the
// exit panel shows another text while the path is on.
void EditMazeWindow::ShowPath(bool shown) {
    pathShown_ = shown;
    UpdatePath();
    ShowDocument();
    DrawMap();
}

// Finds the path again, or drops it while it is hidden, and returns whether it differs from the
// one before, so that the caller knows if the whole map needs drawing.
bool EditMazeWindow::UpdatePath() {
    std::optional<MazePath> path = pathShown_ ? FindMazePath(*document_) : std::nullopt;
    if (path == path_) {
        return false;
    }
    path_ = std::move(path);
    // look_ points into path_, so the pointer is set again whenever path_ takes a new value.
    look_.Path = path_ ? &path_->Cells : nullptr;
    return true;
}

void EditMazeWindow::ShowTilePalette(bool shown) {
    if (shown) {
        // Beside the editor's window where there is room, else over its right edge.
        palette_->move(frameGeometry().topRight() + QPoint(8, 0));
        palette_->show();
    } else {
        palette_->hide();
    }
    // The check mark follows calls that do not come from the menu, such as the one in
    // closeEvent().
    paletteItem_->setChecked(shown);
}

void EditMazeWindow::StepTile(int steps) {
    tileStrip_->Step(steps);
}

void EditMazeWindow::ZoomBy(int steps, QPointF anchor) {
    ZoomTo(ZoomStepFrom(view_.CellPixels, steps), anchor);
}

// Zooms so that the map point under the anchor stays there as far as the scroll ranges allow.
void EditMazeWindow::ZoomTo(int cellPixels, QPointF anchor) {
    if (cellPixels == view_.CellPixels) {
        return;
    }
    // Worked out from the old view, before its zoom and offsets are overwritten below.
    const MapView zoomed = ZoomedAbout(view_, cellPixels, anchor.x(), anchor.y());
    view_.CellPixels = cellPixels;
    viewPictures_ = std::make_unique<ScaledMapPictures>(
        MapPictures{&tileset_, &keys_, &items_, &special_}, cellPixels);
    // The ranges are fitted before the scroll, or the new offsets would be cut to the old zoom's
    // limits.
    mapScroll_->FitZoom(cellPixels);
    view_ = mapScroll_->View(cellPixels);
    ScrollMapTo(zoomed.ScrollX, zoomed.ScrollY);
    // Needed even if the offsets did not move, since the cells now have another size.
    DrawMap();
}

void EditMazeWindow::ScrollMapTo(int x, int y) {
    // The scroll bars keep the offsets in their range and redraw the view.
    const MapView before = view_;
    mapScroll_->MoveTo(x, y);
    // MapScrollBars moves the bars without telling their listeners, so the offsets they accepted
    // are read back here. Reading them, instead of using x and y, keeps view_ inside the ranges.
    view_ = mapScroll_->View(view_.CellPixels);
    if (!(view_ == before)) {
        DrawMap();
    }
}

// For a cell near the map's edge the centred offsets can lie out of range. The bars cut them, and
// the cell then shows off centre.
void EditMazeWindow::ScrollToCell(CellPoint cell) {
    const MapView centred = CentredOn(cell, view_.CellPixels);
    ScrollMapTo(centred.ScrollX, centred.ScrollY);
}

void EditMazeWindow::ScrollToEntrance() {
    ScrollToCell({Fields().EntranceX, Fields().EntranceY});
}

// Brings the window in line with a change to the document. An empty rectangle means that no cell
// needs drawing, so the captions and the overview are enough unless the path moved.
void EditMazeWindow::OnDocumentChanged(const CellRect& cells) {
    // Comes before ShowDocument(), which writes a text about the path.
    const bool pathMoved = UpdatePath();
    ShowDocument();
    RefreshMiniMap();
    if (pathMoved || cells.Intersected(CellRect::WholeGrid()) == CellRect::WholeGrid()) {
        DrawMap(); // every cell, and the markers wherever they lie
        return;
    }
    if (!cells.IsEmpty()) {
        // Paints over the changed cells on the surface kept from the last drawing; the rest of the
        // picture stays as it was.
        DrawMapCells(mapSurface_, viewPictures_->Pictures(), document_->Grid(), Fields(), view_,
                     swatchColour_, cells, look_);
        CopySurfaceToImage(mapSurface_, mapView_->Canvas());
    }
}

// Refreshes what the window shows about the document besides map and overview: caption, swatch,
// Undo and Redo, and the exit panel. It must precede drawing after a colour change, since it
// updates swatchColour_.
void EditMazeWindow::ShowDocument() {
    setWindowTitle(QString::fromStdString(document_->Caption()));
    FillSwatch(Fields().lgMazeColor);
    undoItem_->setEnabled(document_->CanUndo());
    redoItem_->setEnabled(document_->CanRedo());
    exitCheck_->setText(QString::fromStdString(pathShown_ ? PathText(*document_, path_)
                                                          : document_->ExitCheckText()));
}

void EditMazeWindow::DrawMap() {
    // The viewport returned here is what ShowOverview() marks, so the overview is shown after the
    // map is drawn.
    viewport_ = DrawMapView(mapSurface_, viewPictures_->Pictures(), document_->Grid(), Fields(),
                            view_, swatchColour_, look_);
    CopySurfaceToImage(mapSurface_, mapView_->Canvas());
    ShowOverview();
    ShowToolOutline(); // the outline moves with the view
}

// Paints the whole overview anew, then shows it with the viewport of the last map drawing.
void EditMazeWindow::RefreshMiniMap() {
    DrawEditorOverview(overviewSurface_, document_->Grid(), swatchColour_, Fields().lgMazeColor);
    ShowOverview();
}

void EditMazeWindow::ShowOverview() {
    // The viewport rectangle inverts what lies under it. Inverting twice gives
    // the overview back unchanged for the next refresh.
    InvertViewport(overviewSurface_, viewport_);
    CopySurfaceToImage(overviewSurface_, overview_->Canvas());
    InvertViewport(overviewSurface_, viewport_);
}

// Stores the colour as well as showing it: the map and the overview are drawn with swatchColour_.
void EditMazeWindow::FillSwatch(std::int32_t colour) {
    swatchColour_ = colour;
    QImage swatch(swatch_->size(), QImage::Format_RGB888);
    swatch.fill(QtColour(colour));
    swatch_->SetImage(swatch);
}

// Made anew for each command from the current document, since closeEvent() puts another in its
// place.
MazeFileQuestions EditMazeWindow::FileQuestions() {
    return {*document_, *dialogs_};
}

// The view goes to the entrance if Load() answers true and otherwise keeps its place.
void EditMazeWindow::LoadLevel() {
    if (FileQuestions().Load()) {
        ScrollToEntrance();
    }
}

void EditMazeWindow::NewLevel() {
    if (FileQuestions().New()) {
        tools_.Deselect();
        ScrollToEntrance();
        // ScrollToEntrance() may draw nothing when the view is already there, so the old
        // selection's outline is cleared here.
        ShowToolOutline();
    }
}

void EditMazeWindow::QuickSave() {
    FileQuestions().QuickSave();
}

void EditMazeWindow::SaveLevel() {
    FileQuestions().SaveUnderAskedNumber();
}

void EditMazeWindow::RevertToShippedLevel() {
    if (FileQuestions().RevertToShippedLevel()) {
        ScrollToEntrance();
    }
}

void EditMazeWindow::CopySelection() {
    clipboard_.Copy(*document_, tools_.Selection());
}

void EditMazeWindow::CutSelection() {
    clipboard_.Cut(*document_, tools_.Selection());
}

// Does nothing without a selection.
void EditMazeWindow::DeleteSelection() {
    if (const auto selection = tools_.Selection()) {
        document_->EmptyCells(*selection);
    }
}

// pointerCell_ comes from the last mouse event on the map, so choosing Paste from the menu still
// has a cell to work with.
void EditMazeWindow::PasteCells() {
    clipboard_.Paste(*document_, pointerCell_, tools_.Selection());
}

// Like Undo and Redo, this draws nothing itself; the document's listener does that.
void EditMazeWindow::ClearLevel() {
    document_->Clear();
}

void EditMazeWindow::Undo() {
    document_->Undo();
}

void EditMazeWindow::Redo() {
    document_->Redo();
}

// Asks for the options, starting from the last ones used, and replaces the level. Cancelling or an
// unknown layout name leaves the document alone.
void EditMazeWindow::GenerateMaze() {
    const auto asked = dialogs_->AskMazeToGenerate(lastGenerated_);
    if (!asked) {
        return;
    }
    const auto layout = tool::LayoutNamed(asked->Layout);
    if (!layout) {
        dialogs_->ShowMessage("There is no layout called \"" + asked->Layout + "\".",
                              "Generate Maze");
        return;
    }
    // Remembered once the layout name is known to be good, so a refused name is not offered next
    // time.
    lastGenerated_ = *asked;
    tool::MazeOptions options(asked->Seed, asked->Size);
    options.layout = *layout;
    options.openStart = true;
    // A level's cells are 80 KB: the generated one lives on the heap.
    const auto level = std::make_unique<LevelData>(tool::GenerateMaze(options));
    // The selection goes first, so that a redraw during the replacement finds no outline from the
    // old maze.
    tools_.Deselect();
    document_->ReplaceWith(*level);
    ScrollToEntrance();
}

void EditMazeWindow::TestPlay() {
    // A refusal comes as the text to show, and the signal is then not sent.
    if (const auto refusal = document_->TestPlayRefusal()) {
        dialogs_->ShowMessage(*refusal, "Test Play");
        return;
    }
    // Ends the stroke before the signal, so that its receivers find the document with the stroke
    // closed.
    document_->EndStroke();
    emit testPlayRequested();
}

void EditMazeWindow::ChooseColour() {
    // A cancelled dialog leaves the colour as it was.
    if (const auto colour = dialogs_->AskColour(Fields().lgMazeColor)) {
        document_->ChangeColour(*colour);
    }
}

void EditMazeWindow::ReturnToGame() {
    close();
}

// Asks about unsaved changes before anything is torn down: a refusal leaves the window open with
// its timer and document untouched.
void EditMazeWindow::closeEvent(QCloseEvent* event) {
    if (!FileQuestions().MayDiscardChanges()) {
        event->ignore();
        return;
    }
    overviewTimer_->stop();
    ShowTilePalette(false);
    // The old document goes with its edits; a new one takes its place, so code that dereferences
    // document_ still finds one.
    document_ = std::make_unique<MazeDocument>(levels_);
    event->accept();
    // Called last, when the event is accepted and the window's own clearing up is done. The
    // callback may be empty.
    if (onClosed_) {
        onClosed_();
    }
}

} // namespace corvennel
