/*
 * Plays the game's effects through OpenAL, on a sound device or on a loopback device that mixes on
 * request. Both ways of opening end in Start, which makes the context, loads the buffers and
 * creates the sources; if opening fails, context_ stays null and the later calls do nothing.
 * One-shot effects share a ring of voices, while the exit's call keeps a looping source of its
 * own. Calls that touch OpenAL first go through Use, because the al functions act on whichever
 * context is current.
 */
#include "sound/openal/openal_sound.h"

#include "level/world_units.h"
#include "sound/openal/effect_buffers.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <cmath>

namespace corvennel {

namespace {

// OpenAL's units are cells: a sound a cell away is heard at its own loudness.
constexpr float kUnitsPerCell = static_cast<float>(kCellSize);

// The level's plane is OpenAL's x-z plane: map x is x and map y (growing
// downward on the map) is z, so with y up the player's right hand is
// where the game puts it, a quarter turn clockwise on the map.
void PlaceSource(ALuint source, WorldPoint at) {
    alSource3f(source, AL_POSITION, at.x / kUnitsPerCell, 0, at.y / kUnitsPerCell);
}

} // namespace

std::unique_ptr<OpenAlSound> OpenAlSound::OpenDevice(const std::filesystem::path& effectsFolder,
                                                     const std::string& deviceName) {
    // The constructor is private, so std::make_unique could not reach it.
    std::unique_ptr<OpenAlSound> sound(new OpenAlSound());
    sound->device_.reset(alcOpenDevice(deviceName.empty() ? nullptr : deviceName.c_str()));
    if (!sound->device_) {
        sound->problem_ = "no sound device; playing without sound effects";
        return sound;
    }
    sound->Start(effectsFolder, nullptr);
    return sound;
}

std::unique_ptr<OpenAlSound> OpenAlSound::OpenLoopback(const std::filesystem::path& effectsFolder,
                                                       bool hrtf) {
    std::unique_ptr<OpenAlSound> sound(new OpenAlSound());
    sound->loopback_ = true;
    sound->device_.reset(alcLoopbackOpenDeviceSOFT(nullptr));
    if (!sound->device_) {
        sound->problem_ = "no OpenAL loopback device; nothing to render with";
        return sound;
    }
    // Pairs of a name and its value, closed by a single 0.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 kLoopbackRate,
                                 ALC_HRTF_SOFT,
                                 hrtf ? ALC_TRUE : ALC_FALSE,
                                 0};
    sound->Start(effectsFolder, attributes);
    return sound;
}

OpenAlSound::~OpenAlSound() {
    // Names can be deleted only while their context is current, so they go here, before the
    // members context_ and device_ are destroyed. Sources go before buffers, since OpenAL refuses
    // to delete a buffer still attached to a source.
    if (Use()) {
        exitCall_.reset();
        voices_.reset();
        for (AlBuffer& buffer : buffers_) {
            buffer = AlBuffer();
        }
    }
}

void OpenAlSound::Start(const std::filesystem::path& effectsFolder, const ALCint* attributes) {
    context_.reset(alcCreateContext(device_.get(), attributes));
    if (!context_ || !Use()) {
        // With no context Use returns false, which keeps the other methods away from voices_ and
        // exitCall_, both still null.
        context_.reset();
        problem_ = "the sound device refused a context; playing without sound effects";
        return;
    }
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    LoadEffects(effectsFolder);
    voices_ = std::make_unique<AlSource[]>(kVoices);
    for (int i = 0; i < kVoices; ++i) {
        // With the default rolloff the gain is 1 divided by the distance in cells: a half at two
        // cells, a quarter at four. The clamped model makes nothing nearer than one cell any
        // louder.
        alSourcef(voices_[i].Name(), AL_REFERENCE_DISTANCE, 1);
    }
    exitCall_ = std::make_unique<AlSource>();
    const ALuint call = exitCall_->Name();
    alSourcei(call, AL_LOOPING, AL_TRUE);
    // Without rolloff the distance factor stays 1, so the position gives only the direction and
    // AL_GAIN alone sets the loudness.
    alSourcef(call, AL_ROLLOFF_FACTOR, 0);
    const AlBuffer& buffer = buffers_[static_cast<std::size_t>(SoundEffect::ExitCall)];
    // Attached once for good. If the file failed to load the name is 0, which means no buffer, and
    // PlaceExitCall returns early.
    alSourcei(call, AL_BUFFER, static_cast<ALint>(buffer.Name()));
}

void OpenAlSound::LoadEffects(const std::filesystem::path& effectsFolder) {
    std::string missing;
    for (SoundEffect effect : kSoundEffects) {
        std::string problem;
        // The effect's enum value is its index, here and wherever a buffer is looked up. A failed
        // load stores an empty buffer and the loop goes on, so one bad file silences only its own
        // effect.
        buffers_[static_cast<std::size_t>(effect)] =
            LoadEffectBuffer(effectsFolder / EffectFileName(effect), problem);
        if (!problem.empty()) {
            missing += (missing.empty() ? "" : "; ") + problem;
        }
    }
    if (!missing.empty()) {
        problem_ = "sound effects left silent: " + missing;
    }
}

