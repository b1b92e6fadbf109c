#include "shell/edit_maze_window.h"

#include "editor/editor_overview.h"
#include "editor/floor_marker.h"
#include "editor/map_editing.h"
#include "editor/map_view.h"
#include "game/game_session.h"
#include "game/level_number.h"
#include "level/cell_codes.h"
#include "shell/client_area.h"
#include "shell/edit_picture_box.h"
#include "shell/pixel_scaler.h"
#include "shell/qt_colour.h"
#include "shell/surface_image.h"
#include "shell/window_placement.h"
#include "shell/window_scale.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace corvennel {

namespace {

// The window's client area below its menu bar is the game window's
// (kClientWidth x kClientHeight); the status bar takes its bottom 19 rows.
constexpr int kStatusBarHeight = 19;

// The map view is kMapViewWidth x kMapViewHeight; the visible part of the
// tile strip is this wide, in pixels.
constexpr int kStripWindowWidth = 125;
// The strip is laid out 550 pixels wide; its last tile never scrolls into view.
constexpr int kStripLaidOutWidth = 550;
// The map scrolls over 200 cells each way: 5 000 view pixels at 25 a cell.
constexpr int kMapScrollCells = 200;
constexpr int kMapScrollExtent = kMapScrollCells * kMapCellPixels;
// Scroll bar steps, in pixels: one cell (or tile), and four.
constexpr int kSmallStep = 25;
constexpr int kLargeStep = 100;
// Cells the map scrolls by for one notch of the mouse wheel.
constexpr int kWheelCells = 3;
// Qt's angle for one notch of the wheel, in eighths of a degree.
constexpr int kWheelNotch = 120;
// Overview pixels per cell, across and down.
constexpr double kOverviewPerCellX = 0.5;
constexpr double kOverviewPerCellY = 0.3;
// The outline of the selection and of a rectangle being dragged: cyan.
const QColor kSelectionColour(0, 255, 255);
// How often the overview catches up with the edits, in milliseconds.
constexpr int kOverviewRefreshMs = 1000;
// The window's text size in pixels: small enough for the help lines to fit their frame.
constexpr int kTextPixels = 11;
// The help lines' text size in pixels and their letter spacing in percent.
constexpr int kHelpTextPixels = 10;
constexpr int kHelpLetterSpacingPercent = 94;
// Room for a status panel's frame and margins around its text, in pixels.
constexpr int kPanelMargin = 8;
// The tile cursor's colour: yellow.
const QColor kCursorColour(255, 255, 0);

// What a control of the client area is.
enum class ControlKind {
    Frame,      // a captioned frame
    Window,     // a plain panel that clips what lies on it
    PictureBox, // an EditPictureBox
    HelpLine,   // a line of help text, a touch smaller than the rest
    HScrollBar, // a horizontal scroll bar
    VScrollBar, // a vertical scroll bar
};

// One control: its kind, object name, the object name of the control it lies
// on (empty for the client area itself), its place there, its caption or text,
// and for a scroll bar its greatest value.
struct Control {
    ControlKind kind;
    const char* name;
    const char* parent;
    QRect place;
    const char* text = "";
    int maximum = 0;
};

// The client area, back to front. The tile strip is sized to its picture.
const Control kControls[] = {
    {ControlKind::Frame, "Frame2", "", {2, 2, 136, 64}, "Tile"},
    {ControlKind::Window, "picFrame", "Frame2", {3, 14, kStripWindowWidth, 29}},
    {ControlKind::PictureBox, "picTileset", "picFrame", {}},
    {ControlKind::HScrollBar,
     "HScroll2",
     "Frame2",
     {4, 45, kStripWindowWidth, 15},
     "",
     kStripLaidOutWidth - kStripWindowWidth},
    {ControlKind::Frame, "Frame3", "", {142, 2, 73, 64}, "Floor Color"},
    {ControlKind::PictureBox, "Shape1", "Frame3", {9, 17, 50, 42}},
    {ControlKind::Frame, "Frame1", "", {221, 2, 175, 64}, "Entrance/Exit"},
    {ControlKind::HelpLine,
     "Label1",
     "Frame1",
     {5, 18, 162, 15},
     "Shift + Button 1:  Place Entrance"},
    {ControlKind::HelpLine, "Label2", "Frame1", {5, 38, 162, 15}, "Shift + Button 2:  Place Exit"},
    {ControlKind::PictureBox, "picMiniMap", "", {400, 6, kOverviewWidth, kOverviewHeight}},
    {ControlKind::PictureBox, "picMap", "", {1, 71, kMapViewWidth, kMapViewHeight}},
    {ControlKind::VScrollBar,
     "VScroll1",
     "",
     {620, 4, 17, 438},
     "",
     kMapScrollExtent - kMapViewHeight},
    {ControlKind::HScrollBar,
     "HScroll1",
     "",
     {0, 442, 620, 17},
     "",
     kMapScrollExtent - kMapViewWidth},
};

QScrollBar* MakeScrollBar(Qt::Orientation orientation, int maximum, QWidget* parent) {
    auto* bar = new QScrollBar(orientation, parent);
    bar->setRange(0, maximum);
    bar->setSingleStep(kSmallStep);
    bar->setPageStep(kLargeStep);
    return bar;
}

// The help lines are a touch smaller and tighter than the window's text, to fit
// their 162 pixels.
QLabel* MakeHelpLine(const char* text, QWidget* parent) {
    auto* line = new QLabel(text, parent);
    QFont help = parent->window()->font();
    help.setPixelSize(kHelpTextPixels);
    help.setLetterSpacing(QFont::PercentageSpacing, kHelpLetterSpacingPercent);
    line->setFont(help);
    return line;
}

QWidget* MakeControl(const Control& control, QWidget* parent) {
    switch (control.kind) {
    case ControlKind::Frame: return new QGroupBox(control.text, parent);
    case ControlKind::Window: return new QWidget(parent);
    case ControlKind::PictureBox: return new EditPictureBox(parent);
    case ControlKind::HelpLine: return MakeHelpLine(control.text, parent);
    case ControlKind::HScrollBar: return MakeScrollBar(Qt::Horizontal, control.maximum, parent);
    case ControlKind::VScrollBar: return MakeScrollBar(Qt::Vertical, control.maximum, parent);
    }
    return nullptr;
}

// Lays out kControls on `client`.
void LayOut(QWidget* client) {
    for (const Control& control : kControls) {
        QWidget* parent =
            *control.parent == '\0' ? client : client->findChild<QWidget*>(control.parent);
        QWidget* widget = MakeControl(control, parent);
        widget->setObjectName(control.name);
        widget->setGeometry(control.place);
    }
}

} // namespace

