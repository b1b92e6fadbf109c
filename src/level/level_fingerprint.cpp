#include "level/level_fingerprint.h"

#include "level/level_text_reader.h"
#include "platform/open_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <unistd.h>

namespace corvennel {

namespace {

// The 64-bit FNV-1a offset basis and prime.
constexpr std::uint64_t kFnvOffset = 0xcbf29ce484222325ULL;
constexpr std::uint64_t kFnvPrime = 0x100000001b3ULL;

// Bytes read from the file at a time.
constexpr std::size_t kChunkBytes = 64 * 1024;

// Hashes up to `limit` bytes of the open file `fd` into `hash`; false on a read error.
bool HashFile(int fd, std::size_t limit, std::uint64_t& hash) {
    auto chunk = std::make_unique<std::array<unsigned char, kChunkBytes>>();
    while (limit > 0) {
        const ssize_t got = ::read(fd, chunk->data(), std::min(chunk->size(), limit));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return false;
        }
        if (got == 0) {
            return true;
        }
        for (ssize_t i = 0; i < got; ++i) {
            hash = (hash ^ (*chunk)[static_cast<std::size_t>(i)]) * kFnvPrime;
        }
        limit -= static_cast<std::size_t>(got);
    }
    return true;
}

} // namespace

std::optional<std::uint64_t> LevelFingerprint(const std::filesystem::path& file) {
    std::string why;
    const int fd = OpenRegularFile(file, why); // a FIFO or device is never waited on
    if (fd < 0) {
        return std::nullopt;
    }
    std::uint64_t hash = kFnvOffset;
    // Only the part of the file a level can lie in counts: a huge tail the
    // level reader never looks at costs nothing here either.
    const bool read = HashFile(fd, kMaxLevelTextBytes, hash);
    ::close(fd);
    if (!read) {
        return std::nullopt;
    }
    return hash;
}

std::string FingerprintText(std::uint64_t fingerprint) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(fingerprint));
    return text;
}

} // namespace corvennel
