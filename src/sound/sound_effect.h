#pragma once

#include <array>

namespace corvennel {

// The game's sound effects, each a mono WAV file shipped beside the game.
enum class SoundEffect {
    StepLeft,  // the left foot's step
    StepRight, // the right foot's step
    Bump,      // a step refused by a wall
    ExitCall,  // the exit's call, played in a loop
    Chime,     // a level won
    Pause,     // play paused
    Resume,    // play going on
};

// Every effect, in the order above.
inline constexpr std::array kSoundEffects = {
    SoundEffect::StepLeft, SoundEffect::StepRight, SoundEffect::Bump,  SoundEffect::ExitCall,
    SoundEffect::Chime,    SoundEffect::Pause,     SoundEffect::Resume};

// The file an effect is read from, in the folder of the shipped files.
constexpr const char* EffectFileName(SoundEffect effect) {
    switch (effect) {
    case SoundEffect::StepLeft: return "step-left.wav";
    case SoundEffect::StepRight: return "step-right.wav";
    case SoundEffect::Bump: return "bump.wav";
    case SoundEffect::ExitCall: return "exit-call.wav";
    case SoundEffect::Chime: return "chime.wav";
    case SoundEffect::Pause: return "pause.wav";
    case SoundEffect::Resume: return "resume.wav";
    }
    return "";
}

} // namespace corvennel
