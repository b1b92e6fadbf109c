#include "music/midi_structure.h"

#include <cstdint>
#include <optional>

namespace corvennel {

namespace {

// Bytes of the header chunk's contents that the game reads: format, tracks, division.
constexpr std::size_t kHeaderContentBytes = 6;
// The longest variable-length number of a MIDI file, in bytes.
constexpr int kMaxVarLenBytes = 4;
// The highest format of a standard MIDI file (several independent tracks).
constexpr unsigned kHighestFormat = 2;
// Status bytes of meta events, system-exclusive events and their continuation.
constexpr unsigned char kMetaStatus = 0xFF;
constexpr unsigned char kSysExStatus = 0xF0;
constexpr unsigned char kSysExContinuation = 0xF7;
// The meta event that ends a track; a parser reads no further in its chunk.
constexpr unsigned char kEndOfTrack = 0x2F;

// Reads the bytes of one span front to back, refusing to step past its end.
class ByteReader {
  public:
    explicit ByteReader(std::span<const unsigned char> bytes) : bytes_(bytes) {}

    std::size_t Left() const { return bytes_.size() - at_; }
    bool AtEnd() const { return at_ == bytes_.size(); }
    unsigned char Peek() const { return bytes_[at_]; }

    std::optional<std::uint32_t> BigEndian(std::size_t count) {
        if (Left() < count) {
            return std::nullopt;
        }
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < count; ++i) {
            value = value << 8 | bytes_[at_++];
        }
        return value;
    }

    std::optional<std::uint32_t> VarLen() {
        std::uint32_t value = 0;
        for (int i = 0; i < kMaxVarLenBytes && !AtEnd(); ++i) {
            const unsigned char byte = bytes_[at_++];
            value = value << 7 | (byte & 0x7F);
            if ((byte & 0x80) == 0) {
                return value;
            }
        }
        return std::nullopt;
    }

    std::optional<std::span<const unsigned char>> Take(std::size_t count) {
        if (Left() < count) {
            return std::nullopt;
        }
        const auto taken = bytes_.subspan(at_, count);
        at_ += count;
        return taken;
    }

  private:
    std::span<const unsigned char> bytes_;
    std::size_t at_ = 0;
};

struct Chunk {
    std::span<const unsigned char> name;
    std::span<const unsigned char> contents;
};

std::optional<Chunk> ReadChunk(ByteReader& file) {
    const auto name = file.Take(4);
    const auto length = file.BigEndian(4);
    if (!name || !length) {
        return std::nullopt;
    }
    for (const unsigned char c : *name) {
        if (c < 0x20 || c > 0x7E) {
            return std::nullopt;
        }
    }
    const auto contents = file.Take(*length);
    if (!contents) {
        return std::nullopt;
    }
    return Chunk{*name, *contents};
}

bool Named(const Chunk& chunk, const char* name) {
    for (std::size_t i = 0; i < 4; ++i) {
        if (chunk.name[i] != static_cast<unsigned char>(name[i])) {
            return false;
        }
    }
    return true;
}

// Data bytes of a channel message with status `status`.
std::size_t ChannelDataBytes(unsigned char status) {
    const unsigned kind = status & 0xF0;
    return kind == 0xC0 || kind == 0xD0 ? 1 : 2;
}

bool ChannelDataWellFormed(ByteReader& track, unsigned char status) {
    const auto data = track.Take(ChannelDataBytes(status));
    if (!data) {
        return false;
    }
    for (const unsigned char byte : *data) {
        if (byte >= 0x80) {
            return false;
        }
    }
    return true;
}

// Skips a meta or system-exclusive event's length and data; false when they run out.
bool SkipLengthAndData(ByteReader& track) {
    const auto length = track.VarLen();
    return length && track.Take(*length);
}

bool TrackWellFormed(std::span<const unsigned char> contents) {
    ByteReader track(contents);
    unsigned char running = 0;
    while (!track.AtEnd()) {
        if (!track.VarLen() || track.AtEnd()) {
            return false;
        }
        unsigned char status = track.Peek();
        if (status < 0x80) {
            if (running == 0) {
                return false;
            }
            status = running;
        } else {
            track.Take(1);
        }
        if (status == kMetaStatus) {
            const auto type = track.Take(1);
            if (!type || !SkipLengthAndData(track)) {
                return false;
            }
            if ((*type)[0] == kEndOfTrack) {
                return true;
            }
            running = 0;
        } else if (status == kSysExStatus || status == kSysExContinuation) {
            if (!SkipLengthAndData(track)) {
                return false;
            }
            running = 0;
        } else if (status >= 0xF0) {
            return false; // system common and real-time messages have no place in a file
        } else {
            if (!ChannelDataWellFormed(track, status)) {
                return false;
            }
            running = status;
        }
    }
    return true;
}

} // namespace

bool IsWellFormedMidi(std::span<const unsigned char> bytes) {
    if (bytes.size() > kMaxMidiFileBytes) {
        return false;
    }
    ByteReader file(bytes);
    const auto header = ReadChunk(file);
    if (!header || !Named(*header, "MThd") || header->contents.size() < kHeaderContentBytes) {
        return false;
    }
    ByteReader fields(header->contents);
    const std::uint32_t format = *fields.BigEndian(2);
    const std::uint32_t tracks = *fields.BigEndian(2);
    const std::uint32_t division = *fields.BigEndian(2);
    // A division with its top bit set counts SMPTE frames, which the player cannot time.
    if (format > kHighestFormat || tracks == 0 || division == 0 || (division & 0x8000) != 0) {
        return false;
    }
    for (std::uint32_t found = 0; found < tracks;) {
        const auto chunk = ReadChunk(file);
        if (!chunk) {
            return false;
        }
        if (Named(*chunk, "MTrk")) {
            if (!TrackWellFormed(chunk->contents)) {
                return false;
            }
            ++found;
        }
    }
    return true;
}

} // namespace corvennel
