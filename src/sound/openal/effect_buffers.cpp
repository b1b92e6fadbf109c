/*
 * Turns one sound file into an OpenAL buffer: libsndfile decodes it to 16-bit samples, which are
 * then copied into a newly generated buffer. Each failure returns an empty buffer and names the
 * file in `problem`, which success leaves untouched.
 */
#include "sound/openal/effect_buffers.h"

#include <sndfile.h>

#include <memory>
#include <vector>

namespace corvennel {

namespace {

struct SndFileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};

} // namespace

AlBuffer LoadEffectBuffer(const std::filesystem::path& file, std::string& problem) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        problem = file.filename().string() + " is missing";
        return {};
    }
    SF_INFO info{};
    const std::unique_ptr<SNDFILE, SndFileCloser> sound(
        sf_open(file.string().c_str(), SFM_READ, &info));
    if (!sound) {
        problem = file.filename().string() + " is not a sound file";
        return {};
    }
    if (info.channels != 1 || info.frames <= 0) {
        problem = file.filename().string() + " is not a mono sound";
        return {};
    }
    // With a single channel a frame is one sample, so info.frames elements are enough.
    std::vector<short> samples(static_cast<std::size_t>(info.frames));
    const sf_count_t read = sf_readf_short(sound.get(), samples.data(), info.frames);
    alGetError(); // an earlier call's error is not this file's
    ALuint name = 0;
    alGenBuffers(1, &name);
    // Owned from here on, so a refusal below deletes the name on return.
    AlBuffer buffer(name);
    // OpenAL takes the size in bytes, counted from the frames really read: 100 frames make 200
    // bytes.
    alBufferData(name, AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(read * static_cast<sf_count_t>(sizeof(short))),
                 info.samplerate);
    if (alGetError() != AL_NO_ERROR) {
        problem = file.filename().string() + " was refused by OpenAL";
        return {};
    }
    return buffer;
}

} // namespace corvennel