EditMazeWindow::EditMazeWindow(LevelFolders levels, const EditMazePictures& pictures,
                               std::function<void()> onClosed,
                               std::unique_ptr<EditMazeDialogs> dialogs, QWidget* parent)
    : QMainWindow(parent), levels_(std::move(levels)), onClosed_(std::move(onClosed)),
      dialogs_(std::move(dialogs)), tileset_(SurfaceFromImage(pictures.Tileset.toImage())),
      keys_(SurfaceFromImage(pictures.Keys.toImage())),
      items_(SurfaceFromImage(pictures.Items.toImage())),
      man_(SurfaceFromImage(pictures.Man.toImage())),
      special_(SurfaceFromImage(pictures.Special.toImage())) {
    if (!dialogs_) {
        dialogs_ = std::make_unique<QtEditMazeDialogs>(*this);
    }
    setObjectName("fEditMaze");
    QFont text = font();
    text.setPixelSize(kTextPixels);
    setFont(text);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    SurfaceCreate(mapSurface_, kMapViewWidth, kMapViewHeight);
    SurfaceCreate(overviewSurface_, kOverviewWidth, kOverviewHeight);

    // Tile 0 is open floor in play: the strip shows it as the map does, as
    // dotted floor, never as the stone of its picture.
    DrawFloorMarker(SurfacePixelRows(tileset_), 0, 0, kMapCellPixels, PixelFromColour(0x00FFFFFF));
    viewPictures_ = std::make_unique<ScaledMapPictures>(
        MapPictures{&tileset_, &keys_, &items_, &special_}, view_.CellPixels);

    BuildControls();
    ConnectControls();
    QImage strip;
    CopySurfaceToImage(tileset_, strip);
    tileStrip_->SetImage(strip);

    document_ = std::make_unique<MazeDocument>(levels_);
    document_->Load(1); // a level 1 that cannot be read leaves a fresh maze, silently
    document_->SetOnChanged([this](const CellRect& cells) { OnDocumentChanged(cells); });
    ShowDocument();
    ScrollToCell({Fields().EntranceX, Fields().EntranceY});
    RefreshMiniMap();
    DrawMap();

    overviewTimer_ = new QTimer(this);
    overviewTimer_->setObjectName("tmrUpdate");
    connect(overviewTimer_, &QTimer::timeout, this, &EditMazeWindow::RefreshMiniMap);
    overviewTimer_->start(kOverviewRefreshMs);
    PlaceOnScreen();
}

