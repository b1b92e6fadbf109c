#pragma once

// What the maze editor's window tests share: boxes answered from queues and
// a tile strip of flat colours.

#include "shell/edit_maze_dialogs.h"
#include "shell/edit_maze_pictures.h"

#include <QColor>
#include <QImage>

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace corvennel::testing {

// Answers the editor's boxes from queues and records what they showed.
class ScriptedDialogs : public EditMazeDialogs {
  public:
    std::deque<std::optional<std::string>> texts;
    std::deque<std::optional<std::int32_t>> colours;
    std::deque<bool> yesNo;
    std::deque<UnsavedChanges> unsaved;
    std::deque<std::optional<MazeToGenerate>> mazes;
    std::vector<std::string> asked;    // title, prompt and preset of the input boxes
    std::vector<std::string> messages; // texts of the message boxes
    std::vector<std::string>
        questions; // title and text of the Yes/No and Save/Discard/Cancel boxes

    std::optional<std::string> AskText(const std::string& prompt, const std::string& title,
                                       const std::string& preset) override {
        asked.push_back(title + "|" + prompt + "|" + preset);
        auto answer = texts.front();
        texts.pop_front();
        return answer;
    }
    std::optional<MazeToGenerate> AskMazeToGenerate(const MazeToGenerate&) override {
        auto answer = mazes.front();
        mazes.pop_front();
        return answer;
    }
    void ShowMessage(const std::string& text, const std::string&) override {
        messages.push_back(text);
    }
    std::optional<std::int32_t> AskColour(std::int32_t) override {
        auto answer = colours.front();
        colours.pop_front();
        return answer;
    }
    bool AskYesNo(const std::string& question, const std::string& title) override {
        questions.push_back(title + "|" + question);
        const bool answer = yesNo.front();
        yesNo.pop_front();
        return answer;
    }
    UnsavedChanges AskSaveChanges(const std::string& question, const std::string& title) override {
        questions.push_back(title + "|" + question);
        const UnsavedChanges answer = unsaved.front();
        unsaved.pop_front();
        return answer;
    }
};

// Tile i of the test strip is a flat colour: red 10 i, green 100, blue 200.
inline QColor TileColour(int tile) {
    return QColor(10 * tile, 100, 200);
}

inline EditMazePictures TestPictures() {
    QImage tiles(575, 25, QImage::Format_RGB888);
    for (int x = 0; x < 575; ++x) {
        for (int y = 0; y < 25; ++y) {
            tiles.setPixelColor(x, y, TileColour(x / 25));
        }
    }
    // Entrance and exit: pictures all white, masks all black, so a marker's
    // 25 x 24 block turns white.
    QImage special(50, 50, QImage::Format_RGB888);
    special.fill(Qt::black);
    for (int x = 0; x < 50; ++x) {
        for (int y = 0; y < 24; ++y) {
            special.setPixelColor(x, y, Qt::white);
        }
    }
    QImage black(225, 25, QImage::Format_RGB888);
    black.fill(Qt::black);
    return {QPixmap::fromImage(tiles), QPixmap::fromImage(black), QPixmap::fromImage(black),
            QPixmap::fromImage(black), QPixmap::fromImage(special)};
}

} // namespace corvennel::testing
