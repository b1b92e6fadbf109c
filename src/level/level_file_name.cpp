#include "level/level_file_name.h"

#include "platform/utf8_path.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <string_view>
#include <system_error>

namespace corvennel {

namespace {

std::string Lowercase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A file of the level sought and when it last changed.
struct LevelFileCandidate {
    std::filesystem::path path;
    std::filesystem::file_time_type changed;
};

// Whether `a` is to be taken before `b`: it changed later, or at the same
// time and comes first in name order, so that every run picks the same one.
bool Newer(const LevelFileCandidate& a, const LevelFileCandidate& b) {
    if (a.changed != b.changed) {
        return a.changed > b.changed;
    }
    return a.path < b.path;
}

} // namespace

std::string LevelFileName(std::int16_t level, LevelNameSpelling spelling) {
    const char* stem = spelling == LevelNameSpelling::Game ? "maze" : "Maze";
    return stem + std::to_string(level) + ".lvgrd";
}

std::optional<std::int16_t> LevelOfFileName(const std::string& name) {
    const std::string lower = Lowercase(name);
    constexpr std::string_view kStem = "maze";
    constexpr std::string_view kExtension = ".lvgrd";
    if (lower.size() <= kStem.size() + kExtension.size() || !lower.starts_with(kStem) ||
        !lower.ends_with(kExtension)) {
        return std::nullopt;
    }
    const char* first = lower.data() + kStem.size();
    const char* last = lower.data() + lower.size() - kExtension.size();
    std::int16_t level = 0;
    const auto [end, error] = std::from_chars(first, last, level);
    // Only the number as the game spells it: "maze03" or "maze+3" is another file.
    if (error != std::errc() || end != last ||
        LevelFileName(level, LevelNameSpelling::Game) != lower) {
        return std::nullopt;
    }
    return level;
}

std::filesystem::path FindLevelFile(const std::filesystem::path& dir, std::int16_t level,
                                    LevelNameSpelling spelling) {
    const std::string wanted = LevelFileName(level, spelling);
    // The folder is read even when a file of the exact name opens: a file
    // system that ignores letter case opens any spelling by that name, and
    // the file's own spelling is the one to report. Several spellings may
    // exist side by side; the game, the editor and the tool must all take the
    // same one, whichever spelling each asks for. The newest is the one last
    // saved, so a save is what the next load finds.
    const std::string key = Lowercase(wanted);
    std::optional<LevelFileCandidate> best;
    std::error_code error;
    for (std::filesystem::directory_iterator it(dir, error), end; !error && it != end;
         it.increment(error)) {
        std::error_code fileError;
        if (Lowercase(Utf8Of(it->path().filename())) != key || !it->is_regular_file(fileError)) {
            continue;
        }
        const LevelFileCandidate candidate{it->path(), it->last_write_time(fileError)};
        if (!fileError && (!best || Newer(candidate, *best))) {
            best = candidate;
        }
    }
    return best ? best->path : dir / wanted;
}

} // namespace corvennel
