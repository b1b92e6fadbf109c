#include "shell/settings_file.h"

#include "platform/desktop_conventions.h"
#include "shell/game_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace corvennel {

namespace {

// Whether standard error has already said that the settings were passed over:
// it says so once a run, however often the game then asks.
bool passedOverTold = false;

void TellPassedOver(const QString& what) {
    if (!passedOverTold) {
        passedOverTold = true;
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

// Why the lock file QSettings takes around a save of `path` would hold the
// game up; empty when a save may go ahead. QSettings waits for its lock
// without end, so the lock is tried here first, for a short while only.
QString LockProblem(const QString& path) {
    const QString lockPath = path + ".lock";
    std::error_code error;
    const auto type = std::filesystem::symlink_status(PathOf(lockPath), error).type();
    if (type != std::filesystem::file_type::not_found &&
        type != std::filesystem::file_type::regular) {
        return "its lock " + lockPath + " is " + KindName(type) + ", not a regular file";
    }
    // The lock lies beside the file, whose folder a first save makes.
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        return "its folder " + QFileInfo(path).absolutePath() + " cannot be made";
    }
    QLockFile lock(lockPath);
    if (!lock.tryLock(kSettingsLockWaitMs)) {
        return "its lock " + lockPath + " cannot be taken";
    }
    lock.unlock();
    return {};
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

SettingsFile::SettingsFile() {
    // Settings the system keeps (the registry) have no file in their way.
    if (SettingsKeptBySystem()) {
        settings_ = std::make_unique<QSettings>(kSettingsOrganisation, kSettingsApplication);
        return;
    }
    // The file QSettings itself would use for the game's settings.
    path_ = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/" +
            kSettingsOrganisation + "/" + kSettingsApplication + ".conf";
    Open();
}

SettingsFile::SettingsFile(const QString& path) : path_(path) {
    Open();
}

SettingsFile::~SettingsFile() = default;

void SettingsFile::Open() {
    const QString problem = SettingsFileProblem(path_);
    if (!problem.isEmpty()) {
        TellPassedOver("the settings file " + path_ + " is passed over: " + problem);
        return;
    }
    settings_ = std::make_unique<QSettings>(path_, QSettings::IniFormat);
}

bool SettingsFile::MayWrite() {
    if (!settings_) {
        return false;
    }
    if (path_.isEmpty()) {
        return true;
    }
    QString problem = SettingsFileProblem(path_);
    if (problem.isEmpty()) {
        problem = LockProblem(path_);
    }
    if (!problem.isEmpty()) {
        TellPassedOver("the setting is not kept in " + path_ + ": " + problem);
        return false;
    }
    return true;
}

QVariant SettingsFile::Value(const char* key, const QVariant& fallback) const {
    return settings_ ? settings_->value(key, fallback) : fallback;
}

void SettingsFile::SetValue(const char* key, const QVariant& value) {
    // Nothing is set unless it can be written at once: QSettings would
    // otherwise write it later, on its own, waiting on the lock without end.
    if (!MayWrite()) {
        return;
    }
    settings_->setValue(key, value);
    settings_->sync();
}

} // namespace corvennel
