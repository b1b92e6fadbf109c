#include "shell/main_window.h"

#include "game/level_list.h"
#include "shell/about_window.h"
#include "shell/client_area.h"
#include "shell/controls_dialog.h"
#include "shell/controls_help.h"
#include "shell/game_settings.h"
#include "shell/levels_dialog.h"
#include "shell/pass_timer.h"
#include "shell/picture_view.h"
#include "shell/pixel_scaler.h"
#include "shell/qt_colour.h"
#include "shell/settings_file.h"
#include "shell/surface_image.h"
#include "shell/window_placement.h"
#include "shell/window_scale.h"
#include "shell/window_size_setting.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>

#include <string>
#include <utility>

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

// A picture of the client area: its object name, its built-in picture and its place.
struct PicturePlace {
    const char* name;
    QPixmap BuiltInPictures::*picture;
    QRect place;
};

// The frame around the view, back to front; the last lies under the inventory.
const PicturePlace kFramePictures[] = {
    {"Image1", &BuiltInPictures::topBar, {0, 0, 640, 33}},
    {"Image2", &BuiltInPictures::sideBar, {0, 32, 50, 450}},
    {"Image3", &BuiltInPictures::sideBar, {590, 32, 50, 450}},
    {"Image4", &BuiltInPictures::bottomPanel, {48, 352, 545, 130}},
};
// The title covers the view until a level starts; the inventory then shows.
const PicturePlace kTitlePicture{"picTitle", &BuiltInPictures::title, {50, 32, 540, 320}};
const PicturePlace kInventoryPicture{"picInventory", &BuiltInPictures::panel, {64, 360, 522, 112}};

// The 3D view, under the title picture.
const QRect kViewPlace{50, 32, kViewWidth, kViewHeight};

// The line under the title picture that says what Enter starts, over the bottom panel.
const QRect kContinuePlace{64, 400, 522, 20};

// Milliseconds between two looks at the gamepads: every pass while one is
// plugged in, else once a second for one being plugged in.
constexpr int kGamepadPollMs = kPassIntervalMs;
constexpr int kGamepadLookMs = 1000;

// Places inside the inventory.
const QRect kLevelCaptionPlace{0, 0, 519, 13};
const QRect kMiniMapPlace{8, 24, kMiniMapWidth, kMiniMapHeight};
const QRect kHintPlace{112, 24, 161, 33};

QLabel* PictureLabel(QWidget* parent, const PicturePlace& part, const BuiltInPictures& pictures) {
    auto* label = new QLabel(parent);
    label->setObjectName(part.name);
    label->setGeometry(part.place);
    label->setPixmap(pictures.*part.picture);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

void SetColours(QWidget* widget, std::int32_t back, std::int32_t text) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, QtColour(back));
    palette.setColor(QPalette::WindowText, QtColour(text));
    widget->setPalette(palette);
}

// Adds a menu called `name` to the bar.
QMenu* AddMenu(QMenuBar* bar, const char* name, const char* title) {
    QMenu* menu = bar->addMenu(title);
    menu->setObjectName(name);
    return menu;
}

// Adds an item called `name` to `menu`; choosing it calls `chosen`.
template <typename Chosen>
QAction* AddItem(QMenu* menu, const char* name, const char* text, QObject* context, Chosen chosen) {
    QAction* item = menu->addAction(text, context, std::move(chosen));
    item->setObjectName(name);
    return item;
}

} // namespace

// The steps of a pass that live in the window.
class MainWindow::Passes : public LoopServices {
  public:
    explicit Passes(MainWindow& window) : window_(window) {}
    HeldKeys HeldArrowKeys() override {
        HeldKeys held = window_.keyboard_->Held();
        const HeldKeys pad = window_.gamepad_->Held();
        held.left = held.left || pad.left;
        held.right = held.right || pad.right;
        held.up = held.up || pad.up;
        held.down = held.down || pad.down;
        held.strafeLeft = held.strafeLeft || pad.strafeLeft;
        held.strafeRight = held.strafeRight || pad.strafeRight;
        held.mouseTurn = window_.mouse_->TakeTurn();
        return held;
    }
    void DrawFrame() override { window_.DrawFrame(); }
    void WinLevel() override { window_.session_->WinLevel(); }

