/*
 * Checks that running RegisterTypes is enough to find the audio types by name, by giving a shared
 * helper the expected pairs and the type names described for this directory.
 */
#include "studio/audio/audio_runtime_types.h"

#include <gtest/gtest.h>

#include "engine/core/type_registration_test_util.h"
#include "studio/audio/audio_event.h"
#include "studio/audio/audio_event_canceller.h"
#include "studio/audio/audio_manager.h"

namespace Tarnwick::Core::Runtime::Audio {
namespace {

using ::Engine::TypeOf;

// The TypeOf functions are passed as addresses, so building the table calls none of them. One name
// carries an assembly suffix after the comma, and the nested Settings type is joined with a plus
// sign.
TEST(AudioRuntimeTypes, RegistrationAloneMakesEveryDescribedTypeFindable) {
    ::Engine::Testing::ExpectRegistersAll(
        &RegisterTypes,
        {
            {"Tarnwick.Core.Runtime.Audio.AudioEvent", &TypeOf<AudioEvent>},
            {"Tarnwick.Core.Runtime.Audio.AudioEventData, Tarnwick.Core.Runtime", &TypeOf<AudioEventData>},
            {"Tarnwick.Core.Runtime.Audio.AudioCancellerObject", &TypeOf<AudioCancellerObject>},
            {"Tarnwick.Core.Runtime.Audio.IAudioEventCanceller", &TypeOf<IAudioEventCanceller>},
            {"Tarnwick.Core.Runtime.Audio.AudioManager", &TypeOf<AudioManager>},
            {"Tarnwick.Core.Runtime.Audio.AudioManager+Settings", &TypeOf<AudioManager::Settings>},
        },
        ::Engine::Testing::DescribedTypeNames("studio/audio"));
}

}  // namespace
}  // namespace Tarnwick::Core::Runtime::Audio
