/*
 * Keeps each source in one of two lists: Get takes an entry from the back of the free list, or
 * makes or takes over one, and puts it at the back of the busy list; Add moves it back. Entries
 * are copied in and out, so later changes to a stored entry do not show in the copy a caller
 * holds. A single default source, shared by all pools, supplies the settings for resets.
 */
#include "studio/audio/audio_source_pool.h"

#include <algorithm>

#include "engine/core/base/tagged_static.h"
#include "engine/core/run_on_load.h"
#include "studio/core/component_ext.h"

namespace Tarnwick::Core::Runtime::Audio {

using ::Engine::AudioSource;
using ::Engine::Ref;

namespace {

Ref<AudioSource>& DefaultSourceSlot() {
    struct SlotTag;
    return ::Engine::TaggedStatic<Ref<AudioSource>, SlotTag>();
}

}  // namespace

// A cap of 0 or less becomes 1. Get relies on this: reaching the cap then means at least one busy
// entry, so taking the last one is valid.
AudioSourcePool::AudioSourcePool(Ref<::Engine::GameObject> parent, Ref<::Engine::AudioMixerGroup> mixerGroup,
                                 int maxSize)
    : _maxSize(std::max(1, maxSize)), _parent(std::move(parent)), _mixerGroup(std::move(mixerGroup)) {
    _innerPool.reserve(static_cast<std::size_t>(_maxSize));
}

AudioSourcePool::Event AudioSourcePool::NewEntry() {
    Event entry;
    entry.source = _parent->AddComponent<AudioSource>();
    entry.source->set_playOnAwake(false);
    entry.source->set_outputAudioMixerGroup(_mixerGroup);
    return entry;
}

// The copy may bring the reference's output group along, so the pool's own is set again
// afterwards. Copying from the default source clears the override mark, any other reference sets
// it.
void AudioSourcePool::CopySettings(Event& entry, const Ref<AudioSource>& from) {
    ComponentExt::CopyComponentSettings(*from, *entry.source);
    entry.source->set_outputAudioMixerGroup(_mixerGroup);
    entry.isOverrided = !(from == DefaultAudioSource());
}

AudioSourcePool::Event AudioSourcePool::Get(SharedAudioCancellers cancellers, bool ignoreFirstCancellation,
                                            const Ref<AudioSource>& referenceSorce) {
    Event entry;
    bool found = false;
    while (!found && !_innerPool.empty()) {
        entry = _innerPool.back();
        _innerPool.pop_back();
        found = static_cast<bool>(entry.source);  // a destroyed source is dropped
    }
    // The free list is empty at this point, so the busy count alone decides whether the cap is
    // reached.
    if (!found && static_cast<int>(_outerPool.size()) >= _maxSize) {
        // Exhausted: the newest busy source is taken over in place.
        entry = _outerPool.back();
        _outerPool.pop_back();
        found = static_cast<bool>(entry.source);
    }
    if (!found) entry = NewEntry();

    // A reused entry still holds the cancellers and flag of its last play, so both are replaced.
    // Its override mark is kept, because it tells whether the settings need a reset.
    entry.cancellers = std::move(cancellers);
    entry.ignoreFirstCancellation = ignoreFirstCancellation;
    if (referenceSorce)
        CopySettings(entry, referenceSorce);
    else if (entry.isOverrided)
        CopySettings(entry, DefaultAudioSource());
    _outerPool.push_back(entry);
    return entry;
}

bool AudioSourcePool::Add(const Event& e) {
    if (std::find(_innerPool.begin(), _innerPool.end(), e) != _innerPool.end()) return false;
    _innerPool.push_back(e);
    auto busy = std::find(_outerPool.begin(), _outerPool.end(), e);
    if (busy != _outerPool.end()) _outerPool.erase(busy);
    if (e.source) e.source->set_clip(nullptr);
    return true;
}

void AudioSourcePool::FreeUpPools(std::span<AudioSourcePool* const> pools, CancellerSet& cancellers) {
    cancellers.clear();
    for (AudioSourcePool* pool : pools)
        pool->FreeUpSources([&cancellers](const Ref<IAudioEventCanceller>& c) { cancellers.insert(c); });
    // Restoring waits until all pools have run; otherwise a canceller shared by two pools would
    // stop sounds only in the first.
    for (const Ref<IAudioEventCanceller>& canceller : cancellers)
        if (canceller) canceller->Restore();
}

Ref<AudioSource> AudioSourcePool::DefaultAudioSource() {
    if (!DefaultSourceSlot()) CreateDefaultAudioSource();
    return DefaultSourceSlot();
}

void AudioSourcePool::CreateDefaultAudioSource() {
    Ref<::Engine::GameObject> holder = ::Engine::GameObject::Create(DefaultAudioSourceName);
    Ref<AudioSource> source = holder->AddComponent<AudioSource>();
    ::Engine::Object::DontDestroyOnLoad(holder);
    holder->SetActive(false);
    source->set_playOnAwake(false);
    DefaultSourceSlot() = source;
}

void AudioSourcePool::RegisterRunOnLoad() {
    ::Engine::RunOnLoad::Register(::Engine::RunOnLoadPhase::BeforeFirstSceneLoad, DefaultAudioSourceName,
                                  &AudioSourcePool::CreateDefaultAudioSource);
}

}  // namespace Tarnwick::Core::Runtime::Audio
