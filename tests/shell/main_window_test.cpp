// The game window on the offscreen platform: layout, menus, screens, the boxes
// it shows and play driven by real key events through the paced loop.

#include "shell/game_shell.h"

#include "shell/main_window.h"

#include "level/level_file.h"
#include "shell/about_window.h"
#include "shell/controls_dialog.h"
#include "shell/levels_dialog.h"
#include "shell/music_setting.h"
#include "shell/picture_view.h"
#include "shell/settings_file.h"
#include "shell/sound_settings.h"
#include "shell/volume_dialog.h"
#ifdef CORVENNEL_HAVE_OPENAL
#include "sound/openal/openal_sound.h"
#endif
#include "support/level_builder.h"
#include "support/named_child.h"
#include "support/odd_files.h"
#include "support/recording_dialogs.h"
#include "support/recording_music_backend.h"
#include "support/temp_dir.h"
#include "surface/drawing_layer.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

namespace corvennel {
namespace {

using Log = std::vector<std::string>;

// Milliseconds a test waits at most for play to reach a state.
constexpr int kPlayTimeoutMs = 5000;
// Passes a test runs at most for play to reach a state.
constexpr int kMostPasses = 200;
// Seconds a case that may block on a FIFO may take before the alarm ends it.
constexpr unsigned kDeadlineSeconds = 20;

} // namespace

// Each test gets a fresh folder with levels 1 and 2, a recording music backend and recording
// dialogs from init(), and then calls MakeWindow() itself, so it can add files or sound before the
// game is built. Play is moved on mostly by Tick(), which needs no waiting, and in a few tests by
// the loop's own timer while Qt's event loop runs. What the game does is read from its state, its
// widgets, the dialogs' messages and the log.
class MainWindowTest : public QObject {
    Q_OBJECT

  private:
    // A room whose entrance (2, 2) lies nine passes of walking straight ahead
    // from its exit (4, 2).
    void WriteLevel(int number, std::int32_t colour) {
        // QVERIFY returns from the function it stands in. A failed write here is recorded as a
        // failure, but the calling test still goes on to its next line.
        const LevelData level = testing::LevelFromPicture(
            {"#########", "#.......#", "#.E.X...#", "#.......#", "#########"}, colour);
        QVERIFY(WriteLevelFile(*dir / ("maze" + std::to_string(number) + ".lvgrd"), level));
    }
    void MakeWindow(bool realBoxes = false) { MakeWindowWith(dir->path(), true, realBoxes); }
    // Builds and shows a game. A null dialogs pointer makes the shell open real boxes, and `sound`
    // is passed as it stands, so a test that wants sound sets it first. For a second run, reset
    // `game` before calling: make_unique builds the new shell before the assignment destroys the
    // old one, and both would be alive at once.
    void MakeWindowWith(GameFolders folders, bool musicOn, bool realBoxes = false) {
        game = std::make_unique<GameShell>(
            std::move(folders), *backend, realBoxes ? nullptr : dialogs.get(), [] { return 1; },
            musicOn, SettingsFile(), sound.get());
        window = &game->Window();
        // Stands in for ending the program, so choosing Exit adds a line to the log and the test
        // process goes on.
        game->endProgram = [this] { log.push_back("end"); };
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    template <typename T> T* Child(const char* name) {
        return testing::NamedChild<T>(*window, name);
    }
    // Gives `passes` ticks of the pass clock at once, as the timer would.
    void Tick(int passes = 1) {
        for (int i = 0; i < passes; ++i) {
            game->Tick();
        }
    }
    // Ticks until `reached` holds, at most kMostPasses times; whether it holds.
    template <typename Reached> bool TickUntil(Reached reached) {
        // The state is checked before each pass, so no pass is run once it is reached. The limit
        // turns a state that never comes into a failed test instead of an endless loop.
        for (int i = 0; i < kMostPasses && !reached(); ++i) {
            game->Tick();
        }
        return reached();
    }
    // The answer is queued first because trigger() asks for the level and loads it before
    // returning.
    void Import(int number) {
        dialogs->answers.push_back(std::to_string(number));
        Child<QAction>("mnuLevel")->trigger();
    }

    std::unique_ptr<testing::TempDir> dir;
    // The backend is built on this log, and endProgram and the drawing journal write to it too, so
    // a test can check the order of events across them.
    Log log;
    std::unique_ptr<testing::RecordingMusicBackend> backend;
    std::unique_ptr<testing::RecordingDialogs> dialogs;
    std::unique_ptr<GameShell> game;
    // Not owned. It dangles after game.reset() until MakeWindow() sets it again, so nothing may
    // use it in between.
    MainWindow* window = nullptr; // the game's window
#ifdef CORVENNEL_HAVE_OPENAL
    // The game's sound, mixed offline when a test asks for it.
    std::unique_ptr<OpenAlSound> sound;
#else
    // Stays null in this build, which gives the shell no sound backend.
    std::unique_ptr<SoundBackend> sound;
#endif

  private slots:
    void initTestCase() {
        // Settings go to a folder of their own, not the player's.
        QStandardPaths::setTestModeEnabled(true);
    }
    void init() {
        // Every test starts with no settings kept: default keys, no progress.
        QFile::remove(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                      "/corvennel/corvennel.conf");
        dir = std::make_unique<testing::TempDir>();
        log.clear();
        backend = std::make_unique<testing::RecordingMusicBackend>(log);
        dialogs = std::make_unique<testing::RecordingDialogs>();
        // Two levels are enough for every path after a win: level 1 has a next level, and level 2
        // has none and leads back to 1.
        WriteLevel(1, 0x00102030);
        WriteLevel(2, 0x00405060);
    }
    // The order matters: the game holds plain pointers to the sound, the backend and the dialogs,
    // so it goes first. The members' own destruction would take `sound`, declared after `game`,
    // before it.
    void cleanup() {
        game.reset();
        sound.reset();
        backend.reset();
        dir.reset();
    }

    // The high-detail atlas is read only once High is chosen, and what
    // stands at its name never holds the game up: a FIFO there is passed
    // over at the start in Classic and when High is chosen.
    void aHighAtlasThatIsAFifoHoldsNothingUp() {
        // MakeOddFile reports success as an empty string. Opening a FIFO for reading normally
        // waits for a writer, and none comes here, so a blocking open would hang the test. The
        // alarm set next ends the process in that case, and alarm(0) calls it off before it can
        // hit a later test.
        QCOMPARE(testing::MakeOddFile(*dir / kHighTextureAtlasFileName, testing::OddFile::Fifo),
                 std::string());
        ::alarm(kDeadlineSeconds);
        MakeWindow();
        Import(1);
        Tick();
        Child<QAction>("mnuDetailHigh")->trigger();
        Tick();
        ::alarm(0);
        // High stays chosen although its atlas could not be read, and play goes on.
        QCOMPARE(game->Detail(), ViewDetail::High);
        QVERIFY(game->Loop().IsRunning());
    }

    void layoutAsDesigned() {
        MakeWindow();
        QCOMPARE(window->windowTitle(), QString("Corvennel"));
        QCOMPARE(window->centralWidget()->size(), QSize(640, 480));
        QVERIFY(!window->windowIcon().isNull());
        // geometry() is given in the parent widget's coordinates, not the window's. Across the 640
        // pixels of the client area, Image2 covers 0 to 50, the view 50 to 590 and Image3 590 to
        // 640, so a change to one width moves the others.
        const struct {
            QWidget* control;
            QRect place;
        } places[] = {
            {Child<QLabel>("Image1"), {0, 0, 640, 33}},
            {Child<QLabel>("Image2"), {0, 32, 50, 450}},
            {Child<QLabel>("Image3"), {590, 32, 50, 450}},
            {Child<QLabel>("Image4"), {48, 352, 545, 130}},
            {Child<PictureView>("pctView"), {50, 32, 540, 320}},
            {Child<QLabel>("picTitle"), {50, 32, 540, 320}},
            {Child<QLabel>("picInventory"), {64, 360, 522, 112}},
            {Child<QLabel>("lblLevel"), {0, 0, 519, 13}},
            {Child<QFrame>("PMiniMap"), {8, 24, 100, 80}},
            {Child<QLabel>("Label1"), {112, 24, 161, 33}},
            {Child<PictureView>("PMiniMapArea"), {2, 2, 96, 76}},
        };
        for (const auto& p : places) {
            QCOMPARE(p.control->geometry(), p.place);
        }
        // Back to front: the title covers the view, the panel lies over the bottom picture.
        const QObjectList order = Child<QWidget>("clientArea")->children();
        QVERIFY(order.indexOf(Child<QLabel>("picTitle")) >
                order.indexOf(Child<PictureView>("pctView")));
        QVERIFY(order.indexOf(Child<QLabel>("picInventory")) >
                order.indexOf(Child<QLabel>("Image4")));
        QCOMPARE(Child<QLabel>("lblLevel")->text(), QString("Exploring Level 1..."));
        QCOMPARE(Child<QLabel>("Label1")->text(),
                 QString("Find the exit door and walk through it to win this level."));
        QVERIFY(Child<QLabel>("lblLevel")->font().bold());
        QCOMPARE(Child<PictureView>("pctView")->focusPolicy(), Qt::NoFocus);
        QVERIFY(Child<QLabel>("picTitle")->isVisible());
        QVERIFY(!Child<QLabel>("picInventory")->isVisible());
        // The pointer over the view shows nothing at all.
        const QImage pointer = Child<PictureView>("pctView")->cursor().pixmap().toImage();
        QCOMPARE(pointer.size(), QSize(32, 32));
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                QCOMPARE(qAlpha(pointer.pixel(x, y)), 0);
            }
        }
    }

