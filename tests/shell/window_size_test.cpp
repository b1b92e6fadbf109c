// The game window's sizes on a large offscreen screen: a size fixed from the
// start and restored by every level start, 1x to 3x with the classic pixels,
// full screen on and off, and the choice kept between runs.

#include "shell/game_shell.h"

#include "shell/main_window.h"

#include "level/level_file.h"
#include "shell/picture_view.h"
#include "shell/pixel_scaler.h"
#include "shell/settings_file.h"
#include "shell/view_detail_setting.h"
#include "shell/window_size_setting.h"
#include "support/level_builder.h"
#include "support/named_child.h"
#include "support/recording_dialogs.h"
#include "support/recording_music_backend.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

#include <QAction>
#include <QMenuBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QWindow>

#include <memory>
#include <string>
#include <vector>

namespace corvennel {
namespace {

// The client area at its own size, and the 3D view's place in it.
const QSize kClient(640, 480);
const QRect kView(50, 32, 540, 320);
// The screen the test runs on (large_screen.json).
const QSize kScreen(2560, 1600);

// Counts the paint events of one window's widgets.
class PaintCounter : public QObject {
  public:
    explicit PaintCounter(QWidget& window) : window_(window) {
        QApplication::instance()->installEventFilter(this);
    }
    ~PaintCounter() override { QApplication::instance()->removeEventFilter(this); }
    int paints = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == &window_) {
            ++paints;
        }
        return false;
    }

  private:
    QWidget& window_;
};

} // namespace

class WindowSizeTest : public QObject {
    Q_OBJECT

