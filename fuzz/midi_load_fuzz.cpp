// Feeds arbitrary bytes to the game's music player as a MIDI file: the player
// checks it, and a track it takes is played for a moment. A damaged or hostile
// file must be turned away or played, never crash or read out of bounds.
#include "music/fluidsynth/fluidsynth_backend.h"

#include <cstdlib>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// Frames of sound rendered from a track that loaded: a few blocks of the synthesizer.
constexpr int kFramesPlayed = 512;

corvennel::FluidSynthBackend& Player() {
    // Offline and without a SoundFont: the file is parsed and played, silently and fast.
    static corvennel::FluidSynthBackend player([] {
        corvennel::FluidSynthOptions options;
        options.output = corvennel::AudioOutput::Offline;
        options.audioDrivers = {};
        options.soundFonts = {"/nonexistent/no-soundfont.sf2"};
        return options;
    }());
    static const bool started = (player.Init(), true);
    (void)started;
    return player;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    corvennel::FluidSynthBackend& player = Player();
    const int fd = ::memfd_create("track.mid", MFD_CLOEXEC);
    if (fd < 0 || ::write(fd, data, size) != static_cast<ssize_t>(size)) {
        std::abort();
    }
    if (player.Load("/proc/self/fd/" + std::to_string(fd))) {
        player.Play();
        player.RenderOffline(kFramesPlayed);
        player.Stop();
    }
    ::close(fd);
    return 0;
}
