/*
 * Turns deaths and rescues, reported through static events, into the flow of a level. Awake fixes
 * the section order, builds a tracker per actor kind and subscribes; from then on a death or
 * rescue is offered to its tracker, and only an accepted one goes on to the clear check and the
 * progress value. When no tracker has a selected actor left, the active section is put to sleep
 * and a coroutine walks the player on or completes the level. Activating the next section leads
 * back to the trackers, which select its actors.
 */
#include "game/level/sections_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/base/statics.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/waits.h"
#include "game/characters/active_ragdoll.h"
#include "game/characters/character.h"
#include "game/characters/damagable_character.h"
#include "game/characters/rig_controller.h"
#include "game/integrations/ads_manager.h"
#include "game/integrations/integration_manager.h"
#include "game/level/enemy.h"
#include "game/level/finish_behaviour.h"
#include "game/level/hostage.h"
#include "game/level/level_section.h"
#include "game/level/section_transition.h"
#include "studio/scene-management/world_graph_manager.h"

namespace Game::Scripts::Runtime::Level {

using Characters::DamagableCharacter;
using Characters::DamageResult;
using ::Engine::Component;
using ::Engine::Ref;

void SectionsManager::Describe(::Engine::TypeBuilder<SectionsManager>& t) {
    t.ExecutionOrder(100);  // after the sections have gathered their actors
    t.Field("_isHostageInProgress", &SectionsManager::_isHostageInProgress).SerializeField();
    t.Field("_finishDelay", &SectionsManager::_finishDelay).SerializeField();
    t.Field("_alternativeFinishDelay", &SectionsManager::_alternativeFinishDelay).SerializeField();
    t.Field("_levelUIProgress", &SectionsManager::_levelUIProgress).SerializeField();
    t.Field("_levelKills", &SectionsManager::_levelKills).SerializeField();
    t.Field("_gameEvents", &SectionsManager::_gameEvents).SerializeField();
    t.Field("_finishBehaviour", &SectionsManager::_finishBehaviour).SerializeField();
    t.Field("_winInterType", &SectionsManager::_winInterType).SerializeField();
}

namespace {
// State shared by the static accessors below, outside any manager instance. Reset drops the
// subscribers as well as the flag, so listeners must subscribe again after it.
struct ManagerStatics {
    ::Engine::Event<> levelFailed, onlyHostagesLeft, transitionEnded;
    bool nextTransitionImmediate = false;
    void Reset() {
        levelFailed.Clear();
        onlyHostagesLeft.Clear();
        transitionEnded.Clear();
        nextTransitionImmediate = false;
    }
};
ManagerStatics& Statics() {
    return ::Engine::Statics::Instance<ManagerStatics>();
}

// Drops null and repeated references but keeps the order: {a, null, b, a} becomes {a, b}. A repeat
// would be counted twice while its actor completes once, so its section would never clear.
template <class T>
SectionProgressTracker::Actors AsComponents(const std::vector<Ref<T>>& list) {
    SectionProgressTracker::Actors out;
    for (const Ref<T>& a : list)
        if (a && std::find(out.begin(), out.end(), Ref<Component>(a)) == out.end())
            out.push_back(Ref<Component>(a));
    return out;
}
}  // namespace

::Engine::EventSink<>& SectionsManager::LevelFailed() {
    return Statics().levelFailed;
}
::Engine::EventSink<>& SectionsManager::OnlyHostagesLeft() {
    return Statics().onlyHostagesLeft;
}
::Engine::EventSink<>& SectionsManager::TransitionEnded() {
    return Statics().transitionEnded;
}
::Engine::Bounds& SectionsManager::CurrentSectionEnemiesBounds() {
    return SectionEnemies::CurrentBounds();
}
bool& SectionsManager::NextTransitionImmediate() {
    return Statics().nextTransitionImmediate;
}

// --- tracker ---

SectionProgressTracker::SectionProgressTracker(Actors actors) : _actors(std::move(actors)) {
    // The selection list is still empty here even though the count is full, so OnCompleted refuses
    // every actor until SelectSection has run.
    AllProgressCount = SelectedProgressCount = static_cast<int>(_actors.size());
}

bool SectionProgressTracker::ValidateActors(const Ref<Component>& actor) {
    return actor && actor->gameObject()->activeInHierarchy();
}

// Recounts from the full list, so actors that are inactive at this moment leave the total. The
// completed count is not touched.
void SectionProgressTracker::RecalculateLevelProgress() {
    AllProgressCount = static_cast<int>(std::count_if(_actors.begin(), _actors.end(), &ValidateActors));
}

// Replaces the previous selection outright, while CurrentProgressCount is kept because it adds up
// over the whole level.
void SectionProgressTracker::SelectSection(const Actors& actors) {
    CurrentSelectionProgressActors.clear();
    SelectedProgressCount = 0;
    for (const Ref<Component>& a : actors) {
        if (!ValidateActors(a)) continue;
        CurrentSelectionProgressActors.push_back(a);
        ++SelectedProgressCount;
    }
}

// Returns false for null, for an actor outside the selection and for a second report of the same
// actor; callers then stop. The list and SelectedProgressCount shrink together, and must stay in
// step because TryClearSelection reads both.
bool SectionProgressTracker::OnCompleted(const Ref<Component>& actor) {
    auto it = std::find(CurrentSelectionProgressActors.begin(), CurrentSelectionProgressActors.end(), actor);
    if (!actor || it == CurrentSelectionProgressActors.end()) return false;
    CurrentSelectionProgressActors.erase(it);
    ++CurrentProgressCount;
    --SelectedProgressCount;
    return true;
}

// --- manager ---

std::vector<Ref<LevelSection>> SectionsManager::SortSections(const Ref<LevelSection>& first,
                                                             const std::vector<Ref<LevelSection>>& all) {
    // Follows the transitions from the first section, then appends whatever the walk did not
    // reach. With A leading to B and C unlinked, the input {C, B, A} gives A, B, C.
    std::vector<Ref<LevelSection>> out;
    auto yielded = [&](const Ref<LevelSection>& s) {
        return std::find(out.begin(), out.end(), s) != out.end();
    };
    auto collected = [&](const Ref<LevelSection>& s) {
        return std::find(all.begin(), all.end(), s) != all.end();
    };
    out.push_back(first);
    Ref<LevelSection> current = first;
    std::size_t guard = 0;
    // The bound ends a walk over sections that lead back to each other. For A to B to A with two
    // collected sections it stops after seven passes, and the yielded check keeps both from being
    // listed twice.
    while (current && guard++ <= all.size() * 2 + 2) {
        Ref<SectionTransition> t = current->Transition();
        Ref<LevelSection> next = t ? t->ConnectedSection() : Ref<LevelSection>();
        if (!next) break;
        // A connected section that was not collected, such as an inactive one, is left out of the
        // result, but the walk still continues through it.
        if (!yielded(next) && collected(next)) out.push_back(next);
        current = next;
    }
    for (const Ref<LevelSection>& s : all)
        if (!yielded(s)) out.push_back(s);
    return out;
}

Ref<Integrations::AdsManager> SectionsManager::Ads() const {
    return _adsManager;
}

void SectionsManager::Awake() {
    (void)Integrations::IntegrationManager::ServiceLocator().TryGet(_adsManager);
    // The flag is static and can still be set from an earlier level, so it is cleared before any
    // transition can read it.
    NextTransitionImmediate() = false;
    _levelKills.set_Value(0);
    std::vector<Ref<LevelSection>> collected;
    for (const Ref<LevelSection>& s : ::Engine::Object::FindObjectsOfType<LevelSection>())
        if (s && s->gameObject()->activeInHierarchy()) collected.push_back(s);
    _player = LevelPlayer::Instance();
    auto start = std::find_if(collected.begin(), collected.end(),
                              [](const Ref<LevelSection>& s) { return s->StartSection(); });
    if (start == collected.end()) throw ::Engine::InvalidOperationException(NoStartSectionMessage);
    _firstSection = *start;
    _sections = SortSections(_firstSection, collected);

    std::vector<Ref<Enemy>> enemies;
    for (const Ref<LevelSection>& s : _sections)
        enemies.insert(enemies.end(), s->Enemies().begin(), s->Enemies().end());
    // Created even when the level has no enemies, because SetupSelectionValues, OnCharacterDied
    // and FixedUpdate use this entry without a null check.
    _progressTrackers[ActorKind::Enemy] = std::make_unique<SectionProgressTracker>(AsComponents(enemies));

    // Must come after _sections is filled, since the hostage tracker is gathered from it.
    OnUseHostageChanged(false, _isHostageInProgress.Value());
    if (_isHostageInProgress.InPropertyMode()) {
        auto token = _isHostageInProgress.ValueChanged().Add(
            [this](const bool& o, const bool& n) { OnUseHostageChanged(o, n); });
        _unsubscribe.push_back([this, token] { _isHostageInProgress.ValueChanged().Remove(token); });
    }
    if (_gameEvents.Model()) {
        auto token = _gameEvents.LevelStarted().Invoked().Add([this] { OnLevelStarted(); });
        _unsubscribe.push_back([this, token] { _gameEvents.LevelStarted().Invoked().Remove(token); });
    }
    if (_player && _player->PlayerTransform())
        _firstSection->SetTransformToStartPoint(*_player->PlayerTransform());

    auto a = LevelSection::sSectionActivated().Add([this](LevelSection& s) { OnSectionActivated(s); });
    auto d = DamagableCharacter::sDied().Add(
        [this](DamagableCharacter& c, const DamageResult&) { OnCharacterDied(c); });
    auto h = Hostage::sSaved().Add([this](Hostage& x) { OnHostageSaved(x); });
    auto pd = LevelPlayer::sDied().Add([this] { OnPlayerDied(); });
    auto pr = LevelPlayer::sReviveRejected().Add([this] { OnReviveRejected(); });
    // The events are static and their handlers capture this, so each token is kept for removal in
    // OnDestroy; a handler left behind would run on a destroyed manager.
    _unsubscribe.push_back([=] {
        LevelSection::sSectionActivated().Remove(a);
        DamagableCharacter::sDied().Remove(d);
        Hostage::sSaved().Remove(h);
        LevelPlayer::sDied().Remove(pd);
        LevelPlayer::sReviveRejected().Remove(pr);
    });

    // Switching off first makes Activate start from an inactive section. No actors are selected
    // yet: OnSectionActivated skips the first section, and OnLevelStarted selects for it later.
    _firstSection->Deactivate();
    _firstSection->Activate();
    // Nothing is completed yet, so this publishes 0 over any value left in the provider.
    UpdateLevelProgress();
    StartCoroutine(DelayedPlacement());
}

::Engine::Routine SectionsManager::DelayedPlacement() {
    co_await ::Engine::NextFrame{};
    PlaceFinishBehaviour();
    if (_finishBehaviour) {
        auto token = _finishBehaviour->onEnableChenged.Add([this] { PlaceFinishBehaviour(); });
        // The removal holds its own reference, so it still reaches the object that was subscribed
        // to if set_FinishBehaviour replaces the field later.
        Ref<FinishBehaviour> finish = _finishBehaviour;
        _unsubscribe.push_back([finish, token] {
            if (finish) finish->onEnableChenged.Remove(token);
        });
    }
}

void SectionsManager::OnDestroy() {
    for (auto& u : _unsubscribe) u();
    _unsubscribe.clear();
}

void SectionsManager::OnUseHostageChanged(bool, bool newValue) {
    // Hostage mode is fixed once the level has started; swapping trackers afterwards would lose
    // the counts already made.
    if (_levelStarted) return;
    if (!newValue) {
        // Progress and the clear check loop over the map, so erasing the entry takes hostages out
        // of both.
        _progressTrackers.erase(ActorKind::Hostage);
        return;
    }
    std::vector<Ref<Hostage>> hostages;
    for (const Ref<LevelSection>& s : _sections)
        hostages.insert(hostages.end(), s->Hostages().begin(), s->Hostages().end());
    _progressTrackers[ActorKind::Hostage] = std::make_unique<SectionProgressTracker>(AsComponents(hostages));
}

const SectionProgressTracker* SectionsManager::Tracker(ActorKind kind) const {
    auto it = _progressTrackers.find(kind);
    return it == _progressTrackers.end() ? nullptr : it->second.get();
}

void SectionsManager::OnLevelStarted() {
    // The totals are taken now rather than in Awake, so actors switched off before the start do
    // not count. Selection follows, and the actors wake last, so one that dies on waking is
    // already selected.
    for (auto& [kind, tracker] : _progressTrackers) tracker->RecalculateLevelProgress();
    SetupSelectionValues(*_firstSection);
    _levelStarted = true;
    _firstSection->ActivateActors();
}

void SectionsManager::SetupSelectionValues(LevelSection& section) {
    _progressTrackers[ActorKind::Enemy]->SelectSection(AsComponents(section.Enemies()));
    if (auto it = _progressTrackers.find(ActorKind::Hostage); it != _progressTrackers.end())
        it->second->SelectSection(AsComponents(section.Hostages()));
}

void SectionsManager::OnSectionActivated(LevelSection& section) {
    // The first section is selected by OnLevelStarted, after the recount.
    if (&section == _firstSection.Get()) return;
    SetupSelectionValues(section);
}

void SectionsManager::OnCharacterDied(DamagableCharacter& character) {
    Ref<Characters::Character> owner = character.Owner();
    // A character without an owner or an Enemy module gives a null reference, which OnCompleted
    // refuses, so other deaths change neither kills nor progress.
    Ref<Enemy> enemy = owner ? owner->Modules().Get<Enemy>() : Ref<Enemy>();
    if (!_progressTrackers[ActorKind::Enemy]->OnCompleted(Ref<Component>(enemy))) return;
    _levelKills.set_Value(_levelKills.Value() + 1);
    TryClearSelection();
    UpdateLevelProgress();
}

void SectionsManager::OnHostageSaved(Hostage& hostage) {
    auto it = _progressTrackers.find(ActorKind::Hostage);
    if (it == _progressTrackers.end() || !it->second->OnCompleted(Ref<Component>(&hostage))) return;
    TryClearSelection();
    UpdateLevelProgress();
}

void SectionsManager::TryClearSelection() {
    // Raised at most once per section; OnSectionCleared rearms it for the next one.
    if (_isHostageInProgress.Value() && !_onlyHostagesLeftRaised) {
        bool onlyHostages = true;
        for (auto& [kind, tracker] : _progressTrackers)
            if (kind != ActorKind::Hostage && !tracker->CurrentSelectionProgressActors.empty())
                onlyHostages = false;
        if (onlyHostages) {
            _onlyHostagesLeftRaised = true;
            Statics().onlyHostagesLeft.Raise();
        }
    }
    // One unfinished actor of either kind keeps the section open.
    for (auto& [kind, tracker] : _progressTrackers)
        if (tracker->SelectedProgressCount > 0) return;
    OnSectionCleared();
}

void SectionsManager::UpdateLevelProgress() {
    int current = 0, all = 0;
    for (auto& [kind, tracker] : _progressTrackers) {
        current += tracker->CurrentProgressCount;
        all += tracker->AllProgressCount;
    }
    // With 2 of 3 enemies and 1 of 2 hostages done the value is 3 / 5 = 0.6; an empty level gives
    // 0 instead of dividing by zero. The clamp matters when an actor inactive at level start is
    // active by the time its section is selected: it can complete without being in the total.
    _levelUIProgress.set_Value(
        all == 0 ? 0.0f : std::clamp(static_cast<float>(current) / static_cast<float>(all), 0.0f, 1.0f));
}

void SectionsManager::OnSectionCleared() {
    _onlyHostagesLeftRaised = false;
    Ref<LevelSection> section = LevelSection::ActiveSection();
    if (!section) return;
    // From here until the next section activates there is no active section, so the coroutine is
    // handed the cleared one explicitly.
    section->Deactivate();
    section->DeactivateActors();
    StartCoroutine(SectionCleared(section));
}

::Engine::Routine SectionsManager::SectionCleared(Ref<LevelSection> section) {
    Ref<SectionTransition> transition = section->Transition();
    // Decided once, before the waits, so the finish, the interstitial and the final branch all
    // agree.
    const bool last = !transition || !transition->Valid();
    float delay = _finishDelay;
    // The finish walk runs before the wait, and the alternative delay then replaces the normal
    // one: 1 s instead of 2 s by default.
    if (last && _finishBehaviour && _finishBehaviour->ValidBehaviour() && _player) {
        delay = _alternativeFinishDelay;
        co_await StartCoroutine(_finishBehaviour->Transition(_player, NextTransitionImmediate()));
    }
    // The flag is read again after the finish, so setting it during that walk still skips the
    // delay and the interstitial.
    if (!NextTransitionImmediate()) {
        co_await ::Engine::WaitForSeconds{delay};
        Ref<Integrations::AdsManager> ads = Ads();
        if (last && ads && ads->IsLocalPassInterstitial(EndOfLevelPlacement) &&
            ads->IsInterstitialAvailable(EndOfLevelPlacement)) {
            // Only the value 0 shows the interstitial here; with any other value the coroutine
            // just lets the frame end and goes on.
            const bool here = _winInterType.Value() == 0;
            if (here) ads->TryToShowInterstitial(EndOfLevelPlacement);
            co_await ::Engine::WaitForEndOfFrame{};
            if (here)
                co_await ::Engine::WaitUntil{[ads] {
                    // Waits out both the request and the showing, and a destroyed ads manager ends
                    // the wait instead of blocking completion.
                    return !ads || (!ads->IsShowingInterstitial() && !ads->IsRequestedShowingInterstitial());
                }};
        }
    }
    if (!last) {
        if (_player) co_await StartCoroutine(transition->Transition(_player, NextTransitionImmediate()));
        // Read after the walk, because the transition may have been destroyed or its connected
        // section overridden meanwhile.
        Ref<LevelSection> next = transition ? transition->ConnectedSection() : Ref<LevelSection>();
        if (!next) throw ::Engine::InvalidOperationException(NoNextSectionMessage);
        // Activation comes first so that the section's actors are selected before they wake.
        next->Activate();
        next->ActivateActors();
    } else {
        Ref<ILevelPlayer> player = LevelPlayer::Instance();
        // A missing player does not block completion; only a dead one does.
        if (!player || !player->Dead()) {
            _levelCompleted = true;
            ::Tarnwick::SceneManagement::Runtime::WorldGraphManager::TryCompleteLevel();
        }
    }
    // The flag serves one transition. Clearing it before the event lets a listener set it for the
    // next.
    NextTransitionImmediate() = false;
    Statics().transitionEnded.Raise();
}

void SectionsManager::OnPlayerDied() {
    // A death after completion is ignored, so a won level does not also report a player death.
    if (_levelCompleted) return;
    if (_gameEvents.Model()) _gameEvents.InvokePlayerDeath();
}

void SectionsManager::OnReviveRejected() {
    if (Ref<Integrations::AdsManager> ads = Ads()) ads->TryToShowInterstitial(LevelFailPlacement);
    Statics().levelFailed.Raise();
    if (_gameEvents.Model()) _gameEvents.InvokeLevelFail();
}

void SectionsManager::KillActiveSectionEnemies() {
    Ref<LevelSection> section = LevelSection::ActiveSection();
    if (!section) return;
    // These deaths come back through OnCharacterDied, so they count as kills and can clear the
    // section.
    Enemy::KillAllOnPlayerRevive(section->Enemies(), _player);
}

void SectionsManager::FixedUpdate() {
    auto& tracker = *_progressTrackers[ActorKind::Enemy];
    ::Engine::Bounds box(::Engine::Vector3::zero(), ::Engine::Vector3::one());
    bool first = true;
    for (const Ref<Component>& actor : tracker.CurrentSelectionProgressActors) {
        auto enemy = ::Engine::RefCast<Enemy>(actor);
        Ref<Characters::ActiveRagdoll> ragdoll = enemy ? enemy->Ragdoll() : Ref<Characters::ActiveRagdoll>();
        if (!ragdoll || !ragdoll->PhysicsRig()) continue;
        // The first rig replaces the unit box instead of extending it; otherwise a lone enemy at x
        // = 20 would give a box stretching back to the origin. With no usable rig the unit box is
        // published.
        if (first)
            box = ragdoll->PhysicsRig()->Bounds();
        else
            box.Encapsulate(ragdoll->PhysicsRig()->Bounds());
        first = false;
    }
    CurrentSectionEnemiesBounds() = box;
}

void SectionsManager::PlaceFinishBehaviour() {
    if (!_finishBehaviour) return;
    if (!_finishBehaviour->ValidBehaviour()) {
        _finishBehaviour->gameObject()->SetActive(false);
        return;
    }
    _finishBehaviour->gameObject()->SetActive(true);
    // Searches from the end for a section whose own object is on and which has a stand point. With
    // A, B, C and C switched off, the finish takes B's pose; if none qualifies it stays where it
    // is.
    for (auto it = _sections.rbegin(); it != _sections.rend(); ++it) {
        if (!*it || !(*it)->gameObject()->activeSelf() || !(*it)->PlayerStandPoint()) continue;
        _finishBehaviour->transform()->set_position((*it)->PlayerStandPoint()->position());
        _finishBehaviour->transform()->set_rotation((*it)->PlayerStandPoint()->rotation());
        break;
    }
}

}  // namespace Game::Scripts::Runtime::Level