EditMazeWindow::~EditMazeWindow() = default;

void EditMazeWindow::BuildControls() {
    // The client area holds the controls above the status bar; the window
    // shows it at the chosen window size.
    auto* page = new QWidget(this);
    page->setObjectName("clientArea");
    page->setFixedSize(kClientWidth, kClientHeight);
    page->setAutoFillBackground(true);
    auto* client = new QWidget(page);
    client->setFixedSize(kClientWidth, kClientHeight - kStatusBarHeight);
    scaler_ = new PixelScaler(page, this);
    setCentralWidget(scaler_);
    BuildMenus();
    LayOut(client);
    BuildStatusBar(page);

    tileStrip_ = client->findChild<EditPictureBox*>("picTileset");
    swatch_ = client->findChild<EditPictureBox*>("Shape1");
    overview_ = client->findChild<EditPictureBox*>("picMiniMap");
    mapView_ = client->findChild<EditPictureBox*>("picMap");
    tileScroll_ = client->findChild<QScrollBar*>("HScroll2");
    mapScrollX_ = client->findChild<QScrollBar*>("HScroll1");
    mapScrollY_ = client->findChild<QScrollBar*>("VScroll1");
}

void EditMazeWindow::BuildMenus() {
    QMenu* file = menuBar()->addMenu("File");
    file->setObjectName("mnuFile");
    QAction* newLevel = file->addAction("New", this, &EditMazeWindow::NewLevel);
    newLevel->setObjectName("mnuNew");
    newLevel->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    QAction* load = file->addAction("Load", this, &EditMazeWindow::LoadLevel);
    load->setObjectName("mnuLoad");
    file->addSeparator();
    QAction* quickSave = file->addAction("Save", this, &EditMazeWindow::QuickSave);
    quickSave->setObjectName("mnuQuickSave");
    quickSave->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    QAction* save = file->addAction("Save...", this, &EditMazeWindow::SaveLevel);
    save->setObjectName("mnuSave");
    revertItem_ =
        file->addAction("Revert to Shipped Level", this, &EditMazeWindow::RevertToShippedLevel);
    revertItem_->setObjectName("mnuRevert");
    // Offered only while the player's own copy of the level hides a shipped one.
    connect(file, &QMenu::aboutToShow, this,
            [this] { revertItem_->setVisible(document_->ShadowsShippedLevel()); });
    file->addSeparator();
    QAction* exit = file->addAction("Return to Game", this, &EditMazeWindow::ReturnToGame);
    exit->setObjectName("mnuExit");
    QMenu* edit = menuBar()->addMenu("Edit");
    edit->setObjectName("mnuEdit");
    undoItem_ = edit->addAction("Undo", this, &EditMazeWindow::Undo);
    undoItem_->setObjectName("mnuUndo");
    undoItem_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    redoItem_ = edit->addAction("Redo", this, &EditMazeWindow::Redo);
    redoItem_->setObjectName("mnuRedo");
    redoItem_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    edit->addSeparator();
    QAction* clear = edit->addAction("Clear", this, &EditMazeWindow::ClearLevel);
    clear->setObjectName("mnuClear");
    edit->addSeparator();
    const struct {
        const char* text;
        const char* name;
        void (EditMazeWindow::*run)();
        QKeySequence keys;
    } selectionItems[] = {
        {"Cut", "mnuCut", &EditMazeWindow::CutSelection, QKeySequence(Qt::CTRL | Qt::Key_X)},
        {"Copy", "mnuCopy", &EditMazeWindow::CopySelection, QKeySequence(Qt::CTRL | Qt::Key_C)},
        {"Paste", "mnuPaste", &EditMazeWindow::PasteCells, QKeySequence(Qt::CTRL | Qt::Key_V)},
        {"Delete", "mnuDelete", &EditMazeWindow::DeleteSelection, QKeySequence(Qt::Key_Delete)},
    };
    for (const auto& item : selectionItems) {
        QAction* action = edit->addAction(item.text, this, item.run);
        action->setObjectName(item.name);
        action->setShortcut(item.keys);
    }
    edit->addSeparator();
    QAction* testPlay = edit->addAction("Test Play", this, &EditMazeWindow::TestPlay);
    testPlay->setObjectName("mnuTestPlay");
    testPlay->setShortcut(QKeySequence(Qt::Key_F5));
    BuildToolsMenu();
}

