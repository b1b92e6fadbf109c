// The keys and what they do: the bindings and their defaults, rebinding with
// its refusals, the settings that keep them, the keyboard state that reads
// real key events through them, and Options > "Controls...".

#include "shell/controls_dialog.h"
#include "shell/controls_help.h"
#include "shell/key_bindings.h"
#include "shell/keyboard_state.h"
#include "shell/settings_file.h"

#include "support/temp_dir.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QWidget>

#include <fstream>
#include <memory>

namespace corvennel {

namespace {

// QKeyCombination takes the modifiers before the key; the turned order here lets a plain key leave
// them out.
QKeyCombination Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    return QKeyCombination(modifiers, key);
}

} // namespace

// Qt Test runs the private slots as tests on one object, with init before and cleanup after each,
// so the members carry over from test to test unless those two reset them. Tests that need key
// events call MakeKeyboard first; the others work on the bindings, the settings file or the dialog
// alone.
class ControlsTest : public QObject {
    Q_OBJECT

  private:
    QString SettingsPath() const {
        return QString::fromStdString((dir->path() / "corvennel.conf").string());
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // SettingsFile opens it. Opening also truncates, so nothing of an earlier text remains.
    void WriteSettings(const std::string& text) {
        std::ofstream(dir->path() / "corvennel.conf") << text;
    }
    // Builds the keyboard state on a shown window, with callbacks that append a word to commands.
    // A test can then compare the order and the number of commands in one go. The log is emptied
    // here and not in init.
    void MakeKeyboard() {
        window = std::make_unique<QWidget>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        commands.clear();
        keyboard =
            std::make_unique<KeyboardState>(*window, bindings,
                                            KeyCommands{.escape = [this] { commands << "escape"; },
                                                        .pause = [this] { commands << "pause"; },
                                                        .enter = [this] { commands << "enter"; },
                                                        .map = [this] { commands << "map"; },
                                                        .zoomIn = [this] { commands << "in"; },
                                                        .zoomOut = [this] { commands << "out"; }});
    }

    std::unique_ptr<testing::TempDir> dir;
    // KeyboardState is built on this very object, and reboundKeysTakeEffectAtOnce relies on later
    // changes to it reaching the keyboard. It is declared before keyboard, so it also outlives it.
    KeyBindings bindings = KeyBindings::Defaults();
    std::unique_ptr<QWidget> window;
    std::unique_ptr<KeyboardState> keyboard;
    QStringList commands;

  private slots:
    void init() {
        dir = std::make_unique<testing::TempDir>();
        // Undoes what the previous test bound, as the same member serves them all.
        bindings = KeyBindings::Defaults();
    }
    void cleanup() {
        // The keyboard state was built on *window, so it has to go before the window does.
        keyboard.reset();
        window.reset();
    }

    void defaultsBindTheKeysPlayersExpect() {
        const struct {
            GameAction action;
            QKeyCombination first, second;
        } cases[] = {
            {GameAction::Forward, Key(Qt::Key_Up), Key(Qt::Key_W)},
            {GameAction::Back, Key(Qt::Key_Down), Key(Qt::Key_S)},
            {GameAction::TurnLeft, Key(Qt::Key_Left), Key(Qt::Key_A)},
            {GameAction::TurnRight, Key(Qt::Key_Right), Key(Qt::Key_D)},
            {GameAction::StepLeft, Key(Qt::Key_Q), Key(Qt::Key_Left, Qt::AltModifier)},
            {GameAction::StepRight, Key(Qt::Key_E), Key(Qt::Key_Right, Qt::AltModifier)},
            {GameAction::Pause, Key(Qt::Key_P), QKeyCombination()},
            {GameAction::Map, Key(Qt::Key_Tab), QKeyCombination()},
            {GameAction::MapZoomIn, Key(Qt::Key_Plus), Key(Qt::Key_Equal)},
            {GameAction::MapZoomOut, Key(Qt::Key_Minus), QKeyCombination()},
        };
        // In the table, first is slot 0 and second is slot 1 of an action; an empty
        // QKeyCombination() stands for a slot with no key.
        const KeyBindings defaults = KeyBindings::Defaults();
        for (const auto& c : cases) {
            QCOMPARE(defaults.Key(c.action, 0), c.first);
            QCOMPARE(defaults.Key(c.action, 1), c.second);
        }
        // A modifier that no key of its own asks for falls back to the plain key.
        QCOMPARE(defaults.ActionOfPress(Key(Qt::Key_W, Qt::ShiftModifier)), GameAction::Forward);
        // An exact match comes before the fallback to the plain key: Alt+Left is Step left
        // although Left alone is Turn left.
        QCOMPARE(defaults.ActionOfPress(Key(Qt::Key_Left, Qt::AltModifier)), GameAction::StepLeft);
        QCOMPARE(defaults.ActionOfPress(Key(Qt::Key_Left)), GameAction::TurnLeft);
        QVERIFY(!defaults.ActionOfPress(Key(Qt::Key_X)));
    }

    void rebindingRefusesAKeyAnotherActionHas() {
        // Bind answers with an empty string when it has bound the key and with the reason when it
        // refuses.
        QCOMPARE(bindings.Bind(GameAction::Forward, 1, Key(Qt::Key_I)), QString());
        QCOMPARE(bindings.ActionOf(Key(Qt::Key_I)), GameAction::Forward);
        QVERIFY2(!bindings.ActionOf(Key(Qt::Key_W)), "W is free now");
        // Compared after the two refusals below, to show that a refused Bind changes nothing, not
        // even the slot it was aimed at.
        const KeyBindings before = bindings;
        QCOMPARE(bindings.Bind(GameAction::Back, 1, Key(Qt::Key_Q)),
                 QString("Q is already the key for Step left."));
        // The action's own other slot counts as taken too: Up is already Forward's key in slot 0,
        // so it cannot also go into slot 1.
        QCOMPARE(bindings.Bind(GameAction::Forward, 1, Key(Qt::Key_Up)),
                 QString("Up is already the key for Forward."));
        QVERIFY(bindings == before);
        // Pause has one key by default, so emptying slot 0 would leave it with none and is
        // refused. Forward may lose its second key below because Up remains.
        QCOMPARE(bindings.Bind(GameAction::Pause, 0, QKeyCombination()),
                 QString("Pause and resume needs a key."));
        QCOMPARE(bindings.Bind(GameAction::Forward, 1, QKeyCombination()), QString());
        QCOMPARE(bindings.Key(GameAction::Forward, 1), QKeyCombination());
    }

    void theSettingsKeepTheKeysAndAMangledValueGivesTheDefaults() {
        bindings.Bind(GameAction::StepLeft, 0, Key(Qt::Key_Z));
        // Has to come before the next Bind: while Forward still holds W, Back would be refused it.
        bindings.Bind(GameAction::Forward, 1, QKeyCombination());
        bindings.Bind(GameAction::Back, 1, Key(Qt::Key_W)); // W moves from Forward to Back
        {
            // The block destroys the writing SettingsFile before a new one opens the same path, so
            // the comparison goes by what is in the file and not by what the first object
            // remembers.
            SettingsFile settings(SettingsPath());
            RememberKeyBindings(settings, bindings);
        }
        QVERIFY(RememberedKeyBindings(SettingsFile(SettingsPath())) == bindings);

        const KeyBindings defaults = KeyBindings::Defaults();
        KeyBindings pauseOnF = defaults;
        pauseOnF.Bind(GameAction::Pause, 0, Key(Qt::Key_F));
        const struct {
            const char* text;
            KeyBindings expected;
        } cases[] = {
            {"", defaults},
            {"[controls]\npause=F\n", pauseOnF},
            {"[controls]\npause=NoSuchKey+Q\n", defaults},
            {"[controls]\npause=\"P, F, G\"\n", defaults},
            {"[controls]\npause=\n", defaults},
            {"[controls]\npause=Up\n", defaults}, // bound twice: every default
            {"\x01\x02 not a settings file", defaults},
            // Keys the game keeps for itself count as mangled: the action has
            // its defaults and the others keep theirs.
            {"[controls]\npause=F\nforward=F11\n", pauseOnF},
            {"[controls]\npause=F\nforward=Escape, I\n", pauseOnF},
            {"[controls]\npause=F\nback=Down, Return\n", pauseOnF},
            {"[controls]\npause=F\nturn-left=Enter\n", pauseOnF},
            {"[controls]\npause=F\nstep-left=F1\n", pauseOnF},
            {"[controls]\npause=Escape\n", defaults},
        };
        for (const auto& c : cases) {
            WriteSettings(c.text);
            QVERIFY2(RememberedKeyBindings(SettingsFile(SettingsPath())) == c.expected, c.text);
        }
    }

    void keysHoldTheActionsTheyAreBoundTo() {
        MakeKeyboard();
        // Two keys of one action give the same held state, Shift+D falls back to plain D, and the
        // keypad flag does not stop Left from turning. X is bound to nothing and must hold
        // nothing.
        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            HeldKeys held;
        } cases[] = {
            {Qt::Key_W, Qt::NoModifier, HeldKeys{.up = true}},
            {Qt::Key_Up, Qt::NoModifier, HeldKeys{.up = true}},
            {Qt::Key_S, Qt::NoModifier, HeldKeys{.down = true}},
            {Qt::Key_A, Qt::NoModifier, HeldKeys{.left = true}},
            {Qt::Key_D, Qt::ShiftModifier, HeldKeys{.right = true}},
            {Qt::Key_Q, Qt::NoModifier, HeldKeys{.strafeLeft = true}},
            {Qt::Key_E, Qt::NoModifier, HeldKeys{.strafeRight = true}},
            {Qt::Key_Left, Qt::AltModifier, HeldKeys{.strafeLeft = true}},
            {Qt::Key_Right, Qt::AltModifier, HeldKeys{.strafeRight = true}},
            {Qt::Key_8, Qt::KeypadModifier, HeldKeys{.up = true}}, // NumLock on
            {Qt::Key_Left, Qt::KeypadModifier, HeldKeys{.left = true}},
            {Qt::Key_X, Qt::NoModifier, HeldKeys{}},
        };
        for (const auto& c : cases) {
            QTest::keyPress(window.get(), c.key, c.modifiers);
            // Read between press and release, and kept, so the key is up again before the checks
            // run and the next case starts from rest.
            const HeldKeys held = keyboard->Held();
            QTest::keyRelease(window.get(), c.key, c.modifiers);
            const QString what = QKeySequence(QKeyCombination(c.modifiers, c.key)).toString();
            QVERIFY2(held.up == c.held.up && held.down == c.held.down && held.left == c.held.left &&
                         held.right == c.held.right && held.strafeLeft == c.held.strafeLeft &&
                         held.strafeRight == c.held.strafeRight,
                     qPrintable(what));
            // Looks at two fields only; another one left on would fail the next case, which
            // compares all six.
            QVERIFY2(!keyboard->Held().strafeLeft && !keyboard->Held().up, qPrintable(what));
        }
    }

