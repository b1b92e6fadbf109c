#include "shell/settings_file.h"

#include "level/safe_file_write.h"
#include "platform/open_file.h"
#include "shell/game_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace corvennel {

namespace {

// The last thing standard error said about the settings: the same words are
// not said again, however often the game then asks.
QString& LastTold() {
    static QString told;
    return told;
}

void Tell(const QString& what) {
    if (LastTold() != what) {
        LastTold() = what;
        std::fprintf(stderr, "corvennel: %s\n", what.toLocal8Bit().constData());
    }
}

std::filesystem::path PathOf(const QString& path) {
    return std::filesystem::path(path.toStdU16String());
}

// What a thing that is not a regular file is, in words for a message.
const char* KindName(std::filesystem::file_type type) {
    switch (type) {
    case std::filesystem::file_type::directory: return "a directory";
    case std::filesystem::file_type::fifo: return "a FIFO";
    case std::filesystem::file_type::block:
    case std::filesystem::file_type::character: return "a device";
    case std::filesystem::file_type::socket: return "a socket";
    case std::filesystem::file_type::symlink: return "a symbolic link";
    default: return "not a regular file";
    }
}

// Why the lock file beside `path` cannot be used; empty when it can.
QString LockFileProblem(const QString& path) {
    const QString lockPath = path + ".lock";
    std::error_code error;
    const auto type = std::filesystem::symlink_status(PathOf(lockPath), error).type();
    if (type != std::filesystem::file_type::not_found &&
        type != std::filesystem::file_type::regular) {
        return "its lock " + lockPath + " is " + KindName(type) + ", not a regular file";
    }
    return {};
}

// The bytes of the settings file at `path`, read without ever waiting on
// anything but a regular file; nothing when there is no file. `problem` says
// why when it cannot be read.
std::optional<QByteArray> ReadBytes(const QString& path, QString& problem) {
    problem = SettingsFileProblem(path);
    if (!problem.isEmpty()) {
        return std::nullopt;
    }
    std::error_code error;
    if (!std::filesystem::exists(PathOf(path), error)) {
        return QByteArray();
    }
    std::string why;
    const int fd = OpenRegularFile(PathOf(path), why);
    if (fd < 0) {
        problem = "it cannot be opened: " + QString::fromStdString(why);
        return std::nullopt;
    }
    // One byte more than the largest file, to see a file that grew too large.
    QByteArray bytes(kMaxSettingsFileBytes + 1, Qt::Uninitialized);
    qsizetype size = 0;
    while (size < bytes.size()) {
        const auto got =
            ::read(fd, bytes.data() + size, static_cast<std::size_t>(bytes.size() - size));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            problem = QString("it cannot be read: ") + std::strerror(errno);
            ::close(fd);
            return std::nullopt;
        }
        if (got == 0) {
            break;
        }
        size += got;
    }
    ::close(fd);
    if (size > kMaxSettingsFileBytes) {
        problem = "it is larger than a settings file can be";
        return std::nullopt;
    }
    bytes.truncate(size);
    return bytes;
}

} // namespace

QString SettingsFileProblem(const QString& path) {
    const std::filesystem::path file = PathOf(path);
    std::error_code error;
    if (std::filesystem::symlink_status(file, error).type() ==
        std::filesystem::file_type::not_found) {
        return {}; // the first save makes it
    }
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (status.type() == std::filesystem::file_type::not_found) {
        return {}; // a link to a file not made yet: the save makes it
    }
    if (error) {
        return "it cannot be looked at: " + QString::fromStdString(error.message());
    }
    if (status.type() != std::filesystem::file_type::regular) {
        return QString("it is ") + KindName(status.type()) + ", not a regular file";
    }
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error || size > static_cast<std::uintmax_t>(kMaxSettingsFileBytes)) {
        return "it is larger than a settings file can be";
    }
    return {};
}

SettingsFile::SettingsFile()
    : SettingsFile(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/" +
                   kSettingsOrganisation + "/" + kSettingsApplication + ".conf") {}

SettingsFile::SettingsFile(const QString& path) : path_(path) {
    Open();
}

void SettingsFile::Open() {
    QString problem;
    const std::optional<QByteArray> bytes = ReadBytes(path_, problem);
    if (!bytes) {
        Tell("the settings file " + path_ + " is passed over: " + problem);
        return;
    }
    usable_ = true;
    values_ = ParseSettingsText(*bytes);
}

QVariant SettingsFile::Value(const QString& key, const QVariant& fallback) const {
    const auto found = values_.find(key);
    return found != values_.end() ? *found : fallback;
}

QStringList SettingsFile::KeysUnder(const QString& group) const {
    QStringList keys;
    const QString prefix = group + "/";
    for (auto it = values_.lowerBound(prefix); it != values_.end() && it.key().startsWith(prefix);
         ++it) {
        if (!it.key().mid(prefix.size()).contains('/')) {
            keys << it.key();
        }
    }
    return keys;
}

bool SettingsFile::SetValue(const QString& key, const QVariant& value) {
    return Change({{key, value}});
}

bool SettingsFile::Change(const SettingsChanges& changes) {
    for (const auto& [key, value] : changes) {
        if (value) {
            values_[key] = SettingsValueOf(*value);
            unwritten_[key] = values_[key];
        } else {
            values_.remove(key);
            unwritten_[key] = std::nullopt;
        }
    }
    return WriteUnwritten();
}

bool SettingsFile::WriteUnwritten() {
    if (!usable_) {
        return false; // said when the file was opened
    }
    if (unwritten_.isEmpty()) {
        return true;
    }
    SettingsValues merged;
    const QString problem = WriteProblem(merged);
    if (!problem.isEmpty()) {
        Tell("the settings are not kept in " + path_ + " for now: " + problem);
        return false;
    }
    values_ = merged;
    unwritten_.clear();
    return true;
}

QString SettingsFile::WriteProblem(SettingsValues& merged) const {
    if (QString lock = LockFileProblem(path_); !lock.isEmpty()) {
        return lock;
    }
    // The lock lies beside the file, whose folder a first save makes.
    if (!QDir().mkpath(QFileInfo(path_).absolutePath())) {
        return "its folder " + QFileInfo(path_).absolutePath() + " cannot be made";
    }
    // Another game may be saving: wait a little, never without end.
    QLockFile lock(path_ + ".lock");
    if (!lock.tryLock(kSettingsLockWaitMs)) {
        return "its lock " + path_ + ".lock is held by another program";
    }
    // What another game kept since this one read the file stays.
    QString problem;
    const std::optional<QByteArray> bytes = ReadBytes(path_, problem);
    if (!bytes) {
        return problem;
    }
    merged = ParseSettingsText(*bytes);
    for (auto it = unwritten_.begin(); it != unwritten_.end(); ++it) {
        if (it.value()) {
            merged[it.key()] = *it.value();
        } else {
            merged.remove(it.key());
        }
    }
    const QByteArray text = FormatSettingsText(merged);
    if (text.size() > kMaxSettingsFileBytes) {
        return "they would make it larger than a settings file can be";
    }
    SaveError error;
    if (!SaveFileSafely(PathOf(path_), std::string_view(text.constData(), text.size()), &error)) {
        return QString::fromStdString(error.detail);
    }
    return {};
}

} // namespace corvennel
