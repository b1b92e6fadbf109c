// The game window played with a gamepad: SDL's virtual joystick walks and
// pauses a level through the window's own passes.
#include "shell/game_shell.h"

#include "shell/main_window.h"

#include "level/level_file.h"
#include "support/level_builder.h"
#include "support/named_child.h"
#include "support/recording_dialogs.h"
#include "support/recording_music_backend.h"
#include "support/temp_dir.h"

#include <SDL.h>

#include <QFile>
#include <QLabel>
#include <QStandardPaths>
#include <QTest>

#include <memory>

namespace corvennel {

class GamepadWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void aPadWalksTurnsStepsAndPausesWithStart() {
        // Settings kept by an earlier run, such as changed options or progress, would alter what
        // the window does, so the file goes before the shell is made.
        QFile::remove(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                      "/corvennel/corvennel.conf");
        testing::TempDir dir;
        QVERIFY(WriteLevelFile(
            dir / "maze1.lvgrd",
            testing::LevelFromPicture({"#######", "#.....#", "#.E...#", "#.....#", "#######"})));
        std::vector<std::string> log;
        testing::RecordingMusicBackend backend(log);
        testing::RecordingDialogs dialogs;
        GameShell game(dir.path(), backend, &dialogs, [] { return 1; });
        MainWindow& window = game.Window();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(game.Pad().Available());

        // Plugged in while the game runs.
        const int index =
            SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                      SDL_CONTROLLER_BUTTON_MAX, 0);
        QVERIFY(index >= 0);
        SDL_Joystick* pad = SDL_JoystickOpen(index);
        game.PollGamepad();
        QVERIFY(game.Pad().Connected());

        game.ImportLevelNumber(1);
        // The player starts at PlayerX 64 facing the way PlayerX grows, so one pass of walking
        // forward shows as a larger value. The pad is polled first, as the pass moves by what that
        // poll found held.
        SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_UP, 1);
        game.PollGamepad();
        game.Tick();
        QVERIFY(game.State().PlayerX > 64.0f);
        SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_UP, 0);

        // Start changes the caption at the poll itself, while the loop is checked for having
        // stopped after one more pass. Resuming needs the release to be polled before the second
        // press, because a held button counts once; the loop then runs again without a Tick().
        SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_START, 1);
        game.PollGamepad();
        QCOMPARE(testing::NamedChild<QLabel>(window, "lblLevel")->text(),
                 QString("Level 1 paused: press P or Enter to go on."));
        game.Tick();
        QVERIFY(!game.Loop().IsRunning());
        SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_START, 0);
        game.PollGamepad();
        SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_START, 1);
        game.PollGamepad();
        QVERIFY(game.Loop().IsRunning());

        // Plugged out: nothing stays held.
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 32767);
        game.PollGamepad();
        SDL_JoystickClose(pad);
        SDL_JoystickDetachVirtual(index);
        game.PollGamepad();
        QVERIFY(!game.Pad().Connected());
        const float heading = game.State().Heading;
        game.Tick();
        QCOMPARE(game.State().Heading, heading);
    }
};

} // namespace corvennel

// The class is declared in a source file, so its moc output is included below. The private slots
// run as the tests, in the order they are declared.
QTEST_MAIN(corvennel::GamepadWindowTest)
#include "gamepad_window_test.moc"