    void aReleaseEndsWhatItsPressBeganWhateverTheModifiersThen() {
        MakeKeyboard();
        QTest::keyPress(window.get(), Qt::Key_Left, Qt::AltModifier);
        QVERIFY(keyboard->Held().strafeLeft);
        // This release arrives as plain Left, which the bindings read as Turn left. Looked up
        // afresh it would end the wrong action and leave strafeLeft on, so what the press began
        // has to decide.
        QTest::keyRelease(window.get(), Qt::Key_Left); // Alt let go first
        QVERIFY(!keyboard->Held().strafeLeft);
        QVERIFY(!keyboard->Held().left);
    }

    void pauseEnterAndEscapeAreCommands() {
        MakeKeyboard();
        QTest::keyClick(window.get(), Qt::Key_P);
        QTest::keyClick(window.get(), Qt::Key_Return);
        QTest::keyClick(window.get(), Qt::Key_Enter, Qt::KeypadModifier);
        QTest::keyClick(window.get(), Qt::Key_Return, Qt::AltModifier); // full screen's
        QTest::keyClick(window.get(), Qt::Key_Escape);
        // Five clicks give four commands: Return and the keypad's Enter both count as enter, and
        // Alt+Return adds nothing.
        QCOMPARE(commands, (QStringList{"pause", "enter", "enter", "escape"}));
        QVERIFY(!keyboard->Held().up);
    }

