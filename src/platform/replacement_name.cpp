#include "platform/replacement_name.h"

#include <random>
#include <string_view>

namespace corvennel {

namespace {

// Characters of a temporary file's name after its prefix.
constexpr std::string_view kReplacementNameCharacters = "abcdefghijklmnopqrstuvwxyz0123456789";

// "." + name + "." : what the temporary files of a save of `target` start with,
// in the system's own characters.
std::filesystem::path::string_type ReplacementPrefix(const std::filesystem::path& target) {
    const std::filesystem::path::string_type dot(1, std::filesystem::path::value_type{'.'});
    return dot + target.filename().native() + dot;
}

// Random characters that end a temporary file's name, in the system's own characters.
std::filesystem::path::string_type RandomSuffix() {
    static std::mt19937 draw{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, kReplacementNameCharacters.size() - 1);
    std::filesystem::path::string_type suffix(kReplacementSuffixLength, '0');
    for (auto& c : suffix) {
        c = static_cast<std::filesystem::path::value_type>(kReplacementNameCharacters[pick(draw)]);
    }
    return suffix;
}

} // namespace

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    const std::filesystem::path dir = file.parent_path();
    return dir.empty() ? "." : dir;
}

bool IsReplacementName(const std::filesystem::path& name, const std::filesystem::path& target) {
    const std::filesystem::path::string_type prefix = ReplacementPrefix(target);
    const std::filesystem::path::string_type& text = name.native();
    return text.size() == prefix.size() + kReplacementSuffixLength && text.starts_with(prefix);
}

std::filesystem::path RandomReplacementName(const std::filesystem::path& target) {
    return FolderOf(target) / (ReplacementPrefix(target) + RandomSuffix());
}

} // namespace corvennel
