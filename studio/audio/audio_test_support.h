/*
 * Prepares the shared state that audio tests lean on and builds small fixtures for them.
 * RegisterAll makes the engine, MVVM and audio types known. SeedRandom replaces two shared
 * generators in place, so it has to run before the picks a test wants to predict; a seed of 7
 * gives 7 to one and 8 to the other.
 */
#pragma once
// Test helpers: seeded shared generators, clips and canceller lists.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_types.h"
#include "engine/core/math/random.h"
#include "engine/core/ref.h"
#include "studio/audio/audio_event_canceller.h"
#include "studio/audio/audio_runtime_types.h"
#include "studio/core/collection_ext.h"
#include "studio/core/vector_ext.h"
#include "studio/mvvm/mvvm_types.h"

namespace AudioTest {

using ::Tarnwick::Core::Runtime::Audio::AudioCancellerList;
using ::Tarnwick::Core::Runtime::Audio::IAudioEventCanceller;
using ::Tarnwick::Core::Runtime::Audio::SharedAudioCancellers;

inline void RegisterAll() {
    ::Engine::RegisterAudioTypes();
    ::Tarnwick::MVVM::Runtime::MVVMTypes::Register();
    ::Tarnwick::Core::Runtime::Audio::RegisterTypes();
}

// Clip, volume and pitch picks become reproducible.
inline void SeedRandom(int seed) {
    ::Tarnwick::Core::Runtime::CollectionExt::SharedRandom() = ::Engine::SystemRandom(seed);
    ::Tarnwick::Core::Runtime::VectorExt::SharedRandom() = ::Engine::SystemRandom(seed + 1);
}

inline ::Engine::Ref<::Engine::AudioClip> Clip(const std::string& name, float length = 1.0f) {
    return ::Engine::AudioClip::Create(name, length);
}

// Takes the cancellers as lvalues, so a temporary does not compile; the list refers to the
// caller's own objects in argument order, and no arguments give an empty list, not a null pointer.
template <class... C>
SharedAudioCancellers Cancellers(C&... c) {
    return std::make_shared<const AudioCancellerList>(
        AudioCancellerList{::Engine::Ref<IAudioEventCanceller>(&c)...});
}

}  // namespace AudioTest