  private:
    MainWindow& window_;
};

MainWindow::MainWindow(GameFolders folders, MusicBackend& musicBackend, Dialogs* dialogs,
                       MusicModule::TrackDraw drawTrack, bool musicOn)
    : folders_(std::move(folders)), settings_(std::make_unique<SettingsFile>()),
      bindings_(RememberedKeyBindings(*settings_)),
      progressStore_(std::make_unique<SettingsProgressStore>(*settings_)),
      progress_(std::make_unique<PlayerProgress>(*progressStore_)),
      state_(std::make_unique<GameState>()),
      music_(musicBackend, folders_.shipped, std::move(drawTrack)),
      pictures_(LoadBuiltInPictures()) {
    setObjectName("frmMain");
    setWindowTitle(kProgramName);
    setWindowIcon(QIcon(pictures_.icon));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    passes_ = std::make_unique<Passes>(*this);
    clock_ = std::make_unique<PassTimer>([this] { loop_->Wake(); });
    loop_ = std::make_unique<PlayLoop>(*state_, *passes_, *clock_);
    if (dialogs == nullptr) {
        messageBoxes_ = std::make_unique<MessageBoxes>(*this, *loop_);
        dialogs = messageBoxes_.get();
    }
    dialogs_ = dialogs;
    session_ = std::make_unique<GameSession>(SessionParts{*state_, folders_.levels, *dialogs, *this,
                                                          *this, *loop_, music_, progress_.get()});
    keyboard_ = std::make_unique<KeyboardState>(*this, bindings_,
                                                KeyCommands{.escape = [this] { Escape(); },
                                                            .pause = [this] { TogglePause(); },
                                                            .enter = [this] { Enter(); }});
    gamepad_ = std::make_unique<Gamepad>([this] { TogglePause(); });
    connect(&gamepadTimer_, &QTimer::timeout, this, &MainWindow::PollGamepad);
    if (gamepad_->Available()) {
        gamepadTimer_.start(kGamepadLookMs);
    }
    KeyRepeatFilter::AskForDetectableRepeat();
    keyRepeats_ = std::make_unique<KeyRepeatFilter>(*this);
    endProgram = [] {
        QApplication::closeAllWindows();
        QApplication::quit();
    };

    BuildMenus();
    BuildClientArea();
    mouse_ = std::make_unique<MouseTurning>(*view_);
    presenter_ = std::make_unique<ViewPresenter>(*view_, *state_);
    presenter_->SetHighAtlasFile(folders_.shipped / kHighTextureAtlasFileName);
    presenter_->Load(folders_.shipped / kTextureAtlasFileName);
    SetViewDetail(RememberedViewDetail(*settings_));
    smooth_ = std::make_unique<corvennel::SmoothMotion>(*presenter_, *state_, *loop_, *clock_);
    smooth_->SetFramesPerSecond(screen()->refreshRate());
    SetSmoothMotion(RememberedSmoothMotion(*settings_));
    SetMouseTurning(settings_->Value(kMouseTurningKey, false).toBool());
    windowScale_ =
        FittingWindowScale(RememberedWindowScale(SettingsFile()), {kClientWidth, kClientHeight},
                           {ScreenSpace().width(), ScreenSpace().height()});
    ApplyWindowSize();

    // The rest of the load step: the title music.
    music_.SetMusicOn(musicOn);
    session_->Startup();
    musicItem_->setChecked(music_.MusicOn());
}

MainWindow::~MainWindow() {
    clock_->StopWaking();
    gamepadTimer_.stop();
}

