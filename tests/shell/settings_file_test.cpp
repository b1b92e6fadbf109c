#include "shell/settings_file.h"

#include "shell/music_setting.h"
#include "support/odd_files.h"
#include "support/temp_dir.h"

#include <QLockFile>

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace corvennel {
namespace {

// Windows keeps the game's settings in the registry, and has no FIFOs.
#ifndef _WIN32

// Seconds a whole case may take: a case that blocks or waits on a lock without
// end is ended by the alarm, and the test program fails.
constexpr unsigned kDeadlineSeconds = 20;

// A settings file that keeps the music off.
constexpr const char* kMusicOff = "[music]\non=false\n";

std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// Something hostile at or beside the settings file `file`, made by `make`.
struct HostileSettings {
    const char* name;
    std::function<void(const std::filesystem::path& file)> make;
    bool readsMusicOn; // what the game reads from it
    bool keepsChange;  // whether switching the music off is kept
};

// Holds the settings file's lock as another running game would while saving.
std::unique_ptr<QLockFile> heldLock;

const HostileSettings kHostileSettings[] = {
    {"FIFO",
     [](const std::filesystem::path& file) {
         ASSERT_EQ(testing::MakeOddFile(file, testing::OddFile::Fifo), "");
     },
     true, false},
    {"link to a FIFO",
     [](const std::filesystem::path& file) {
         const auto fifo = file.parent_path() / "pipe";
         ASSERT_EQ(testing::MakeOddFile(fifo, testing::OddFile::Fifo), "");
         std::filesystem::create_symlink(fifo, file);
     },
     true, false},
    {"directory",
     [](const std::filesystem::path& file) { std::filesystem::create_directory(file); }, true,
     false},
    {"lock directory",
     [](const std::filesystem::path& file) {
         WriteText(file, kMusicOff);
         std::filesystem::create_directory(file.string() + ".lock");
     },
     false, false},
    {"lock held by another game",
     [](const std::filesystem::path& file) {
         WriteText(file, kMusicOff);
         heldLock = std::make_unique<QLockFile>(QString::fromStdString(file.string() + ".lock"));
         ASSERT_TRUE(heldLock->lock());
     },
     false, false},
    {"huge",
     [](const std::filesystem::path& file) {
         // Far more keys than a settings file has, the music off among the first.
         std::ostringstream text;
         text << kMusicOff << "[filler]\n";
         for (int i = 0; text.tellp() <= kMaxSettingsFileBytes; ++i) {
             text << "key" << i << "=value\n";
         }
         WriteText(file, text.str());
     },
     true, false},
    {"binary",
     [](const std::filesystem::path& file) {
         std::string bytes;
         for (int i = 0; i < 4096; ++i) {
             bytes += static_cast<char>((i * 131 + 7) % 256);
         }
         WriteText(file, bytes);
     },
     true, true},
};

// Whatever lies at the settings file's name, the game reads its defaults at
// once, goes on, and leaves a file it cannot use exactly as it was.
TEST(SettingsFileTest, HostileSettingsAreReadAndWrittenWithoutHangingTheGame) {
    for (const HostileSettings& c : kHostileSettings) {
        SCOPED_TRACE(c.name);
        testing::TempDir dir;
        const std::filesystem::path file = dir / "corvennel.conf";
        c.make(file);
        const auto before = std::filesystem::symlink_status(file).type();
        const std::string contents =
            before == std::filesystem::file_type::regular ? Contents(file) : std::string();
        const QString path = QString::fromStdString(file.string());

        ::alarm(kDeadlineSeconds);
        SettingsFile settings(path);
        EXPECT_EQ(RememberedMusicOn(settings), c.readsMusicOn);
        RememberMusicOn(settings, !c.readsMusicOn);
        EXPECT_EQ(RememberedMusicOn(SettingsFile(path)),
                  c.keepsChange ? !c.readsMusicOn : c.readsMusicOn);
        ::alarm(0);

        heldLock.reset();
        EXPECT_EQ(std::filesystem::symlink_status(file).type(), before);
        if (!c.keepsChange && before == std::filesystem::file_type::regular) {
            EXPECT_EQ(Contents(file), contents) << "a file the game cannot use is left alone";
        }
    }
}

#endif

TEST(SettingsFileTest, OnlyARegularFileOfASettingsFilesSizeMayBeOpened) {
    testing::TempDir dir;
    const std::filesystem::path file = dir / "corvennel.conf";
    const QString path = QString::fromStdString(file.string());
    EXPECT_EQ(SettingsFileProblem(path), "") << "a file the first save makes";
    WriteText(file, std::string(kMaxSettingsFileBytes, '#'));
    EXPECT_EQ(SettingsFileProblem(path), "");
    WriteText(file, std::string(kMaxSettingsFileBytes + 1, '#'));
    EXPECT_EQ(SettingsFileProblem(path), "it is larger than a settings file can be");
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
    EXPECT_EQ(SettingsFileProblem(path), "it is a directory, not a regular file");
}

} // namespace
} // namespace corvennel
