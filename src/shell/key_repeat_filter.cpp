/*
 * Swallows repeated key presses for one window by remembering which key codes are down. The filter
 * is installed on the application for as long as it lives and sees native events before Qt handles
 * them. A press marks its code, a release clears it and a focus change clears them all, so a press
 * of a code still marked is a repeat. Built without XCB, it lets every event through.
 */
#include "shell/key_repeat_filter.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>

#ifdef CORVENNEL_HAVE_XCB
#include <xcb/xcb.h>
// The XKB header is C with a member named `explicit`; rename it for C++.
#define explicit xkb_explicit
#include <xcb/xkb.h>
#undef explicit
#endif

#include <cstdlib>

namespace corvennel {

KeyRepeatFilter::KeyRepeatFilter(const QWidget& window) : window_(window) {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

KeyRepeatFilter::~KeyRepeatFilter() {
    // The application object may be gone before the filter, which leaves nothing to remove it
    // from.
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }
}

bool KeyRepeatFilter::AskForDetectableRepeat() {
#ifdef CORVENNEL_HAVE_XCB
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr) {
        return false;
    }
    const std::uint32_t flag = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
    // The flag is passed as both mask and value, so the client's other flags keep their state. The
    // reply is null on an error, and free accepts that too.
    xcb_xkb_per_client_flags_reply_t* reply = xcb_xkb_per_client_flags_reply(
        connection,
        xcb_xkb_per_client_flags(connection, XCB_XKB_ID_USE_CORE_KBD, flag, flag, 0, 0, 0),
        nullptr);
    const bool granted = reply != nullptr && (reply->value & flag) != 0;
    std::free(reply);
    return granted;
#else
    return false;
#endif
}

bool KeyRepeatFilter::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
#ifdef CORVENNEL_HAVE_XCB
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit only marks an event another client sent: 0x82 masked is 2, still a key press.
    switch (event->response_type & 0x7F) {
    case XCB_KEY_PRESS: {
        const auto* key = static_cast<const xcb_key_press_event_t*>(message);
        const bool repeat = down_.test(key->detail);
        down_.set(key->detail);
        // Presses are marked for any window, but only this one's repeats stop here. Unlike winId,
        // internalWinId creates no native window.
        return repeat && key->event == window_.internalWinId();
    }
    case XCB_KEY_RELEASE:
        down_.reset(static_cast<const xcb_key_release_event_t*>(message)->detail);
        return false;
    case XCB_FOCUS_IN:
    case XCB_FOCUS_OUT:
        // A key released while another window had the keyboard never
        // reaches us: start again from nothing held.
        down_.reset();
        return false;
    default: return false;
    }
#else
    (void)eventType;
    (void)message;
    return false;
#endif
}

} // namespace corvennel
