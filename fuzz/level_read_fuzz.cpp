// Feeds arbitrary bytes to the level reader, whole, in pieces and through a
// real file. A failed read must leave its target as it was; a successful one
// must come back unchanged through the writer's text. Pieces and file must
// give exactly what the whole text gives.
#include "level/level_file.h"
#include "level/level_text_reader.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace {

using corvennel::LevelData;
using corvennel::LevelFileError;

struct Result {
    bool ok = false;
    LevelFileError error;
    std::unique_ptr<LevelData> data;
};

// A target that no file sets: every cell 7, colour 77.
std::unique_ptr<LevelData> Untouched() {
    auto level = std::make_unique<LevelData>();
    level->grid.Fill(7);
    level->lgMazeColor = 77;
    return level;
}

Result ReadWhole(std::string_view text) {
    Result result{false, {}, Untouched()};
    result.ok = corvennel::ParseLevelText(text, *result.data, &result.error);
    return result;
}

Result ReadInPieces(std::string_view text, std::size_t pieceSize) {
    Result result{false, {}, Untouched()};
    auto scratch = std::make_unique<LevelData>();
    corvennel::LevelTextReader reader(*scratch);
    for (std::size_t at = 0; at < text.size() && reader.Feed(text.substr(at, pieceSize));) {
        at += pieceSize;
    }
    result.ok = reader.Finish();
    result.error = reader.Error();
    if (result.ok) {
        *result.data = *scratch;
    }
    return result;
}

Result ReadThroughAFile(std::string_view text) {
    Result result{false, {}, Untouched()};
    const int fd = ::memfd_create("level", MFD_CLOEXEC);
    if (fd < 0 || ::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
        std::abort();
    }
    const std::string path = "/proc/self/fd/" + std::to_string(fd);
    result.ok = corvennel::ReadLevelFile(path, *result.data, &result.error);
    ::close(fd);
    return result;
}

void ExpectSame(const Result& a, const Result& b) {
    if (a.ok != b.ok || a.error.line != b.error.line || a.error.reason != b.error.reason ||
        !(*a.data == *b.data)) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Result whole = ReadWhole(text);
    if (!whole.ok && (whole.error.line < 1 || !(*whole.data == *Untouched()))) {
        std::abort();
    }
    if (whole.ok) {
        const std::string written = corvennel::FormatLevelText(*whole.data);
        const Result again = ReadWhole(written);
        if (!again.ok || !(*again.data == *whole.data)) {
            std::abort();
        }
    }
    // Small inputs go in pieces down to single bytes; whole levels in pieces of
    // a few kilobytes, so that a run still makes many tries a second.
    const std::size_t pieceSize = 1 + (size > 0 ? data[size - 1] % 97 : 0) + size / 64;
    ExpectSame(ReadInPieces(text, pieceSize), whole);
    ExpectSame(ReadThroughAFile(text), whole);
    return 0;
}