    void theMapKeysAreCommandsAndTabStaysWithTheGame() {
        MakeKeyboard();
        // Two fields that can take the focus, because Tab would normally move it from the first to
        // the second. The keys are sent to the focused child, not to the window, and must still
        // reach the game.
        auto* first = new QLineEdit(window.get());
        auto* second = new QLineEdit(window.get());
        second->move(0, 40);
        first->show();
        second->show();
        first->setFocus();
        // The focus may arrive only after some events have been handled, so this keeps trying for
        // a while instead of checking once.
        QTRY_VERIFY(first->hasFocus());
        QTest::keyClick(first, Qt::Key_Tab);
        QVERIFY2(first->hasFocus(), "Tab shows the map instead of moving the focus");
        QTest::keyClick(first, Qt::Key_Plus, Qt::ShiftModifier);
        QTest::keyClick(first, Qt::Key_Equal);
        QTest::keyClick(first, Qt::Key_Minus);
        QTest::keyClick(first, Qt::Key_Tab);
        // The two "in" come from Shift+Plus, which falls back to Plus, and from Equal, the second
        // key for zooming in.
        QCOMPARE(commands, (QStringList{"map", "in", "in", "out", "map"}));
        QVERIFY(!keyboard->Held().up && !keyboard->Held().left);
        // Bound to another key, Tab moves the focus again.
        QCOMPARE(bindings.Bind(GameAction::Map, 0, Key(Qt::Key_M)), QString());
        QTest::keyClick(first, Qt::Key_Tab);
        QVERIFY(second->hasFocus());
        QTest::keyClick(second, Qt::Key_M);
        QCOMPARE(commands.last(), QString("map"));
    }

