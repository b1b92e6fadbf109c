#pragma once

#include <filesystem>

namespace corvennel {

// The MIDI player under the music module. The real one is FluidSynth; tests
// record the calls. Only Load reports a failure: a player that cannot make a
// sound plays silence instead.
class MusicBackend {
  public:
    virtual ~MusicBackend() = default;

    // Makes a fresh player ready to play, replacing the one held before.
    virtual void Init() = 0;
    // Loads a standard MIDI file as the current track; false if it is missing or not MIDI.
    virtual bool Load(const std::filesystem::path& midiFile) = 0;
    // Plays the current track once from its start.
    virtual void Play() = 0;
    // Stops the current track, leaving no note hanging.
    virtual void Stop() = 0;
    // Lets the audio output go.
    virtual void Close() = 0;
    // Whether a player made by Init is held and not yet closed.
    virtual bool HasPlayer() const = 0;
    // The loudness of the music, 0 (silent) to 1 (as loud as the tracks are
    // made); it holds for every track from now on.
    virtual void SetVolume(float volume) = 0;
};

} // namespace corvennel
