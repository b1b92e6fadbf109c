// The game: reads its command line, opens the main window on its title screen
// (or straight into a level) and runs until the window closes.

#include "level/install_folders.h"
#include "platform/desktop_conventions.h"
#include "platform/utf8_path.h"
#include "shell/command_line.h"
#include "shell/display_check.h"
#include "shell/edit_maze_launch.h"
#include "shell/game_shell.h"
#include "shell/main_window.h"
#include "shell/music_setting.h"
#include "shell/settings_file.h"
#include "shell/silent_music_backend.h"

#ifdef CORVENNEL_HAVE_FLUIDSYNTH
#include "music/fluidsynth/fluidsynth_backend.h"
#endif
#ifdef CORVENNEL_HAVE_OPENAL
#include "sound/deferred_sound.h"
#include "sound/openal/openal_sound.h"
#endif

#include <QApplication>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

namespace {

// The value of an environment variable, empty when unset.
const char* Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

QStringList ArgumentsOf(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return arguments;
}

// The path of a folder Qt names. Through UTF-8, since a narrow string would
// be read in the system's code page on Windows.
std::filesystem::path PathOf(const QString& name) {
    return corvennel::PathFromUtf8(name.toStdString());
}

// Where the game finds its files, installed or run from its own folder.
corvennel::GameFolders FoldersOfThisProgram() {
    const std::filesystem::path programDir = PathOf(QCoreApplication::applicationDirPath());
    if (corvennel::GameInstallLayout() == corvennel::InstallLayout::BesideProgram) {
        return corvennel::FindGameFoldersOnWindows(programDir,
                                                   PathOf(qEnvironmentVariable("APPDATA")));
    }
    return corvennel::FindGameFolders(programDir, CORVENNEL_SHARE_FROM_PROGRAM,
                                      Environment("XDG_DATA_HOME"), Environment("HOME"));
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication::setApplicationName("Corvennel");
    QCoreApplication::setApplicationVersion(CORVENNEL_VERSION);
    const corvennel::CommandLine commandLine = corvennel::ReadCommandLine(ArgumentsOf(argc, argv));
    if (commandLine.exitStatus) {
        std::fputs(commandLine.text.toLocal8Bit().constData(),
                   *commandLine.exitStatus == corvennel::kExitAfterPrinting ? stdout : stderr);
        return *commandLine.exitStatus;
    }
    if (const std::string problem = corvennel::DisplayProblem(argv[0]); !problem.empty()) {
        std::fputs(problem.c_str(), stderr);
        return 1;
    }
    corvennel::SettingsFile settings;
    const bool musicOn = !commandLine.options.musicOff && corvennel::RememberedMusicOn(settings);

#ifdef CORVENNEL_HAVE_FLUIDSYNTH
    corvennel::FluidSynthBackend music;
    if (musicOn) {
        // The SoundFont loads while the windows are made.
        music.Prepare();
    }
#else
    corvennel::SilentMusicBackend music;
#endif
    QApplication app(argc, argv);
    corvennel::GameFolders folders = FoldersOfThisProgram();

    corvennel::SoundBackend* effects = nullptr;
#ifdef CORVENNEL_HAVE_OPENAL
    // The device opens while the windows are made; play never waits for it.
    corvennel::DeferredSound sound(
        [shipped = folders.shipped] {
            std::unique_ptr<corvennel::OpenAlSound> device =
                corvennel::OpenAlSound::OpenDevice(shipped);
            std::string problem = device->Problem();
            if (!device->IsOpen()) {
                device.reset();
            }
            return corvennel::OpenedSound{std::move(device), std::move(problem)};
        },
        [](const std::string& problem) {
            std::fprintf(stderr, "corvennel: %s\n", problem.c_str());
        });
    effects = &sound;
#else
    std::fputs("corvennel: built without OpenAL; playing without sound effects\n", stderr);
#endif
    corvennel::GameShell game(std::move(folders), music, nullptr, {}, musicOn, std::move(settings),
                              effects);
    new corvennel::EditMazeLaunch(game); // owned by the window: Edit > "Maze Editor"
    corvennel::MainWindow& window = game.Window();
    // Open centred on the screen.
    window.adjustSize();
    if (const QScreen* screen = window.screen()) {
        window.move(screen->availableGeometry().center() - window.rect().center());
    }
    window.show();
    if (const auto level = commandLine.options.level) {
        // Once the window is up, so that a failure's message box has it beneath.
        QTimer::singleShot(0, &window, [&game, level] { game.ImportLevelNumber(*level); });
    }
    return QApplication::exec();
}
