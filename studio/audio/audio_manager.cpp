/*
 * Connects audio events to pooled sources and channel switches to mixer parameters. SetupRefrences
 * hooks the manager to the updater; OnStart then builds the pools, subscribes to events and switch
 * properties, and writes the switches once. After that, a raised event goes through PlayEvent to
 * the pool of its mixer group, and OnUpdate lets the pools free their sources. Subscriptions keep
 * their tokens so that Destory or the destructor can remove them.
 */
#include "studio/audio/audio_manager.h"

#include "engine/core/base/exceptions.h"
#include "engine/core/base/tagged_static.h"
#include "engine/core/game_object.h"
#include "engine/core/text/format.h"

namespace Tarnwick::Core::Runtime::Audio {

using ::Engine::Ref;
namespace MVVM = ::Tarnwick::MVVM::Runtime;

namespace {

// The local tag type sets this slot apart from other statics that hold the same Ref type.
Ref<::Engine::AudioSource>& LastSourceSlot() {
    struct SlotTag;
    return ::Engine::TaggedStatic<Ref<::Engine::AudioSource>, SlotTag>();
}

struct PlayCounter {
    std::uint64_t played = 0;
    void Reset() { played = 0; }
};

}  // namespace

std::uint64_t AudioManager::PlayedCount() {
    return ::Engine::Statics::Instance<PlayCounter>().played;
}

void AudioManager::Settings::Describe(::Engine::TypeBuilder<Settings>& t) {
    t.Field("channelEnabled", &Settings::channelEnabled).Public();
    t.Field("parameter", &Settings::parameter).Public();
    t.Field("range", &Settings::range).Public();
}

void AudioManager::Describe(::Engine::TypeBuilder<AudioManager>& t) {
    t.Field("_mixer", &AudioManager::_mixer).SerializeField();
    t.Field("_groups", &AudioManager::_groups).SerializeField();
    t.Field("_settings", &AudioManager::_settings).SerializeField();
    t.Field("_events", &AudioManager::_events).SerializeField();
    t.Field("_dataModelsWithEvents", &AudioManager::_dataModelsWithEvents).SerializeField();
}

// A new manager begins with one placeholder switch, whose range is {-80, 0} instead of the
// struct's own {-100, 100}.
AudioManager::AudioManager() {
    Settings empty;
    empty.parameter = "empty";
    empty.range = {-80.0f, 0.0f};
    _settings.push_back(std::move(empty));
}

AudioManager::~AudioManager() {
    // Handlers check that the manager is alive; this only keeps the events' lists short.
    for (const EventSubscription& s : _eventSubscriptions)
        if (s.audioEvent) s.audioEvent->GenericInvoked().Remove(s.token);
    for (const SwitchSubscription& s : _switchSubscriptions)
        if (s.property) s.property->VoidValueChanged().Remove(s.token);
}

Ref<::Engine::AudioSource> AudioManager::LastAudioSource() {
    return LastSourceSlot();
}

void AudioManager::SetupRefrences(::Tarnwick::Common::Runtime::SubSystemsInitializer::IUpdater& updater) {
    // The callbacks capture a Ref and test it on each call, because the updater can outlive the
    // manager.
    Ref<AudioManager> self(this);
    updater.onStart().Add([self] {
        if (self) self->OnStart();
    });
    updater.onUpdate().Add([self] {
        if (self) self->OnUpdate();
    });
}

void AudioManager::OnStart() {
    if (_started) return;
    // Set before the work begins, so a second start neither creates another "audio" object nor
    // subscribes again.
    _started = true;

    Ref<::Engine::GameObject> audio = ::Engine::GameObject::Create(AudioManagerText::AudioObjectName);
    ::Engine::Object::DontDestroyOnLoad(audio);
    _audioSourcesParent = audio->transform();
    for (const Ref<::Engine::AudioMixerGroup>& group : _groups) {
        if (!group) throw ::Engine::ArgumentNullException("Value cannot be null.", "key");
        // Checked before the holder object is created; emplace on its own would silently keep the
        // first pool.
        if (_audioSourcesPools.contains(group))
            throw ::Engine::DuplicateKeyException(
                ::Engine::Format(::Engine::ExceptionText::DuplicateKey, group->name()));
        Ref<::Engine::GameObject> holder = ::Engine::GameObject::Create(
            group->name() + AudioManagerText::PoolSuffix, _audioSourcesParent.Get());
        auto pool = std::make_unique<AudioSourcePool>(holder, group, AudioSourcePool::DEFAULT_MAX_SIZE);
        // The map has no fixed order, so this list keeps the pools in the order of _groups. The
        // raw pointers stay valid when the unique_ptr moves into the map or the map rehashes,
        // because the pool itself does not move.
        _poolsInOrder.push_back(pool.get());
        _audioSourcesPools.emplace(group, std::move(pool));
    }
    _cancellers.clear();

    // Subscribing comes after the pools exist, since PlayEvent throws for a group without one.
    // Empty model slots and members of other kinds, such as properties, are skipped here.
    for (const Ref<MVVM::DataModel>& model : _dataModelsWithEvents) {
        if (!model) continue;
        for (const Ref<MVVM::DataModelMember>& member : model->Members())
            if (Ref<AudioEvent> audioEvent = ::Engine::RefCast<AudioEvent>(member)) Subscribe(audioEvent);
    }
    for (const MVVM::Event<AudioEventData>& reference : _events) {
        Ref<MVVM::DataModelMember> member = reference.Reference();
        Ref<AudioEvent> audioEvent = ::Engine::RefCast<AudioEvent>(member);
        // The cast yields none both for an unset reference and for a member of another kind, so
        // either one throws; the message shows "None" for the unset one. This is stricter than the
        // model lists above.
        if (!audioEvent)
            throw ::Engine::InvalidCastException(::Engine::Format(
                AudioManagerText::NotAnAudioEvent, member ? member->name() : std::string("None"), name()));
        Subscribe(audioEvent);
    }

    Ref<AudioManager> self(this);
    for (const Settings& setting : _settings) {
        // Only a property can announce a change. Other switches are still written whenever
        // ApplySwitches runs.
        if (!setting.channelEnabled.InPropertyMode()) continue;
        auto property =
            ::Engine::RefCast<MVVM::DataModelProperty<>>(setting.channelEnabled.TypedProperty()->Reference());
        if (!property) continue;
        ::Engine::EventToken token = property->VoidValueChanged().Add([self] {
            // One changed property rewrites all readable switches, not just its own.
            if (self) self->ApplySwitches();
        });
        _switchSubscriptions.push_back({property, token});
    }
    // The handlers above run only on later changes, so the initial state has to be written here.
    ApplySwitches();
}

void AudioManager::Subscribe(const Ref<AudioEvent>& audioEvent) {
    Ref<AudioManager> self(this);
    ::Engine::EventToken token = audioEvent->GenericInvoked().Add([self](const AudioEventData& data) {
        if (self) self->PlayEvent(data);
    });
    // Keeping the event beside its token is what makes the later removal possible.
    _eventSubscriptions.push_back({audioEvent, token});
}

void AudioManager::OnUpdate() {
    // An update may arrive before the start, when there are no pools yet.
    if (!_started) return;
    AudioSourcePool::FreeUpPools(_poolsInOrder, _cancellers);
}

void AudioManager::ApplySwitches() {
    if (!_mixer) return;
    for (const Settings& setting : _settings) {
        const MVVM::ValueProvider<bool>& enabled = setting.channelEnabled;
        // Tested before Value() is called, so a property switch with nothing behind it is never
        // read; the parameter keeps its current mixer value.
        if (enabled.InPropertyMode() && !enabled.TypedProperty()->HasReference()) continue;
        // With a range of {-80, 0}, an enabled channel writes 0 and a disabled one writes -80.
        _mixer->SetFloat(setting.parameter, enabled.Value() ? setting.range.y : setting.range.x);
    }
}

AudioSourcePool* AudioManager::PoolOf(const Ref<::Engine::AudioMixerGroup>& group) const {
    auto it = _audioSourcesPools.find(group);
    return it == _audioSourcesPools.end() ? nullptr : it->second.get();
}

void AudioManager::PlayEvent(const AudioEventData& data) {
    const Ref<::Engine::AudioMixerGroup> group = data.MixerGroup();
    // A missing group and a group that was never listed both end as a null pool and throw below,
    // before the last source or the counter changes; the missing one appears as an empty name in
    // the message.
    AudioSourcePool* pool = group ? PoolOf(group) : nullptr;
    if (!pool)
        throw ::Engine::Exception(::Engine::Format(AudioManagerText::GroupNotAssigned, "AudioMixerGroup",
                                                   group ? group->name() : std::string(), name()));
    // The cancellers and the flag belong to the current raise, so they are read from the preset
    // now. SetCancellers makes a new list each time, so a later raise does not alter the one
    // passed here.
    AudioSourcePool::Event entry =
        pool->Get(data.Cancellers(), data.IngnoreFirstCancellation, data.OverrideSourceSettings());
    data.Play(entry.source);
    LastSourceSlot() = entry.source;
    ++::Engine::Statics::Instance<PlayCounter>().played;
}

void AudioManager::Destory() {
    for (const EventSubscription& s : _eventSubscriptions)
        if (s.audioEvent) s.audioEvent->GenericInvoked().Remove(s.token);
    // Emptying both lists leaves the destructor nothing to remove a second time. The pools stay in
    // place, and _started stays true, so a later OnStart returns without subscribing again.
    _eventSubscriptions.clear();
    for (const SwitchSubscription& s : _switchSubscriptions)
        if (s.property) s.property->VoidValueChanged().Remove(s.token);
    _switchSubscriptions.clear();
}

}  // namespace Tarnwick::Core::Runtime::Audio
