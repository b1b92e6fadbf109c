#include "shell/main_window.h"

#include "shell/about_window.h"
#include "shell/client_area.h"
#include "shell/picture_view.h"
#include "shell/qt_colour.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>

namespace corvennel {
namespace {

// Colours of the play panel's controls, 0x00BBGGRR.
constexpr std::int32_t kLevelCaptionBack = 0x00400000; // dark blue
constexpr std::int32_t kLevelCaptionText = 0x00FFC0C0; // pale blue
constexpr std::int32_t kHintText = 0x00FFFFC0;         // pale cyan
constexpr std::int32_t kMiniMapBack = 0x00404000;      // dark teal

// The labels' font height in pixels: 8.25 points at 96 dots per inch, so the
// hint fits its box whatever the display's resolution.
constexpr int kLabelPixelSize = 11;

QFont LabelFont(bool bold) {
    QFont font("MS Sans Serif");
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(kLabelPixelSize);
    font.setBold(bold);
    return font;
}

QLabel* PictureLabel(QWidget* parent, const char* name, const QPixmap& picture, QRect place) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setPixmap(picture);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

void SetColours(QWidget* widget, std::int32_t back, std::int32_t text) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, QtColour(back));
    palette.setColor(QPalette::WindowText, QtColour(text));
    widget->setPalette(palette);
}

QImage ImageOf(const Surface24& surface) {
    const PixelRows rows = SurfacePixelRows(surface);
    if (rows.data == nullptr) {
        return {};
    }
    return QImage(rows.data, rows.width, rows.height, rows.stride, QImage::Format_BGR888);
}

} // namespace

// The steps of a pass that live in the window.
class MainWindow::Passes : public LoopServices {
  public:
    explicit Passes(MainWindow& window) : window_(window) {}
    HeldKeys HeldArrowKeys() override { return window_.keyboard_->Held(); }
    void Render() override { window_.Render(); }
    void UpdateOverview() override { window_.UpdateOverview(); }
    void WinLevel() override { window_.session_->WinLevel(); }
    void Present() override { window_.Present(); }

  private:
    MainWindow& window_;
};

// The pass clock: a timer of the window's event loop.
class MainWindow::Clock : public PassClock {
  public:
    explicit Clock(QTimer& timer) : timer_(timer) {}
    void StartTicking() override { timer_.start(); }
    void StopTicking() override { timer_.stop(); }

  private:
    QTimer& timer_;
};

MainWindow::MainWindow(std::filesystem::path programDir, MusicBackend& musicBackend,
                       Dialogs* dialogs, MusicModule::TrackDraw drawTrack)
    : programDir_(std::move(programDir)), state_(std::make_unique<GameState>()),
      render_(std::make_unique<RenderState>()),
      music_(musicBackend, programDir_, std::move(drawTrack)), pictures_(LoadBuiltInPictures()) {
    setObjectName("frmMain");
    setWindowTitle(kProgramName);
    setWindowIcon(QIcon(pictures_.icon));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    passes_ = std::make_unique<Passes>(*this);
    clock_ = std::make_unique<Clock>(passTimer_);
    loop_ = std::make_unique<PlayLoop>(*state_, *passes_, *clock_);
    passTimer_.setInterval(kPassIntervalMs);
    passTimer_.setTimerType(Qt::PreciseTimer);
    connect(&passTimer_, &QTimer::timeout, this, [this] { loop_->Tick(); });
    if (dialogs == nullptr) {
        messageBoxes_ = std::make_unique<MessageBoxes>(*this, *loop_);
        dialogs = messageBoxes_.get();
    }
    session_ = std::make_unique<GameSession>(
        SessionParts{*state_, programDir_, *dialogs, *this, *this, *loop_, music_});
    keyboard_ = std::make_unique<KeyboardState>(*this, [this] { session_->Escape(); });
    endProgram = [] {
        QApplication::closeAllWindows();
        QApplication::quit();
    };

    BuildMenus();
    BuildClientArea();

    // The load step: the atlas (unchecked: a missing file draws nothing), the
    // frame, the projection tables, then the title music.
    SurfaceLoadBmp(TextureSurface, (programDir_ / "textures.bmp").string(), 0, 0);
    SurfaceCreate(FrameSurface, kFrameSurfaceWidth, kFrameSurfaceHeight);
    SurfaceCreate(viewSurface_, kViewWidth, kViewHeight);
    BuildCosineTable(*render_);
    BuildColumnTables(*render_);
    session_->Startup();
    mnuMusic->setChecked(music_.MusicOn());
}

