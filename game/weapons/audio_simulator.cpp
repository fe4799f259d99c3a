/*
 * Plays a sound in a repeating rhythm and can fit its volume to a distance. One coroutine raises
 * the sound and passes the resulting source to a handler; in the two-getter form the handler puts
 * it in a shared slot, from which a second coroutine refreshes the volume each frame. Both
 * coroutines keep a plain pointer to the simulator, so it must outlive them.
 */
#include "game/weapons/audio_simulator.h"

#include <algorithm>
#include <memory>

#include "engine/core/waits.h"
#include "studio/audio/audio_manager.h"

namespace Game::Scripts::Runtime::Level {

using ::Engine::Ref;
using ::Tarnwick::Core::Runtime::Audio::AudioManager;

Ref<::Engine::AudioSource> PlayAndGetSource(AudioEventReference& sound) {
    if (!sound.HasReference()) return {};
    // LastAudioSource alone could return the source of an earlier sound. The count taken before
    // the raise shows whether this one played anything.
    const std::uint64_t before = AudioManager::PlayedCount();
    sound.Invoke();
    return AudioManager::PlayedCount() > before ? AudioManager::LastAudioSource()
                                                : Ref<::Engine::AudioSource>();
}

void SoundVolumeByDistanceModifire::Describe(::Engine::TypeBuilder<SoundVolumeByDistanceModifire>& t) {
    t.Field("_volumeRange", &SoundVolumeByDistanceModifire::_volumeRange).SerializeField();
    t.Field("_minMaxRadius", &SoundVolumeByDistanceModifire::_minMaxRadius).SerializeField();
}

float SoundVolumeByDistanceModifire::Volume(float distance) const {
    const float nearRadius = _minMaxRadius.x, farRadius = _minMaxRadius.y;
    // Runs from 1 at the near radius to 0 at the far one, so _volumeRange.y is the near volume.
    // With the default fields a distance of 5.5 gives (5.5 - 10) / (1 - 10) = 0.5 and volume 0.5.
    // Equal radii would divide by zero, so they yield _volumeRange.x.
    const float t = nearRadius == farRadius
                        ? 0.0f
                        : std::clamp((distance - farRadius) / (nearRadius - farRadius), 0.0f, 1.0f);
    return _volumeRange.x + (_volumeRange.y - _volumeRange.x) * t;
}

void AudioSimulator::Describe(::Engine::TypeBuilder<AudioSimulator>& t) {
    t.Field("_sound", &AudioSimulator::_sound).SerializeField();
    t.Field("_startDelay", &AudioSimulator::_startDelay).SerializeField();
    t.Field("_tickDuration", &AudioSimulator::_tickDuration).SerializeField();
    t.Field("_oneStepCounts", &AudioSimulator::_oneStepCounts).SerializeField();
    t.Field("_betweenTickPause", &AudioSimulator::_betweenTickPause).SerializeField();
    t.Field("_volumeByDistance", &AudioSimulator::_volumeByDistance).SerializeField();
}

namespace {

using SourceHandler = std::function<void(const Ref<::Engine::AudioSource>&)>;

::Engine::Routine Simulate(AudioSimulator* simulator, SourceHandler handler) {
    const float step =
        simulator->_oneStepCounts > 0 ? simulator->_tickDuration / simulator->_oneStepCounts : 0.0f;
    if (simulator->_startDelay.Enabled) co_await ::Engine::WaitForSeconds{simulator->_startDelay.Value};
    for (;;) {
        for (int i = 0; i < simulator->_oneStepCounts; ++i) {
            handler(PlayAndGetSource(simulator->_sound));
            co_await ::Engine::WaitForSeconds{step};
        }
        co_await ::Engine::WaitForSeconds{simulator->_betweenTickPause};
    }
}

::Engine::Routine Track(AudioSimulator* simulator, std::shared_ptr<Ref<::Engine::AudioSource>> tracked,
                        AudioSimulator::PositionGetter reference, AudioSimulator::PositionGetter target) {
    if (!simulator->_volumeByDistance.Enabled) co_return;
    for (;;) {
        // A source that has stopped is dropped from the slot, so its volume is left alone until
        // the next raise stores a source.
        if (*tracked) {
            if ((*tracked)->isPlaying()) {
                simulator->_volumeByDistance.Value.Calculate(*tracked, (reference() - target()).magnitude());
            } else {
                *tracked = {};
            }
        }
        co_await ::Engine::WaitForEndOfFrame{};
    }
}

}  // namespace

::Engine::RoutineHandle AudioSimulator::BeginSimulation(::Engine::ScriptBehaviour& host) {
    // The empty handler ignores the source and no tracking starts, so distance never affects the
    // volume in this form.
    return host.StartCoroutine(Simulate(this, [](const Ref<::Engine::AudioSource>&) {}));
}

void AudioSimulator::BeginSimulation(::Engine::ScriptBehaviour& host, PositionGetter reference,
                                     PositionGetter target, ::Engine::RoutineHandle& simulation,
                                     ::Engine::RoutineHandle& tracking) {
    // Shared ownership keeps the slot alive for whichever of the two routines ends last.
    auto tracked = std::make_shared<Ref<::Engine::AudioSource>>();
    simulation = host.StartCoroutine(
        Simulate(this, [this, tracked, reference, target](const Ref<::Engine::AudioSource>& source) {
            *tracked = source;
            // Sets the volume at the raise itself, so the sound does not wait for the tracking
            // routine's next turn. Testing the source first spares the getters when nothing
            // played.
            if (_volumeByDistance.Enabled && source)
                _volumeByDistance.Value.Calculate(source, (reference() - target()).magnitude());
        }));
    tracking = host.StartCoroutine(Track(this, tracked, reference, target));
}

}  // namespace Game::Scripts::Runtime::Level
