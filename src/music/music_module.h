#pragma once

#include "music/music_backend.h"

#include <filesystem>
#include <functional>

namespace corvennel {

// The game's music: one MIDI track at a time, the title track on the title
// screen and a randomly drawn level track during play. Every operation but
// MusicStop does nothing while music is switched off (the "Music" check mark).
// A track that fails to load is reported only to the callers that have a way
// out (the two start sequences); the menu items go on in silence.
class MusicModule {
  public:
    // Draws a level track number 0..3; the default reseeds from the clock each time.
    using TrackDraw = std::function<int()>;

    MusicModule(MusicBackend& backend, std::filesystem::path programDir, TrackDraw drawTrack = {});

    // Makes a fresh player ready, replacing the one held before.
    void MusicInit();
    // Loads a MIDI file as the current track; false (the caller's failure path)
    // when music is on and the file is missing or not MIDI. With music off it
    // loads nothing and reports no failure.
    bool MusicLoad(const std::filesystem::path& midiFile);
    // Plays the current track once from its start.
    void MusicPlay();
    // Stops the current track; runs even with music off.
    void MusicStop();
    // Lets the audio output go, when music is on and a player is held.
    void MusicClose();

    // The title music of startup: init, load blast.mid, play, with no stop or
    // close first. False when the load failed.
    bool StartStartupMusic();
    // Stop, close, init, load blast.mid, play. False when the load failed.
    bool StartTitleMusic();
    // Stop, close, init, load a freshly drawn trance0..3.mid, play. False when the load failed.
    bool StartLevelMusic();

    // The "Music" check mark: the only record of whether music is on.
    bool MusicOn() const { return musicOn_; }
    // Sets the check mark before the music first starts (a remembered choice,
    // or music switched off for one run); it starts and stops nothing.
    void SetMusicOn(bool on) { musicOn_ = on; }
    // Options > "Music": off stops and closes; on starts a level track when a
    // level is active, the title track otherwise.
    void ToggleMusic(bool levelActive);
    // Options > "Play another track..": StartLevelMusic, also on the title screen.
    void PlayAnotherTrack();

    // The music's loudness, 0 to 1: Options > "Volume...". Music switched off
    // stays off.
    void SetVolume(float volume) { backend_.SetVolume(volume); }

    // The track whose load failed last, empty while none has failed.
    const std::filesystem::path& FailedTrack() const { return failedTrack_; }

    // blast.mid in the program's directory.
    std::filesystem::path TitleTrack() const;
    // trance<number>.mid in the program's directory, number 0..3.
    std::filesystem::path LevelTrack(int number) const;

  private:
    // Loads a track and plays it; false, with nothing played, when the load failed.
    bool LoadAndPlay(const std::filesystem::path& midiFile);

    MusicBackend& backend_;
    std::filesystem::path programDir_;
    TrackDraw drawTrack_;
    bool musicOn_ = true;
    std::filesystem::path failedTrack_;
};

} // namespace corvennel