MainWindow::~MainWindow() {
    passTimer_.stop();
}

void MainWindow::BuildMenus() {
    mnuFile = menuBar()->addMenu("File");
    mnuFile->setObjectName("mnuFile");
    mnuLevel = mnuFile->addAction("Import Level...");
    mnuRestart = mnuFile->addAction("Restart Level");
    sep1 = mnuFile->addSeparator();
    mnuExit = mnuFile->addAction("Exit");
    mnuEdit = menuBar()->addMenu("Edit");
    mnuEdit->setObjectName("mnuEdit");
    mnuMazeEdit = mnuEdit->addAction("Maze Editor");
    mnuOptions = menuBar()->addMenu("Options");
    mnuOptions->setObjectName("mnuOptions");
    mnuMusic = mnuOptions->addAction("Music");
    mnuPlay = mnuOptions->addAction("Play another track..");
    mnuHelp = menuBar()->addMenu("Help");
    mnuHelp->setObjectName("mnuHelp");
    mnuAbout = mnuHelp->addAction("About");

    mnuLevel->setObjectName("mnuLevel");
    mnuRestart->setObjectName("mnuRestart");
    sep1->setObjectName("sep1");
    mnuExit->setObjectName("mnuExit");
    mnuMazeEdit->setObjectName("mnuMazeEdit");
    mnuMusic->setObjectName("mnuMusic");
    mnuPlay->setObjectName("mnuPlay");
    mnuAbout->setObjectName("mnuAbout");
    mnuRestart->setEnabled(false);
    mnuMusic->setCheckable(true);
    mnuMusic->setChecked(true);

    connect(mnuLevel, &QAction::triggered, this, [this] { session_->ImportLevel(); });
    connect(mnuRestart, &QAction::triggered, this, [this] { session_->RestartLevel(); });
    connect(mnuExit, &QAction::triggered, this, &QWidget::close);
    connect(mnuMazeEdit, &QAction::triggered, this, &MainWindow::mazeEditorRequested);
    connect(mnuMusic, &QAction::triggered, this, &MainWindow::ToggleMusic);
    connect(mnuPlay, &QAction::triggered, this, [this] { session_->PlayAnotherTrack(); });
    connect(mnuAbout, &QAction::triggered, this, &MainWindow::ShowAbout);
}

