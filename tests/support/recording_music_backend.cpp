/*
 * Turns calls to a music player into lines of text in one list, while `hasPlayer` follows Init and
 * Close.
 */
#include "support/recording_music_backend.h"

#include <algorithm>

namespace corvennel::testing {

void RecordingMusicBackend::Init() {
    calls.push_back("music init");
    hasPlayer = true;
}

bool RecordingMusicBackend::Load(const std::filesystem::path& midiFile) {
    calls.push_back("music load " + midiFile.filename().string());
    loadedFrom = midiFile.parent_path();
    // Compares the bare file name, so a listed name fails from whatever folder it is loaded; the
    // call is written down either way.
    return !failingFiles.contains(midiFile.filename().string());
}

void RecordingMusicBackend::Play() {
    calls.push_back("music play");
}

void RecordingMusicBackend::Stop() {
    calls.push_back("music stop");
}

void RecordingMusicBackend::Close() {
    calls.push_back("music close");
    hasPlayer = false;
}

int RecordingMusicBackend::Count(const std::string& call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

} // namespace corvennel::testing
