#include "level/level_file_name.h"

#include "level/utf8_path.h"

#include <algorithm>
#include <cctype>
#include <system_error>
#include <vector>

namespace corvennel {

namespace {

std::string Lowercase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

std::string LevelFileName(std::int16_t level, LevelNameSpelling spelling) {
    const char* stem = spelling == LevelNameSpelling::Game ? "maze" : "Maze";
    return stem + std::to_string(level) + ".lvgrd";
}

std::filesystem::path FindLevelFile(const std::filesystem::path& dir, std::int16_t level,
                                    LevelNameSpelling spelling) {
    const std::string wanted = LevelFileName(level, spelling);
    // The folder is read even when a file of the exact name opens: a file
    // system that ignores letter case opens any spelling by that name, and
    // the file's own spelling is the one to report. Several spellings may
    // exist side by side; the exact one wins, then the first in name order,
    // so that every run picks the same one.
    const std::string key = Lowercase(wanted);
    std::vector<std::filesystem::path> matches;
    std::error_code error;
    for (std::filesystem::directory_iterator it(dir, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = Utf8Of(it->path().filename());
        if (Lowercase(name) == key && it->is_regular_file(error)) {
            if (name == wanted) {
                return it->path();
            }
            matches.push_back(it->path());
        }
    }
    if (matches.empty()) {
        return dir / wanted;
    }
    return *std::min_element(matches.begin(), matches.end());
}

} // namespace corvennel
