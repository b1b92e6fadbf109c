#include "shell/edit_maze_window.h"

#include "editor/editor_grid.h"
#include "editor/editor_overview.h"
#include "editor/map_editing.h"
#include "game/level_number.h"
#include "shell/edit_picture_box.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>

namespace corvennel {

namespace {

// The window's client area below its menu bar, in pixels; the status bar takes
// its bottom 19 rows.
constexpr int kClientWidth = 640;
constexpr int kClientHeight = 480;
constexpr int kStatusBarHeight = 19;

// The map view and the visible part of the tile strip, in pixels.
constexpr int kMapWidth = 618;
constexpr int kMapHeight = 370;
constexpr int kStripWindowWidth = 125;
// The strip is laid out 550 pixels wide; its last tile never scrolls into view.
constexpr int kStripLaidOutWidth = 550;
// The map scrolls over 5 000 view pixels each way, 25 per cell.
constexpr int kMapScrollExtent = 5000;
// Scroll bar steps, in pixels: one cell (or tile), and four.
constexpr int kSmallStep = 25;
constexpr int kLargeStep = 100;
// How often the overview catches up with the edits, in milliseconds.
constexpr int kOverviewRefreshMs = 1000;
// The window's text size in pixels: small enough for the help lines to fit their frame.
constexpr int kTextPixels = 11;
// The help lines' text size in pixels and their letter spacing in percent.
constexpr int kHelpTextPixels = 10;
constexpr int kHelpLetterSpacingPercent = 94;
// The tile cursor's colour: yellow.
const QColor kCursorColour(255, 255, 0);

QScrollBar* MakeScrollBar(Qt::Orientation orientation, int maximum, QWidget* parent,
                          const char* name) {
    auto* bar = new QScrollBar(orientation, parent);
    bar->setObjectName(name);
    bar->setRange(0, maximum);
    bar->setSingleStep(kSmallStep);
    bar->setPageStep(kLargeStep);
    return bar;
}

QGroupBox* MakeFrame(const char* caption, QRect place, QWidget* parent, const char* name) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    frame->setGeometry(place);
    return frame;
}

} // namespace

fEditMaze::fEditMaze(std::filesystem::path levelDir, const EditMazePictures& pictures,
                     std::function<void()> onClosed, std::unique_ptr<EditMazeDialogs> dialogs,
                     QWidget* parent)
    : QMainWindow(parent), levelDir_(std::move(levelDir)), onClosed_(std::move(onClosed)),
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
                   Qt::WindowCloseButtonHint);
    SurfaceCreate(mapSurface_, kMapWidth, kMapHeight);
    SurfaceCreate(overviewSurface_, kOverviewWidth, kOverviewHeight);

    auto* client = new QWidget(this);
    client->setFixedSize(kClientWidth, kClientHeight - kStatusBarHeight);
    setCentralWidget(client);
    BuildMenus();
    BuildTileFrame(client);
    BuildColourFrame(client);
    BuildHelpFrame(client);
    BuildMapArea(client);
    BuildStatusBar();
    picTileset_->SetImage(pictures.Tileset.toImage());

    map_ = std::make_unique<modMap>(levelDir_);
    map_->LoadMaze(1);
    FillSwatch(map_->lgMazeColor);
    ShowLevelNumber(1);
    RefreshMiniMap();
    DrawMap();

    tmrUpdate_ = new QTimer(this);
    tmrUpdate_->setObjectName("tmrUpdate");
    connect(tmrUpdate_, &QTimer::timeout, this, &fEditMaze::RefreshMiniMap);
    tmrUpdate_->start(kOverviewRefreshMs);

    // The window cannot be resized; it opens in the middle of the screen.
    adjustSize();
    setFixedSize(sizeHint());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect place = frameGeometry();
        place.moveCenter(screen->availableGeometry().center());
        move(place.topLeft());
    }
}

fEditMaze::~fEditMaze() = default;

void fEditMaze::BuildMenus() {
    QMenu* file = menuBar()->addMenu("File");
    file->setObjectName("mnuFile");
    QAction* load = file->addAction("Load", this, &fEditMaze::LoadLevel);
    load->setObjectName("mnuLoad");
    file->addSeparator();
    QAction* save = file->addAction("Save...", this, &fEditMaze::SaveLevel);
    save->setObjectName("mnuSave");
    file->addSeparator();
    QAction* exit = file->addAction("Return to Game", this, &fEditMaze::ReturnToGame);
    exit->setObjectName("mnuExit");
    QMenu* edit = menuBar()->addMenu("Edit");
    edit->setObjectName("mnuEdit");
    QAction* clear = edit->addAction("Clear", this, &fEditMaze::ClearLevel);
    clear->setObjectName("mnuClear");
}

