#include "midi_writer.h"

#include <smf.h>

#include <algorithm>
#include <array>
#include <memory>
#include <tuple>
#include <vector>

namespace corvennel::musicgen {

namespace {

// Microseconds in a minute, for the tempo event.
constexpr int kMicrosecondsPerMinute = 60'000'000;
// MIDI status bytes, before the channel is added.
constexpr int kNoteOff = 0x80;
constexpr int kNoteOn = 0x90;
constexpr int kControlChange = 0xB0;
constexpr int kProgramChange = 0xC0;
// MIDI controllers set at the start of each part.
constexpr int kVolumeController = 7;
constexpr int kPanController = 10;
constexpr int kExpressionController = 11;
constexpr int kReverbController = 91;
// Meta event types.
constexpr int kMetaTrackName = 0x03;
// Ticks the file runs on after the last bar, so the last notes can ring out.
constexpr int kTailTicks = kTicksPerBar;

struct SmfDeleter {
    void operator()(smf_t* smf) const { smf_delete(smf); }
};

// One channel event at a tick. Events at the same tick go in `order`: notes
// end before others start, so a repeated key is not cut short.
struct TimedEvent {
    int tick = 0;
    int order = 0;
    std::array<int, 3> bytes{};
};

std::vector<TimedEvent> PartEvents(const Part& part, int expression) {
    const int channel = part.channel;
    std::vector<TimedEvent> events = {
        {0, 0, {kProgramChange | channel, part.program, -1}},
        {0, 1, {kControlChange | channel, kVolumeController, part.volume}},
        {0, 2, {kControlChange | channel, kExpressionController, expression}},
        {0, 2, {kControlChange | channel, kPanController, part.pan}},
        {0, 3, {kControlChange | channel, kReverbController, part.reverb}},
    };
    for (const Note& note : part.notes) {
        events.push_back({note.tick, 5, {kNoteOn | channel, note.key, note.velocity}});
        events.push_back({note.tick + note.length, 4, {kNoteOff | channel, note.key, 0}});
    }
    std::stable_sort(events.begin(), events.end(), [](const TimedEvent& a, const TimedEvent& b) {
        return std::tie(a.tick, a.order) < std::tie(b.tick, b.order);
    });
    return events;
}

void AddMeta(smf_track_t* track, std::vector<unsigned char> bytes) {
    smf_track_add_event_pulses(
        track, smf_event_new_from_pointer(bytes.data(), static_cast<int>(bytes.size())), 0);
}

smf_track_t* AddConductorTrack(smf_t* smf, const Song& song) {
    smf_track_t* track = smf_track_new();
    smf_add_track(smf, track);
    smf_track_add_event_pulses(track, smf_event_new_textual(kMetaTrackName, song.title.c_str()), 0);
    // 4/4, a click every quarter note, eight 32nd notes to the quarter.
    AddMeta(track, {0xFF, 0x58, 0x04, 0x04, 0x02, 0x18, 0x08});
    const int tempo = kMicrosecondsPerMinute / song.beatsPerMinute;
    AddMeta(track, {0xFF, 0x51, 0x03, static_cast<unsigned char>(tempo >> 16),
                    static_cast<unsigned char>(tempo >> 8), static_cast<unsigned char>(tempo)});
    return track;
}

void AddPartTrack(smf_t* smf, const Part& part, int expression) {
    smf_track_t* track = smf_track_new();
    smf_add_track(smf, track);
    smf_track_add_event_pulses(track, smf_event_new_textual(kMetaTrackName, part.name.c_str()), 0);
    for (const TimedEvent& event : PartEvents(part, expression)) {
        smf_track_add_event_pulses(
            track, smf_event_new_from_bytes(event.bytes[0], event.bytes[1], event.bytes[2]),
            event.tick);
    }
}

} // namespace

bool WriteSong(const Song& song, const std::filesystem::path& path, std::string& error) {
    std::unique_ptr<smf_t, SmfDeleter> smf(smf_new());
    if (!smf || smf_set_format(smf.get(), 1) != 0 || smf_set_ppqn(smf.get(), kTicksPerBeat) != 0) {
        error = "cannot start a MIDI file";
        return false;
    }
    std::vector<smf_track_t*> tracks{AddConductorTrack(smf.get(), song)};
    for (const Part& part : song.parts) {
        AddPartTrack(smf.get(), part, song.expression);
        tracks.push_back(smf_get_track_by_number(smf.get(), static_cast<int>(tracks.size()) + 1));
    }
    const int end = song.bars * kTicksPerBar + kTailTicks;
    for (smf_track_t* track : tracks) {
        if (smf_track_add_eot_pulses(track, end) != 0) {
            error = "a note lasts past the end of the song";
            return false;
        }
    }
    if (smf_save(smf.get(), path.c_str()) != 0) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

} // namespace corvennel::musicgen