    void builtInPicturesAreTheProgramsOwn() {
        MakeWindow();
        const BuiltInPictures& p = game->Pictures();
        // The rows refer to the game's own pixmaps without copying them, so the game must live as
        // long as the table.
        const struct {
            const QPixmap& picture;
            QSize size;
        } sizes[] = {
            {p.title, {540, 320}},  {p.panel, {522, 112}},       {p.topBar, {640, 33}},
            {p.sideBar, {50, 450}}, {p.bottomPanel, {545, 130}}, {p.tileset, {575, 25}},
            {p.keys, {225, 25}},    {p.items, {200, 50}},        {p.man, {100, 50}},
            {p.special, {50, 50}},  {p.icon, {32, 32}},          {p.viewPointer, {32, 32}},
        };
        for (const auto& s : sizes) {
            QCOMPARE(s.picture.size(), s.size);
        }
        // The real title, not a flat stand-in: the resources are linked in.
        const QImage title = p.title.toImage();
        QVERIFY(title.pixel(0, 0) != title.pixel(270, 80) ||
                title.pixel(0, 0) != title.pixel(270, 300));
        QCOMPARE(Child<QLabel>("picTitle")->pixmap().size(), QSize(540, 320));
        QCOMPARE(Child<QLabel>("picInventory")->pixmap().toImage().pixelColor(10, 60),
                 QColor(54, 57, 122));
    }

    void menusInOrderWithTheirStates() {
        MakeWindow();
        const QList<QAction*> menus = window->menuBar()->actions();
        QStringList titles;
        for (QAction* menu : menus) {
            titles << menu->text();
        }
        QCOMPARE(titles, (QStringList{"File", "Edit", "Options", "Help"}));
        // The menus are compared as whole lists, so an added, dropped or moved item fails. A
        // separator has no text and shows up as the empty string in the File menu; a submenu shows
        // up by its title.
        const struct {
            QMenu* menu;
            QStringList items;
        } expected[] = {
            {Child<QMenu>("mnuFile"),
             {"Import Level...", "Levels...", "Restart Level", "", "Exit"}},
            {Child<QMenu>("mnuEdit"), {"Maze Editor"}},
            {Child<QMenu>("mnuOptions"),
             {"Music", "Play another track..", "Window Size", "Full Screen", "Controls...",
              "Mouse Turning", "Detail", "Smooth Motion", "Field of View...", "Brightness...",
              "Sound Effects", "Exit Call", "Volume..."}},
            {Child<QMenu>("mnuWindowSize"), {"1x", "2x", "3x"}},
            {Child<QMenu>("mnuDetail"), {"Classic", "High"}},
            {Child<QMenu>("mnuHelp"), {"Controls", "About"}},
        };
        for (const auto& e : expected) {
            QStringList items;
            for (QAction* item : e.menu->actions()) {
                items << item->text();
            }
            QCOMPARE(items, e.items);
        }
        QVERIFY(Child<QAction>("sep1")->isSeparator());
        // No level has been played yet, so there is nothing to restart.
        QVERIFY(!Child<QAction>("mnuRestart")->isEnabled());
        for (QAction* item :
             {Child<QAction>("mnuLevel"), Child<QAction>("mnuExit"), Child<QAction>("mnuMazeEdit"),
              Child<QAction>("mnuMusic"), Child<QAction>("mnuPlay"), Child<QAction>("mnuAbout")}) {
            QVERIFY(item->isEnabled());
        }
        QVERIFY(Child<QAction>("mnuMusic")->isCheckable());
        QVERIFY(Child<QAction>("mnuMusic")->isChecked());
        QCOMPARE(Child<QAction>("mnuLevels")->shortcut(), QKeySequence("Ctrl+L"));
        QCOMPARE(Child<QAction>("mnuHelpControls")->shortcut(), QKeySequence("F1"));
        QVERIFY(Child<QAction>("mnuMouseTurning")->isCheckable());
        QVERIFY2(!Child<QAction>("mnuMouseTurning")->isChecked(), "off by default");
        QVERIFY2(Child<QAction>("mnuDetailClassic")->isChecked(), "classic by default");
        QVERIFY(!Child<QAction>("mnuDetailHigh")->isChecked());
        QVERIFY2(Child<QAction>("mnuSmoothMotion")->isEnabled(), "with either detail");
        QVERIFY2(!Child<QAction>("mnuSmoothMotion")->isChecked(), "off by default");
        QVERIFY2(!Child<QAction>("mnuFieldOfView")->isEnabled(), "with High detail only");
        QVERIFY2(!Child<QAction>("mnuBrightness")->isEnabled(), "with High detail only");
        // Startup played the title track with no stop or close first.
        QCOMPARE(log, (Log{"music init", "music load blast.mid", "music play"}));
    }

