#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVariant>

namespace corvennel {

// The settings as the game holds them: each key ("group/name") with its value
// as text (a QString) or, for a list, as a QStringList.
using SettingsValues = QMap<QString, QVariant>;

// Reads the text of a settings file: "[group]" lines and "name=value" lines,
// as an INI file. Every value is taken as plain text: a quoted part keeps its
// commas and spaces, unquoted commas make a list, and nothing in a value is
// ever decoded as anything but text, so no file can make reading it costly.
SettingsValues ParseSettingsText(const QByteArray& text);

// The text of a settings file that holds `values`: the keys grouped and in
// order, each value written so that ParseSettingsText reads it back the same.
// A value that is neither a list nor text is written as its text.
QByteArray FormatSettingsText(const SettingsValues& values);

// `value` as the settings hold it: a list stays a list, anything else is its text.
QVariant SettingsValueOf(const QVariant& value);

} // namespace corvennel
