/*
 * Builds the game window's menus, then its client area and scaler, and keeps the window's size.
 * Menu items hand the player's choice to `commands_`, apart from Exit, which goes through close()
 * and so closeEvent. The Show... functions carry state the other way, from the game to the check
 * marks. Sizes come from `windowScale_` and `fullScreen_`: a caller sets these first and then runs
 * ApplyWindowSize, which brings the menus, the scaler and the window into line with them.
 */
#include "shell/main_window.h"

#include "game/game_session.h"
#include "shell/client_area.h"
#include "shell/pixel_scaler.h"
#include "shell/window_commands.h"
#include "shell/window_placement.h"
#include "shell/window_scale.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>

#include <string>
#include <utility>

namespace corvennel {
namespace {

// Adds a menu called `name` to the bar.
QMenu* AddMenu(QMenuBar* bar, const char* name, const char* title) {
    // The bar owns the menu, so the returned pointer is good for as long as the bar lives and must
    // not be deleted.
    QMenu* menu = bar->addMenu(title);
    menu->setObjectName(name);
    return menu;
}

// Adds an item called `name` to `menu`; choosing it calls `chosen`.
template <typename Chosen>
QAction* AddItem(QMenu* menu, const char* name, const char* text, QObject* context, Chosen chosen) {
    // The item calls `chosen` on its triggered signal, which setChecked does not send. Setting a
    // check mark from code therefore never runs the command again.
    QAction* item = menu->addAction(text, context, std::move(chosen));
    item->setObjectName(name);
    return item;
}

} // namespace

// `commands` is kept by reference and must outlive the window, since the menu items and closeEvent
// call it.
MainWindow::MainWindow(const BuiltInPictures& pictures, WindowCommands& commands)
    : commands_(commands) {
    setObjectName("frmMain");
    setWindowTitle(kProgramName);
    setWindowIcon(QIcon(pictures.icon));
    // Qt::CustomizeWindowHint drops the default title bar buttons, so what is listed here is all
    // the window asks for. There is no maximize button, as the size comes from the scale or full
    // screen.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // BuildMenus reads the window's screen and menu bar but not `client_`, which is still null
    // here.
    BuildMenus();
    client_ = new GameClientArea(pictures, this);
    scaler_ = new PixelScaler(client_, this);
    // The window takes ownership of its central widget and deletes the scaler with itself.
    setCentralWidget(scaler_);
}

void MainWindow::BuildMenus() {
    BuildFileMenu();
    QMenu* edit = AddMenu(menuBar(), "mnuEdit", "Edit");
    AddItem(edit, "mnuMazeEdit", "Maze Editor", this, [this] { commands_.OpenMazeEditor(); });
    BuildOptionsMenu();
    BuildHelpMenu();
}

void MainWindow::BuildFileMenu() {
    QMenu* file = AddMenu(menuBar(), "mnuFile", "File");
    AddItem(file, "mnuLevel", "Import Level...", this, [this] { commands_.ImportLevel(); });
    QAction* levels =
        AddItem(file, "mnuLevels", "Levels...", this, [this] { commands_.ShowLevelList(); });
    // The shortcut is shown in the menu, but a hidden menu bar does not serve its items' keys;
    // adding the item to the window as well keeps Ctrl+L working.
    levels->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    addAction(levels); // in full screen too
    restartItem_ =
        AddItem(file, "mnuRestart", "Restart Level", this, [this] { commands_.RestartLevel(); });
    file->addSeparator()->setObjectName("sep1");
    // close() sends a close event, so Exit is subject to AllowClose just as the title bar's button
    // is.
    AddItem(file, "mnuExit", "Exit", this, [this] { close(); });
    // Restart stays grey until EnableRestart(true).
    restartItem_->setEnabled(false);
}

void MainWindow::BuildOptionsMenu() {
    QMenu* options = AddMenu(menuBar(), "mnuOptions", "Options");
    musicItem_ = AddItem(options, "mnuMusic", "Music", this, [this] { commands_.ToggleMusic(); });
    AddItem(options, "mnuPlay", "Play another track..", this,
            [this] { commands_.PlayAnotherTrack(); });
    BuildWindowSizeMenu(options);
    // After the window's items, so that the keys that reach those stay as they were.
    BuildControlsItems(options);
    BuildDetailItems(options);
    BuildSoundItems(options);
    // Music starts with its mark on, until ShowMusicOn says otherwise.
    musicItem_->setCheckable(true);
    musicItem_->setChecked(true);
}

void MainWindow::BuildHelpMenu() {
    QMenu* help = AddMenu(menuBar(), "mnuHelp", "Help");
    QAction* controls = AddItem(help, "mnuHelpControls", "Controls", this,
                                [this] { commands_.ShowControlsHelp(); });
    controls->setShortcut(QKeySequence(Qt::Key_F1));
    addAction(controls);
    AddItem(help, "mnuAbout", "About", this, [this] { commands_.ShowAbout(); });
}

void MainWindow::BuildControlsItems(QMenu* options) {
    AddItem(options, "mnuControls", "Controls...", this,
            [this] { commands_.ShowControlsDialog(); });
    mouseItem_ = AddItem(options, "mnuMouseTurning", "Mouse Turning", this,
                         [this] { commands_.ToggleMouseTurning(); });
    mouseItem_->setCheckable(true);
}

void MainWindow::BuildDetailItems(QMenu* options) {
    QMenu* detail = options->addMenu("Detail");
    detail->setObjectName("mnuDetail");
    classicItem_ = AddItem(detail, "mnuDetailClassic", "Classic", this,
                           [this] { commands_.SetViewDetail(ViewDetail::Classic); });
    highItem_ = AddItem(detail, "mnuDetailHigh", "High", this,
                        [this] { commands_.SetViewDetail(ViewDetail::High); });
    classicItem_->setCheckable(true);
    highItem_->setCheckable(true);
    // Choosing a checkable item flips its mark before the command runs, so choosing the current
    // detail again would leave it unmarked. Setting both marks from `detail_` whenever the menu
    // opens puts that right.
    connect(detail, &QMenu::aboutToShow, this, &MainWindow::ShowDetailChoices);
    smoothItem_ = AddItem(options, "mnuSmoothMotion", "Smooth Motion", this,
                          [this] { commands_.ToggleSmoothMotion(); });
    smoothItem_->setCheckable(true);
    fieldOfViewItem_ = AddItem(options, "mnuFieldOfView", "Field of View...", this,
                               [this] { commands_.ChooseFieldOfView(); });
    brightnessItem_ = AddItem(options, "mnuBrightness", "Brightness...", this,
                              [this] { commands_.ChooseBrightness(); });
}

void MainWindow::BuildSoundItems(QMenu* options) {
    effectsItem_ = AddItem(options, "mnuSoundEffects", "Sound Effects", this,
                           [this] { commands_.ToggleSoundEffects(); });
    exitCallItem_ =
        AddItem(options, "mnuExitCall", "Exit Call", this, [this] { commands_.ToggleExitCall(); });
    AddItem(options, "mnuVolume", "Volume...", this, [this] { commands_.ShowVolumeDialog(); });
    // Both marks start on, like Music's, while Mouse Turning and Smooth Motion start off.
    for (QAction* item : {effectsItem_, exitCallItem_}) {
        item->setCheckable(true);
        item->setChecked(true);
    }
}

void MainWindow::ShowSoundEffects(bool on) {
    effectsItem_->setChecked(on);
}

void MainWindow::ShowExitCall(bool on) {
    exitCallItem_->setChecked(on);
}

void MainWindow::ShowMusicOn(bool on) {
    musicItem_->setChecked(on);
}

void MainWindow::ShowMouseTurning(bool on) {
    mouseItem_->setChecked(on);
}

void MainWindow::ShowViewDetail(ViewDetail detail) {
    // Stored before the marks are set, because ShowDetailChoices reads `detail_`, now and at each
    // later opening of the menu.
    detail_ = detail;
    ShowDetailChoices();
    fieldOfViewItem_->setEnabled(detail == ViewDetail::High);
    brightnessItem_->setEnabled(detail == ViewDetail::High);
}

void MainWindow::ShowDetailChoices() {
    classicItem_->setChecked(detail_ == ViewDetail::Classic);
    highItem_->setChecked(detail_ == ViewDetail::High);
}

void MainWindow::ShowSmoothMotion(bool on) {
    smoothItem_->setChecked(on);
}

void MainWindow::BuildWindowSizeMenu(QMenu* options) {
    QMenu* sizes = options->addMenu("Window Size");
    sizes->setObjectName("mnuWindowSize");
    for (int scale = kSmallestWindowScale; scale <= kLargestWindowScale; ++scale) {
        // Scale 2 gives the name "mnuSize2" and the text "2x", kept at index 1 of `sizeItems_`. Qt
        // copies both strings, so they may go at the end of the turn.
        const std::string name = "mnuSize" + std::to_string(scale);
        const std::string text = std::to_string(scale) + "x";
        // `scale` is captured by value: each item must keep its own number after the loop has
        // moved on.
        QAction* item = AddItem(sizes, name.c_str(), text.c_str(), this,
                                [this, scale] { commands_.ChooseWindowScale(scale); });
        item->setCheckable(true);
        // The array has three places, so the scale limits must stay within 1 to 3; widening them
        // means enlarging the array too.
        sizeItems_[scale - 1] = item;
    }
    // The room on the screen can change while the program runs, so the choices are worked out
    // afresh each time the menu opens.
    connect(sizes, &QMenu::aboutToShow, this, &MainWindow::ShowWindowSizeChoices);
    fullScreenItem_ = AddItem(options, "mnuFullScreen", "Full Screen", this,
                              [this] { commands_.ToggleFullScreen(); });
    fullScreenItem_->setCheckable(true);
    // The first of these, F11, is the one the menu shows. Return and Enter are separate keys to
    // Qt, the main one and the keypad's.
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
    // Without a screen to measure, the room counts as exactly one client area at 1x.
    if (shown == nullptr) {
        return {kClientWidth, kClientHeight};
    }
    // The screen less the task bars, the window's border and its menu bar.
    return InsideRoom(*shown, FrameMargins(*this), menuBar()->sizeHint().height());
}

void MainWindow::OpenAtScale(int scale) {
    // Unlike SetWindowScale, this settles for another scale when the wanted one does not fit, and
    // it leaves `fullScreen_` alone.
    windowScale_ = FittingWindowScale(scale, {kClientWidth, kClientHeight},
                                      {ScreenSpace().width(), ScreenSpace().height()});
    ApplyWindowSize();
}

bool MainWindow::SetWindowScale(int scale) {
    const QSize space = ScreenSpace();
    if (!WindowScaleFits(scale, {kClientWidth, kClientHeight}, {space.width(), space.height()})) {
        // The click has already flipped the item's mark, so the marks are set back to the scale
        // still in use.
        ShowWindowSizeChoices();
        return false;
    }
    windowScale_ = scale;
    // ReturnOnScreen needs to know the state before the change, and ApplyWindowSize must already
    // see full screen as off, so the old value is kept aside first.
    const bool wasFullScreen = fullScreen_;
    fullScreen_ = false;
    ApplyWindowSize();
    ReturnOnScreen(wasFullScreen);
    return true;
}

void MainWindow::SetFullScreen(bool on) {
    const bool wasFullScreen = fullScreen_;
    // Taken only on the way in. A second SetFullScreen(true) would otherwise store the full-screen
    // corner and frame over the windowed ones.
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
        // size() is the size ApplyWindowSize has just asked for, so this must run after it. Only
        // the corner comes from before full screen, and the scale may have changed since.
        setGeometry(QRect(windowedCorner_, size()));
    }
    KeepWindowOnScreen(*this, fromFullScreen ? windowedFrame_ : FrameMargins(*this));
}

