#pragma once
// Rhythmic sounds and distance-driven volume.
//   SoundVolumeByDistanceModifire::Calculate: volume = range.x + (range.y - range.x) * t, with
//   t = (distance - far) / (near - far) clamped to 0..1, and t = 0 when the radii are equal.
//   AudioSimulator: after an optional start delay, raises its sound _oneStepCounts times per tick,
//   _tickDuration / _oneStepCounts apart, with _betweenTickPause after each tick, for as long as its
//   host lets the routine run. The two-getter form keeps the volume of the last sound it played in
//   line with the distance between the getters' positions while that sound plays.
//   PlayAndGetSource: the source that played this very raise, none when nothing played.
#include <functional>

#include "engine/audio/audio_source.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/script_behaviour.h"
#include "studio/audio/audio_event_data.h"
#include "studio/core/optional.h"
#include "studio/mvvm/event_reference.h"

namespace Game::Scripts::Runtime::Level {

using AudioEventReference =
    ::Tarnwick::MVVM::Runtime::Event<::Tarnwick::Core::Runtime::Audio::AudioEventData>;

::Engine::Ref<::Engine::AudioSource> PlayAndGetSource(AudioEventReference& sound);

struct SoundVolumeByDistanceModifire {
    ENGINE_RECORD(SoundVolumeByDistanceModifire, void,
                  "Game.Scripts.Runtime.Level.SoundVolumeByDistanceModifire", "Game.Scripts")
    ::Engine::Vector2 _volumeRange{0.0f, 1.0f};
    ::Engine::Vector2 _minMaxRadius{1.0f, 10.0f};

    float Volume(float distance) const;
    void Calculate(const ::Engine::Ref<::Engine::AudioSource>& source, float distance) const {
        if (source) source->set_volume(Volume(distance));
    }
};

struct AudioSimulator {
    ENGINE_RECORD(AudioSimulator, void, "Game.Scripts.Runtime.Level.AudioSimulator", "Game.Scripts")
    using PositionGetter = std::function<::Engine::Vector3()>;

    AudioEventReference _sound;
    ::Tarnwick::Core::Runtime::Optional<float> _startDelay;
    float _tickDuration = 0.5f;
    int _oneStepCounts = 2;
    float _betweenTickPause = 0.25f;
    ::Tarnwick::Core::Runtime::Optional<SoundVolumeByDistanceModifire> _volumeByDistance;

    ::Engine::RoutineHandle BeginSimulation(::Engine::ScriptBehaviour& host);
    void BeginSimulation(::Engine::ScriptBehaviour& host, PositionGetter reference, PositionGetter target,
                         ::Engine::RoutineHandle& simulation, ::Engine::RoutineHandle& tracking);
};

}  // namespace Game::Scripts::Runtime::Level