    void importingALevelSwitchesToPlay() {
        MakeWindow();
        Import(2);
        QVERIFY(!Child<QLabel>("picTitle")->isVisible());
        QVERIFY(Child<QLabel>("picInventory")->isVisible());
        QCOMPARE(Child<QLabel>("lblLevel")->text(), QString("Exploring Level 2..."));
        QVERIFY(Child<QAction>("mnuRestart")->isEnabled());
        // From here nothing calls Tick(): the wait below runs Qt's event loop, and the shell's own
        // timer makes the passes that fill both pictures.
        QVERIFY(game->Loop().IsRunning());
        QCOMPARE(window->centralWidget()->size(), QSize(640, 480));
        // Passes run by themselves and show the level on the view and the overview.
        QTRY_VERIFY_WITH_TIMEOUT(!Child<PictureView>("pctView")->Image().isNull(), kPlayTimeoutMs);
        QCOMPARE(Child<PictureView>("pctView")->Image().size(), QSize(540, 320));
        // Both reach Qt in the screen's own 32-bit format, so painting converts nothing.
        QCOMPARE(Child<PictureView>("pctView")->Image().format(), QImage::Format_RGB32);
        const QImage overview = Child<PictureView>("PMiniMapArea")->Image();
        QCOMPARE(overview.format(), QImage::Format_RGB32);
        QCOMPARE(overview.size(), QSize(96, 76));
        // A level colour keeps red in its lowest byte and blue in its third. Level 2's 0x00405060
        // is therefore red 0x60, green 0x50 and blue 0x40, the reverse of how the number reads.
        QCOMPARE(overview.pixelColor(0, 0), QColor(0x60, 0x50, 0x40)); // the level colour
    }

    void walkingToTheExitWithHeldKeysWinsTheLevel() {
        MakeWindow();
        Import(1);
        // The player lets go of Up when the congratulations appear.
        dialogs->onMessage = [this] { QTest::keyRelease(window, Qt::Key_Up); };
        QTest::keyPress(window, Qt::Key_Up);
        QVERIFY(TickUntil([this] { return game->State().CurrentLevel == 2; }));
        Tick(2);
        QCOMPARE(dialogs->messages,
                 (std::vector<std::string>{
                     "message [Corvennel] Congratulations, you passed this level! (no icon)"}));
        QCOMPARE(Child<QLabel>("lblLevel")->text(), QString("Exploring Level 2..."));
        QVERIFY(game->Loop().IsRunning());
        // Level 2 starts afresh on its entrance.
        QCOMPARE(game->State().PlayerX, 64.0f);
        QCOMPARE(game->State().lgMazeColor, 0x00405060);
    }

    void theLastLevelWrapsToLevelOne() {
        MakeWindow();
        Import(2);
        QTest::keyPress(window, Qt::Key_Up);
        // The folder has no maze3.lvgrd, so after level 2 play goes on with level 1. The entrance
        // is some nine passes from the exit, well within kMostPasses.
        QVERIFY(TickUntil([this] { return game->State().CurrentLevel == 1; }));
        QTest::keyRelease(window, Qt::Key_Up);
        QCOMPARE(Child<QLabel>("lblLevel")->text(), QString("Exploring Level 1..."));
    }

    void winningLevel32767EndsOnTheTitleScreen() {
        // 32767 is the largest number a 16-bit level can have, so adding one would overflow. Level
        // 1 is there to be played, yet winning here ends play on the title screen and leaves
        // CurrentLevel as it was.
        WriteLevel(32767, 0x00FFFFFF);
        MakeWindow();
        Import(32767);
        QTest::keyPress(window, Qt::Key_Up);
        QVERIFY(TickUntil([this] { return !game->Loop().IsRunning(); }));
        QTest::keyRelease(window, Qt::Key_Up);
        QCOMPARE(dialogs->messages.size(), std::size_t{1});
        QVERIFY(Child<QLabel>("picTitle")->isVisible());
        QVERIFY(!Child<QAction>("mnuRestart")->isEnabled());
        QCOMPARE(game->State().CurrentLevel, std::int16_t{32767});
    }

