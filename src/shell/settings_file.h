#pragma once

#include <QString>
#include <QVariant>

#include <memory>

class QSettings;

namespace corvennel {

// The largest settings file the game reads, in bytes: as for a level, anything
// larger is not the game's and would only cost time and memory.
inline constexpr qint64 kMaxSettingsFileBytes = 1 << 20;
// How long keeping a setting waits for another program's lock on the settings
// file, in milliseconds, before the setting is left unkept.
inline constexpr int kSettingsLockWaitMs = 500;

// Why the settings file at `path` may not be opened, in words for a message;
// empty when it may: it is a regular file (a link to one counts) of at most
// kMaxSettingsFileBytes, or there is nothing at `path` yet. Looks without
// opening, so a FIFO or device there never blocks the game.
QString SettingsFileProblem(const QString& path);

// The game's settings, opened only when the file is safe to read: anything
// else reads as no settings at all and is never touched. A setting is kept
// only when the file's lock can be taken within kSettingsLockWaitMs. The
// first time the file is passed over, standard error says why, once a run.
class SettingsFile {
  public:
    // The game's own file: ~/.config/corvennel/corvennel.conf (under
    // $XDG_CONFIG_HOME when set); the registry on Windows.
    SettingsFile();
    // The file at `path`, in the game's format.
    explicit SettingsFile(const QString& path);
    ~SettingsFile();
    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;

    // The value under `key`, or `fallback` when there is none or the file was passed over.
    QVariant Value(const char* key, const QVariant& fallback) const;
    // Writes `value` under `key` to the file at once, when the file is still
    // safe and its lock can be had; otherwise the value is not kept.
    void SetValue(const char* key, const QVariant& value);

  private:
    void Open();
    bool MayWrite();

    QString path_; // empty for the registry
    std::unique_ptr<QSettings> settings_;
};

} // namespace corvennel