void EditMazeWindow::BuildToolsMenu() {
    QMenu* tools = menuBar()->addMenu("Tools");
    tools->setObjectName("mnuTools");
    toolItems_ = new QActionGroup(this);
    const struct {
        const char* text;
        const char* name;
        ToolKind tool;
        Qt::Key key;
    } items[] = {
        {"Brush", "mnuBrush", ToolKind::Brush, Qt::Key_B},
        {"Rectangle", "mnuRectangle", ToolKind::Rectangle, Qt::Key_R},
        {"Fill", "mnuFill", ToolKind::Fill, Qt::Key_F},
        {"Select", "mnuSelect", ToolKind::Select, Qt::Key_S},
    };
    for (const auto& item : items) {
        QAction* action =
            tools->addAction(item.text, this, [this, tool = item.tool] { ChooseTool(tool); });
        action->setObjectName(item.name);
        action->setShortcut(QKeySequence(item.key));
        action->setCheckable(true);
        action->setChecked(item.tool == tools_.Chosen());
        toolItems_->addAction(action);
    }
    tools->addSeparator();
    // The keys zoom about the middle of the view; the wheel about the pointer.
    const QPointF middle(kMapViewWidth / 2.0, kMapViewHeight / 2.0);
    QAction* zoomIn = tools->addAction("Zoom In", this, [this, middle] { ZoomBy(-1, middle); });
    zoomIn->setObjectName("mnuZoomIn");
    zoomIn->setShortcuts({QKeySequence(Qt::Key_Plus), QKeySequence(Qt::Key_Equal)});
    QAction* zoomOut = tools->addAction("Zoom Out", this, [this, middle] { ZoomBy(1, middle); });
    zoomOut->setObjectName("mnuZoomOut");
    zoomOut->setShortcut(QKeySequence(Qt::Key_Minus));
}

void EditMazeWindow::BuildStatusBar(QWidget* page) {
    // Docked at the bottom of the client area, and scaled with it.
    auto* bar = new QStatusBar(page);
    bar->setObjectName("StatusBar1");
    bar->setGeometry(0, kClientHeight - kStatusBarHeight, kClientWidth, kStatusBarHeight);
    bar->setSizeGripEnabled(false);
    const auto addPanel = [bar](const char* text) {
        auto* panel = new QLabel(text, bar);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        bar->addWidget(panel, 1);
        return panel;
    };
    addPanel("Left-Click to place a tile ");
    addPanel("Right-Click to remove tile ");
    // The cell under the pointer on the map view.
    pointerCellPanel_ = addPanel("");
    pointerCellPanel_->setObjectName("PointerCell");
    pointerCellPanel_->setMinimumWidth(
        pointerCellPanel_->fontMetrics().horizontalAdvance("Cell 200, 200") + kPanelMargin);
    // The right-hand panel tells after every edit whether the exit can be reached.
    exitCheck_ = addPanel("");
    exitCheck_->setObjectName("ExitCheck");
    // Wide enough for its longer answer, so that the panels keep their places.
    exitCheck_->setMinimumWidth(
        exitCheck_->fontMetrics().horizontalAdvance("Exit cannot be reached from the entrance") +
        kPanelMargin);
}

