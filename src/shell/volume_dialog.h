#pragma once

#include <QDialog>

#include <functional>

class QSlider;

namespace corvennel {

// Options > "Volume...": one slider for the music and one for the effects,
// 0 to 100. Each move is heard at once through its callback, so the player
// sets the loudness by ear.
class VolumeDialog : public QDialog {
    Q_OBJECT
  public:
    VolumeDialog(int musicVolume, int effectsVolume, QWidget* parent = nullptr);

    // Called with the slider's new value as it moves.
    std::function<void(int)> musicChanged;
    std::function<void(int)> effectsChanged;

    int MusicVolume() const;
    int EffectsVolume() const;
    QSlider& MusicSlider() { return *music_; }
    QSlider& EffectsSlider() { return *effects_; }

  private:
    QSlider* music_ = nullptr;
    QSlider* effects_ = nullptr;
};

} // namespace corvennel