bool OpenAlSound::Use() const {
    if (!context_) {
        return false;
    }
    return alcGetCurrentContext() == context_.get() || alcMakeContextCurrent(context_.get());
}

std::vector<float> OpenAlSound::Render(int frames) {
    // Two floats a frame, so 480 frames give 960. They start at zero, so the result is silence of
    // the same length when nothing can be mixed.
    std::vector<float> samples(static_cast<std::size_t>(frames) * 2, 0.0f);
    if (loopback_ && Use() && frames > 0) {
        alcRenderSamplesSOFT(device_.get(), samples.data(), frames);
    }
    return samples;
}

void OpenAlSound::PlaceListener(const ViewPose& pose) {
    if (!Use()) {
        return;
    }
    const double a = pose.Heading / RadianDivisor;
    // The facing direction, then the up direction. Heading 0 looks along positive x; a quarter
    // turn gives (0, 0, 1), which is down the map.
    const ALfloat orientation[] = {
        static_cast<ALfloat>(std::cos(a)), 0, static_cast<ALfloat>(std::sin(a)), 0, 1, 0};
    alListener3f(AL_POSITION, pose.PlayerX / kUnitsPerCell, 0, pose.PlayerY / kUnitsPerCell);
    alListenerfv(AL_ORIENTATION, orientation);
}

// Searches the ring from nextVoice_: if that is 6 and voices 6 and 7 are playing, voice 0 is tried
// next and, when free, leaves nextVoice_ at 1. With all of them playing, the one at nextVoice_ is
// cut short.
ALuint OpenAlSound::FreeVoice() {
    for (int i = 0; i < kVoices; ++i) {
        const int voice = (nextVoice_ + i) % kVoices;
        ALint state = AL_STOPPED;
        alGetSourcei(voices_[voice].Name(), AL_SOURCE_STATE, &state);
        if (state != AL_PLAYING) {
            nextVoice_ = (voice + 1) % kVoices;
            return voices_[voice].Name();
        }
    }
    const ALuint oldest = voices_[nextVoice_].Name();
    nextVoice_ = (nextVoice_ + 1) % kVoices;
    return oldest;
}

void OpenAlSound::StartVoice(SoundEffect effect, ALuint voice) {
    // FreeVoice may hand over a voice still playing, and OpenAL refuses a new buffer on a source
    // that is playing or paused.
    alSourceStop(voice);
    alSourcei(voice, AL_BUFFER,
              static_cast<ALint>(buffers_[static_cast<std::size_t>(effect)].Name()));
    alSourcePlay(voice);
}

void OpenAlSound::PlayAt(SoundEffect effect, WorldPoint at) {
    if (!Use() || !buffers_[static_cast<std::size_t>(effect)].Loaded()) {
        return;
    }
    const ALuint voice = FreeVoice();
    // Voices are shared with PlayAtListener, so the flag left by the last effect has to be set
    // again.
    alSourcei(voice, AL_SOURCE_RELATIVE, AL_FALSE);
    PlaceSource(voice, at);
    StartVoice(effect, voice);
}

void OpenAlSound::PlayAtListener(SoundEffect effect) {
    if (!Use() || !buffers_[static_cast<std::size_t>(effect)].Loaded()) {
        return;
    }
    const ALuint voice = FreeVoice();
    alSourcei(voice, AL_SOURCE_RELATIVE, AL_TRUE);
    // Relative to the listener, zero stays at the player's head however the listener moves, and is
    // heard at full gain.
    alSource3f(voice, AL_POSITION, 0, 0, 0);
    StartVoice(effect, voice);
}

void OpenAlSound::PlaceExitCall(const ExitCallPlacement& call) {
    if (!Use() || !buffers_[static_cast<std::size_t>(SoundEffect::ExitCall)].Loaded()) {
        return;
    }
    const ALuint source = exitCall_->Name();
    if (!call.audible) {
        // A pause cuts the wave with a click, so the call first fades to
        // nothing (OpenAL eases a change of gain) and pauses when it is
        // still unheard a pass later; the loop goes on from there.
        if (exitCallFading_) {
            alSourcePause(source);
            exitCallPlaying_ = false;
            exitCallFading_ = false;
        } else if (exitCallPlaying_) {
            alSourcef(source, AL_GAIN, 0);
            exitCallFading_ = true;
        }
        return;
    }
    // If the call is audible again before the pause, the source is still running and restoring its
    // gain is enough.
    exitCallFading_ = false;
    PlaceSource(source, {call.x, call.y});
    alSourcef(source, AL_GAIN, call.gain);
    // Playing a source that is already playing would restart the loop from its beginning.
    if (!exitCallPlaying_) {
        alSourcePlay(source);
        exitCallPlaying_ = true;
    }
}

void OpenAlSound::SetVolume(float volume) {
    if (Use()) {
        // The listener's gain scales all sources, the exit's call included.
        alListenerf(AL_GAIN, volume);
    }
}

} // namespace corvennel
