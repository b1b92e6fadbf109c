// The settings file's text: what the game reads from it, and that what it
// writes reads back the same.

#include "shell/settings_text.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <string>

namespace corvennel {
namespace {

QVariant List(std::initializer_list<const char*> items) {
    QStringList list;
    for (const char* item : items) {
        list << item;
    }
    return list;
}

TEST(SettingsTextTest, ReadsGroupsKeysTextsAndLists) {
    const struct {
        const char* text;
        const char* key;
        QVariant value;
    } cases[] = {
        {"[music]\non=false\n", "music/on", "false"},
        {"[music]\r\non = true \r\n", "music/on", "true"},
        {"[controls]\nforward=Up, W\n", "controls/forward", List({"Up", "W"})},
        {"[controls]\nforward=\"Up, W\"\n", "controls/forward", "Up, W"},
        {"[controls]\npause=\",\"\n", "controls/pause", ","},
        {"[a]\nb=\"  spaced  \"\n", "a/b", "  spaced  "},
        {"[a]\nb=two words\n", "a/b", "two words"},
        {"[a]\nb=\"say \\\"hi\\\"\\n\"\n", "a/b", "say \"hi\"\n"},
        {"[a]\nb=@@at\n", "a/b", "@at"},
        {"[a]\nb=\n", "a/b", ""},
        {"[a%20b]\nc%2Fd=1\n", "a b/c/d", "1"},
        {"[General]\ntop=1\n", "top", "1"},
        {"; a comment\n[a]\n# another\nb=2\n", "a/b", "2"},
        // Values that other programs decode as stored objects are plain text here.
        {"[view]\ndetail=@Variant(AAAA)\n", "view/detail", "@Variant(AAAA)"},
        {"[view]\ndetail=@ByteArray(high)\n", "view/detail", "@ByteArray(high)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const SettingsValues values = ParseSettingsText(c.text);
        ASSERT_TRUE(values.contains(c.key));
        EXPECT_EQ(values[c.key], c.value) << values[c.key].toString().toStdString();
    }
}

TEST(SettingsTextTest, PassesOverWhatIsNoSetting) {
    const SettingsValues values =
        ParseSettingsText("no equals sign\n=no key\n[unclosed\nkey=in the last group\n");
    EXPECT_EQ(values.keys(), QStringList{"key"});
}

// A value nested far deeper than any reader's stack could follow reads as
// its text, at once.
TEST(SettingsTextTest, ADeeplyNestedValueIsJustText) {
    std::string text = "[view]\ndetail=";
    for (int i = 0; i < 58000; ++i) {
        text += "@Variant(";
    }
    text += "\n[music]\non=false\n";
    const SettingsValues values = ParseSettingsText(QByteArray::fromStdString(text));
    EXPECT_TRUE(values["view/detail"].toString().startsWith("@Variant(@Variant("));
    EXPECT_EQ(values["music/on"], "false");
}

TEST(SettingsTextTest, WhatIsWrittenReadsBackTheSame) {
    SettingsValues values;
    values["top"] = "level";
    values["music/on"] = "true";
    values["controls/forward"] = List({"Up", "W"});
    values["controls/pause"] = List({","});
    values["controls/step-left"] = List({"Q", "Alt+Left"});
    values["odd/leading space"] = " x";
    values["odd/quotes"] = "say \"hi\"\\";
    values["odd/at"] = "@Variant(1,2)";
    values["odd/at twice"] = "@@";
    values["odd/lines"] = "a\nb\r\tc";
    values["odd/separators"] = "a;b=c#d,e";
    values["odd/unicode"] = QString::fromUtf8("Ærø ✓");
    values["odd/empty"] = "";
    values["key/with/slashes"] = "1";
    values["best-times/0123456789abcdef"] = "250";

    const SettingsValues read = ParseSettingsText(FormatSettingsText(values));
    for (auto it = values.begin(); it != values.end(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        // A list of one item reads back as that item, which the game takes as the list.
        EXPECT_EQ(read[it.key()].toStringList(), it.value().toStringList());
    }
    EXPECT_EQ(read.size(), values.size());
    EXPECT_EQ(read["controls/forward"].typeId(), QMetaType::QStringList);
}

} // namespace
} // namespace corvennel