void MainWindow::BuildMenus() {
    QMenu* file = AddMenu(menuBar(), "mnuFile", "File");
    AddItem(file, "mnuLevel", "Import Level...", this, [this] { session_->ImportLevel(); });
    QAction* levels = AddItem(file, "mnuLevels", "Levels...", this, [this] { ShowLevelList(); });
    levels->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    addAction(levels); // in full screen too
    restartItem_ =
        AddItem(file, "mnuRestart", "Restart Level", this, [this] { session_->RestartLevel(); });
    file->addSeparator()->setObjectName("sep1");
    AddItem(file, "mnuExit", "Exit", this, [this] { close(); });
    QMenu* edit = AddMenu(menuBar(), "mnuEdit", "Edit");
    AddItem(edit, "mnuMazeEdit", "Maze Editor", this, [this] { OpenMazeEditor(); });
    QMenu* options = AddMenu(menuBar(), "mnuOptions", "Options");
    musicItem_ = AddItem(options, "mnuMusic", "Music", this, [this] { ToggleMusic(); });
    AddItem(options, "mnuPlay", "Play another track..", this,
            [this] { session_->PlayAnotherTrack(); });
    BuildWindowSizeMenu(options);
    // After the window's items, so that the keys that reach those stay as they were.
    BuildControlsItems(options);
    BuildDetailItems(options);
    QMenu* help = AddMenu(menuBar(), "mnuHelp", "Help");
    QAction* controls =
        AddItem(help, "mnuHelpControls", "Controls", this, [this] { ShowControlsHelp(); });
    controls->setShortcut(QKeySequence(Qt::Key_F1));
    addAction(controls);
    AddItem(help, "mnuAbout", "About", this, [this] { ShowAbout(); });

    restartItem_->setEnabled(false);
    musicItem_->setCheckable(true);
    musicItem_->setChecked(true);
}

void MainWindow::BuildControlsItems(QMenu* options) {
    AddItem(options, "mnuControls", "Controls...", this, [this] { ShowControlsDialog(); });
    mouseItem_ = AddItem(options, "mnuMouseTurning", "Mouse Turning", this,
                         [this] { SetMouseTurning(!mouse_->On()); });
    mouseItem_->setCheckable(true);
}

void MainWindow::BuildDetailItems(QMenu* options) {
    QMenu* detail = options->addMenu("Detail");
    detail->setObjectName("mnuDetail");
    classicItem_ = AddItem(detail, "mnuDetailClassic", "Classic", this,
                           [this] { SetViewDetail(ViewDetail::Classic); });
    highItem_ =
        AddItem(detail, "mnuDetailHigh", "High", this, [this] { SetViewDetail(ViewDetail::High); });
    classicItem_->setCheckable(true);
    highItem_->setCheckable(true);
    connect(detail, &QMenu::aboutToShow, this, &MainWindow::ShowDetailChoices);
    smoothItem_ = AddItem(options, "mnuSmoothMotion", "Smooth Motion", this,
                          [this] { SetSmoothMotion(!smooth_->On()); });
    smoothItem_->setCheckable(true);
}

void MainWindow::ShowDetailChoices() {
    classicItem_->setChecked(presenter_->Detail() == ViewDetail::Classic);
    highItem_->setChecked(presenter_->Detail() == ViewDetail::High);
}

void MainWindow::SetViewDetail(ViewDetail detail) {
    presenter_->SetDetail(detail);
    ShowDetailChoices();
    smoothItem_->setEnabled(detail == ViewDetail::High);
    if (detail != RememberedViewDetail(*settings_)) {
        RememberViewDetail(*settings_, detail);
    }
}

void MainWindow::SetSmoothMotion(bool on) {
    smooth_->SetOn(on);
    smoothItem_->setChecked(on);
    if (on != RememberedSmoothMotion(*settings_)) {
        RememberSmoothMotion(*settings_, on);
    }
}

void MainWindow::BuildClientArea() {
    QWidget* client = BuildClient();
    for (const PicturePlace& part : kFramePictures) {
        PictureLabel(client, part, pictures_);
    }
    BuildView(client);
    titlePicture_ = PictureLabel(client, kTitlePicture, pictures_);
    BuildInventory(client);
    BuildContinueLine(client);
}

void MainWindow::BuildContinueLine(QWidget* client) {
    continueLine_ = new QLabel(client);
    continueLine_->setObjectName("lblContinue");
    continueLine_->setGeometry(kContinuePlace);
    continueLine_->setAlignment(Qt::AlignCenter);
    continueLine_->setFont(LabelFont(true));
    SetColours(continueLine_, 0, kHintText);
}

