// corvennel-tool: the level designers' command line. It works on level files
// with the game's own rules, without a window.
#include "commands.h"

int main(int argc, char** argv) {
    using namespace corvennel::tool;
    CLI::App app{"Corvennel level tool: checks, replays, draws and makes levels."};
    app.require_subcommand(1);
    int status = kExitOk;
    AddCheckCommand(app, status);
    AddReplayCommand(app, status);
    AddGenerateCommand(app, status);
    AddSolveCommand(app, status);
    AddRenderCommand(app, status);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        app.exit(error);
        return kExitBadArguments;
    }
    return status;
}