void fEditMaze::BuildTileFrame(QWidget* client) {
    QGroupBox* frame = MakeFrame("Tile", {2, 2, 136, 64}, client, "Frame2");
    auto* picFrame = new QWidget(frame);
    picFrame->setObjectName("picFrame");
    picFrame->setGeometry(3, 14, kStripWindowWidth, 29);
    picTileset_ = new EditPictureBox(picFrame);
    picTileset_->setObjectName("picTileset");
    picTileset_->setGeometry(0, 0, tileset_.Width, tileset_.Height);
    picTileset_->setCursor(Qt::CrossCursor);
    QPalette white = picTileset_->palette();
    white.setColor(QPalette::Window, Qt::white);
    picTileset_->setPalette(white);
    picTileset_->SetOutline({0, 0, kMapCellPixels, kMapCellPixels}, kCursorColour);
    connect(picTileset_, &EditPictureBox::MouseAt, this,
            [this](QPointF position, Qt::MouseButtons, Qt::KeyboardModifiers, bool pressed) {
                OnTileStripMouse(position, pressed);
            });
    HScroll2_ =
        MakeScrollBar(Qt::Horizontal, kStripLaidOutWidth - kStripWindowWidth, frame, "HScroll2");
    HScroll2_->setGeometry(4, 45, kStripWindowWidth, 15);
    connect(HScroll2_, &QScrollBar::valueChanged, this, &fEditMaze::ScrollTileStrip);
}

void fEditMaze::BuildColourFrame(QWidget* client) {
    QGroupBox* frame = MakeFrame("Floor Color", {142, 2, 73, 64}, client, "Frame3");
    Shape1_ = new EditPictureBox(frame);
    Shape1_->setObjectName("Shape1");
    Shape1_->setGeometry(9, 17, 50, 42);
    Shape1_->setCursor(Qt::CrossCursor);
    connect(Shape1_, &EditPictureBox::MouseAt, this,
            [this](QPointF, Qt::MouseButtons, Qt::KeyboardModifiers, bool pressed) {
                if (pressed) {
                    ChooseColour();
                }
            });
}

void fEditMaze::BuildHelpFrame(QWidget* client) {
    QGroupBox* frame = MakeFrame("Entrance/Exit", {221, 2, 175, 64}, client, "Frame1");
    auto* label1 = new QLabel("Shift + Button 1:  Place Entrance", frame);
    label1->setObjectName("Label1");
    label1->setGeometry(5, 18, 162, 15);
    auto* label2 = new QLabel("Shift + Button 2:  Place Exit", frame);
    label2->setObjectName("Label2");
    label2->setGeometry(5, 38, 162, 15);
    // The help lines are a touch smaller and tighter than the rest, to fit their 162 pixels.
    QFont help = font();
    help.setPixelSize(kHelpTextPixels);
    help.setLetterSpacing(QFont::PercentageSpacing, kHelpLetterSpacingPercent);
    label1->setFont(help);
    label2->setFont(help);
}

void fEditMaze::BuildMapArea(QWidget* client) {
    picMiniMap_ = new EditPictureBox(client);
    picMiniMap_->setObjectName("picMiniMap");
    picMiniMap_->setGeometry(400, 6, kOverviewWidth, kOverviewHeight);

    picMap_ = new EditPictureBox(client);
    picMap_->setObjectName("picMap");
    picMap_->setGeometry(1, 71, kMapWidth, kMapHeight);
    picMap_->setCursor(Qt::CrossCursor);
    picMap_->setMouseTracking(true);
    connect(picMap_, &EditPictureBox::MouseAt, this,
            [this](QPointF position, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                   bool) { OnMapMouse(position, buttons, modifiers); });

    VScroll1_ = MakeScrollBar(Qt::Vertical, kMapScrollExtent - kMapHeight, client, "VScroll1");
    VScroll1_->setGeometry(620, 4, 17, 438);
    HScroll1_ = MakeScrollBar(Qt::Horizontal, kMapScrollExtent - kMapWidth, client, "HScroll1");
    HScroll1_->setGeometry(0, 442, 620, 17);
    // The view follows a scroll bar once a click or a drag of its thumb has ended.
    VScroll1_->setTracking(false);
    HScroll1_->setTracking(false);
    connect(HScroll1_, &QScrollBar::valueChanged, this, [this](int value) {
        map_->MapX = static_cast<std::int16_t>(value);
        DrawMap();
    });
    connect(VScroll1_, &QScrollBar::valueChanged, this, [this](int value) {
        map_->MapY = static_cast<std::int16_t>(value);
        DrawMap();
    });
}

