#include "commands.h"

#include <cstdio>

namespace corvennel::tool {

// A build without OpenAL (the Windows cross build) keeps the command, so that
// it says why it cannot run rather than being unknown.
void AddSoundCommand(CLI::App& app, int& status) {
    auto* command = app.add_subcommand(
        "sound", "Play a level as replay does and write the sound effects it makes to a WAV file");
    command->allow_extras();
    command->callback([&status] {
        std::fputs("corvennel-tool sound: not available in this build, which has no OpenAL\n",
                   stderr);
        status = kExitNotBuilt;
    });
}

} // namespace corvennel::tool