  private:
    void MakeWindow() {
        game = std::make_unique<GameShell>(dir->path(), *backend, dialogs.get(), [] { return 1; });
        window = &game->Window();
        game->endProgram = [] {};
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    template <typename T> T* Child(const char* name) {
        return testing::NamedChild<T>(*window, name);
    }
    void ImportLevel1() {
        dialogs->answers.push_back("1");
        Child<QAction>("mnuLevel")->trigger();
        game->Tick();
        QVERIFY(game->State().LevelActive);
    }
    // The window can be neither larger nor smaller than it is, and is the
    // client area at `scale` under the menu bar.
    void VerifyFixedAt(int scale) {
        const QSize client = kClient * scale;
        QCOMPARE(window->centralWidget()->size(), client);
        QCOMPARE(Child<QWidget>("clientArea")->size(), kClient);
        QCOMPARE(window->size(), client + QSize(0, window->menuBar()->height()));
        QCOMPARE(window->minimumSize(), window->size());
        QCOMPARE(window->maximumSize(), window->size());
    }
    // What the window shows, as the screen has it.
    QImage Shown() {
        QApplication::processEvents();
        return window->centralWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    static int RememberedScale() { return RememberedWindowScale(SettingsFile()); }

    std::unique_ptr<testing::TempDir> dir;
    std::vector<std::string> log;
    std::unique_ptr<testing::RecordingMusicBackend> backend;
    std::unique_ptr<testing::RecordingDialogs> dialogs;
    std::unique_ptr<GameShell> game;
    MainWindow* window = nullptr; // the game's window

  private slots:
    void initTestCase() {
        // Settings go to a folder of their own, not the player's.
        QStandardPaths::setTestModeEnabled(true);
    }
    void init() {
        QSettings(kSettingsOrganisation, kSettingsApplication).clear();
        dir = std::make_unique<testing::TempDir>();
        backend = std::make_unique<testing::RecordingMusicBackend>(log);
        dialogs = std::make_unique<testing::RecordingDialogs>();
        for (const char* atlas : {kTextureAtlasFileName, kHighTextureAtlasFileName}) {
            std::filesystem::copy_file(std::filesystem::path(CORVENNEL_BIN_DIR) / atlas,
                                       dir->path() / atlas);
        }
        const LevelData level = testing::LevelFromPicture(
            {"#########", "#.......#", "#.E.....#", "#.....X.#", "#########"}, 0x00204060);
        QVERIFY(WriteLevelFile(dir->path() / "maze1.lvgrd", level));
    }
    void cleanup() {
        game.reset();
        QSettings(kSettingsOrganisation, kSettingsApplication).clear();
    }

    // A window that shows a still picture paints nothing, at every size: two
    // seconds of passes on the title screen, then standing in a level.
    void aStillWindowPaintsNothing_data() {
        QTest::addColumn<int>("scale");
        QTest::addColumn<bool>("fullScreen");
        QTest::newRow("1x") << 1 << false;
        QTest::newRow("2x") << 2 << false;
        QTest::newRow("3x") << 3 << false;
        QTest::newRow("full screen") << 2 << true;
    }
    void aStillWindowPaintsNothing() {
        QFETCH(int, scale);
        QFETCH(bool, fullScreen);
        MakeWindow();
        game->ChooseWindowScale(scale);
        game->SetFullScreen(fullScreen);
        // The window settles at its size over a few passes at the pass rate.
        const auto settle = [this] {
            for (int i = 0; i < 5; ++i) {
                game->Tick();
                QTest::qWait(kPassIntervalMs);
            }
        };
        // Then each pass is followed by whatever it asked to be painted.
        const auto passesFor = [this](int passes) {
            for (int i = 0; i < passes; ++i) {
                game->Tick();
                QCoreApplication::processEvents();
            }
        };
        settle();
        {
            const PaintCounter counter(*window);
            passesFor(2 * kPassesPerSecond);
            QCOMPARE(counter.paints, 0);
        }
        ImportLevel1();
        settle();
        const PaintCounter counter(*window);
        passesFor(2 * kPassesPerSecond);
        QCOMPARE(counter.paints, 0);
    }

    void theTitleScreenIsFixedFromTheStart() {
        MakeWindow();
        VerifyFixedAt(1);
        QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
    }

    void eachSizeScalesTheClientArea_data() {
        QTest::addColumn<int>("scale");
        QTest::newRow("1x") << 1;
        QTest::newRow("2x") << 2;
        QTest::newRow("3x") << 3;
    }
    void eachSizeScalesTheClientArea() {
        QFETCH(int, scale);
        MakeWindow();
        const std::string item = "mnuSize" + std::to_string(scale);
        Child<QAction>(item.c_str())->trigger();
        VerifyFixedAt(scale);
        QVERIFY(Child<QAction>(item.c_str())->isChecked());
        QCOMPARE(RememberedScale(), scale);
        // Every pixel of the title screen is a whole square of the client's own.
        const QImage own =
            Child<QWidget>("clientArea")->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(Shown(),
                 own.scaled(kClient * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }

    void theNextRunOpensAtTheRememberedSize() {
        MakeWindow();
        Child<QAction>("mnuSize2")->trigger();
        game.reset();
        MakeWindow();
        QCOMPARE(window->WindowScale(), 2);
        VerifyFixedAt(2);
    }

    void aLevelStartRestoresTheSizeAfterAnOutsideResize_data() {
        QTest::addColumn<int>("scale");
        QTest::addColumn<QSize>("stretched");
        QTest::newRow("1x larger") << 1 << QSize(900, 700);
        QTest::newRow("2x larger") << 2 << QSize(1500, 1100);
        QTest::newRow("3x larger") << 3 << QSize(2400, 1580);
    }
    void aLevelStartRestoresTheSizeAfterAnOutsideResize() {
        QFETCH(int, scale);
        QFETCH(QSize, stretched);
        MakeWindow();
        game->ChooseWindowScale(scale);
        // What a window manager may do to any window: lift the limits, resize.
        window->setMinimumSize(0, 0);
        window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        window->resize(stretched);
        QApplication::processEvents();
        QCOMPARE(window->size(), stretched);
        ImportLevel1();
        VerifyFixedAt(scale);
        // And again on the title screen after Escape.
        QTest::keyClick(window, Qt::Key_Escape);
        VerifyFixedAt(scale);
    }

    // With no window manager nothing enforces the fixed size: the window can
    // be resized from outside with its limits in place.
    void aLevelStartRestoresTheSizeWithoutAWindowManager_data() {
        QTest::addColumn<int>("scale");
        QTest::newRow("1x") << 1;
        QTest::newRow("2x") << 2;
    }
    void aLevelStartRestoresTheSizeWithoutAWindowManager() {
        QFETCH(int, scale);
        MakeWindow();
        game->ChooseWindowScale(scale);
        window->windowHandle()->resize(900, 700);
        QTRY_COMPARE(window->size(), QSize(900, 700));
        ImportLevel1();
        VerifyFixedAt(scale);
        window->windowHandle()->resize(900, 700);
        QTRY_COMPARE(window->size(), QSize(900, 700));
        Child<QAction>("mnuRestart")->trigger();
        game->Tick();
        VerifyFixedAt(scale);
    }

    void aLargerSizeKeepsTheWindowOnTheScreen() {
        MakeWindow();
        window->move(1500, 900);
        QTRY_COMPARE(window->pos(), QPoint(1500, 900));
        Child<QAction>("mnuSize3")->trigger();
        VerifyFixedAt(3);
        // Moved no further than needed: its right and bottom edges meet the screen's.
        const QRect frame = window->frameGeometry();
        QCOMPARE(frame.bottomRight(), QPoint(kScreen.width() - 1, kScreen.height() - 1));
        // A smaller size keeps the corner where it is.
        Child<QAction>("mnuSize1")->trigger();
        VerifyFixedAt(1);
        QCOMPARE(window->frameGeometry().topLeft(), frame.topLeft());
    }

    void leavingFullScreenPutsTheWindowBackWhereItWas() {
        MakeWindow();
        Child<QAction>("mnuSize2")->trigger();
        window->move(300, 200);
        QTRY_COMPARE(window->pos(), QPoint(300, 200));
        QTest::keyClick(window, Qt::Key_F11);
        QTRY_COMPARE(window->centralWidget()->size(), kScreen);
        QTest::keyClick(window, Qt::Key_F11);
        VerifyFixedAt(2);
        QTRY_COMPARE(window->pos(), QPoint(300, 200));
        // Leaving it for a larger size: back at the corner, unless the
        // window would then reach past the screen's edge.
        QTest::keyClick(window, Qt::Key_F11);
        QTRY_COMPARE(window->centralWidget()->size(), kScreen);
        Child<QAction>("mnuSize3")->trigger();
        VerifyFixedAt(3);
        QTRY_COMPARE(window->pos(),
                     QPoint(300, kScreen.height() - window->frameGeometry().height()));
    }

    void theViewAt2xIsTheRenderedViewScaledByTwo() {
        MakeWindow();
        Child<QAction>("mnuSize2")->trigger();
        ImportLevel1();
        const GameState& state = game->State();
        const std::filesystem::path rendered = dir->path() / "view.png";
        const testing::ProgramRun run = testing::RunProgram(
            std::string("'") + CORVENNEL_BIN_DIR + "/corvennel-tool' render '" +
            (dir->path() / "maze1.lvgrd").string() + "' --x " + std::to_string(state.PlayerX) +
            " --y " + std::to_string(state.PlayerY) + " --heading " +
            std::to_string(state.Heading) + " --textures '" +
            (dir->path() / "textures.bmp").string() + "' -o '" + rendered.string() + "'");
        QCOMPARE(run.exitCode, 0);
        const QImage view(QString::fromStdString(rendered.string()));
        QCOMPARE(view.size(), kView.size());
        const QImage shown = Shown().copy(QRect(kView.topLeft() * 2, kView.size() * 2));
        QCOMPARE(shown,
                 view.convertToFormat(QImage::Format_RGB32)
                     .scaled(kView.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }

    // High detail draws every pixel of the view at the size it shows.
    void theHighViewAt2xIsTheToolsHighViewAtThatSize() {
        MakeWindow();
        Child<QAction>("mnuSize2")->trigger();
        Child<QAction>("mnuDetailHigh")->trigger();
        QVERIFY(Child<QAction>("mnuFieldOfView")->isEnabled());
        ImportLevel1();
        const GameState& state = game->State();
        const std::filesystem::path rendered = dir->path() / "high.png";
        const testing::ProgramRun run = testing::RunProgram(
            std::string("'") + CORVENNEL_BIN_DIR + "/corvennel-tool' render '" +
            (dir->path() / "maze1.lvgrd").string() + "' --x " + std::to_string(state.PlayerX) +
            " --y " + std::to_string(state.PlayerY) + " --heading " +
            std::to_string(state.Heading) + " --detail high --size 1080x640 --high-textures '" +
            (dir->path() / kHighTextureAtlasFileName).string() + "' -o '" + rendered.string() +
            "'");
        QCOMPARE(run.exitCode, 0);
        const QImage view(QString::fromStdString(rendered.string()));
        QCOMPARE(view.size(), kView.size() * 2);
        const QImage shown = Shown().copy(QRect(kView.topLeft() * 2, kView.size() * 2));
        QCOMPARE(shown, view.convertToFormat(QImage::Format_RGB32));
        QCOMPARE(RememberedViewDetail(SettingsFile()), ViewDetail::High);

        // Back to the classic view: the frame stretched, as before.
        Child<QAction>("mnuDetailClassic")->trigger();
        QVERIFY(!Child<QAction>("mnuFieldOfView")->isEnabled()); // High only
        QCOMPARE(RememberedViewDetail(SettingsFile()), ViewDetail::Classic);
        QVERIFY(Shown().copy(QRect(kView.topLeft() * 2, kView.size() * 2)) != shown);
    }

    // Also run under QT_SCALE_FACTOR=2, where each view pixel is a 2 x 2
    // square of the screen's pixels.
    void theViewIsPixelExactAtTheScreensScale() {
        MakeWindow();
        ImportLevel1();
        const QPixmap grabbed = window->centralWidget()->grab();
        const int ratio = qRound(grabbed.devicePixelRatio());
        QCOMPARE(grabbed.size(), kClient * ratio);
        QImage shown = grabbed.toImage().convertToFormat(QImage::Format_RGB32);
        shown.setDevicePixelRatio(1);
        const QImage view =
            Child<PictureView>("pctView")->Image().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.copy(QRect(kView.topLeft() * ratio, kView.size() * ratio)),
                 view.scaled(kView.size() * ratio, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }

    void fullScreenOnAndOff() {
        MakeWindow();
        Child<QAction>("mnuSize2")->trigger();
        ImportLevel1();
        QTest::keyClick(window, Qt::Key_F11);
        QVERIFY(window->FullScreen());
        QVERIFY(window->windowState() & Qt::WindowFullScreen);
        QVERIFY(Child<QAction>("mnuFullScreen")->isChecked());
        QVERIFY(window->menuBar()->isHidden());
        // 2560 x 1600 holds the client area three times, centred on black.
        auto* scaler = qobject_cast<PixelScaler*>(window->centralWidget());
        QVERIFY(scaler != nullptr);
        QTRY_COMPARE(scaler->size(), kScreen);
        QCOMPARE(scaler->Scale(), 3);
        QCOMPARE(scaler->ContentOffset(), QPoint(320, 80));
        const QImage shown = Shown();
        QCOMPARE(shown.pixel(319, 800), qRgb(0, 0, 0));
        const QImage own =
            Child<QWidget>("clientArea")->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.copy(QRect(QPoint(320, 80), kClient * 3)),
                 own.scaled(kClient * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        // Escape still stops play, and the window stays full screen.
        QTest::keyClick(window, Qt::Key_Escape);
        game->Tick();
        QVERIFY(game->State().StopFlag);
        QVERIFY(window->FullScreen());
        // A level start keeps full screen.
        ImportLevel1();
        QApplication::processEvents();
        QCOMPARE(scaler->size(), kScreen);
        QVERIFY(window->FullScreen());
        // Alt+Enter leaves it for the chosen size.
        QTest::keyClick(window, Qt::Key_Return, Qt::AltModifier);
        QVERIFY(!window->FullScreen());
        QVERIFY(!(window->windowState() & Qt::WindowFullScreen));
        QVERIFY(!window->menuBar()->isHidden());
        VerifyFixedAt(2);
        // The menu item turns it on again.
        Child<QAction>("mnuFullScreen")->trigger();
        QVERIFY(window->FullScreen());
        QTest::keyClick(window, Qt::Key_F11);
        QVERIFY(!window->FullScreen());
        VerifyFixedAt(2);
    }
};

} // namespace corvennel

QTEST_MAIN(corvennel::WindowSizeTest)
#include "window_size_test.moc"
