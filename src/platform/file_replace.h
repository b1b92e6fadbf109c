#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace corvennel {

// Why a save found no file it may replace.
struct TargetFault {
    enum class Kind {
        CannotLook,     // the system could not look at `at`
        NotRegular,     // `at` is something else than a regular file
        UnfollowedLink, // the link `at` leads nowhere, or through too many links
    };
    Kind kind = Kind::CannotLook;
    std::filesystem::path at;
    // CannotLook: the system's words; NotRegular: what `at` is ("a FIFO").
    std::string words;
    // CannotLook: the system's error number, or 0 when it gave only words.
    int errnum = 0;
};

// The file a save of `path` replaces or creates: `path` itself, or the file
// its chain of symbolic links ends at. Nothing when that is not a regular file.
std::optional<std::filesystem::path> FollowToSaveTarget(std::filesystem::path path,
                                                        TargetFault& fault);

// Removes `file`, a temporary file that a killed save left behind, unless a
// save under way still holds it.
void RemoveIfUnowned(const std::filesystem::path& file);

// Removes the temporary files that killed saves of `target` left beside it.
void RemoveStaleReplacements(const std::filesystem::path& target);

// The new contents of a file, written beside it under a temporary name and put
// in its place in one step; removed again unless it took that place. Held
// while it is written, so that no cleanup of killed saves removes it. A call
// that fails leaves the reason in errno.
class ReplacementFile {
  public:
    ReplacementFile() = default;
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    // Creates a fresh temporary file beside `target`, under a name no file has.
    // It gets the permissions any new file gets.
    bool Create(const std::filesystem::path& target);
    // Gives the file the permissions of `target` when that exists.
    bool TakeModeOf(const std::filesystem::path& target);
    bool Write(std::string_view bytes);
    // Waits until the bytes written are on the disk.
    bool Flush();
    // Puts the file in `target`'s place in one step.
    bool RenameTo(const std::filesystem::path& target);

  private:
    std::filesystem::path name_;
    int fd_ = -1;
    bool renamed_ = false;
};

// Flushes the list of names of the folder `dir`, so that a rename in it
// survives a power cut.
bool FlushFolder(const std::filesystem::path& dir);

} // namespace corvennel