    // Each row is typed into the level box. Text that gives no usable number is reported as level
    // 0 with the reason on the next line, while 9 is a proper number whose file can't be opened,
    // so that message names the file and the system's error.
    void failedImportsShowOopsAndTheTitle_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing level") << "9"
                                       << "message [Oops!] Cannot load level 9.\nmaze9.lvgrd: "
                                          "cannot open the file: No such file or directory. "
                                          "(information)";
        QTest::newRow("not a number") << "nine"
                                      << "message [Oops!] Cannot load level 0.\n\"nine\" is not a "
                                         "level number from -32768 to 32767. (information)";
        QTest::newRow("empty") << ""
                               << "message [Oops!] Cannot load level 0.\nNo level number was "
                                  "typed. (information)";
        QTest::newRow("out of range") << "70000"
                                      << "message [Oops!] Cannot load level 0.\n\"70000\" is not "
                                         "a level number from -32768 to 32767. (information)";
    }
    void failedImportsShowOopsAndTheTitle() {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        MakeWindow();
        // A level is already running, so the test also shows that a failed import takes play off
        // the screen and leaves CurrentLevel at the last level that did load.
        Import(1);
        dialogs->answers.push_back(typed.toStdString());
        Child<QAction>("mnuLevel")->trigger();
        QCOMPARE(dialogs->messages, (std::vector<std::string>{message.toStdString()}));
        QVERIFY(Child<QLabel>("picTitle")->isVisible());
        QVERIFY(!Child<QLabel>("picInventory")->isVisible());
        QVERIFY(!Child<QAction>("mnuRestart")->isEnabled());
        Tick(); // the running pass ends play
        QVERIFY(!game->Loop().IsRunning());
        QCOMPARE(game->State().CurrentLevel, std::int16_t{1});
    }

    void cancellingTheLevelBoxLetsPlayGoOn() {
        MakeWindow();
        Import(1);
        // nullopt stands for Cancel. It differs from an empty answer, which is refused with a
        // message and leads to the title screen, as the "empty" row above shows.
        dialogs->answers.push_back(std::nullopt);
        Child<QAction>("mnuLevel")->trigger();
        QVERIFY(dialogs->messages.empty());
        QVERIFY(Child<QLabel>("picInventory")->isVisible());
        QVERIFY(Child<QAction>("mnuRestart")->isEnabled());
        Tick(3);
        QVERIFY(game->Loop().IsRunning());
    }

    void escapeStopsPlayAndKeepsThePlayScreen() {
        MakeWindow();
        Import(1);
        QTest::keyClick(window, Qt::Key_Escape);
        // Escape is acted on by the running loop, so the test gives it a pass before it looks
        // whether play has stopped.
        Tick();
        QVERIFY(!game->Loop().IsRunning());
        QVERIFY(Child<QLabel>("picInventory")->isVisible());
        QVERIFY(Child<QAction>("mnuRestart")->isEnabled());
        // Held keys move nothing once stopped.
        const float x = game->State().PlayerX;
        QTest::keyPress(window, Qt::Key_Up);
        Tick(4);
        QTest::keyRelease(window, Qt::Key_Up);
        QCOMPARE(game->State().PlayerX, x);
    }

    void keysCountWhicheverWidgetReceivesThem() {
        MakeWindow();
        Import(1);
        // The press goes to a label and the release to the menu bar. The turn starts and ends all
        // the same, so held keys are kept for the game as a whole and not by the widget that has
        // the focus. 25 is the heading a level starts with.
        QTest::keyPress(Child<QLabel>("Label1"), Qt::Key_Left);
        Tick();
        QVERIFY(game->State().Heading != 25.0f);
        QTest::keyRelease(window->menuBar(), Qt::Key_Left);
        const float heading = game->State().Heading;
        Tick(3);
        QCOMPARE(game->State().Heading, heading); // released, so no more turning
        QTest::keyClick(Child<PictureView>("pctView"), Qt::Key_Escape);
        Tick();
        QVERIFY(!game->Loop().IsRunning());
    }

    // With Smooth Motion, frames are drawn between passes while the player
    // turns, in either detail, and none while the player stands still.
    void smoothMotionDrawsBetweenPassesOnlyWhileThePlayerMoves() {
        MakeWindow();
        Child<QAction>("mnuDetailHigh")->trigger();
        Child<QAction>("mnuSmoothMotion")->trigger();
        QVERIFY(game->SmoothMotion());
        Import(1);
        Tick(2);
        // Smooth Motion is on and play is running, but the player stands still, so two passes in a
        // row would show the same view and there is nothing to draw between them.
        QVERIFY(!game->Smooth().DrawingBetweenPasses());
        QTest::keyPress(window, Qt::Key_Left);
        Tick(2);
        QVERIFY(game->Smooth().DrawingBetweenPasses());
        QTest::keyRelease(window, Qt::Key_Left);
        Tick(2);
        QVERIFY(!game->Smooth().DrawingBetweenPasses());

        // Smooth Motion is not switched again here: changing the detail has to leave it on, and
        // the same turn must give the same result in Classic.
        Child<QAction>("mnuDetailClassic")->trigger();
        QTest::keyPress(window, Qt::Key_Left);
        Tick(2);
        QVERIFY(game->Smooth().DrawingBetweenPasses());
        QTest::keyRelease(window, Qt::Key_Left);
        Tick(2);
        QVERIFY(!game->Smooth().DrawingBetweenPasses());
    }

    // The high view's field of view and brightness: asked for as whole
    // numbers, a number out of range or none refused with a word, shown at
    // once and kept for the next run.
    void fieldOfViewAndBrightnessAreAskedShownAndKept() {
        MakeWindow();
        Child<QAction>("mnuDetailHigh")->trigger();
        QVERIFY(Child<QAction>("mnuFieldOfView")->isEnabled());
        QVERIFY(Child<QAction>("mnuBrightness")->isEnabled());
        Import(1);
        Tick(2);
        auto* view = Child<PictureView>("pctView");
        // grab() takes what the widget really paints. This picture at the default brightness is
        // what the later one must differ from.
        const QImage before = view->grab().toImage();
        // One number above the range, one below it, a word and an empty answer: each must add
        // exactly one message and leave the field of view at its default of 60.
        for (const char* refused : {"111", "59", "wide", ""}) {
            dialogs->answers.push_back(refused);
            const std::size_t messages = dialogs->messages.size();
            Child<QAction>("mnuFieldOfView")->trigger();
            QCOMPARE(dialogs->messages.size(), messages + 1);
            QCOMPARE(game->FieldOfView(), 60);
        }
        // The spaces around the number are ignored, so this is taken as 90.
        dialogs->answers.push_back(" 90 ");
        Child<QAction>("mnuFieldOfView")->trigger();
        QCOMPARE(game->FieldOfView(), 90);
        // 201 is too large and leaves the brightness at its default of 100; 150 below is accepted.
        dialogs->answers.push_back("201");
        Child<QAction>("mnuBrightness")->trigger();
        QCOMPARE(game->Brightness(), 100);
        dialogs->answers.push_back("150");
        Child<QAction>("mnuBrightness")->trigger();
        QCOMPARE(game->Brightness(), 150);
        // With no high-detail atlas here the view is its backdrop, brighter now.
        QVERIFY(QTest::qWaitFor([&] { return view->grab().toImage() != before; }, 5000));
        // Destroying the game and building another on the same folder and settings file is how
        // these tests play "the next run". A value that survives can only have come from the file.
        game.reset();
        MakeWindow();
        QCOMPARE(game->FieldOfView(), 90);
        QCOMPARE(game->Brightness(), 150);
    }

    void arrowKeysInAnOpenMenuDoNotSteerThePlayer() {
        MakeWindow();
        Import(1);
        // popup() returns at once, unlike exec(), so the test can go on with the menu open. The
        // menu then becomes the active popup and takes the keyboard.
        Child<QMenu>("mnuFile")->popup(window->mapToGlobal(QPoint(0, 0)));
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::activePopupWidget() != nullptr, kPlayTimeoutMs);
        QTest::keyPress(QApplication::activePopupWidget(), Qt::Key_Down);
        QTest::keyPress(QApplication::activePopupWidget(), Qt::Key_Left);
        Tick(4);
        // The releases go to the window, as they might when a menu closes with a key down. Play
        // never saw the presses, so four passes leave the heading at 25 and PlayerX at 64.
        QTest::keyRelease(window, Qt::Key_Down);
        QTest::keyRelease(window, Qt::Key_Left);
        Child<QMenu>("mnuFile")->close();
        QCOMPARE(game->State().Heading, 25.0f);
        QCOMPARE(game->State().PlayerX, 64.0f);
        QVERIFY(game->Loop().IsRunning());
    }

    void restartPutsThePlayerBackAndRunsAgain() {
        MakeWindow();
        Import(1);
        QTest::keyClick(window, Qt::Key_Escape);
        Tick();
        QVERIFY(!game->Loop().IsRunning());
        // The player is put elsewhere by hand, so the values checked after the restart can't be
        // left over from the start of the level.
        game->State().PlayerX = 100;
        game->State().Heading = 300;
        Child<QAction>("mnuRestart")->trigger();
        QCOMPARE(game->State().PlayerX, 64.0f);
        QCOMPARE(game->State().Heading, 25.0f);
        QVERIFY(game->Loop().IsRunning());
        QCOMPARE(Child<QLabel>("lblLevel")->text(), QString("Exploring Level 1..."));
    }

    void realBoxesCarryTheirTextsAndHoldPlay() {
        MakeWindow(true);
        // The level box: its title, prompt and preset; the answer is typed in.
        QString seenTitle, seenPrompt, seenPreset;
        // trigger() below doesn't return until the box is closed, so the code that fills it in has
        // to be queued first. The timer fires inside the box's own event loop, when
        // activeModalWidget() finds it.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            seenTitle = box->windowTitle();
            seenPrompt = box->labelText();
            seenPreset = box->textValue();
            box->setTextValue("1");
            box->accept();
        });
        Child<QAction>("mnuLevel")->trigger();
        QCOMPARE(seenTitle, QString("Change Level"));
        QCOMPARE(seenPrompt, QString("Please type in a level:"));
        QCOMPARE(seenPreset, QString("1"));
        QCOMPARE(game->State().CurrentLevel, std::int16_t{1});

        // The congratulations box holds play while it is open, though Up is held.
        float xWhileOpen = -1;
        float xLater = -1;
        QString boxTitle, boxText;
        QMessageBox::Icon boxIcon = QMessageBox::Warning;
        QTimer watcher;
        watcher.setInterval(5);
        // A single timer shot can't be used here, because the box opens at an unknown pass some
        // time after Up goes down. The watcher looks every 5 milliseconds until a message box is
        // there.
        QObject::connect(&watcher, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || xWhileOpen >= 0) {
                return;
            }
            boxTitle = box->windowTitle();
            boxText = box->text();
            boxIcon = box->icon();
            xWhileOpen = game->State().PlayerX;
            // Five passes are asked for while the box is open and Up is held. The two readings
            // around them are equal only if play is held.
            Tick(5);
            xLater = game->State().PlayerX;
            box->button(QMessageBox::Ok)->click();
        });
        watcher.start();
        QTest::keyPress(window, Qt::Key_Up);
        // The wait runs the event loop, so here the shell's own timer walks the player to the
        // exit, and both the watcher and the box get their turn.
        QTRY_COMPARE_WITH_TIMEOUT(game->State().CurrentLevel, std::int16_t{2}, kPlayTimeoutMs);
        QTest::keyRelease(window, Qt::Key_Up);
        watcher.stop();
        QCOMPARE(boxTitle, QString("Corvennel"));
        QCOMPARE(boxText, QString("Congratulations, you passed this level!"));
        QCOMPARE(boxIcon, QMessageBox::NoIcon);
        // The player had already left the entrance at 64 when the box opened, so the equal
        // readings come from a walk that was stopped and not from one that never began.
        QVERIFY(xWhileOpen > 64);
        QCOMPARE(xLater, xWhileOpen);

        // The failure box.
        QString oopsTitle, oopsText;
        QMessageBox::Icon oopsIcon = QMessageBox::NoIcon;
        QTimer::singleShot(0, [&] {
            auto* levelBox = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            QVERIFY(levelBox != nullptr);
            levelBox->setTextValue("5");
            // The second shot is queued before the level box is accepted. It fires when the event
            // loop next runs, which is inside the failure box that follows the refused level.
            QTimer::singleShot(0, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                QVERIFY(box != nullptr);
                oopsTitle = box->windowTitle();
                oopsText = box->text();
                oopsIcon = box->icon();
                box->button(QMessageBox::Ok)->click();
            });
            levelBox->accept();
        });
        Child<QAction>("mnuLevel")->trigger();
        QCOMPARE(oopsTitle, QString("Oops!"));
        QCOMPARE(oopsText, QString("Cannot load level 5.\nmaze5.lvgrd: cannot open the file: No "
                                   "such file or directory."));
        QCOMPARE(oopsIcon, QMessageBox::Information);
    }

    void aboutHoldsPlayAndShowsItsText() {
        MakeWindow();
        Import(1);
        float xWhileOpen = -1;
        float xLater = -1;
        QTimer::singleShot(0, [&] {
            auto* about = qobject_cast<AboutWindow*>(QApplication::activeModalWidget());
            QVERIFY(about != nullptr);
            QCOMPARE(about->windowTitle(), QString("About"));
            QCOMPARE(about->size(), QSize(254, 181));
            // With no close button in the frame, the OK button is the plain way out of the window,
            // and the test leaves by it.
            QVERIFY(!(about->windowFlags() & Qt::WindowCloseButtonHint));
            QCOMPARE(testing::NamedChild<QPlainTextEdit>(*about, "Text1")->geometry(),
                     QRect(8, 8, 225, 129));
            QVERIFY(testing::NamedChild<QPlainTextEdit>(*about, "Text1")->isReadOnly());
            QCOMPARE(
                testing::NamedChild<QPlainTextEdit>(*about, "Text1")->verticalScrollBarPolicy(),
                Qt::ScrollBarAlwaysOn);
            QCOMPARE(testing::NamedChild<QPushButton>(*about, "OKButton")->text(), QString("OK"));
            QCOMPARE(testing::NamedChild<QPushButton>(*about, "OKButton")->geometry(),
                     QRect(152, 144, 81, 25));
            // The text ends with CR LF, so splitting six lines gives a seventh, empty part.
            const QStringList lines = AboutText().split("\r\n");
            QCOMPARE(lines.size(), 7); // six lines, each ended by CR LF
            QCOMPARE(lines[0], QString("Corvennel"));
            QCOMPARE(lines[1], QString("Version 1.0"));
            QCOMPARE(lines[3], QString());
            // QPlainTextEdit hands its text back with a single LF between lines, whatever it was
            // given, so this comparison is written without the CR.
            QVERIFY(testing::NamedChild<QPlainTextEdit>(*about, "Text1")
                        ->toPlainText()
                        .startsWith("Corvennel\nVersion 1.0\n"));
            xWhileOpen = game->State().PlayerX;
            // Up is sent to the About window with play held, and five passes must not move the
            // player. It is let go before OK, so that the walk after the window closes starts from
            // a fresh press.
            QTest::keyPress(about, Qt::Key_Up);
            Tick(5);
            xLater = game->State().PlayerX;
            QTest::keyRelease(about, Qt::Key_Up);
            QTest::mouseClick(testing::NamedChild<QPushButton>(*about, "OKButton"), Qt::LeftButton);
        });
        Child<QAction>("mnuAbout")->trigger();
        QCOMPARE(xLater, xWhileOpen);
        QVERIFY(game->Loop().IsRunning());
        // Play resumes once the window has gone.
        QTest::keyPress(window, Qt::Key_Up);
        Tick();
        QVERIFY(game->State().PlayerX > xLater);
        QTest::keyRelease(window, Qt::Key_Up);
    }

    void musicItems() {
        MakeWindow();
        // Drops the lines written at the start, so each comparison below covers one menu choice
        // alone.
        log.clear();
        Child<QAction>("mnuMusic")->trigger();
        QVERIFY(!Child<QAction>("mnuMusic")->isChecked());
        QCOMPARE(log, (Log{"music stop", "music close"}));
        log.clear();
        Child<QAction>("mnuMusic")->trigger(); // on the title screen: the title track
        QVERIFY(Child<QAction>("mnuMusic")->isChecked());
        QCOMPARE(log, (Log{"music init", "music load blast.mid", "music play"}));
        log.clear();
        // Music is already on, so the running track is stopped and closed before the new one is
        // opened.
        Child<QAction>("mnuPlay")->trigger(); // a level track, even on the title screen
        QCOMPARE(log, (Log{"music stop", "music close", "music init", "music load trance1.mid",
                           "music play"}));
    }

    void musicStartsOffWhenAskedAndEverySwitchIsTold() {
        // The window is built with music off, as for a player who switched it off earlier.
        MakeWindowWith(dir->path(), false);
        QVERIFY(!Child<QAction>("mnuMusic")->isChecked());
        QVERIFY(log.empty()); // no title track
        // Each switch is told to the settings file, read afresh after it.
        std::vector<bool> told;
        Child<QAction>("mnuMusic")->trigger();
        told.push_back(RememberedMusicOn(SettingsFile()));
        QVERIFY(Child<QAction>("mnuMusic")->isChecked());
        QCOMPARE(log, (Log{"music init", "music load blast.mid", "music play"}));
        Child<QAction>("mnuMusic")->trigger();
        told.push_back(RememberedMusicOn(SettingsFile()));
        QCOMPARE(told, (std::vector<bool>{true, false}));
    }

    // Options > "Sound Effects" and "Exit Call": on at first, each switch
    // put into effect and kept for the next run.
    void theSoundSwitchesAreOnAtFirstAndKept() {
        MakeWindow();
        QAction* effects = Child<QAction>("mnuSoundEffects");
        QAction* exitCall = Child<QAction>("mnuExitCall");
        QVERIFY(effects->isCheckable() && effects->isChecked());
        QVERIFY(exitCall->isCheckable() && exitCall->isChecked());
        QVERIFY(game->Sounds().EffectsOn() && game->Sounds().ExitCallOn());
        // The exit call goes off while the effects stay on, which shows that the two switches
        // don't share one setting. Only then are the effects switched off.
        exitCall->trigger();
        QVERIFY(!exitCall->isChecked());
        QVERIFY(!game->Sounds().ExitCallOn());
        QVERIFY(game->Sounds().EffectsOn());
        effects->trigger();
        QVERIFY(!game->Sounds().EffectsOn());
        QCOMPARE(RememberedEffectsOn(SettingsFile()), false);
        QCOMPARE(RememberedExitCallOn(SettingsFile()), false);

        game.reset();
        MakeWindow();
        QVERIFY(!Child<QAction>("mnuSoundEffects")->isChecked());
        QVERIFY(!Child<QAction>("mnuExitCall")->isChecked());
        QVERIFY(!game->Sounds().EffectsOn() && !game->Sounds().ExitCallOn());
    }

