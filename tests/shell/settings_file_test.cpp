#include "shell/settings_file.h"

#include "game/player_progress.h"
#include "shell/game_settings.h"
#include "shell/music_setting.h"
#include "shell/settings_progress_store.h"
#include "shell/view_detail_setting.h"
#include "support/odd_files.h"
#include "support/temp_dir.h"

#include <QLockFile>

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <sstream>

#ifndef _WIN32
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace corvennel {
namespace {

// Windows has no FIFOs, forks or mount namespaces.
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

// Another running game holding the settings file's lock, in a process of its own.
class LockHolder {
  public:
    explicit LockHolder(const std::filesystem::path& file) {
        int ready[2];
        if (::pipe(ready) != 0) {
            return;
        }
        pid_ = ::fork();
        if (pid_ == 0) {
            QLockFile lock(QString::fromStdString(file.string() + ".lock"));
            const char held = lock.lock() ? 1 : 0;
            (void)!::write(ready[1], &held, 1);
            ::pause();
            ::_exit(0);
        }
        char held = 0;
        held_ = ::read(ready[0], &held, 1) == 1 && held == 1;
        ::close(ready[0]);
        ::close(ready[1]);
    }
    ~LockHolder() { Release(); }
    bool Held() const { return held_; }
    void Release() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }
    }

  private:
    pid_t pid_ = -1;
    bool held_ = false;
};

// A new best time that cannot be kept while another game holds the lock is
// said to be unkept, holds for the run, and reaches the file at the next start.
TEST(SettingsFileTest, ABestTimeNotKeptUnderAnothersLockIsKeptAtTheNextChance) {
    testing::TempDir dir;
    const std::filesystem::path file = dir / "corvennel.conf";
    WriteText(file, kMusicOff);
    const QString path = QString::fromStdString(file.string());
    SettingsFile settings(path);
    SettingsProgressStore store(settings);
    PlayerProgress progress(store);

    ::alarm(kDeadlineSeconds);
    LockHolder other(file);
    ASSERT_TRUE(other.Held());
    EXPECT_EQ(progress.RecordFinish(7, 300), FinishRecord::NewBestNotKept);
    EXPECT_EQ(progress.BestTime(7), 300) << "it holds for this run";
    EXPECT_TRUE(settings.HasUnwritten());
    EXPECT_EQ(Contents(file), kMusicOff);
    other.Release();
    progress.LevelStarted(2);
    ::alarm(0);

    EXPECT_FALSE(settings.HasUnwritten());
    SettingsFile reread(path);
    EXPECT_EQ(PlayerProgress(*std::make_unique<SettingsProgressStore>(reread)).BestTime(7), 300);
    EXPECT_FALSE(RememberedMusicOn(reread)) << "the file's own settings stay";
}

// On a full disk nothing is lost: the old file stays whole, the change holds
// for the run and is written once there is room. The disk is a small file
// system mounted in a namespace of a child process's own.
TEST(SettingsFileTest, AFullDiskLeavesTheOldFileAndTheChangeIsKeptOnceThereIsRoom) {
    testing::TempDir dir;
    const pid_t child = ::fork();
    if (child == 0) {
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", dir.path().c_str(), "tmpfs", 0, "size=64k") != 0) {
            ::_exit(77); // no mount namespaces here
        }
        const std::filesystem::path file = dir / "corvennel.conf";
        WriteText(file, kMusicOff);
        const QString path = QString::fromStdString(file.string());
        SettingsFile settings(path);
        // Fill the disk to its last byte.
        {
            std::ofstream filler(dir / "filler", std::ios::binary);
            const std::string block(4096, 'x');
            while (filler.write(block.data(), block.size()) && filler.flush()) {
            }
        }
        const bool keptWhenFull = settings.SetValue(kWindowScaleKey, 2);
        const bool oldFileWhole = Contents(file) == kMusicOff;
        const bool heldForTheRun = settings.Value(kWindowScaleKey, 1).toInt() == 2;
        std::filesystem::remove(dir / "filler");
        const bool keptWithRoom = settings.SetValue(kMusicKey, true);
        SettingsFile reread(path);
        const bool bothKept =
            reread.Value(kWindowScaleKey, 1).toInt() == 2 && RememberedMusicOn(reread);
        ::_exit(!keptWhenFull && oldFileWhole && heldForTheRun && keptWithRoom && bothKept ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) {
        GTEST_SKIP() << "no mount namespace can be made here";
    }
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

#endif

// A value nested far deeper than a stack could follow starts the game as
// plain text: the view is classic, and the file's other settings hold.
TEST(SettingsFileTest, ADeeplyNestedValueStartsTheGameWithItsDefault) {
    testing::TempDir dir;
    const std::filesystem::path file = dir / "corvennel.conf";
    std::string text = "[view]\ndetail=";
    for (int i = 0; i < 58000; ++i) {
        text += "@Variant(";
    }
    text += "\nsmooth=true\n";
    text += kMusicOff;
    WriteText(file, text);
    ASSERT_LE(std::filesystem::file_size(file), std::uintmax_t(kMaxSettingsFileBytes));
    SettingsFile settings(QString::fromStdString(file.string()));
    EXPECT_EQ(RememberedViewDetail(settings), ViewDetail::Classic);
    EXPECT_TRUE(RememberedSmoothMotion(settings));
    EXPECT_FALSE(RememberedMusicOn(settings));
}

// The game never writes a file it would not read back: a change that would
// make it too large is not written, and the file stays as it was.
TEST(SettingsFileTest, AChangeThatWouldOutgrowTheFileIsNotWritten) {
    testing::TempDir dir;
    const std::filesystem::path file = dir / "corvennel.conf";
    const std::string filler =
        "[filler]\njunk=" + std::string(kMaxSettingsFileBytes - 64, 'j') + "\n";
    WriteText(file, filler);
    SettingsFile settings(QString::fromStdString(file.string()));
    EXPECT_TRUE(settings.SetValue("a/b", "small"));
    const std::string before = Contents(file);
    EXPECT_FALSE(settings.SetValue("a/c", QString(100, 'c')));
    EXPECT_EQ(Contents(file), before);
    EXPECT_EQ(settings.Value("a/c", {}).toString(), QString(100, 'c')) << "it holds for the run";
    EXPECT_LE(std::filesystem::file_size(file), std::uintmax_t(kMaxSettingsFileBytes));
}

// Every best time the game keeps, with its age, fits in a small part of the
// largest settings file.
TEST(SettingsFileTest, TheMostBestTimesKeptFitWellWithinTheFile) {
    SettingsValues values;
    for (std::size_t i = 0; i < kMaxBestTimes; ++i) {
        const QString print = QString("%1").arg(0xFFFFFFFF00000000ULL + i, 16, 16, QChar('0'));
        values[QString(kBestTimesName) + "/" + print] = QString::number(kLongestBestTime);
        values[QString(kBestTimeAgesName) + "/" + print] =
            QString::number(std::numeric_limits<std::int64_t>::max());
    }
    EXPECT_LT(FormatSettingsText(values).size(), kMaxSettingsFileBytes / 4);
}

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
