/*
 * Releases OpenAL contexts, sources and buffers when their owners go.
 */
#include "sound/openal/openal_handles.h"

#include <utility>

namespace corvennel {

void AlContextDestroyer::operator()(ALCcontext* context) const {
    // A context must not be current while it is destroyed.
    if (alcGetCurrentContext() == context) {
        alcMakeContextCurrent(nullptr);
    }
    alcDestroyContext(context);
}

AlSource::AlSource() {
    alGenSources(1, &name_);
}

AlSource::~AlSource() {
    alSourceStop(name_);
    alSourcei(name_, AL_BUFFER, 0);
    alDeleteSources(1, &name_);
}

AlBuffer::~AlBuffer() {
    if (name_ != 0) {
        alDeleteBuffers(1, &name_);
    }
}

// The swap hands the old name to `other`, whose destructor deletes it.
AlBuffer& AlBuffer::operator=(AlBuffer&& other) noexcept {
    std::swap(name_, other.name_);
    return *this;
}

} // namespace corvennel