void EditMazeWindow::ConnectControls() {
    tileStrip_->resize(tileset_.Width, tileset_.Height);
    QPalette white = tileStrip_->palette();
    white.setColor(QPalette::Window, Qt::white);
    tileStrip_->setPalette(white);
    tileStrip_->SetOutline({chosenTile_, 0, kMapCellPixels, kMapCellPixels}, kCursorColour);
    for (EditPictureBox* box : {tileStrip_, swatch_, mapView_}) {
        box->setCursor(Qt::CrossCursor);
    }
    mapView_->setMouseTracking(true);
    // The view follows a scroll bar once a click or a drag of its thumb has ended.
    mapScrollY_->setTracking(false);
    mapScrollX_->setTracking(false);

    connect(tileStrip_, &EditPictureBox::MouseAt, this,
            [this](QPointF position, Qt::MouseButtons, Qt::KeyboardModifiers, bool pressed) {
                OnTileStripMouse(position, pressed);
            });
    connect(tileScroll_, &QScrollBar::valueChanged, this, &EditMazeWindow::ScrollTileStrip);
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
    connect(mapScrollX_, &QScrollBar::valueChanged, this, [this](int value) {
        view_.ScrollX = value;
        DrawMap();
    });
    connect(mapScrollY_, &QScrollBar::valueChanged, this, [this](int value) {
        view_.ScrollY = value;
        DrawMap();
    });
}

void EditMazeWindow::SetWindowScale(int wanted, QMargins frame) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize room = screen == nullptr
                           ? QSize(kClientWidth, kClientHeight)
                           : InsideRoom(*screen, frame, menuBar()->sizeHint().height());
    scale_ =
        FittingWindowScale(wanted, {kClientWidth, kClientHeight}, {room.width(), room.height()});
    PlaceOnScreen();
}

void EditMazeWindow::PlaceOnScreen() {
    // The window cannot be resized; it opens in the middle of the screen,
    // its top-left corner on it.
    const QSize client = QSize(kClientWidth, kClientHeight) * scale_;
    scaler_->SetScale(scale_, client);
    corvennel::ResizeClientArea(*this, client.width(), client.height());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        QRect place = frameGeometry();
        place.moveCenter(area.center());
        const PixelRect kept = KeptWithin({place.x(), place.y(), place.width(), place.height()},
                                          {area.x(), area.y(), area.width(), area.height()});
        move(kept.left, kept.top);
    }
}

void EditMazeWindow::OnTileStripMouse(QPointF position, bool pressed) {
    if (!pressed) {
        return;
    }
    chosenTile_ = static_cast<std::int16_t>(TileUnderPointer(position.x()));
    tileStrip_->SetOutline({chosenTile_, 0, kMapCellPixels, kMapCellPixels}, kCursorColour);
}

void EditMazeWindow::ScrollTileStrip(int value) {
    tileStrip_->move(-value, 0);
}

void EditMazeWindow::OnMapMouse(QPointF position, Qt::MouseButtons buttons,
                                Qt::KeyboardModifiers modifiers, bool pressed) {
    MapPointer pointer;
    pointer.Left = buttons.testFlag(Qt::LeftButton);
    pointer.Right = buttons.testFlag(Qt::RightButton);
    pointer.Middle = buttons.testFlag(Qt::MiddleButton);
    pointer.Modifier =
        (modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) != Qt::NoModifier;
    const CellPoint cell = CellUnder(view_, position.x(), position.y());
    ShowPointerCell(cell);
    // A change redraws the cells it changed as it happens; a movement that
    // changes nothing leaves the same picture, so it draws nothing.
    if (pressed) {
        tools_.Press(*document_, cell, ActionOf(pointer), chosenTile_);
    } else {
        tools_.Move(*document_, cell, ActionOf(pointer), chosenTile_);
    }
    ShowToolOutline();
}

