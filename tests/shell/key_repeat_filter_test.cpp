// The game window's filter of X key repeats, fed X events as the server
// sends them, with and without detectable key repeat.

#include "shell/key_repeat_filter.h"

#include <QTest>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdint>
#include <vector>

namespace corvennel {
namespace {

enum class Kind { Press, Release, FocusOut };

// One row of the tables below. `key` is not used for a FocusOut, which is why its row gives 0.
struct XEvent {
    Kind kind;
    std::uint8_t key;
    bool inGameWindow;
};

// Which of `events` the filter stops, in order.
std::vector<bool> Filtered(const std::vector<XEvent>& events) {
    // winId() gives each widget a native window number if it has none yet. The filter has only
    // that number in the event to tell the game's window from the other.
    QWidget game;
    QWidget other;
    KeyRepeatFilter filter(game);
    std::vector<bool> stopped;
    for (const XEvent& e : events) {
        const auto window = static_cast<xcb_window_t>((e.inGameWindow ? game : other).winId());
        // Both events live until the call returns, as `message` points into one of them. They
        // start zeroed, so fields not set below hold no chance values.
        xcb_key_press_event_t key{};
        xcb_focus_out_event_t focus{};
        void* message = &key;
        if (e.kind == Kind::FocusOut) {
            focus.response_type = XCB_FOCUS_OUT;
            focus.event = window;
            message = &focus;
        } else {
            key.response_type = e.kind == Kind::Press ? XCB_KEY_PRESS : XCB_KEY_RELEASE;
            key.detail = e.key;
            key.event = window;
        }
        // A result of true means the event is stopped. One result is stored per event, so the
        // answers line up with the input by position.
        stopped.push_back(filter.nativeEventFilter("xcb_generic_event_t", message, nullptr));
    }
    return stopped;
}

constexpr std::uint8_t kLeft = 113;
constexpr std::uint8_t kUp = 111;

} // namespace

class KeyRepeatFilterTest : public QObject {
    Q_OBJECT

  private slots:
    void repeatsAreStoppedOnlyInTheGameWindow_data() {
        QTest::addColumn<std::vector<XEvent>>("events");
        QTest::addColumn<std::vector<bool>>("stopped");
        const Kind P = Kind::Press;
        const Kind R = Kind::Release;
        // The first press passes and marks the key as held, so the next two are repeats and
        // stopped. The release clears the mark, and the last press is a new one.
        QTest::newRow("held, detectable repeat")
            << std::vector<XEvent>{{P, kLeft, true},
                                   {P, kLeft, true},
                                   {P, kLeft, true},
                                   {R, kLeft, true},
                                   {P, kLeft, true}}
            << std::vector<bool>{false, true, true, false, false};
        // Held keys are tracked one by one: letting go of kLeft leaves kUp held, so the final kUp
        // is still a repeat.
        QTest::newRow("two keys held") << std::vector<XEvent>{{P, kLeft, true},
                                                              {P, kUp, true},
                                                              {P, kUp, true},
                                                              {R, kLeft, true},
                                                              {P, kUp, true}}
                                       << std::vector<bool>{false, false, true, false, true};
        // Without detectable repeat the server puts a release before each repeated press. Such a
        // press can't be told from a new one, so the filter lets the whole row through.
        QTest::newRow("repeats as release and press pairs pass")
            << std::vector<XEvent>{{P, kLeft, true},
                                   {R, kLeft, true},
                                   {P, kLeft, true},
                                   {R, kLeft, true},
                                   {P, kLeft, true}}
            << std::vector<bool>{false, false, false, false, false};
        QTest::newRow("another window keeps its repeats")
            << std::vector<XEvent>{{P, kLeft, false}, {P, kLeft, false}}
            << std::vector<bool>{false, false};
        // The focus goes while the key is down, so its release is sent elsewhere. If the filter
        // did not forget held keys on FocusOut, the player's next press would be swallowed as a
        // repeat.
        QTest::newRow("a release lost to another program")
            << std::vector<XEvent>{{P, kLeft, true}, {Kind::FocusOut, 0, true}, {P, kLeft, true}}
            << std::vector<bool>{false, false, false};
    }
    void repeatsAreStoppedOnlyInTheGameWindow() {
        QFETCH(std::vector<XEvent>, events);
        QFETCH(std::vector<bool>, stopped);
        QCOMPARE(Filtered(events), stopped);
    }

    // The same press is handed over three times. The second has a foreign event type and must pass
    // though the key is held; the third is stopped, which shows that the first was remembered and
    // the second changed nothing.
    void otherEventKindsPass() {
        QWidget game;
        KeyRepeatFilter filter(game);
        xcb_key_press_event_t key{};
        key.response_type = XCB_KEY_PRESS;
        key.event = static_cast<xcb_window_t>(game.winId());
        QVERIFY(!filter.nativeEventFilter("xcb_generic_event_t", &key, nullptr));
        QVERIFY(!filter.nativeEventFilter("windows_generic_MSG", &key, nullptr));
        QVERIFY(filter.nativeEventFilter("xcb_generic_event_t", &key, nullptr));
    }
};

} // namespace corvennel

QTEST_MAIN(corvennel::KeyRepeatFilterTest)
#include "key_repeat_filter_test.moc"
