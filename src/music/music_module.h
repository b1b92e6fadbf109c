#pragma once

#include "music/music_backend.h"

#include <filesystem>
#include <functional>

namespace corvennel {

// The game's music: one MIDI track at a time, the title track on the title
// screen and a randomly drawn level track during play. Every operation but
// MusicStop does nothing while music is switched off (the "Music" check mark).
class MusicModule {
  public:
    // Draws a level track number 0..3; the default reseeds from the clock each time.
    using TrackDraw = std::function<int()>;

    MusicModule(MusicBackend& backend, std::filesystem::path programDir,
                TrackDraw drawTrack = {});

    void MusicInit();
    bool MusicLoad(const std::filesystem::path& midiFile); // false: the caller's failure path
    void MusicPlay();
    void MusicStop();
    void MusicClose();

    // Stop, close, init, load blast.mid, play. False when the load failed.
    bool StartTitleMusic();
    // Stop, close, init, load a freshly drawn trance0..3.mid, play. False when the load failed.
    bool StartLevelMusic();

    // The "Music" check mark.
    bool MusicOn() const { return musicOn_; }
    // Options > "Music": off stops and closes; on starts a level track when a
    // level is active, the title track otherwise.
    void ToggleMusic(bool levelActive);
    // Options > "Play another track..": StartLevelMusic, also on the title screen.
    void PlayAnotherTrack();

    std::filesystem::path TitleTrack() const;
    std::filesystem::path LevelTrack(int number) const;

  private:
    MusicBackend& backend_;
    std::filesystem::path programDir_;
    TrackDraw drawTrack_;
    bool musicOn_ = true;
};

} // namespace corvennel