#ifdef CORVENNEL_HAVE_OPENAL
    // The loudness of the next `passes` passes of the game's offline mix.
    double HeardOver(int passes) {
        // The root mean square of the samples. A second has 25 passes, so one pass is
        // kLoopbackRate / 25 frames, or 0.04 seconds. Render() moves the mix on, so each call
        // hears what follows the last one. `passes` must be at least 1, or the mean would divide
        // by zero.
        const std::vector<float> mix = sound->Render(passes * kLoopbackRate / 25);
        double sum = 0;
        for (float s : mix) {
            sum += static_cast<double>(s) * s;
        }
        return std::sqrt(sum / static_cast<double>(mix.size()));
    }

    // The passes the window runs are heard: the exit's call, two cells
    // away, and the steps; pausing silences the call after its soft sound.
    void playIsHeardPassByPass() {
        // The sound has to be opened before MakeWindow(), which hands the pointer to the shell.
        // The loopback device plays to memory, so no sound hardware is needed.
        sound = OpenAlSound::OpenLoopback(CORVENNEL_BIN_DIR);
        QVERIFY2(sound->IsOpen(), sound->Problem().c_str());
        MakeWindow();
        QCOMPARE(HeardOver(5), 0.0); // the title screen is silent
        Import(1);
        // Game passes and the mix move separately: Tick() starts or stops sounds, and HeardOver()
        // then renders some time of them. Both have to be advanced by hand, in this order.
        Tick();
        const double calling = HeardOver(2);
        QVERIFY(calling > 0.01);
        QTest::keyPress(window, Qt::Key_Up);
        Tick();
        QTest::keyRelease(window, Qt::Key_Up);
        // The step is added to the call that goes on sounding, so this one pass has to be louder
        // than the call measured alone.
        QVERIFY(HeardOver(1) > calling); // a step over the call
        QTest::keyClick(window, Qt::Key_P);
        Tick(); // the loop ends, and the call with it
        QVERIFY(!game->Loop().IsRunning());
        QVERIFY(HeardOver(8) > 0.001); // the pause's glide
        QVERIFY(HeardOver(10) < 0.0001);
    }
