#include "shell/main_window.h"

#include "game/game_session.h"
#include "game/overview_map.h"
#include "render/render_state.h"
#include "shell/client_area.h"
#include "shell/picture_view.h"
#include "shell/pixel_scaler.h"
#include "shell/qt_colour.h"
#include "shell/window_commands.h"
#include "shell/window_placement.h"
#include "shell/window_scale.h"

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

MainWindow::MainWindow(const BuiltInPictures& pictures, WindowCommands& commands)
    : pictures_(pictures), commands_(commands) {
    setObjectName("frmMain");
    setWindowTitle(kProgramName);
    setWindowIcon(QIcon(pictures_.icon));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    BuildMenus();
    BuildClientArea();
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
    levels->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    addAction(levels); // in full screen too
    restartItem_ =
        AddItem(file, "mnuRestart", "Restart Level", this, [this] { commands_.RestartLevel(); });
    file->addSeparator()->setObjectName("sep1");
    AddItem(file, "mnuExit", "Exit", this, [this] { close(); });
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
    connect(detail, &QMenu::aboutToShow, this, &MainWindow::ShowDetailChoices);
    smoothItem_ = AddItem(options, "mnuSmoothMotion", "Smooth Motion", this,
                          [this] { commands_.ToggleSmoothMotion(); });
    smoothItem_->setCheckable(true);
}

void MainWindow::ShowMusicOn(bool on) {
    musicItem_->setChecked(on);
}

void MainWindow::ShowMouseTurning(bool on) {
    mouseItem_->setChecked(on);
}

void MainWindow::ShowViewDetail(ViewDetail detail) {
    detail_ = detail;
    ShowDetailChoices();
    smoothItem_->setEnabled(detail == ViewDetail::High);
}

void MainWindow::ShowDetailChoices() {
    classicItem_->setChecked(detail_ == ViewDetail::Classic);
    highItem_->setChecked(detail_ == ViewDetail::High);
}

void MainWindow::ShowSmoothMotion(bool on) {
    smoothItem_->setChecked(on);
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
                                [this, scale] { commands_.ChooseWindowScale(scale); });
        item->setCheckable(true);
        sizeItems_[scale - 1] = item;
    }
    connect(sizes, &QMenu::aboutToShow, this, &MainWindow::ShowWindowSizeChoices);
    fullScreenItem_ = AddItem(options, "mnuFullScreen", "Full Screen", this,
                              [this] { commands_.ToggleFullScreen(); });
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

void MainWindow::OpenAtScale(int scale) {
    windowScale_ = FittingWindowScale(scale, {kClientWidth, kClientHeight},
                                      {ScreenSpace().width(), ScreenSpace().height()});
    ApplyWindowSize();
}

bool MainWindow::SetWindowScale(int scale) {
    const QSize space = ScreenSpace();
    if (!WindowScaleFits(scale, {kClientWidth, kClientHeight}, {space.width(), space.height()})) {
        ShowWindowSizeChoices();
        return false;
    }
    windowScale_ = scale;
    const bool wasFullScreen = fullScreen_;
    fullScreen_ = false;
    ApplyWindowSize();
    ReturnOnScreen(wasFullScreen);
    return true;
}

void MainWindow::SetFullScreen(bool on) {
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
}

void MainWindow::ShowTitleScreen(std::int16_t level, bool firstTime) {
    titlePicture_->setVisible(true);
    inventory_->setVisible(false);
    continueLine_->setText(
        (firstTime ? "Press Enter to start level " : "Press Enter to continue level ") +
        QString::number(level) + ", or File > Levels... (Ctrl+L) to choose one.");
    continueLine_->setVisible(true);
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

void MainWindow::ResizeClientArea() {
    // The client area keeps its own pixels; the window shows them at the
    // chosen scale.
    client_->setFixedSize(kClientWidth, kClientHeight);
    ApplyWindowSize();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (commands_.AllowClose()) {
        event->accept();
    } else {
        event->ignore();
    }
}

} // namespace corvennel