QWidget* MainWindow::BuildClient() {
    client_ = new QWidget(this);
    client_->setObjectName("clientArea");
    client_->setFixedSize(kClientWidth, kClientHeight);
    client_->setAutoFillBackground(true);
    SetColours(client_, 0, 0x00FFFFFF);
    scaler_ = new PixelScaler(client_, this);
    setCentralWidget(scaler_);
    return client_;
}

void MainWindow::BuildWindowSizeMenu(QMenu* options) {
    QMenu* sizes = options->addMenu("Window Size");
    sizes->setObjectName("mnuWindowSize");
    for (int scale = kSmallestWindowScale; scale <= kLargestWindowScale; ++scale) {
        const std::string name = "mnuSize" + std::to_string(scale);
        const std::string text = std::to_string(scale) + "x";
        QAction* item = AddItem(sizes, name.c_str(), text.c_str(), this,
                                [this, scale] { ChooseWindowScale(scale); });
        item->setCheckable(true);
        sizeItems_[scale - 1] = item;
    }
    connect(sizes, &QMenu::aboutToShow, this, &MainWindow::ShowWindowSizeChoices);
    fullScreenItem_ = AddItem(options, "mnuFullScreen", "Full Screen", this,
                              [this] { SetFullScreen(!fullScreen_); });
    fullScreenItem_->setCheckable(true);
    fullScreenItem_->setShortcuts({QKeySequence(Qt::Key_F11),
                                   QKeySequence(Qt::ALT | Qt::Key_Return),
                                   QKeySequence(Qt::ALT | Qt::Key_Enter)});
    // The menus hide in full screen; the keys that leave it must still work.
    addAction(fullScreenItem_);
    ShowWindowSizeChoices();
}

void MainWindow::ShowWindowSizeChoices() {
    const QSize space = ScreenSpace();
    for (int scale = kSmallestWindowScale; scale <= kLargestWindowScale; ++scale) {
        QAction* item = sizeItems_[scale - 1];
        item->setChecked(scale == windowScale_);
        item->setEnabled(
            WindowScaleFits(scale, {kClientWidth, kClientHeight}, {space.width(), space.height()}));
    }
}

QSize MainWindow::ScreenSpace() const {
    const QScreen* shown = screen();
    if (shown == nullptr) {
        return {kClientWidth, kClientHeight};
    }
    // The screen less the task bars, the window's border and its menu bar.
    return InsideRoom(*shown, FrameMargins(*this), menuBar()->sizeHint().height());
}

void MainWindow::ChooseWindowScale(int scale) {
    const QSize space = ScreenSpace();
    if (!WindowScaleFits(scale, {kClientWidth, kClientHeight}, {space.width(), space.height()})) {
        ShowWindowSizeChoices();
        return;
    }
    windowScale_ = scale;
    SettingsFile settings;
    RememberWindowScale(settings, scale);
    const bool wasFullScreen = fullScreen_;
    fullScreen_ = false;
    ApplyWindowSize();
    ReturnOnScreen(wasFullScreen);
}

void MainWindow::SetFullScreen(bool on) {
    if (on && mouse_->On()) {
        mouse_->Grab();
    } else if (!on) {
        mouse_->Release();
    }
    const bool wasFullScreen = fullScreen_;
    if (on && !wasFullScreen) {
        windowedCorner_ = geometry().topLeft();
        windowedFrame_ = FrameMargins(*this);
    }
    fullScreen_ = on;
    ApplyWindowSize();
    if (!on) {
        ReturnOnScreen(wasFullScreen);
    }
}

void MainWindow::ReturnOnScreen(bool fromFullScreen) {
    // Back from full screen the window goes where it was before, placed by
    // its inside: the frame's size is not known while the frame is away. A
    // window grown by a larger size keeps its corner unless it would reach
    // past the screen's edge.
    if (fromFullScreen) {
        setGeometry(QRect(windowedCorner_, size()));
    }
    KeepWindowOnScreen(*this, fromFullScreen ? windowedFrame_ : FrameMargins(*this));
}