    void aKeyFromTheWindowSystemCommandsOnceThoughTheWindowAndItsWidgetSeeIt() {
        MakeKeyboard();
        // Sent to the QWindow, a key takes the way of a real one: the window gets it first and
        // hands it on to the widget. Counting both sightings would log pause, pause, enter, enter.
        QTest::keyClick(window->windowHandle(), Qt::Key_P);
        QTest::keyClick(window->windowHandle(), Qt::Key_Return);
        QCOMPARE(commands, (QStringList{"pause", "enter"}));
        QTest::keyPress(window->windowHandle(), Qt::Key_Q);
        QVERIFY(keyboard->Held().strafeLeft);
        QTest::keyRelease(window->windowHandle(), Qt::Key_Q);
        QVERIFY(!keyboard->Held().strafeLeft);
    }

    void reboundKeysTakeEffectAtOnce() {
        MakeKeyboard();
        // Changed after the keyboard state was built and without telling it. P must now do nothing
        // and Space must pause, which leaves exactly one "pause" in the log.
        bindings.Bind(GameAction::Pause, 0, Key(Qt::Key_Space));
        QTest::keyClick(window.get(), Qt::Key_P);
        QTest::keyClick(window.get(), Qt::Key_Space);
        QCOMPARE(commands, QStringList{"pause"});
    }

