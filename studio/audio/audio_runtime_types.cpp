/*
 * Registers the audio library's own types in one call and, in a second, the generic types closed
 * over AudioEventData, AudioSource and bool. A newly added type or closed generic has to be put in
 * one of these lists to be registered here.
 */
#include "studio/audio/audio_runtime_types.h"

#include "studio/audio/audio_event.h"
#include "studio/audio/audio_event_canceller.h"
#include "studio/audio/audio_event_data.h"
#include "studio/audio/audio_manager.h"

namespace Tarnwick::Core::Runtime::Audio {
void RegisterTypes() {
    namespace MVVM = ::Tarnwick::MVVM::Runtime;
    ::Engine::RegisterTypesOf<IAudioEventCanceller, AudioCanceller, AudioCancellerObject, AudioEventData,
                              AudioEvent, AudioManager, AudioManager::Settings>();
    ::Engine::RegisterTypesOf<MVVM::DataModelEvent<AudioEventData>,
                              MVVM::DataModelEventPreset<AudioEventData>, MVVM::Event<AudioEventData>,
                              Optional<::Engine::Ref<::Engine::AudioSource>>, MVVM::ValueProvider<bool>>();
}

}  // namespace Tarnwick::Core::Runtime::Audio