void EditMazeWindow::OnMapRelease(QPointF position, Qt::MouseButtons stillHeld) {
    tools_.Release(*document_, CellUnder(view_, position.x(), position.y()),
                   stillHeld != Qt::NoButton);
    ShowToolOutline();
}

void EditMazeWindow::OnMapWheel(QPointF position, QPoint angle, Qt::KeyboardModifiers modifiers) {
    const int turn = angle.y() != 0 ? angle.y() : angle.x();
    if (turn == 0) {
        return;
    }
    // A fine-grained wheel or a touch pad sends less than a notch: count it as one.
    const int notches = turn / kWheelNotch != 0 ? turn / kWheelNotch : (turn > 0 ? 1 : -1);
    if (modifiers.testFlag(Qt::ControlModifier)) {
        ZoomBy(notches > 0 ? -1 : 1, position); // away from the user brings the map closer
        return;
    }
    const int pixels = -notches * kWheelCells * view_.CellPixels;
    // Shift turns the wheel sideways, as do wheels that tilt.
    if (modifiers.testFlag(Qt::ShiftModifier) || angle.y() == 0) {
        ScrollMapTo(view_.ScrollX + pixels, view_.ScrollY);
    } else {
        ScrollMapTo(view_.ScrollX, view_.ScrollY + pixels);
    }
}

void EditMazeWindow::OnOverviewMouse(QPointF position, Qt::MouseButtons buttons, bool pressed) {
    if (!pressed && !buttons.testFlag(Qt::LeftButton)) {
        return;
    }
    ScrollToCell({static_cast<int>(position.x() / kOverviewPerCellX),
                  static_cast<int>(position.y() / kOverviewPerCellY)});
}

void EditMazeWindow::ShowPointerCell(CellPoint cell) {
    pointerCell_ = cell;
    pointerCellPanel_->setText(LevelGrid::Contains(cell.X, cell.Y)
                                   ? QString("Cell %1, %2").arg(cell.X).arg(cell.Y)
                                   : QString());
}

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

void EditMazeWindow::ChooseTool(ToolKind tool) {
    tools_.Choose(tool);
    // The Tools menu lists the tools in the order of their kinds.
    toolItems_->actions()[static_cast<int>(tool)]->setChecked(true);
    ShowToolOutline();
}

void EditMazeWindow::ZoomBy(int steps, QPointF anchor) {
    const auto* at = std::find(kMapZoomSteps.begin(), kMapZoomSteps.end(), view_.CellPixels);
    const auto index = std::clamp<std::ptrdiff_t>(at - kMapZoomSteps.begin() + steps, 0,
                                                  std::ssize(kMapZoomSteps) - 1);
    ZoomTo(kMapZoomSteps[static_cast<std::size_t>(index)], anchor);
}

void EditMazeWindow::ZoomTo(int cellPixels, QPointF anchor) {
    if (cellPixels == view_.CellPixels) {
        return;
    }
    // The place under the anchor, in cells, stays under it.
    const double cellX = (anchor.x() + view_.ScrollX) / view_.CellPixels;
    const double cellY = (anchor.y() + view_.ScrollY) / view_.CellPixels;
    view_.CellPixels = cellPixels;
    viewPictures_ = std::make_unique<ScaledMapPictures>(
        MapPictures{&tileset_, &keys_, &items_, &special_}, cellPixels);
    SetScrollRanges();
    ScrollMapTo(static_cast<int>(std::lround(cellX * cellPixels - anchor.x())),
                static_cast<int>(std::lround(cellY * cellPixels - anchor.y())));
    DrawMap();
}

void EditMazeWindow::SetScrollRanges() {
    const int size = view_.CellPixels;
    const QSignalBlocker blockX(mapScrollX_);
    const QSignalBlocker blockY(mapScrollY_);
    mapScrollX_->setRange(0, std::max(0, kMapScrollCells * size - kMapViewWidth));
    mapScrollY_->setRange(0, std::max(0, kMapScrollCells * size - kMapViewHeight));
    mapScrollX_->setSingleStep(size);
    mapScrollY_->setSingleStep(size);
    mapScrollX_->setPageStep(4 * size);
    mapScrollY_->setPageStep(4 * size);
    view_.ScrollX = mapScrollX_->value();
    view_.ScrollY = mapScrollY_->value();
}

