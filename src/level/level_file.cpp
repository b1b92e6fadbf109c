/*
 * Moves levels between memory, text and disk. Reading pushes text through a LevelTextReader into a
 * scratch level, which is copied to the caller's only once Finish succeeds; text in memory goes in
 * as one piece, a file chunk by chunk. Writing formats the whole level as one string before
 * SaveFileSafely gets it.
 */
#include "level/level_file.h"

#include "level/level_text_reader.h"
#include "platform/open_file.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <memory>
#include <unistd.h>

namespace corvennel {

namespace {

// Bytes read from a level file at a time.
constexpr std::size_t kReadChunkBytes = 64 * 1024;

LevelFileError OpenError(const char* what, const std::string& why) {
    return {0, std::string("cannot ") + what + " the file: " + why, {}};
}

// Feeds the file to `reader` until it wants no more or the file ends.
bool ReadInto(int fd, LevelTextReader& reader, LevelFileError& error) {
    auto chunk = std::make_unique<std::array<char, kReadChunkBytes>>();
    for (;;) {
        const ssize_t got = ::read(fd, chunk->data(), chunk->size());
        // A signal came before any byte was read, so the read is repeated.
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            error = OpenError("read", std::strerror(errno));
            return false;
        }
        // Zero bytes mean the end of the file; false from Feed means a complete level or a fault,
        // and Finish below tells these apart.
        if (got == 0 || !reader.Feed({chunk->data(), static_cast<std::size_t>(got)})) {
            break;
        }
    }
    if (!reader.Finish()) {
        error = reader.Error();
        return false;
    }
    return true;
}

} // namespace

bool ParseLevelText(std::string_view text, LevelData& out, LevelFileError* error) {
    auto scratch = std::make_unique<LevelData>();
    LevelTextReader reader(*scratch);
    reader.Feed(text);
    if (!reader.Finish()) {
        if (error) {
            *error = reader.Error();
        }
        return false;
    }
    out = *scratch;
    return true;
}

std::string FormatLevelText(const LevelData& data) {
    // Widest line: "-2147483648" and CR LF.
    constexpr std::size_t kMaxLine = 13;
    // Room for the widest case, 40 406 x 13 = 525 278 bytes, so to_chars cannot run out of space
    // and its error code needs no check; the unused tail is cut off at the end.
    std::string text(kLevelFileValues * kMaxLine, '\0');
    char* out = text.data();
    auto put = [&](std::int64_t value) {
        out = std::to_chars(out, out + kMaxLine, value).ptr;
        *out++ = '\r';
        *out++ = '\n';
    };
    for (std::int16_t cell : data.grid.cells) {
        put(cell);
    }
    // This order must match LevelTextReader::Assign, which tells the fields apart by position
    // alone.
    for (std::int64_t value :
         {std::int64_t{data.EntranceX}, std::int64_t{data.EntranceY}, std::int64_t{data.ExitX},
          std::int64_t{data.ExitY}, std::int64_t{data.lgMazeColor}}) {
        put(value);
    }
    text.resize(static_cast<std::size_t>(out - text.data()));
    return text;
}

bool ReadLevelFile(const std::filesystem::path& path, LevelData& out, LevelFileError* error) {
    LevelFileError ignored;
    LevelFileError& problem = error ? *error : ignored;
    std::string why;
    const int fd = OpenRegularFile(path, why);
    if (fd < 0) {
        problem = OpenError("open", why);
        problem.file = path;
        return false;
    }
    auto scratch = std::make_unique<LevelData>();
    LevelTextReader reader(*scratch);
    const bool read = ReadInto(fd, reader, problem);
    ::close(fd);
    if (read) {
        out = *scratch;
    }
    // ReadInto replaces the whole error, its file field included, so the path can only be filled
    // in afterwards.
    if (!read) {
        problem.file = path;
    }
    return read;
}

bool WriteLevelFile(const std::filesystem::path& path, const LevelData& data, SaveError* error,
                    FileFlush flush, const SaveStepObserver& observer) {
    return SaveFileSafely(path, FormatLevelText(data), error, flush, observer);
}

} // namespace corvennel
