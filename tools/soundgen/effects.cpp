#include "effects.h"

#include "common/seeded_random.h"
#include "wav_file.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace corvennel::soundgen {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

std::vector<double> Silence(double seconds) {
    return std::vector<double>(static_cast<std::size_t>(std::lround(seconds * kSampleRate)), 0.0);
}

double TimeOf(std::size_t frame) {
    return static_cast<double>(frame) / kSampleRate;
}

// Scales the samples so that the loudest is `peak` (full scale 1).
void Normalise(std::vector<double>& samples, double peak) {
    double loudest = 0;
    for (double s : samples) {
        loudest = std::max(loudest, std::fabs(s));
    }
    if (loudest > 0) {
        for (double& s : samples) {
            s *= peak / loudest;
        }
    }
}

// White noise through a one-pole low-pass at `cutoff` hertz: the dull
// scuff of a sole or a body on stone.
std::vector<double> DullNoise(std::size_t frames, double cutoff, std::uint64_t seed) {
    SeededRandom random(seed);
    const double keep = std::exp(-kTwoPi * cutoff / kSampleRate);
    std::vector<double> noise(frames);
    double level = 0;
    for (double& s : noise) {
        level = keep * level + (1 - keep) * random.Range(-1, 1);
        s = level;
    }
    return noise;
}

// A footstep: a scuff of dull noise over a low thump, each foot its own.
std::vector<double> Footstep(double thumpHertz, std::uint64_t seed) {
    std::vector<double> step = Silence(0.14);
    const std::vector<double> scuff = DullNoise(step.size(), 900, seed);
    for (std::size_t i = 0; i < step.size(); ++i) {
        const double t = TimeOf(i);
        const double attack = std::min(1.0, t / 0.003);
        step[i] = attack * (scuff[i] * 6 * std::exp(-t / 0.03) +
                            0.5 * std::sin(kTwoPi * thumpHertz * t) * std::exp(-t / 0.035));
    }
    Normalise(step, 0.35);
    return step;
}

// A bump: a thud falling in pitch, with a short knock of noise on top.
std::vector<double> Bump() {
    std::vector<double> bump = Silence(0.26);
    const std::vector<double> knock = DullNoise(bump.size(), 1500, 0xB0B);
    double phase = 0;
    for (std::size_t i = 0; i < bump.size(); ++i) {
        const double t = TimeOf(i);
        phase += kTwoPi * (50 + 70 * std::exp(-t / 0.04)) / kSampleRate;
        const double attack = std::min(1.0, t / 0.002);
        bump[i] =
            attack * (std::sin(phase) * std::exp(-t / 0.07) + knock[i] * 8 * std::exp(-t / 0.012));
    }
    Normalise(bump, 0.6);
    return bump;
}

// The exit's call: two soft tones, D and A, swelling in turn over a loop of
// two seconds. Each tone makes whole cycles in the loop, so it repeats
// without a click.
std::vector<double> ExitCall() {
    std::vector<double> call = Silence(2.0);
    for (std::size_t i = 0; i < call.size(); ++i) {
        const double t = TimeOf(i);
        const double swell = 0.5 - 0.5 * std::cos(kTwoPi * t / 2.0);
        const double low = std::sin(kTwoPi * 587 * t) + 0.25 * std::sin(kTwoPi * 1174 * t);
        const double high = std::sin(kTwoPi * 880 * t) + 0.25 * std::sin(kTwoPi * 1760 * t);
        call[i] = (1 - swell) * low + swell * high;
    }
    Normalise(call, 0.3);
    return call;
}

// A bell: a tone and an inharmonic partial that dies sooner, struck over
// two milliseconds so that it starts without a click.
double Bell(double hertz, double t) {
    const double strike = std::min(1.0, t / 0.002);
    return strike * (std::sin(kTwoPi * hertz * t) * std::exp(-t / 0.45) +
                     0.35 * std::sin(kTwoPi * hertz * 2.76 * t) * std::exp(-t / 0.15));
}

// A level won: bells rising through C, E, G and the C above.
std::vector<double> Chime() {
    constexpr double kNotes[] = {523.25, 659.26, 783.99, 1046.5};
    constexpr double kNoteGap = 0.12; // seconds between the bells
    std::vector<double> chime = Silence(1.6);
    for (std::size_t i = 0; i < chime.size(); ++i) {
        const double t = TimeOf(i);
        for (int n = 0; n < 4; ++n) {
            const double start = n * kNoteGap;
            if (t >= start) {
                chime[i] += Bell(kNotes[n], t - start);
            }
        }
    }
    // The last hundredth of a second fades, so that the bells end in silence.
    const std::size_t fade = kSampleRate / 100;
    for (std::size_t i = 0; i < fade; ++i) {
        chime[chime.size() - 1 - i] *= static_cast<double>(i) / fade;
    }
    Normalise(chime, 0.6);
    return chime;
}

// A soft glide from one pitch to another: down for a pause, up to go on.
std::vector<double> Glide(double fromHertz, double toHertz) {
    std::vector<double> glide = Silence(0.18);
    double phase = 0;
    for (std::size_t i = 0; i < glide.size(); ++i) {
        const double along = static_cast<double>(i) / static_cast<double>(glide.size());
        phase += kTwoPi * (fromHertz + (toHertz - fromHertz) * along) / kSampleRate;
        const double envelope = std::sin(std::numbers::pi * along);
        glide[i] = std::sin(phase) * envelope * envelope;
    }
    Normalise(glide, 0.3);
    return glide;
}

} // namespace

std::vector<Effect> ShippedEffects() {
    return {
        {"step-left.wav", Footstep(80, 0x5EED1)},
        {"step-right.wav", Footstep(92, 0x5EED2)},
        {"bump.wav", Bump()},
        {"exit-call.wav", ExitCall()},
        {"chime.wav", Chime()},
        {"pause.wav", Glide(700, 440)},
        {"resume.wav", Glide(440, 700)},
    };
}

} // namespace corvennel::soundgen
