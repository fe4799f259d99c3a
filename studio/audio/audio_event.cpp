/*
 * Stores a raise's cancellers and flag on the preset and then notifies the listeners; the storing
 * has to come first because listeners read both from the preset.
 */
#include "studio/audio/audio_event.h"

#include "studio/mvvm/member_attributes.h"

namespace Tarnwick::Core::Runtime::Audio {

void AudioEvent::Describe(::Engine::TypeBuilder<AudioEvent>& t) {
    t.Attribute(::Tarnwick::MVVM::Runtime::Members::CustomMemberDisplayName{"AudioEvent"});
}

void AudioEvent::Invoke() {
    Preset.SetCancellers({});
    // Written on each plain raise because an earlier one may have left true here.
    Preset.IngnoreFirstCancellation = false;
    Raise();
}

void AudioEvent::Invoke(bool ignoreFirstCancellation, CancellerSpan cancellers) {
    Preset.SetCancellers(cancellers);
    Preset.IngnoreFirstCancellation = ignoreFirstCancellation;
    Raise();
}

// Typed listeners first, then the argument-less ones, as every typed raise.
void AudioEvent::Raise() {
    _genericInvoked.Raise(Preset);
    RaiseInvoked();
}

}  // namespace Tarnwick::Core::Runtime::Audio