void MainWindow::ApplyWindowSize() {
    const QSize client = client_->size();
    ShowWindowSizeChoices();
    fullScreenItem_->setChecked(fullScreen_);
    if (fullScreen_) {
        // The window manager gives the window the screen; the scaler fills it.
        menuBar()->hide();
        scaler_->FillArea();
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        setWindowState(windowState() | Qt::WindowFullScreen);
        return;
    }
    setWindowState(windowState() & ~Qt::WindowFullScreen);
    menuBar()->show();
    scaler_->SetScale(windowScale_, client * windowScale_);
    corvennel::ResizeClientArea(*this, client.width() * windowScale_,
                                client.height() * windowScale_);
}

void MainWindow::BuildView(QWidget* client) {
    view_ = new PictureView(client);
    view_->setObjectName("pctView");
    view_->setGeometry(kViewPlace);
    view_->setAutoFillBackground(true);
    SetColours(view_, 0, 0);
    // The view takes neither focus nor clicks, and the pointer vanishes over it.
    view_->setFocusPolicy(Qt::NoFocus);
    view_->setCursor(QCursor(pictures_.viewPointer, 0, 0));
}

void MainWindow::BuildInventory(QWidget* client) {
    inventory_ = PictureLabel(client, kInventoryPicture, pictures_);
    inventory_->hide();

    levelCaption_ = new QLabel("Exploring Level 1...", inventory_);
    levelCaption_->setObjectName("lblLevel");
    levelCaption_->setGeometry(kLevelCaptionPlace);
    levelCaption_->setAutoFillBackground(true);
    SetColours(levelCaption_, kLevelCaptionBack, kLevelCaptionText);
    levelCaption_->setFont(LabelFont(true));

    BuildMiniMap(inventory_);

    auto* hint =
        new QLabel("Find the exit door and walk through it to win this level.", inventory_);
    hint->setObjectName("Label1");
    hint->setGeometry(kHintPlace);
    hint->setWordWrap(true);
    hint->setFont(LabelFont(false));
    hint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetColours(hint, 0, kHintText);
}

void MainWindow::BuildMiniMap(QWidget* inventory) {
    auto* border = new QFrame(inventory);
    border->setObjectName("PMiniMap");
    border->setGeometry(kMiniMapPlace);
    border->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    border->setLineWidth(kMiniMapBorder);
    border->setAutoFillBackground(true);
    SetColours(border, kMiniMapBack, 0);
    miniMap_ = new PictureView(border);
    miniMap_->setObjectName("PMiniMapArea");
    miniMap_->setGeometry(kMiniMapBorder, kMiniMapBorder, kMiniMapInnerWidth, kMiniMapInnerHeight);
    overview_.Show(shownMiniMap_);
    CopySurfaceToImage(shownMiniMap_, miniMap_->Canvas());
}

void MainWindow::OpenMazeEditor() {
    if (session_->TestPlaying()) {
        session_->EndTestPlay(); // back to the editor that is testing its maze
        return;
    }
    session_->LeaveForEditor();
    emit mazeEditorRequested();
}

void MainWindow::Tick() {
    loop_->Tick();
}

bool MainWindow::StartTestPlay(const LevelData& level, std::function<void()> onEnded) {
    return session_->StartTestPlay(level, std::move(onEnded));
}

void MainWindow::ShowTitleScreen() {
    titlePicture_->setVisible(true);
    inventory_->setVisible(false);
    const QString level = QString::number(session_->LevelToContinue());
    const bool first = !progress_->HighestLevel().has_value();
    continueLine_->setText(
        (first ? "Press Enter to start level " : "Press Enter to continue level ") + level +
        ", or File > Levels... (Ctrl+L) to choose one.");
    continueLine_->setVisible(true);
    mouse_->Release();
}

void MainWindow::ShowPlayScreen() {
    titlePicture_->setVisible(false);
    inventory_->setVisible(true);
    continueLine_->setVisible(false);
}

void MainWindow::SetLevelCaption(const std::string& caption) {
    levelCaption_->setText(QString::fromStdString(caption));
}