    void theControlsDialogBindsRefusesAndRestoresDefaults() {
        ControlsDialog dialog(bindings);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* table = dialog.findChild<QTableWidget*>("tblControls");
        auto* message = dialog.findChild<QLabel*>("lblControlsMessage");
        // One row for each action, in the order of the defaults table above: column 0 has the
        // name, columns 1 and 2 the keys of slots 0 and 1. The row numbers used below depend on
        // that order.
        QCOMPARE(table->rowCount(), 10);
        QCOMPARE(table->item(4, 0)->text(), QString("Step left"));
        QCOMPARE(table->item(4, 2)->text(), QString("Alt+Left"));
        QCOMPARE(table->item(7, 0)->text(), QString("Show or hide the map"));
        QCOMPARE(table->item(7, 1)->text(), QString("Tab"));

        // A click on Forward's other key, then a key: bound.
        emit table->cellClicked(0, 2);
        // The tests emit the table's signal themselves, so they need no cell coordinates. From
        // here until a key is accepted or Escape is pressed, the dialog takes the next key for
        // that cell.
        QVERIFY(dialog.Waiting());
        QTest::keyClick(table, Qt::Key_I);
        QVERIFY(!dialog.Waiting());
        QCOMPARE(table->item(0, 2)->text(), QString("I"));
        QCOMPARE(dialog.Bindings().ActionOf(Key(Qt::Key_I)), GameAction::Forward);

        // A key another action has is refused and the cell still waits.
        emit table->cellClicked(1, 2);
        QTest::keyClick(table, Qt::Key_D);
        QCOMPARE(message->text(), QString("D is already the key for Turn right."));
        QVERIFY(dialog.Waiting());
        // Return is refused for a different reason than D: it is not another action's key but one
        // the game keeps for itself, as the settings cases for Return and Enter also show.
        QTest::keyClick(table, Qt::Key_Return);
        QVERIFY(message->text().contains("keeps its own meaning"));
        QTest::keyClick(table, Qt::Key_Escape);
        QVERIFY(!dialog.Waiting());
        QVERIFY2(dialog.isVisible(), "Escape gave up waiting, not the dialog");
        // After two refusals and Escape the cell shows its old key again.
        QCOMPARE(table->item(1, 2)->text(), QString("S"));

        // A modifier waits for its key.
        emit table->cellClicked(6, 2);
        // Pressing Ctrl sends a key event of its own before P arrives. Taking that one as the
        // answer would make combinations impossible to bind.
        QTest::keyClick(table, Qt::Key_Control, Qt::ControlModifier);
        QVERIFY(dialog.Waiting());
        QTest::keyClick(table, Qt::Key_P, Qt::ControlModifier);
        // Row 6 is Pause, whose slot 0 already has P. Ctrl+P is a different combination, so it is
        // not refused as a duplicate.
        QCOMPARE(table->item(6, 2)->text(), QString("Ctrl+P"));

        dialog.findChild<QPushButton*>("cmdDefaults")->click();
        QVERIFY(dialog.Bindings() == KeyBindings::Defaults());
        QCOMPARE(table->item(0, 2)->text(), QString("W"));
    }

    void theHelpListsTheKeysAsBoundNow() {
        bindings.Bind(GameAction::StepRight, 0, Key(Qt::Key_R));
        const std::string help = ControlsHelpText(bindings);
        QVERIFY(help.find("Forward: Up, W\n") != std::string::npos);
        // R takes the place of E in slot 0 and Alt+Right stays. The line break in the searched
        // text proves that no further key follows, and an action with one key gets no comma.
        QVERIFY(help.find("Step right: R, Alt+Right\n") != std::string::npos);
        QVERIFY(help.find("Pause and resume: P\n") != std::string::npos);
        QVERIFY(help.find("Gamepad") != std::string::npos);
    }
};

} // namespace corvennel

// Supplies main(), which creates the application object that the widgets need and then runs the
// slots. The .moc include after it is needed because a class with Q_OBJECT is defined in this
// source file and not in a header.
QTEST_MAIN(corvennel::ControlsTest)
#include "controls_test.moc"