#endif

    // Options > "Volume...": the music slider is heard through the music
    // player as it moves, and both sliders are kept for the next run.
    void theVolumeDialogSetsTheMusicAndEffectsAndKeepsThem() {
        MakeWindow();
        Import(1);
        float volumeWhileOpen = -1;
        bool heldWhileOpen = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<VolumeDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog != nullptr);
            QCOMPARE(dialog->windowTitle(), QString("Volume"));
            QCOMPARE(dialog->MusicSlider().value(), kFullVolume);
            dialog->MusicSlider().setValue(40);
            dialog->EffectsSlider().setValue(70);
            // Read while the dialog is still open, before accept(), to show that the slider works
            // as it moves and not when the dialog closes. 40 of 100 becomes 0.4.
            volumeWhileOpen = backend->volume;
            heldWhileOpen = game->Loop().IsHeld();
            dialog->accept();
        });
        Child<QAction>("mnuVolume")->trigger();
        QCOMPARE(volumeWhileOpen, 0.4f);
        QVERIFY(heldWhileOpen);
        QVERIFY(!game->Loop().IsHeld());
        QCOMPARE(RememberedMusicVolume(SettingsFile()), 40);
        QCOMPARE(RememberedEffectsVolume(SettingsFile()), 70);
        // The log holds the title track and the level track and nothing after them: moving the
        // slider changed the volume without starting the music again.
        QVERIFY(log == Log({"music init", "music load blast.mid", "music play", "music stop",
                            "music close", "music init", "music load trance1.mid", "music play"}));

        game.reset();
        // The backend outlives the game and still has 0.4 from the first run. Setting it to 1
        // means that the value checked below was set by the new game from its settings.
        backend->volume = 1;
        MakeWindow();
        QCOMPARE(backend->volume, 0.4f);
    }

    void aLevelNumberGivenAheadPlaysOrFailsAsTheBoxWould() {
        // 0 is a proper level number that can be loaded, though the failure messages also say
        // level 0 when no number could be read.
        WriteLevel(0, 0x00010203);
        MakeWindow();
        game->ImportLevelNumber(0); // as `corvennel --level 0` asks on the title screen
        QCOMPARE(Child<QLabel>("lblLevel")->text(), QString("Exploring Level 0..."));
        QVERIFY(game->Loop().IsRunning());
        // A level is running already; the new one takes its place with no box and no stop in
        // between.
        game->ImportLevelNumber(2);
        QCOMPARE(Child<QLabel>("lblLevel")->text(), QString("Exploring Level 2..."));
        QVERIFY(game->Loop().IsRunning());
        game->ImportLevelNumber(9);
        QCOMPARE(dialogs->messages,
                 (std::vector<std::string>{"message [Oops!] Cannot load level 9.\nmaze9.lvgrd: "
                                           "cannot open the file: No such file or directory. "
                                           "(information)"}));
        QVERIFY(Child<QLabel>("picTitle")->isVisible());
    }

    void filesComeFromTheShippedFolderAndLevelsFromThePlayersFirst() {
        const std::filesystem::path shipped = *dir / "share";
        const std::filesystem::path own = *dir / "own";
        std::filesystem::create_directories(shipped);
        std::filesystem::create_directories(own);
        // Both folders end up with a maze1.lvgrd, but the player's holds the data written for
        // level 2. The colour tells which was read: 0x00405060 is the player's, 0x00102030 the
        // shipped one.
        std::filesystem::rename(*dir / "maze1.lvgrd", shipped / "maze1.lvgrd");
        std::filesystem::rename(*dir / "maze2.lvgrd", own / "maze1.lvgrd");
        MakeWindowWith(GameFolders(shipped, LevelFolders({own, shipped}, own, true)), true);
        // The music files are taken from the shipped folder even though the player's own folder
        // comes first for levels.
        QCOMPARE(backend->loadedFrom, shipped); // the title track
        game->ImportLevelNumber(1);
        QCOMPARE(game->State().lgMazeColor, 0x00405060); // the player's level 1
        QCOMPARE(game->Folders().levels.saveFolder, own);
    }

    void mazeEditorAsksWhoeverOpensTheEditor() {
        MakeWindow();
        int asked = 0;
        // The shell only sends a signal and opens no editor itself. The slot runs directly within
        // trigger(), so the count is right on the next line.
        connect(game.get(), &GameShell::mazeEditorRequested, [&] { ++asked; });
        Child<QAction>("mnuMazeEdit")->trigger();
        QCOMPARE(asked, 1);
    }

    void exitShutsDownInOrder() {
        // The atlas has to be in the folder before the window is made, or the drawing would have
        // no texture picture to load and to delete at the end.
        QFile::copy(CORVENNEL_BIN_DIR "/textures.bmp",
                    QString::fromStdString((*dir / "textures.bmp").string()));
        MakeWindow();
        Import(1);
        log.clear();
        // The drawing journal writes to the same log as the music and endProgram, so the order of
        // the whole shutdown can be read from one list. It is taken away again right after, so
        // later drawing doesn't write to it.
        SetDrawingJournal(&log);
        Child<QAction>("mnuExit")->trigger();
        SetDrawingJournal(nullptr);
        QVERIFY(!game->Loop().IsRunning());
        QCOMPARE(log.front(), std::string("music close"));
        QCOMPARE(log.back(), std::string("end"));
        const auto deletes = std::count_if(log.begin(), log.end(), [](const std::string& line) {
            return line.starts_with("DeleteDC");
        });
        QCOMPARE(deletes, 2); // the atlas, then the frame
        // A second close after the end does nothing more.
        log.clear();
        // Exit has already shut everything down, so closing the window must not close the music,
        // delete a drawing surface or end the program a second time.
        window->close();
        QVERIFY(log.empty());
    }

    void theTitleScreenSaysWhatEnterStartsAndEnterContinues() {
        MakeWindow();
        auto* line = Child<QLabel>("lblContinue");
        QVERIFY(line->isVisible());
        QVERIFY(line->text().startsWith("Press Enter to start level 1"));
        QTest::keyClick(window, Qt::Key_Return);
        // With no settings kept there is no level to continue, so Enter starts level 1.
        QCOMPARE(game->State().CurrentLevel, 1);
        QVERIFY(game->State().LevelActive);
        QVERIFY(!line->isVisible());
        Import(2);
        // Asking for the editor leaves play, and the title line now names the level that was being
        // played.
        Child<QAction>("mnuMazeEdit")->trigger(); // back to the title screen
        QVERIFY(line->text().startsWith("Press Enter to continue level 2"));
        game.reset();
        MakeWindow(); // the next run remembers
        QVERIFY(Child<QLabel>("lblContinue")->text().startsWith("Press Enter to continue level 2"));
        // Qt reports the keypad's Enter as a key of its own, apart from Return, so both need a
        // test.
        QTest::keyClick(window, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(game->State().CurrentLevel, 2);
    }

    void pKeyPausesAndResumesWithTheCaptionSaying() {
        MakeWindow();
        Import(1);
        QTest::keyClick(window, Qt::Key_P);
        QCOMPARE(Child<QLabel>("lblLevel")->text(),
                 QString("Level 1 paused: press P or Enter to go on."));
        // The caption changes with the key, but the loop is given one more pass to come to its
        // end.
        Tick();
        QVERIFY(!game->Loop().IsRunning());
        // W goes down while play is paused and stays down until after the resumed pass. It moves
        // nothing in the pause, yet counts at once when play goes on, with no second press.
        QTest::keyPress(window, Qt::Key_W);
        Tick(3);
        QCOMPARE(game->State().PlayerX, 64.0f); // paused: nothing moves
        QTest::keyClick(window, Qt::Key_P);
        QCOMPARE(Child<QLabel>("lblLevel")->text(), QString("Exploring Level 1..."));
        Tick();
        QTest::keyRelease(window, Qt::Key_W);
        QVERIFY(game->State().PlayerX > 64.0f); // W walks as Up does
    }

    void f1ListsTheKeysAsBound() {
        MakeWindow();
        // F1 is the shortcut of the Controls item under Help. Its text goes through the dialogs
        // object, so it lands in the messages.
        QTest::keyClick(window, Qt::Key_F1);
        QCOMPARE(dialogs->messages.size(), std::size_t{1});
        QVERIFY(dialogs->messages[0].starts_with("message [Controls] Forward: Up, W\n"));
    }

    void theControlsDialogChangesTheKeysForThisAndTheNextRun() {
        MakeWindow();
        Import(1);
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<ControlsDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog != nullptr);
            // Puts the dialog into waiting for a key for Forward's slot 1, the second one as slots
            // count from 0. The next key pressed in the table is stored there, and accept() puts
            // it into effect.
            dialog->WaitForKey(GameAction::Forward, 1);
            QTest::keyClick(dialog->findChild<QTableWidget*>("tblControls"), Qt::Key_I);
            dialog->accept();
        });
        Child<QAction>("mnuControls")->trigger();
        QCOMPARE(game->Bindings().Key(GameAction::Forward, 1), QKeyCombination(Qt::Key_I));
        // The new key is tried in play as well as read back, so the test covers the path from the
        // bindings to the walk. After the reset, the binding can only come from the settings file.
        QTest::keyPress(window, Qt::Key_I);
        Tick();
        QTest::keyRelease(window, Qt::Key_I);
        QVERIFY(game->State().PlayerX > 64.0f);
        game.reset();
        MakeWindow();
        QCOMPARE(game->Bindings().Key(GameAction::Forward, 1), QKeyCombination(Qt::Key_I));
    }

    // The sensitivity chosen under Options > Controls... scales the mouse's
    // turn; a part of a half-degree waits for the next pass; it is kept.
    void mouseSensitivityScalesTheTurnAndIsKept() {
        MakeWindow();
        Import(1);
        Child<QAction>("mnuMouseTurning")->trigger();
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<ControlsDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog != nullptr);
            auto* spin = dialog->findChild<QSpinBox*>("spnMouseSensitivity");
            QCOMPARE(spin->value(), 100);
            spin->setValue(250);
            dialog->accept();
        });
        Child<QAction>("mnuControls")->trigger();
        auto* view = Child<PictureView>("pctView");
        // This first move gives the point the next is measured from and turns nothing. At 250 a
        // pixel is worth 2.5 half-degrees: 7 pixels make 17.5, of which 17 are used, and 25 + 17
        // is 42. The next pixel adds 2.5 to the 0.5 left, a whole 3, which gives 45.
        QTest::mouseMove(view, QPoint(100, 100));
        QTest::mouseMove(view, QPoint(107, 100)); // 7 pixels: 17.5 half-degrees
        Tick();
        QCOMPARE(game->State().Heading, 42.0f);
        QTest::mouseMove(view, QPoint(108, 100)); // 2.5 more and the half left over
        Tick();
        QCOMPARE(game->State().Heading, 45.0f);
        game.reset();
        MakeWindow();
        QCOMPARE(game->Mouse().Sensitivity(), 250);
    }

    void mouseTurningTurnsByWholeHalfDegreesAtTheNextPass() {
        MakeWindow();
        Import(1);
        auto* view = Child<PictureView>("pctView");
        QTest::mouseMove(view, QPoint(100, 100));
        QTest::mouseMove(view, QPoint(140, 100));
        Tick();
        QCOMPARE(game->State().Heading, 25.0f); // off by default
        Child<QAction>("mnuMouseTurning")->trigger();
        QVERIFY(Child<QAction>("mnuMouseTurning")->isChecked());
        // The pointer is held in the middle of the view, and each move is
        // taken from there.
        const QPoint middle = view->rect().center();
        // Each move is measured from the middle, so 30 and then -10 add up to 20, and 25 + 20 is
        // 45. Measured from the last position they would be 30 and -40, and the heading would end
        // at 15. The vertical parts, 20 and -50, don't matter.
        QTest::mouseMove(view, middle + QPoint(30, 20));
        QTest::mouseMove(view, middle + QPoint(-10, -50));
        QCOMPARE(game->State().Heading, 25.0f); // not before the pass
        Tick();
        QCOMPARE(game->State().Heading, 45.0f);
        Tick();
        QCOMPARE(game->State().Heading, 45.0f); // taken once
        QTest::keyClick(window, Qt::Key_P);
        // A move made in the pause is dropped and not saved up, or the view would jump on the
        // first pass after it.
        QTest::mouseMove(view, QPoint(200, 50));
        QTest::keyClick(window, Qt::Key_P);
        Tick();
        QCOMPARE(game->State().Heading, 45.0f); // moved while paused: no turn
        game.reset();
        MakeWindow();
        QVERIFY2(Child<QAction>("mnuMouseTurning")->isChecked(), "kept for the next run");
    }

    void mouseTurningHoldsThePointerWhilePlayingUntilEscapePauseOrLeavingTheWindow() {
        MakeWindow();
        Import(1);
        // The pointer is taken only in a window that has the focus, so the test waits until the
        // window system has given it.
        QVERIFY(QTest::qWaitForWindowActive(window));
        game->SetMouseTurning(true);
        QVERIFY2(game->Mouse().Grabbed(), "in a window with the focus");
        QTest::keyClick(window, Qt::Key_P);
        QVERIFY2(!game->Mouse().Grabbed(), "paused");
        QTest::keyClick(window, Qt::Key_P);
        QVERIFY(game->Mouse().Grabbed());
        // The event is sent by hand, so the window system still has the window as the active one.
        // That lets the next pass find the focus in place and take the pointer again.
        QEvent leave(QEvent::WindowDeactivate);
        QApplication::sendEvent(window, &leave);
        QVERIFY2(!game->Mouse().Grabbed(), "the window lost the focus");
        Tick();
        QVERIFY2(game->Mouse().Grabbed(), "back in the window, play takes it again");
        game->SetMouseTurning(false);
        QVERIFY(!game->Mouse().Grabbed());

        // Full screen by itself doesn't take the pointer; mouse turning has to be on as well.
        game->SetFullScreen(true);
        QVERIFY2(!game->Mouse().Grabbed(), "mouse turning is off");
        game->SetMouseTurning(true);
        QVERIFY(game->Mouse().Grabbed());
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(!game->Mouse().Grabbed());
        // Return resumes play after Escape and takes the pointer at once, with no pass in between.
        // Going in and out of full screen after that must not let it go.
        QTest::keyClick(window, Qt::Key_Return);
        QVERIFY2(game->Mouse().Grabbed(), "play goes on in full screen");
        game->SetFullScreen(false);
        QVERIFY2(game->Mouse().Grabbed(), "held in the window too");
        game->SetFullScreen(true);
        QVERIFY(game->Mouse().Grabbed());
        game->SetMouseTurning(false);
        QVERIFY(!game->Mouse().Grabbed());
        game->SetFullScreen(false);
    }

    void theLevelListMarksThePlayersOwnAndADoubleClickChooses() {
        // bestTime counts passes, 25 to the second: 1630 / 25 is 65.2 seconds, shown as 1:05.2,
        // and 25 is 0:01.0. A level with no best time counts as not finished and shows a dash.
        const std::vector<LevelListEntry> levels = {
            {.level = 1, .file = {}, .own = false, .bestTime = 1630},
            {.level = 7, .file = {}, .own = true, .bestTime = std::nullopt},
            {.level = 12, .file = {}, .own = true, .bestTime = 25},
        };
        // The second argument is the level to start on, so the row for 7 is the current one when
        // the list opens.
        LevelsDialog dialog(levels, 7);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* list = dialog.findChild<QTreeWidget*>("lstLevels");
        QCOMPARE(list->currentItem()->text(0), QString("7"));
        const QStringList expected[] = {{"1", "Shipped", "Finished", "1:05.2"},
                                        {"7", "Your own", "", "-"},
                                        {"12", "Your own", "Finished", "0:01.0"}};
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 4; ++column) {
                QCOMPARE(list->topLevelItem(row)->text(column), expected[row][column]);
            }
        }
        // The rectangle is in the coordinates of the list's viewport, so the clicks have to go to
        // the viewport and not to the list itself. The dialog is shown first so that its rows have
        // been laid out.
        const QRect place = list->visualItemRect(list->topLevelItem(2));
        // A double click: a first click, then the second one.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, place.center());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.Chosen(), std::int16_t{12});
    }

    void theLevelListShowsFinishedLevelsAndPlaysTheChosenOne() {
        MakeWindow();
        Import(1);
        dialogs->onMessage = [this] { QTest::keyRelease(window, Qt::Key_Up); };
        QTest::keyPress(window, Qt::Key_Up);
        QVERIFY(TickUntil([this] { return game->State().CurrentLevel == 2; }));
        QVERIFY(dialogs->messages.size() == 1);
        QStringList rows;
        // Queued before Ctrl+L, which doesn't return until the list is closed. The rows are copied
        // out as text while the dialog is alive and compared after it has gone.
        QTimer::singleShot(0, [&rows] {
            auto* dialog = qobject_cast<LevelsDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog != nullptr);
            auto* list = dialog->findChild<QTreeWidget*>("lstLevels");
            for (int i = 0; i < list->topLevelItemCount(); ++i) {
                QStringList cells;
                for (int column = 0; column < list->columnCount(); ++column) {
                    cells << list->topLevelItem(i)->text(column);
                }
                rows << cells.join("|");
            }
            // Level 2 is being played at this point, so choosing the first row and pressing Return
            // has to bring play back to level 1.
            list->setCurrentItem(list->topLevelItem(0));
            QTest::keyClick(list, Qt::Key_Return);
        });
        QTest::keyClick(window, Qt::Key_L, Qt::ControlModifier);
        // Winning level 1 marked it as finished and stored its time: a walk of about nine passes
        // at 25 to the second is roughly a third of a second. Level 2 has been started but not
        // won, so it has no time.
        QCOMPARE(rows, (QStringList{"1|Shipped|Finished|0:00.3", "2|Shipped||-"}));
        QCOMPARE(game->State().CurrentLevel, 1);
    }
};

} // namespace corvennel

QTEST_MAIN(corvennel::MainWindowTest)
#include "main_window_test.moc"