void fEditMaze::BuildStatusBar() {
    auto* bar = new QStatusBar(this);
    bar->setObjectName("StatusBar1");
    bar->setFixedHeight(kStatusBarHeight);
    bar->setSizeGripEnabled(false);
    for (const char* text : {"Left-Click to place a tile ", "Right-Click to remove tile "}) {
        auto* panel = new QLabel(text, bar);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        bar->addWidget(panel, 1);
    }
    setStatusBar(bar);
}

void fEditMaze::OnTileStripMouse(QPointF position, bool pressed) {
    if (!pressed) {
        return;
    }
    chosenTile_ = static_cast<std::int16_t>(TileUnderPointer(position.x()));
    picTileset_->SetOutline({chosenTile_, 0, kMapCellPixels, kMapCellPixels}, kCursorColour);
}

void fEditMaze::ScrollTileStrip(int value) {
    picTileset_->move(-value, 0);
}

void fEditMaze::OnMapMouse(QPointF position, Qt::MouseButtons buttons,
                           Qt::KeyboardModifiers modifiers) {
    MapPointer pointer;
    pointer.X = position.x();
    pointer.Y = position.y();
    pointer.Left = buttons.testFlag(Qt::LeftButton);
    pointer.Right = buttons.testFlag(Qt::RightButton);
    pointer.Middle = buttons.testFlag(Qt::MiddleButton);
    pointer.Modifier =
        (modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) != Qt::NoModifier;
    if (EditMapCell(pointer, chosenTile_, EditorGrid(), *map_)) {
        DrawMap();
    }
}

void fEditMaze::DrawMap() {
    viewport_ = corvennel::DrawMap(mapSurface_, {&tileset_, &keys_, &items_, &special_},
                                   EditorGrid(), *map_, swatchColour_);
    picMap_->SetImage(ImageFromSurface(mapSurface_));
    ShowOverview();
}

void fEditMaze::RefreshMiniMap() {
    DrawEditorOverview(overviewSurface_, EditorGrid(), swatchColour_, map_->lgMazeColor);
    ShowOverview();
}

void fEditMaze::ShowOverview() {
    // The viewport rectangle inverts what lies under it. Inverting twice gives
    // the overview back unchanged for the next refresh.
    InvertViewport(overviewSurface_, viewport_);
    picMiniMap_->SetImage(ImageFromSurface(overviewSurface_));
    InvertViewport(overviewSurface_, viewport_);
}

void fEditMaze::FillSwatch(std::int32_t colour) {
    swatchColour_ = colour;
    QImage swatch(Shape1_->size(), QImage::Format_RGB888);
    swatch.fill(QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
    Shape1_->SetImage(swatch);
}

void fEditMaze::ShowLevelNumber(std::int16_t level) {
    setWindowTitle(QString("Maze Editor [Level%1]").arg(level));
}

std::optional<std::int16_t> fEditMaze::AskLevelNumber(const std::string& title) {
    const auto answer = dialogs_->AskText("Level Index: (Must be a number)", title, "1");
    if (!answer) {
        return std::nullopt;
    }
    const auto level = ParseLevelNumber(*answer);
    if (!level) {
        dialogs_->ShowMessage("The level index must be a number from -32768 to 32767.", title);
    }
    return level;
}

void fEditMaze::LoadLevel() {
    const auto level = AskLevelNumber("Load Maze");
    if (!level) {
        return;
    }
    map_->LoadMaze(*level);
    ShowLevelNumber(*level);
    FillSwatch(map_->lgMazeColor);
    DrawMap();
}

void fEditMaze::SaveLevel() {
    const auto level = AskLevelNumber("Save Maze");
    if (!level) {
        return;
    }
    ShowLevelNumber(*level);
    if (map_->SaveMaze(*level) != 0) {
        dialogs_->ShowMessage("Cannot save level " + std::to_string(*level) + ".", "Save Maze");
    }
}

void fEditMaze::ClearLevel() {
    ClearMaze(EditorGrid());
    DrawMap();
}

void fEditMaze::ChooseColour() {
    // A cancelled dialog leaves the colour as it was.
    const auto colour = dialogs_->AskColour(map_->lgMazeColor);
    if (!colour) {
        return;
    }
    FillSwatch(*colour);
    map_->lgMazeColor = *colour;
    DrawMap();
}

void fEditMaze::ReturnToGame() {
    close();
}

void fEditMaze::closeEvent(QCloseEvent* event) {
    tmrUpdate_->stop();
    map_ = std::make_unique<modMap>(levelDir_);
    event->accept();
    if (onClosed_) {
        onClosed_();
    }
}

} // namespace corvennel