void EditMazeWindow::ScrollMapTo(int x, int y) {
    // The scroll bars keep the offsets in their range and redraw the view.
    const MapView before = view_;
    {
        const QSignalBlocker blockX(mapScrollX_);
        const QSignalBlocker blockY(mapScrollY_);
        mapScrollX_->setValue(x);
        mapScrollY_->setValue(y);
    }
    view_.ScrollX = mapScrollX_->value();
    view_.ScrollY = mapScrollY_->value();
    if (!(view_ == before)) {
        DrawMap();
    }
}

void EditMazeWindow::ScrollToCell(CellPoint cell) {
    const int size = view_.CellPixels;
    ScrollMapTo(cell.X * size + size / 2 - kMapViewWidth / 2,
                cell.Y * size + size / 2 - kMapViewHeight / 2);
}

void EditMazeWindow::OnDocumentChanged(const CellRect& cells) {
    ShowDocument();
    RefreshMiniMap();
    if (cells.Intersected(CellRect::WholeGrid()) == CellRect::WholeGrid()) {
        DrawMap(); // every cell, and the markers wherever they lie
        return;
    }
    if (!cells.IsEmpty()) {
        DrawMapCells(mapSurface_, viewPictures_->Pictures(), document_->Grid(), Fields(), view_,
                     swatchColour_, cells);
        CopySurfaceToImage(mapSurface_, mapView_->Canvas());
    }
}

void EditMazeWindow::ShowDocument() {
    setWindowTitle(QString::fromStdString(document_->Caption()));
    FillSwatch(Fields().lgMazeColor);
    undoItem_->setEnabled(document_->CanUndo());
    redoItem_->setEnabled(document_->CanRedo());
    exitCheck_->setText(QString::fromStdString(document_->ExitCheckText()));
}

void EditMazeWindow::DrawMap() {
    viewport_ = DrawMapView(mapSurface_, viewPictures_->Pictures(), document_->Grid(), Fields(),
                            view_, swatchColour_);
    CopySurfaceToImage(mapSurface_, mapView_->Canvas());
    ShowOverview();
    ShowToolOutline(); // the outline moves with the view
}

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

void EditMazeWindow::FillSwatch(std::int32_t colour) {
    swatchColour_ = colour;
    QImage swatch(swatch_->size(), QImage::Format_RGB888);
    swatch.fill(QtColour(colour));
    swatch_->SetImage(swatch);
}

std::optional<std::int16_t> EditMazeWindow::AskLevelNumber(const std::string& title,
                                                           std::int16_t preset) {
    const auto answer =
        dialogs_->AskText("Level Index: (Must be a number)", title, std::to_string(preset));
    if (!answer) {
        return std::nullopt;
    }
    const auto level = ParseLevelNumber(*answer);
    if (!level) {
        dialogs_->ShowMessage("The level index must be a number from -32768 to 32767.", title);
    }
    return level;
}

void EditMazeWindow::LoadLevel() {
    const auto level = AskLevelNumber("Load Maze", 1);
    if (!level) {
        return;
    }
    // A level that cannot be read leaves the maze, its caption and its history
    // as they were, and asks nothing about them.
    const std::string cannot = "Cannot load level " + std::to_string(*level) + ".\n";
    std::string why;
    if (!document_->CanLoad(*level, &why)) {
        dialogs_->ShowMessage(cannot + why, "Load Maze");
        return;
    }
    if (!MayDiscardChanges()) {
        return;
    }
    if (!document_->Load(*level, &why)) {
        dialogs_->ShowMessage(cannot + why, "Load Maze");
        return;
    }
    ScrollToCell({Fields().EntranceX, Fields().EntranceY});
}

void EditMazeWindow::NewLevel() {
    if (MayDiscardChanges()) {
        document_->New();
        tools_.Deselect();
        ScrollToCell({Fields().EntranceX, Fields().EntranceY});
        ShowToolOutline();
    }
}