void MainWindow::ApplyWindowSize() {
    // The client area's own size at 1x; the scale is applied to it below and never to the widget
    // itself.
    const QSize client = client_->size();
    ShowWindowSizeChoices();
    fullScreenItem_->setChecked(fullScreen_);
    if (fullScreen_) {
        // The window manager gives the window the screen; the scaler fills it.
        menuBar()->hide();
        scaler_->FillArea();
        // Lifts the size limits before asking for full screen, so that none left from the windowed
        // size holds the window back.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        // Only the full-screen bit is added here and removed below, so other states such as
        // minimized are kept.
        setWindowState(windowState() | Qt::WindowFullScreen);
        return;
    }
    setWindowState(windowState() & ~Qt::WindowFullScreen);
    menuBar()->show();
    // At scale 2 a client area of 300 by 200 would get 600 by 400, both here and in the window
    // size asked for next.
    scaler_->SetScale(windowScale_, client * windowScale_);
    // The namespace is spelled out because the member ResizeClientArea hides the free function of
    // that name.
    corvennel::ResizeClientArea(*this, client.width() * windowScale_,
                                client.height() * windowScale_);
}

void MainWindow::EnableRestart(bool enabled) {
    restartItem_->setEnabled(enabled);
}

void MainWindow::ResizeClientArea() {
    // The client area keeps its own pixels; the window shows them at the
    // chosen scale.
    client_->setFixedSize(kClientWidth, kClientHeight);
    ApplyWindowSize();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps the window open, so a refusal here stops Exit and the title bar's
    // button alike.
    if (commands_.AllowClose()) {
        event->accept();
    } else {
        event->ignore();
    }
}

} // namespace corvennel
