#include "level/level_file_name.h"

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
    const std::filesystem::path exact = dir / wanted;
    std::error_code error;
    if (std::filesystem::is_regular_file(exact, error)) {
        return exact;
    }
    // Several spellings may exist side by side; the first in name order wins so
    // that every run picks the same one.
    const std::string key = Lowercase(wanted);
    std::vector<std::string> matches;
    for (std::filesystem::directory_iterator it(dir, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (Lowercase(name) == key && it->is_regular_file(error)) {
            matches.push_back(name);
        }
    }
    if (matches.empty()) {
        return exact;
    }
    return dir / *std::min_element(matches.begin(), matches.end());
}

} // namespace corvennel
