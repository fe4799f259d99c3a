#pragma once
// AudioManager: the sub-system that plays every audio event. At the relay's start it creates the
// persistent "audio" object with one source pool per listed mixer group, subscribes to the audio
// events of its models and event references, and applies its channel switches (mixer parameters);
// every frame it frees finished sources and stops sounds whose cancellers were triggered.
// Nothing plays before that start.
//
// Misconfiguration raises: a group listed twice (at start), an event reference to a member that is
// not an audio event (at start), an event whose mixer group has no pool (when it is raised).
// A channel switch that cannot be read (a property switch without a property) is left alone, and
// without a mixer no switch is written.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_mixer_group.h"
#include "engine/audio/audio_source.h"
#include "engine/core/base/event.h"
#include "engine/core/math/vector2.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "studio/audio/audio_event.h"
#include "studio/audio/audio_event_data.h"
#include "studio/audio/audio_source_pool.h"
#include "studio/core/sub_system.h"
#include "studio/mvvm/data_model.h"
#include "studio/mvvm/data_model_property.h"
#include "studio/mvvm/event_reference.h"
#include "studio/mvvm/value_provider.h"

namespace Tarnwick::Core::Runtime::Audio {

namespace AudioManagerText {
// {0} "AudioMixerGroup", {1} the group, {2} the manager asset's name.
inline constexpr const char* GroupNotAssigned = "{0} {1} not assigned in {2}";
inline constexpr const char* NotAnAudioEvent = "{0} is not an AudioEvent in {1}";
inline constexpr const char* AudioObjectName = "audio";
inline constexpr const char* PoolSuffix = "_pool";
}  // namespace AudioManagerText

class AudioManager : public ::Tarnwick::Common::Runtime::SubSystem {
    ENGINE_TYPE(AudioManager, ::Tarnwick::Common::Runtime::SubSystem,
                "Tarnwick.Core.Runtime.Audio.AudioManager", "Tarnwick.Core.Runtime")

public:
    // A channel switch: the exposed mixer parameter gets range.y while the channel is on, else range.x.
    struct Settings {
        ENGINE_RECORD(Settings, void, "Tarnwick.Core.Runtime.Audio.AudioManager+Settings",
                      "Tarnwick.Core.Runtime")

        ::Tarnwick::MVVM::Runtime::ValueProvider<bool> channelEnabled;
        std::string parameter;
        ::Engine::Vector2 range{-100.0f, 100.0f};
    };

    AudioManager();
    ~AudioManager() override;

    void Init() override {}
    void SetupRefrences(::Tarnwick::Common::Runtime::SubSystemsInitializer::IUpdater& updater) override;
    void Destory() override;

    // The source of the most recent play, or none.
    static ::Engine::Ref<::Engine::AudioSource> LastAudioSource();
    // Sounds played since start-up; a caller compares it around a raise to tell whether its own
    // event played (and LastAudioSource is then that sound's source).
    static std::uint64_t PlayedCount();

    // Setting up the asset in code (tools and tests), before the start.
    void set_Mixer(::Engine::Ref<::Engine::AudioMixer> mixer) { _mixer = std::move(mixer); }
    std::vector<::Engine::Ref<::Engine::AudioMixerGroup>>& Groups() { return _groups; }
    std::vector<Settings>& ChannelSettings() { return _settings; }
    std::vector<::Tarnwick::MVVM::Runtime::Event<AudioEventData>>& Events() { return _events; }
    std::vector<::Engine::Ref<::Tarnwick::MVVM::Runtime::DataModel>>& DataModelsWithEvents() {
        return _dataModelsWithEvents;
    }

    // Run-time state, for tools and tests: the pool of a group (null when none) and the "audio" object.
    AudioSourcePool* PoolOf(const ::Engine::Ref<::Engine::AudioMixerGroup>& group) const;
    ::Engine::Ref<::Engine::Transform> AudioSourcesParent() const { return _audioSourcesParent; }

    // The start and per-frame steps (the relay calls them through SetupRefrences).
    void OnStart();
    void OnUpdate();
    // Sets every switch's parameter from its channel state, in order.
    void ApplySwitches();

private:
    void Subscribe(const ::Engine::Ref<AudioEvent>& audioEvent);
    void PlayEvent(const AudioEventData& data);

    ::Engine::Ref<::Engine::AudioMixer> _mixer;
    std::vector<::Engine::Ref<::Engine::AudioMixerGroup>> _groups;
    std::vector<Settings> _settings;
    std::vector<::Tarnwick::MVVM::Runtime::Event<AudioEventData>> _events;
    std::vector<::Engine::Ref<::Tarnwick::MVVM::Runtime::DataModel>> _dataModelsWithEvents;

    // Run time only.
    ::Engine::Ref<::Engine::Transform> _audioSourcesParent;
    std::unordered_map<::Engine::Ref<::Engine::AudioMixerGroup>, std::unique_ptr<AudioSourcePool>>
        _audioSourcesPools;
    std::vector<AudioSourcePool*> _poolsInOrder;
    AudioSourcePool::CancellerSet _cancellers;
    struct EventSubscription {
        ::Engine::Ref<AudioEvent> audioEvent;
        ::Engine::EventToken token;
    };
    std::vector<EventSubscription> _eventSubscriptions;
    struct SwitchSubscription {
        ::Engine::Ref<::Tarnwick::MVVM::Runtime::DataModelProperty<>> property;
        ::Engine::EventToken token;
    };
    std::vector<SwitchSubscription> _switchSubscriptions;
    bool _started = false;
};

}  // namespace Tarnwick::Core::Runtime::Audio
