/*
 * Opens the backend through std::async and forwards calls to it once it is there. Every forwarding
 * method goes through Opened(), which polls the future, so the result is picked up by whichever
 * call comes first after opening ends.
 */
#include "sound/deferred_sound.h"

#include <chrono>
#include <utility>

namespace corvennel {

DeferredSound::DeferredSound(std::function<OpenedSound()> open,
                             std::function<void(const std::string&)> tell)
    : opening_(std::async(std::launch::async, std::move(open))), tell_(std::move(tell)) {}

DeferredSound::~DeferredSound() {
    // The opening thread is left to finish, so that what it opened is closed.
    if (opening_.valid()) {
        opening_.wait();
    }
}

SoundBackend* DeferredSound::Opened() {
    // A zero wait only asks whether the result is ready. get() leaves the future invalid, so this
    // block runs once, and the problem is told once.
    if (opening_.valid() &&
        opening_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        opened_ = opening_.get();
        if (!opened_.problem.empty() && tell_) {
            tell_(opened_.problem);
        }
        if (opened_.backend) {
            // Catches up on a volume chosen while the device was still opening.
            opened_.backend->SetVolume(volume_);
        }
    }
    return opened_.backend.get();
}

void DeferredSound::PlaceListener(const ViewPose& pose) {
    if (SoundBackend* backend = Opened()) {
        backend->PlaceListener(pose);
    }
}

void DeferredSound::PlayAt(SoundEffect effect, WorldPoint at) {
    if (SoundBackend* backend = Opened()) {
        backend->PlayAt(effect, at);
    }
}

void DeferredSound::PlayAtListener(SoundEffect effect) {
    if (SoundBackend* backend = Opened()) {
        backend->PlayAtListener(effect);
    }
}

void DeferredSound::PlaceExitCall(const ExitCallPlacement& call) {
    if (SoundBackend* backend = Opened()) {
        backend->PlaceExitCall(call);
    }
}

void DeferredSound::SetVolume(float volume) {
    // Stored before Opened() runs, since that call may take over the backend and apply volume_.
    volume_ = volume;
    if (SoundBackend* backend = Opened()) {
        backend->SetVolume(volume);
    }
}

} // namespace corvennel