void EditMazeWindow::QuickSave() {
    // A maze that came from no file has no number of its own to go to yet.
    if (!document_->HasLevelFile()) {
        SaveLevel();
        return;
    }
    SaveAs(document_->LevelNumber());
}

void EditMazeWindow::RevertToShippedLevel() {
    const std::int16_t level = document_->LevelNumber();
    const std::string title = "Revert to Shipped Level";
    if (!document_->ShadowsShippedLevel() ||
        !dialogs_->AskYesNo("Remove your own level " + std::to_string(level) +
                                " and go back to the shipped one?",
                            title)) {
        return;
    }
    if (!document_->RevertToShippedLevel()) {
        dialogs_->ShowMessage("Cannot revert level " + std::to_string(level) + ".", title);
        return;
    }
    ScrollToCell({Fields().EntranceX, Fields().EntranceY});
}

void EditMazeWindow::CopySelection() {
    clipboard_.Copy(*document_, tools_.Selection());
}

void EditMazeWindow::CutSelection() {
    clipboard_.Cut(*document_, tools_.Selection());
}

void EditMazeWindow::DeleteSelection() {
    if (const auto selection = tools_.Selection()) {
        document_->EmptyCells(*selection);
    }
}

void EditMazeWindow::PasteCells() {
    clipboard_.Paste(*document_, pointerCell_, tools_.Selection());
}

void EditMazeWindow::SaveLevel() {
    SaveUnderAskedNumber();
}

bool EditMazeWindow::SaveUnderAskedNumber() {
    const auto level = AskLevelNumber("Save Maze", document_->LevelNumber());
    if (!level) {
        return false;
    }
    if (document_->WouldReplaceAnotherLevel(*level) &&
        !dialogs_->AskYesNo("Level " + std::to_string(*level) + " already exists. Replace it?",
                            "Save Maze")) {
        return false;
    }
    return SaveAs(*level);
}

bool EditMazeWindow::SaveAs(std::int16_t level) {
    std::string why;
    if (document_->Save(level, &why)) {
        return true;
    }
    dialogs_->ShowMessage("Cannot save level " + std::to_string(level) + ".\n" + why, "Save Maze");
    return false;
}

void EditMazeWindow::ClearLevel() {
    document_->Clear();
}

void EditMazeWindow::Undo() {
    document_->Undo();
}

void EditMazeWindow::Redo() {
    document_->Redo();
}

void EditMazeWindow::TestPlay() {
    if (const auto refusal = document_->TestPlayRefusal()) {
        dialogs_->ShowMessage(*refusal, "Test Play");
        return;
    }
    document_->EndStroke();
    emit testPlayRequested();
}

void EditMazeWindow::ChooseColour() {
    // A cancelled dialog leaves the colour as it was.
    if (const auto colour = dialogs_->AskColour(Fields().lgMazeColor)) {
        document_->ChangeColour(*colour);
    }
}

bool EditMazeWindow::MayDiscardChanges() {
    if (!document_->IsModified()) {
        return true;
    }
    // A new maze has no number yet: saving it asks for one, as Save... does.
    if (!document_->HasLevelFile()) {
        switch (dialogs_->AskSaveChanges("Save the new maze?", "Maze Editor")) {
        case UnsavedChanges::Save: return SaveUnderAskedNumber();
        case UnsavedChanges::Discard: return true;
        case UnsavedChanges::Cancel: return false;
        }
        return false;
    }
    const std::int16_t level = document_->LevelNumber();
    switch (dialogs_->AskSaveChanges("Save changes to level " + std::to_string(level) + "?",
                                     "Maze Editor")) {
    case UnsavedChanges::Save: return SaveAs(level);
    case UnsavedChanges::Discard: return true;
    case UnsavedChanges::Cancel: return false;
    }
    return false;
}

void EditMazeWindow::ReturnToGame() {
    close();
}

void EditMazeWindow::closeEvent(QCloseEvent* event) {
    if (!MayDiscardChanges()) {
        event->ignore();
        return;
    }
    overviewTimer_->stop();
    document_ = std::make_unique<MazeDocument>(levels_);
    event->accept();
    if (onClosed_) {
        onClosed_();
    }
}

} // namespace corvennel
