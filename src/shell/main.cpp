// The game: opens the main window on its title screen and runs until it closes.

#include "shell/edit_maze_launch.h"
#include "shell/main_window.h"
#include "shell/silent_music_backend.h"

#ifdef CORVENNEL_HAVE_FLUIDSYNTH
#include "music/fluidsynth/fluidsynth_backend.h"
#endif

#include <QApplication>
#include <QScreen>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

// Whether Qt has a screen to open the window on; without one it would abort.
bool HasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') {
            return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (!HasDisplay()) {
        std::fprintf(stderr,
                     "Corvennel needs a display. Without a screen, start it inside a "
                     "virtual one, for example:\n  xvfb-run -s '-screen 0 1024x768x24' "
                     "%s\n",
                     argv[0]);
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName("Corvennel");
    const std::filesystem::path programDir = QCoreApplication::applicationDirPath().toStdString();

#ifdef CORVENNEL_HAVE_FLUIDSYNTH
    corvennel::FluidSynthBackend music;
#else
    corvennel::SilentMusicBackend music;
#endif
    corvennel::MainWindow window(programDir, music);
    new corvennel::EditMazeLaunch(window); // owned by the window: Edit > "Maze Editor"
    // Open centred on the screen.
    window.adjustSize();
    if (const QScreen* screen = window.screen()) {
        window.move(screen->availableGeometry().center() - window.rect().center());
    }
    window.show();
    return QApplication::exec();
}
