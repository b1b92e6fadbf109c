/*
 * Builds a small single-track MIDI tune in memory and writes test files to disk. MelodyMidi
 * gathers the track's events first, because the chunk header that precedes them must state their
 * length. WriteBytes stores bytes or text, and TempDir gives a test a directory that lasts as long
 * as the object.
 */
#include "midi_fixture.h"

#include <cstdint>
#include <fstream>
#include <random>
#include <stdexcept>

namespace corvennel {
namespace {

// Emits the most significant byte first, as MIDI expects: 96 in two bytes becomes 00 60. Bits
// above the requested width are dropped.
void PutBigEndian(std::vector<char>& out, std::uint32_t value, int bytes) {
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8) {
        out.push_back(static_cast<char>((value >> shift) & 0xFF));
    }
}

void PutBytes(std::vector<char>& out, std::initializer_list<int> bytes) {
    for (int byte : bytes) {
        out.push_back(static_cast<char>(byte));
    }
}

// A delta time of 96 ticks as a MIDI variable-length number.
void PutQuarterDelay(std::vector<char>& out) {
    // Such a byte carries seven bits of value, so one byte holds at most 127.
    static_assert(kFixtureTicksPerQuarter == 96, "fits one byte of a variable-length number");
    PutBytes(out, {kFixtureTicksPerQuarter});
}

} // namespace

std::vector<char> MelodyMidi(const std::vector<int>& notes) {
    std::vector<char> track;
    PutBytes(track, {0x00, 0xC0, 0x00}); // piano on channel 1
    for (int note : notes) {
        // The zero delta starts each note at the moment the previous one is released.
        PutBytes(track, {0x00, 0x90, note, 100});
        PutQuarterDelay(track);
        PutBytes(track, {0x80, note, 0});
    }
    PutBytes(track, {0x00, 0xFF, 0x2F, 0x00}); // end of track

    std::vector<char> file;
    PutBytes(file, {'M', 'T', 'h', 'd'});
    PutBigEndian(file, 6, 4);
    PutBigEndian(file, 0, 2); // format 0
    PutBigEndian(file, 1, 2); // one track
    PutBigEndian(file, kFixtureTicksPerQuarter, 2);
    PutBytes(file, {'M', 'T', 'r', 'k'});
    PutBigEndian(file, static_cast<std::uint32_t>(track.size()), 4);
    file.insert(file.end(), track.begin(), track.end());
    return file;
}

void WriteBytes(const std::filesystem::path& file, const std::vector<char>& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open also leaves the stream in a failed state, so this check covers it too.
    if (!out) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

void WriteBytes(const std::filesystem::path& file, const std::string& text) {
    WriteBytes(file, std::vector<char>(text.begin(), text.end()));
}

TempDir::TempDir() {
    std::random_device random;
    path_ = std::filesystem::temp_directory_path() /
            ("corvennel-music-" + std::to_string(random()) + std::to_string(random()));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    // The error_code overload reports failure through its argument, so a failed removal does not
    // throw out of the destructor.
    std::error_code error;
    std::filesystem::remove_all(path_, error);
}

} // namespace corvennel
