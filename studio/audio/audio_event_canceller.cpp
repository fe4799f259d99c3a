/*
 * Records in the type system that both canceller classes implement IAudioEventCanceller, so type
 * checks against the interface accept them.
 */
#include "studio/audio/audio_event_canceller.h"

namespace Tarnwick::Core::Runtime::Audio {

void AudioCanceller::Describe(::Engine::TypeBuilder<AudioCanceller>& t) {
    t.Implements<IAudioEventCanceller>();
}

void AudioCancellerObject::Describe(::Engine::TypeBuilder<AudioCancellerObject>& t) {
    t.Implements<IAudioEventCanceller>();
}

}  // namespace Tarnwick::Core::Runtime::Audio
