#include "shell/settings_text.h"

#include <QStringList>

namespace corvennel {

namespace {

// Characters a key is written with as they are; any other is %-escaped.
bool PlainKeyCharacter(QChar c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.';
}

QString EscapedKey(const QString& key) {
    QString text;
    for (const QChar c : key) {
        if (PlainKeyCharacter(c)) {
            text += c;
        } else if (c.unicode() < 0x100) {
            text += QString("%%1").arg(c.unicode(), 2, 16, QChar('0')).toUpper();
        } else {
            text += QString("%U%1").arg(c.unicode(), 4, 16, QChar('0')).toUpper();
        }
    }
    return text;
}

// The value of the hexadecimal digits `digits`, or -1 when they are not all hexadecimal.
int HexValue(QStringView digits) {
    bool ok = false;
    const int value = digits.toInt(&ok, 16);
    return ok ? value : -1;
}

QString UnescapedKey(QStringView text) {
    QString key;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 5 < text.size() && text[i + 1] == 'U') {
            if (const int code = HexValue(text.mid(i + 2, 4)); code >= 0) {
                key += QChar(code);
                i += 5;
                continue;
            }
        }
        if (text[i] == '%' && i + 2 < text.size()) {
            if (const int code = HexValue(text.mid(i + 1, 2)); code >= 0) {
                key += QChar(code);
                i += 2;
                continue;
            }
        }
        key += text[i] == '\\' ? QChar('/') : text[i];
    }
    return key;
}

// The character a backslash escape `c` stands for.
QChar EscapedCharacter(QChar c) {
    switch (c.unicode()) {
    case 'n': return '\n';
    case 'r': return '\r';
    case 't': return '\t';
    case '0': return QChar(0);
    default: return c;
    }
}

// One value's text split into its items: quoted parts kept whole, unquoted
// spaces around an item dropped, unquoted commas between items.
QStringList ValueItems(QStringView text) {
    QStringList items;
    QString item;
    QString pendingSpace; // unquoted spaces, kept only when more of the item follows
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == '\\' && i + 1 < text.size()) {
            item += pendingSpace + EscapedCharacter(text[++i]);
            pendingSpace.clear();
        } else if (c == '"') {
            quoted = !quoted;
            item += pendingSpace;
            pendingSpace.clear();
        } else if (quoted) {
            item += c;
        } else if (c == ',') {
            items << item;
            item.clear();
            pendingSpace.clear();
        } else if (c.isSpace()) {
            if (!item.isEmpty()) {
                pendingSpace += c;
            }
        } else {
            item += pendingSpace + c;
            pendingSpace.clear();
        }
    }
    items << item;
    return items;
}

QVariant ParseValue(QStringView text) {
    QStringList items = ValueItems(text);
    for (QString& item : items) {
        if (item.startsWith("@@")) {
            item.remove(0, 1); // how a text that starts with @ is written
        }
    }
    if (items.size() == 1) {
        return items.front();
    }
    return items;
}

// Whether `text` needs quotes to be read back as itself.
bool NeedsQuotes(const QString& text) {
    if (text.isEmpty()) {
        return false;
    }
    if (text.front().isSpace() || text.back().isSpace()) {
        return true;
    }
    for (const QChar c : text) {
        if (c == ',' || c == '"' || c == '\\' || c == ';' || c == '=' || c == '#' ||
            c.unicode() < 0x20) {
            return true;
        }
    }
    return false;
}

QString EscapedItem(const QString& text) {
    // A text that starts with @ gets a second one, as INI readers expect.
    const QString prefix = text.startsWith('@') ? "@" : "";
    if (!NeedsQuotes(text)) {
        return prefix + text;
    }
    QString quoted = "\"";
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"': quoted += "\\\""; break;
        case '\\': quoted += "\\\\"; break;
        case '\n': quoted += "\\n"; break;
        case '\r': quoted += "\\r"; break;
        case '\t': quoted += "\\t"; break;
        case 0: quoted += "\\0"; break;
        default: quoted += c;
        }
    }
    return prefix + quoted + '"';
}

QString EscapedValue(const QVariant& value) {
    if (value.typeId() != QMetaType::QStringList) {
        return EscapedItem(value.toString());
    }
    QStringList items;
    for (const QString& item : value.toStringList()) {
        items << EscapedItem(item);
    }
    // A list of one reads back as its one item, which the game takes as that list.
    return items.join(", ");
}

} // namespace

SettingsValues ParseSettingsText(const QByteArray& text) {
    SettingsValues values;
    QString group;
    for (const QByteArray& rawLine : text.split('\n')) {
        const QString line = QString::fromUtf8(rawLine).trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#')) {
            continue;
        }
        if (line.startsWith('[') && line.endsWith(']')) {
            group = UnescapedKey(QStringView(line).mid(1, line.size() - 2).trimmed());
            if (group == "General") {
                group.clear();
            }
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (equals <= 0) {
            continue;
        }
        const QString name = UnescapedKey(QStringView(line).left(equals).trimmed());
        if (name.isEmpty()) {
            continue;
        }
        values[group.isEmpty() ? name : group + "/" + name] =
            ParseValue(QStringView(line).mid(equals + 1));
    }
    return values;
}

QByteArray FormatSettingsText(const SettingsValues& values) {
    QByteArray text;
    QString group = "\n"; // no key's group
    for (auto it = values.begin(); it != values.end(); ++it) {
        const qsizetype slash = it.key().indexOf('/');
        const QString keyGroup = slash < 0 ? "General" : it.key().left(slash);
        if (keyGroup != group) {
            if (!text.isEmpty()) {
                text += '\n';
            }
            text += "[" + EscapedKey(keyGroup).toUtf8() + "]\n";
            group = keyGroup;
        }
        text += EscapedKey(it.key().mid(slash + 1)).toUtf8() + "=" +
                EscapedValue(it.value()).toUtf8() + "\n";
    }
    return text;
}

QVariant SettingsValueOf(const QVariant& value) {
    if (value.typeId() == QMetaType::QStringList) {
        return value;
    }
    return value.toString();
}

} // namespace corvennel