void MainWindow::EnableRestart(bool enabled) {
    restartItem_->setEnabled(enabled);
}

void MainWindow::ResizeClientArea(int width, int height) {
    // The client area keeps its own pixels; the window shows them at the
    // chosen scale.
    client_->setFixedSize(width, height);
    ApplyWindowSize();
}

void MainWindow::EndProgram() {
    if (endProgram) {
        endProgram();
    }
}

void MainWindow::PaintBackdrop() {
    presenter_->PaintBackdrop();
}

void MainWindow::DrawMiniMap() {
    overview_.DrawMiniMap(*state_);
    overviewCell_.reset();
}

void MainWindow::ReleaseSurfaces() {
    presenter_->ReleaseSurfaces();
}

void MainWindow::DrawFrame() {
    presenter_->ShowPasses(smooth_->PoseNow());
    smooth_->PassesRan();
    UpdateOverview();
}

void MainWindow::UpdateOverview() {
    // The overview only moves when the player enters another cell.
    const std::pair cell{state_->PlayerCellX, state_->PlayerCellY};
    if (overviewCell_ == cell) {
        return;
    }
    overviewCell_ = cell;
    overview_.Refresh(cell.first, cell.second);
    overview_.Show(shownMiniMap_);
    CopySurfaceToImage(shownMiniMap_, miniMap_->Canvas());
}

void MainWindow::ShowAbout() {
    const PlayHold hold(*loop_);
    AboutWindow about(this);
    about.exec();
}

void MainWindow::ShowControlsHelp() {
    dialogs_->ShowMessage(ControlsHelpText(bindings_), "Controls", MessageIcon::None);
}

void MainWindow::ShowControlsDialog() {
    const PlayHold hold(*loop_);
    ControlsDialog dialog(bindings_, this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    bindings_ = dialog.Bindings();
    RememberKeyBindings(*settings_, bindings_);
    keyboard_->ReleaseAll(); // a key held now may mean something else
}

void MainWindow::ShowLevelList() {
    const PlayHold hold(*loop_);
    LevelsDialog dialog(ListLevels(folders_.levels, folders_.shipped, *progress_),
                        state_->CurrentLevel, this);
    if (dialog.exec() == QDialog::Accepted && dialog.Chosen()) {
        session_->ImportLevelNumber(*dialog.Chosen());
    }
}

void MainWindow::SetMouseTurning(bool on) {
    mouse_->SetOn(on);
    mouseItem_->setChecked(on);
    if (on && fullScreen_) {
        mouse_->Grab();
    }
    if (on != settings_->Value(kMouseTurningKey, false).toBool()) {
        settings_->SetValue(kMouseTurningKey, on);
    }
}

void MainWindow::Escape() {
    mouse_->Release(); // the pointer is the player's again
    session_->Escape();
}

void MainWindow::TogglePause() {
    session_->TogglePause();
    mouse_->TakeTurn(); // movement while play stood still turns nothing
}

void MainWindow::Enter() {
    session_->Enter();
    mouse_->TakeTurn();
    if (fullScreen_ && loop_->IsRunning()) {
        mouse_->Grab(); // play goes on: the pointer turns again
    }
}

void MainWindow::PollGamepad() {
    gamepad_->Poll();
    const int interval = gamepad_->Connected() ? kGamepadPollMs : kGamepadLookMs;
    if (gamepadTimer_.interval() != interval) {
        gamepadTimer_.setInterval(interval);
    }
}

void MainWindow::ToggleMusic() {
    session_->ToggleMusic();
    musicItem_->setChecked(music_.MusicOn());
    if (musicSwitched) {
        musicSwitched(music_.MusicOn());
    }
}

void MainWindow::ImportLevelNumber(std::int16_t level) {
    session_->ImportLevelNumber(level);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // While the editor tests its maze here, closing goes back to the editor,
    // which holds the unsaved maze.
    if (session_->TestPlaying()) {
        event->ignore();
        session_->EndTestPlay();
        return;
    }
    event->accept();
    if (ended_) {
        return;
    }
    ended_ = true;
    session_->Shutdown();
}

} // namespace corvennel
