#pragma once

#include <QAbstractNativeEventFilter>

#include <bitset>

class QWidget;

namespace corvennel {

// Stops the X server's key repeats for one window before Qt handles them.
// A held arrow key would otherwise wake the game some 25 times a second for
// presses it ignores; the game needs only the first press and the release.
//
// The server is asked to send a held key as one press, repeated presses and
// a single release (XKB's detectable key repeat); a press of a key already
// down in `window` is then a repeat and goes no further. Where the server
// cannot do that, repeats arrive as release and press pairs and pass on to
// Qt, which marks them as repeats itself.
class KeyRepeatFilter : public QAbstractNativeEventFilter {
  public:
    explicit KeyRepeatFilter(const QWidget& window);
    ~KeyRepeatFilter() override;

    KeyRepeatFilter(const KeyRepeatFilter&) = delete;
    KeyRepeatFilter& operator=(const KeyRepeatFilter&) = delete;

    // Asks the X server, if the program runs on one, for detectable key
    // repeat. False where there is no X server or it refuses.
    static bool AskForDetectableRepeat();

    // True for an X event that is a repeated key press in the window.
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  private:
    const QWidget& window_;
    std::bitset<256> down_; // X key codes held, as far as this program saw
};

} // namespace corvennel