void MainWindow::BuildClientArea() {
    auto* client = new QWidget(this);
    client->setObjectName("clientArea");
    client->setFixedSize(kClientWidth, kClientHeight);
    client->setAutoFillBackground(true);
    SetColours(client, 0, 0x00FFFFFF);
    setCentralWidget(client);

    Image1 = PictureLabel(client, "Image1", pictures_.topBar, {0, 0, 640, 33});
    Image2 = PictureLabel(client, "Image2", pictures_.sideBar, {0, 32, 50, 450});
    Image3 = PictureLabel(client, "Image3", pictures_.sideBar, {590, 32, 50, 450});
    Image4 = PictureLabel(client, "Image4", pictures_.bottomPanel, {48, 352, 545, 130});

    pctView = new PictureView(client);
    pctView->setObjectName("pctView");
    pctView->setGeometry(50, 32, kViewWidth, kViewHeight);
    pctView->setAutoFillBackground(true);
    SetColours(pctView, 0, 0);
    // The view takes neither focus nor clicks, and the pointer vanishes over it.
    pctView->setFocusPolicy(Qt::NoFocus);
    pctView->setCursor(QCursor(pictures_.viewPointer, 0, 0));

    picTitle = PictureLabel(client, "picTitle", pictures_.title, {50, 32, 540, 320});
    picInventory = PictureLabel(client, "picInventory", pictures_.panel, {64, 360, 522, 112});
    picInventory->hide();

    lblLevel = new QLabel("Exploring Level 1...", picInventory);
    lblLevel->setObjectName("lblLevel");
    lblLevel->setGeometry(0, 0, 519, 13);
    lblLevel->setAutoFillBackground(true);
    SetColours(lblLevel, kLevelCaptionBack, kLevelCaptionText);
    lblLevel->setFont(LabelFont(true));

    PMiniMap = new QFrame(picInventory);
    PMiniMap->setObjectName("PMiniMap");
    PMiniMap->setGeometry(8, 24, kMiniMapWidth, kMiniMapHeight);
    PMiniMap->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    PMiniMap->setLineWidth(kMiniMapBorder);
    PMiniMap->setAutoFillBackground(true);
    SetColours(PMiniMap, kMiniMapBack, 0);
    miniMapArea = new PictureView(PMiniMap);
    miniMapArea->setObjectName("PMiniMapArea");
    miniMapArea->setGeometry(kMiniMapBorder, kMiniMapBorder, kMiniMapInnerWidth,
                             kMiniMapInnerHeight);
    overview_.Show(shownMiniMap_);
    miniMapArea->SetImage(ImageOf(shownMiniMap_));

    Label1 = new QLabel("Find the exit door and walk through it to win this level.", picInventory);
    Label1->setObjectName("Label1");
    Label1->setGeometry(112, 24, 161, 33);
    Label1->setWordWrap(true);
    Label1->setFont(LabelFont(false));
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetColours(Label1, 0, kHintText);
}

void MainWindow::ShowTitleScreen() {
    picTitle->setVisible(true);
    picInventory->setVisible(false);
}

void MainWindow::ShowPlayScreen() {
    picTitle->setVisible(false);
    picInventory->setVisible(true);
}

void MainWindow::SetLevelCaption(const std::string& caption) {
    lblLevel->setText(QString::fromStdString(caption));
}

void MainWindow::EnableRestart(bool enabled) {
    mnuRestart->setEnabled(enabled);
}

void MainWindow::ResizeClientArea(int width, int height) {
    corvennel::ResizeClientArea(*this, width, height);
}

void MainWindow::EndProgram() {
    if (endProgram) {
        endProgram();
    }
}

void MainWindow::PaintBackdrop() {
    corvennel::PaintBackdrop(*render_, state_->lgMazeColor);
}

void MainWindow::DrawMiniMap() {
    overview_.DrawMiniMap(*state_);
}

void MainWindow::ReleaseSurfaces() {
    SurfaceDestroy(TextureSurface);
    SurfaceDestroy(FrameSurface);
}

void MainWindow::Render() {
    CastWalls(*render_, PoseOf(*state_), state_->GameGrid, TextureSurface, FrameSurface);
    CastExitDoor(*render_, PoseOf(*state_), state_->GameGrid, TextureSurface, FrameSurface);
}

void MainWindow::UpdateOverview() {
    overview_.Refresh(state_->PlayerCellX, state_->PlayerCellY);
    overview_.Show(shownMiniMap_);
    miniMapArea->SetImage(ImageOf(shownMiniMap_));
}

void MainWindow::Present() {
    PresentFrame(FrameSurface, viewSurface_);
    pctView->SetImage(ImageOf(viewSurface_));
}

void MainWindow::ShowAbout() {
    const PlayHold hold(*loop_);
    AboutWindow about(this);
    about.exec();
}

void MainWindow::ToggleMusic() {
    session_->ToggleMusic();
    mnuMusic->setChecked(music_.MusicOn());
}

void MainWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    if (ended_) {
        return;
    }
    ended_ = true;
    session_->Shutdown();
}

} // namespace corvennel
