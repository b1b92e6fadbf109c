#include "shell/display_check.h"

#include "platform/desktop_conventions.h"

#include <cstdlib>
#include <string_view>

#ifdef CORVENNEL_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace corvennel {

namespace {

// The value of an environment variable, empty when unset.
std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// Whether the X server at `display` answers and lets this user in.
bool XDisplayOpens(const std::string& display) {
#ifdef CORVENNEL_HAVE_XCB
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    const bool opened = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return opened;
#else
    (void)display;
    return true; // without the X library, Qt's own attempt has to tell
#endif
}

std::string NoDisplay(const char* program) {
    return std::string("Corvennel needs a display. Without a screen, start it inside a virtual "
                       "one, for example:\n  xvfb-run -s '-screen 0 1024x768x24' ") +
           program + "\n";
}

} // namespace

std::string DisplayProblem(const char* program) {
    if (!DisplayNamedByEnvironment()) {
        return {};
    }
    const std::string_view platform = Environment("QT_QPA_PLATFORM");
    const bool onX = platform.starts_with("xcb");
    // Another platform chosen by name (offscreen, Wayland...) is Qt's to open.
    if (!platform.empty() && !onX) {
        return {};
    }
    if (!onX && !Environment("WAYLAND_DISPLAY").empty()) {
        return {};
    }
    const std::string display(Environment("DISPLAY"));
    if (display.empty()) {
        return NoDisplay(program);
    }
    if (!XDisplayOpens(display)) {
        return "corvennel: cannot open the display " + display + "\n";
    }
    return {};
}

} // namespace corvennel
