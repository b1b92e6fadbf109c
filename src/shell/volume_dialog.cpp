/*
 * Builds a form of two sliders and hands each move to the owner's callback; no volume is stored or
 * applied here beyond the sliders' own positions.
 */
#include "shell/volume_dialog.h"

#include "shell/sound_settings.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSlider>

namespace corvennel {

namespace {

QSlider* VolumeSlider(const char* name, int value, QWidget* parent) {
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setObjectName(name);
    slider->setRange(0, kFullVolume);
    // Page Up and Page Down move a tenth of the range, 10 when full volume is 100.
    slider->setPageStep(kFullVolume / 10);
    slider->setValue(value);
    slider->setMinimumWidth(200);
    return slider;
}

} // namespace

VolumeDialog::VolumeDialog(int musicVolume, int effectsVolume, QWidget* parent) : QDialog(parent) {
    setWindowTitle("Volume");
    music_ = VolumeSlider("sliderMusic", musicVolume, this);
    effects_ = VolumeSlider("sliderEffects", effectsVolume, this);
    auto* layout = new QFormLayout(this);
    layout->addRow("Music:", music_);
    layout->addRow("Effects:", effects_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close carries the reject role, so the box emits rejected, not accepted; without this link
    // the button would do nothing.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::accept);
    layout->addRow(buttons);
    // Connected after the starting values are set, so building the dialog calls nobody. The
    // callback is looked up at each move, so it may be set later or left empty.
    connect(music_, &QSlider::valueChanged, this, [this](int value) {
        if (musicChanged) {
            musicChanged(value);
        }
    });
    connect(effects_, &QSlider::valueChanged, this, [this](int value) {
        if (effectsChanged) {
            effectsChanged(value);
        }
    });
}

int VolumeDialog::MusicVolume() const {
    return music_->value();
}

int VolumeDialog::EffectsVolume() const {
    return effects_->value();
}

} // namespace corvennel
