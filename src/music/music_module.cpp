#include "music/music_module.h"

#include "music/level_track_draw.h"

#include <string>
#include <utility>

namespace corvennel {

MusicModule::MusicModule(MusicBackend& backend, std::filesystem::path programDir,
                         TrackDraw drawTrack)
    : backend_(backend), programDir_(std::move(programDir)),
      drawTrack_(drawTrack ? std::move(drawTrack) : TrackDraw(DrawLevelTrackFromClock)) {}

void MusicModule::MusicInit() {
    if (musicOn_) {
        backend_.Init();
    }
}

bool MusicModule::MusicLoad(const std::filesystem::path& midiFile) {
    if (!musicOn_) {
        return true;
    }
    if (!backend_.Load(midiFile)) {
        failedTrack_ = midiFile;
        return false;
    }
    return true;
}

void MusicModule::MusicPlay() {
    if (musicOn_) {
        backend_.Play();
    }
}

void MusicModule::MusicStop() {
    backend_.Stop();
}

void MusicModule::MusicClose() {
    // Turning music off already closed the player, so a later close has nothing to do.
    if (musicOn_ && backend_.HasPlayer()) {
        backend_.Close();
    }
}

bool MusicModule::LoadAndPlay(const std::filesystem::path& midiFile) {
    if (!MusicLoad(midiFile)) {
        return false;
    }
    MusicPlay();
    return true;
}

bool MusicModule::StartStartupMusic() {
    MusicInit();
    return LoadAndPlay(TitleTrack());
}

bool MusicModule::StartTitleMusic() {
    MusicStop();
    MusicClose();
    MusicInit();
    return LoadAndPlay(TitleTrack());
}

bool MusicModule::StartLevelMusic() {
    MusicStop();
    MusicClose();
    MusicInit();
    return LoadAndPlay(LevelTrack(drawTrack_()));
}

void MusicModule::ToggleMusic(bool levelActive) {
    if (musicOn_) {
        MusicStop();
        MusicClose(); // still checked here, so the player really closes
        musicOn_ = false;
        return;
    }
    musicOn_ = true;
    MusicInit();
    // The menu has no failure path: a track that will not load leaves the music silent.
    LoadAndPlay(levelActive ? LevelTrack(drawTrack_()) : TitleTrack());
}

void MusicModule::PlayAnotherTrack() {
    // No failure path here either: silence is the fallback.
    StartLevelMusic();
}

std::filesystem::path MusicModule::TitleTrack() const {
    return programDir_ / "blast.mid";
}

std::filesystem::path MusicModule::LevelTrack(int number) const {
    return programDir_ / ("trance" + std::to_string(number) + ".mid");
}

} // namespace corvennel
