/*
 * Gives a test a directory of its own for as long as an object lives. The constructor makes the
 * directory under a random name, the accessors build paths inside it, and the destructor deletes
 * the whole tree.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

namespace corvennel::testing {

// A fresh directory under the system's temporary folder, removed with its
// contents when the object goes.
class TempDir {
  public:
    TempDir() : path_(MakeFresh()) {}
    ~TempDir() {
        std::error_code ignored;
        // Gives the owner's rights back first, since a test may have taken them from the directory
        // and its contents could then not be removed. Errors are dropped because a destructor must
        // not throw.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would remove the same directory a second time, while the other object still uses it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
#ifdef _WIN32
    // Windows has no mkdtemp: a random name, made only when no folder has it.
    static std::filesystem::path MakeFresh() {
        static std::mt19937 draw{std::random_device{}()};
        constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
        // The array holds 36 characters and a closing null, so sizeof is 37 and the last index to
        // draw is 35.
        std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
        for (;;) {
            std::string name = "corvennel-test-";
            for (int i = 0; i < 6; ++i) {
                name += kLetters[pick(draw)];
            }
            const std::filesystem::path candidate = std::filesystem::temp_directory_path() / name;
            // Returns false when the folder already exists, and the loop then draws another name.
            if (std::filesystem::create_directory(candidate)) {
                return candidate;
            }
        }
    }
#else
    static std::filesystem::path MakeFresh() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "corvennel-test-XXXXXX").string();
        // mkdtemp writes the name it chose over the X characters, so it needs a buffer it may
        // change.
        return ::mkdtemp(pattern.data());
    }
#endif

    std::filesystem::path path_;
};

} // namespace corvennel::testing
