#pragma once

#include "shell/settings_text.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <utility>
#include <vector>

namespace corvennel {

// The largest settings file the game reads, in bytes: as for a level, anything
// larger is not the game's and would only cost time and memory. The game never
// writes a larger one.
inline constexpr qint64 kMaxSettingsFileBytes = 1 << 20;
// How long keeping a setting waits for another program's lock on the settings
// file, in milliseconds, before the setting is left unkept.
inline constexpr int kSettingsLockWaitMs = 500;

// Why the settings file at `path` may not be opened, in words for a message;
// empty when it may: it is a regular file (a link to one counts) of at most
// kMaxSettingsFileBytes, or there is nothing at `path` yet. Looks without
// opening, so a FIFO or device there never blocks the game.
QString SettingsFileProblem(const QString& path);

// Changes to settings: a value under a key, or nothing to remove the key.
using SettingsChanges = std::vector<std::pair<QString, std::optional<QVariant>>>;

// The game's settings, a plain text file read once when opened. Values are
// only ever text, so nothing in the file can cost more than reading it. A
// file that is not safe to read (see SettingsFileProblem) reads as no
// settings at all and is never touched.
//
// Each change is written at once, merged with what the file holds by then, to
// a new file that replaces the old whole, under the file's lock; it waits at
// most kSettingsLockWaitMs for that lock. A change that cannot be written
// (the lock held, a full disk, a file that would grow too large) still holds
// for this run and is written with the next change that can be. Standard
// error says why a change was not written.
class SettingsFile {
  public:
    // The game's own file: corvennel/corvennel.conf in the desktop's folder of
    // settings (~/.config, or $XDG_CONFIG_HOME when set).
    SettingsFile();
    // The file at `path`, in the game's format.
    explicit SettingsFile(const QString& path);

    const QString& Path() const { return path_; }

    // The value under `key`, or `fallback` when there is none: text, or a
    // list of texts where the file holds several separated by commas.
    QVariant Value(const QString& key, const QVariant& fallback) const;
    // The keys directly under `group`, each with the group before it.
    QStringList KeysUnder(const QString& group) const;

    // Sets `value` under `key` and writes it, with anything left unwritten
    // before: true when the file now holds it.
    bool SetValue(const QString& key, const QVariant& value);
    // Makes all of `changes` and writes them, as SetValue.
    bool Change(const SettingsChanges& changes);
    // Whether some change is not yet in the file.
    bool HasUnwritten() const { return !unwritten_.isEmpty(); }

  private:
    void Open();
    // Writes the unwritten changes; false, saying why, when they cannot be.
    bool WriteUnwritten();
    // Why the file cannot be written now, in words; empty when it can, and
    // then `merged` holds the file's values with the unwritten changes.
    QString WriteProblem(SettingsValues& merged) const;

    QString path_;
    bool usable_ = false; // the file was safe to read when opened
    SettingsValues values_;
    QMap<QString, std::optional<QVariant>> unwritten_;
};

} // namespace corvennel
