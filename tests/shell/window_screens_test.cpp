// Every screen of the game window and of the maze editor at 1x, 2x, 3x and
// full screen: after each change, what the window has drawn for the screen
// (its backing store, not a fresh rendering) is the client area's own picture
// scaled by whole numbers. A widget whose repaint never reaches the screen
// leaves an old picture there and fails.

#include "shell/edit_maze_window.h"
#include "shell/game_shell.h"
#include "shell/main_window.h"

#include "edit_maze_fixtures.h"
#include "game/explored_map.h"
#include "level/level_file.h"
#include "render/render_state.h"
#include "shell/controls_dialog.h"
#include "shell/levels_dialog.h"
#include "shell/picture_view.h"
#include "shell/pixel_scaler.h"
#include "support/level_builder.h"
#include "support/named_child.h"
#include "support/recording_dialogs.h"
#include "support/recording_music_backend.h"
#include "support/temp_dir.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace corvennel {
namespace {

// Milliseconds a test waits at most for the screen to show a change.
constexpr int kShowTimeoutMs = 5000;
// Passes a test runs at most for play to reach a state.
constexpr int kMostPasses = 200;

// What `window` has drawn for the screen where `scaler` shows its content,
// as the window system gets it from the window's backing store.
QImage OnScreen(QWidget& window, const PixelScaler& scaler) {
    const QImage drawn = window.screen()->grabWindow(window.winId()).toImage();
    const QPoint corner = scaler.mapTo(&window, scaler.ContentOffset());
    return drawn.copy(QRect(corner, scaler.Content()->size() * scaler.Scale()))
        .convertToFormat(QImage::Format_RGB32);
}

// The content's own picture at 1x, each pixel a square of the scaler's scale.
QImage ContentScaled(const PixelScaler& scaler) {
    QWidget& content = *scaler.Content();
    return content.grab()
        .toImage()
        .convertToFormat(QImage::Format_RGB32)
        .scaled(content.size() * scaler.Scale(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// Waits until the screen shows the content scaled; whether it does.
bool ShowsContent(QWidget& window, const PixelScaler& scaler) {
    return QTest::qWaitFor([&] { return OnScreen(window, scaler) == ContentScaled(scaler); },
                           kShowTimeoutMs);
}

// Runs `inside` once the modal dialog of type `Dialog` is open, then closes it.
template <typename Dialog> void WhileOpen(std::function<void()> inside) {
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, inside] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            return;
        }
        poll->stop();
        poll->deleteLater();
        inside();
        dialog->reject();
    });
    poll->start();
}

} // namespace

class WindowScreensTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<testing::TempDir> dir_;
    std::vector<std::string> log_;
    std::unique_ptr<testing::RecordingMusicBackend> backend_;
    std::unique_ptr<testing::RecordingDialogs> dialogs_;

    // Sizes 1x to 3x, and full screen (scale 0) where the window has it.
    static void AddSizes(bool fullScreen) {
        QTest::addColumn<int>("scale");
        QTest::newRow("1x") << 1;
        QTest::newRow("2x") << 2;
        QTest::newRow("3x") << 3;
        if (fullScreen) {
            QTest::newRow("full screen") << 0;
        }
    }
    template <typename T = QAction> static T* Child(QWidget& window, const std::string& name) {
        return testing::NamedChild<T>(window, name.c_str());
    }
    static PixelScaler& ScalerOf(QMainWindow& window) {
        return *qobject_cast<PixelScaler*>(window.centralWidget());
    }
    // Fails the test, naming `screen`, unless the window shows its content scaled.
    static void VerifyShown(QMainWindow& window, const char* screen) {
        QVERIFY2(ShowsContent(window, ScalerOf(window)), screen);
    }

  private slots:
    void initTestCase() {
        // Settings go to a folder of their own, not the player's.
        QStandardPaths::setTestModeEnabled(true);
    }
    void init() {
        QSettings(kSettingsOrganisation, kSettingsApplication).clear();
        dir_ = std::make_unique<testing::TempDir>();
        backend_ = std::make_unique<testing::RecordingMusicBackend>(log_);
        dialogs_ = std::make_unique<testing::RecordingDialogs>();
        // The exit lies nine passes of walking straight ahead of the entrance.
        const LevelData level = testing::LevelFromPicture(
            {"#########", "#.......#", "#.E.X...#", "#.......#", "#########"}, 0x00204060);
        QVERIFY(WriteLevelFile(dir_->path() / "maze1.lvgrd", level));
    }
    void cleanup() { QSettings(kSettingsOrganisation, kSettingsApplication).clear(); }

    void theGameWindowShowsEveryScreen_data() { AddSizes(true); }
    void theGameWindowShowsEveryScreen() {
        QFETCH(int, scale);
        GameShell game(dir_->path(), *backend_, dialogs_.get(), [] { return 1; });
        MainWindow& window = game.Window();
        game.endProgram = [] {};
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Child(window, scale == 0 ? "mnuFullScreen" : "mnuSize" + std::to_string(scale))->trigger();
        VerifyShown(window, "title");

        dialogs_->answers.push_back("1");
        Child(window, "mnuLevel")->trigger();
        for (int pass = 0; pass < 3; ++pass) {
            game.Tick();
        }
        VerifyShown(window, "play");
        QTest::keyClick(&window, Qt::Key_P);
        game.Tick();
        VerifyShown(window, "paused");
        QTest::keyClick(&window, Qt::Key_P);
        game.Tick();
        QTest::keyClick(&window, Qt::Key_Escape);
        game.Tick();
        VerifyShown(window, "stopped");
        QTest::keyClick(&window, Qt::Key_Return);

        // The time shows in the caption while the congratulations are open.
        QString captionWhileOpen;
        dialogs_->onMessage = [&] {
            QTest::keyRelease(&window, Qt::Key_Up);
            captionWhileOpen = Child<QLabel>(window, "lblLevel")->text();
            VerifyShown(window, "a level won");
        };
        QTest::keyPress(&window, Qt::Key_Up);
        for (int pass = 0; pass < kMostPasses && dialogs_->messages.empty(); ++pass) {
            game.Tick();
        }
        QVERIFY(captionWhileOpen.endsWith(": a new best time!"));

        WhileOpen<LevelsDialog>([&] { VerifyShown(window, "the Levels dialog"); });
        Child(window, "mnuLevels")->trigger();
        WhileOpen<ControlsDialog>([&] { VerifyShown(window, "the Controls dialog"); });
        Child(window, "mnuControls")->trigger();
        VerifyShown(window, "back at play");
    }

    void theMapShowsOverTheViewAtEverySize_data() { AddSizes(true); }
    void theMapShowsOverTheViewAtEverySize() {
        QFETCH(int, scale);
        GameShell game(dir_->path(), *backend_, dialogs_.get(), [] { return 1; });
        MainWindow& window = game.Window();
        game.endProgram = [] {};
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Child(window, scale == 0 ? "mnuFullScreen" : "mnuSize" + std::to_string(scale))->trigger();
        dialogs_->answers.push_back("1");
        Child(window, "mnuLevel")->trigger();
        QTest::keyPress(&window, Qt::Key_Right);
        for (int pass = 0; pass < 3; ++pass) {
            game.Tick();
        }
        QTest::keyRelease(&window, Qt::Key_Right);
        PictureView& view = window.ClientArea().View();
        // The view's own picture is the core's drawing of the map, at each zoom.
        const auto mapAt = [&](int cellSize) {
            QImage map(kViewWidth, kViewHeight, QImage::Format_RGB32);
            DrawExploredMap(game.State(), PoseOf(game.State()), cellSize,
                            reinterpret_cast<std::uint32_t*>(map.bits()), map.bytesPerLine() / 4,
                            kViewWidth, kViewHeight, 1);
            return map;
        };
        const auto shows = [&](const QImage& picture) {
            return QTest::qWaitFor(
                [&] {
                    return view.grab().toImage().convertToFormat(QImage::Format_RGB32) == picture;
                },
                kShowTimeoutMs);
        };
        QTest::keyClick(&window, Qt::Key_Tab);
        QVERIFY(shows(mapAt(kMapCellSizes[kFirstMapZoom])));
        VerifyShown(window, "the map");
        game.Tick(); // play goes on under the map
        QVERIFY(shows(mapAt(kMapCellSizes[kFirstMapZoom])));
        VerifyShown(window, "the map after a pass");
        QTest::keyClick(&window, Qt::Key_Plus);
        QVERIFY(shows(mapAt(kMapCellSizes[kFirstMapZoom + 1])));
        VerifyShown(window, "the map zoomed in");
        QWheelEvent wheel(QPointF(10, 10), view.mapToGlobal(QPointF(10, 10)), QPoint(),
                          QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&view, &wheel);
        QApplication::sendEvent(&view, &wheel);
        QVERIFY(shows(mapAt(kMapCellSizes[kFirstMapZoom - 1])));
        VerifyShown(window, "the map zoomed out by the wheel");
        QTest::keyClick(&window, Qt::Key_Tab);
        QVERIFY(QTest::qWaitFor(
            [&] {
                return view.grab().toImage().convertToFormat(QImage::Format_RGB32) !=
                       mapAt(kMapCellSizes[kFirstMapZoom - 1]);
            },
            kShowTimeoutMs));
        VerifyShown(window, "the map hidden");
    }

    void theEditorShowsEveryChange_data() { AddSizes(false); }
    void theEditorShowsEveryChange() {
        QFETCH(int, scale);
        QTemporaryDir levels;
        EditMazeWindow window(
            std::filesystem::path(levels.path().toStdString()), testing::TestPictures(), [] {},
            std::make_unique<testing::ScriptedDialogs>());
        window.SetWindowScale(scale);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        VerifyShown(window, "opened");
        PixelScaler& scaler = ScalerOf(window);
        // Points of the client area, shown where the window has them.
        const auto at = [&scaler](QPoint content) {
            return scaler.ContentOffset() + content * scaler.Scale();
        };
        const QPoint mapCell(1 + 60, 71 + 40);
        QTest::mousePress(&scaler, Qt::LeftButton, {}, at(mapCell));
        QTest::mouseMove(&scaler, at(mapCell + QPoint(100, 0)));
        QTest::mouseRelease(&scaler, Qt::LeftButton, {}, at(mapCell + QPoint(100, 0)));
        VerifyShown(window, "a stroke");
        QTest::mouseClick(&scaler, Qt::LeftButton, {}, at({5 + 60, 16 + 10}));
        VerifyShown(window, "a tile chosen");
        QTest::keyClick(&window, Qt::Key_F);
        QTest::mouseClick(&scaler, Qt::LeftButton, {}, at(mapCell + QPoint(0, 100)));
        VerifyShown(window, "a fill");
        QTest::keyClick(&window, Qt::Key_Plus);
        VerifyShown(window, "a zoom");
        QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
        VerifyShown(window, "an undo");
    }
};

} // namespace corvennel

QTEST_MAIN(corvennel::WindowScreensTest)
#include "window_screens_test.moc"
