// corvennel-tool: the level designers' command line. It works on level files
// with the game's own rules, without a window.
#include "commands.h"

#include "platform/utf8_arguments.h"

int main(int argc, char** argv) {
    using namespace corvennel::tool;
    CLI::App app{"Corvennel level tool: checks, replays, draws and makes levels."};
    // A file name such as "/home/me/maze1.lvgrd" is an argument, never a "/option";
    // the subcommands inherit this setting.
    app.allow_windows_style_options(false);
    app.require_subcommand(1);
    int status = kExitOk;
    AddCheckCommand(app, status);
    AddReplayCommand(app, status);
    AddGenerateCommand(app, status);
    AddSolveCommand(app, status);
    AddRenderCommand(app, status);
    AddMapCommand(app, status);
    AddSoundCommand(app, status);
    corvennel::Utf8Arguments arguments(argc, argv);
    try {
        app.parse(arguments.argc(), arguments.argv());
    } catch (const CLI::CallForHelp& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        app.exit(error);
        return kExitBadArguments;
    }
    return status;
}
