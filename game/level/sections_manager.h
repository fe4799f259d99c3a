#pragma once
// SectionsManager: runs one level from its first section to its end. At creation it orders the
// sections along their transitions from the start section, puts the player on its stand point and
// activates it; on the level-started event it counts the level's enemies (and, in hostage mode,
// hostages) and wakes the first section. A section clears when every enemy (and hostage) selected
// at its activation is completed; only actors of the current selection count. A cleared section
// sleeps, and after the finish delay the player walks its transition into the next one; after the
// last one the optional finish runs, the end-of-level interstitial is offered and the level is
// completed through the world graph (unless the player is dead).
//
// The ads manager is optional: without one no interstitial is offered and the level still
// completes or fails with its events.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/base/event.h"
#include "engine/core/component.h"
#include "engine/core/math/bounds.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/script_behaviour.h"
#include "engine/core/type.h"
#include "game/level/level_player.h"
#include "game/models/game_events_interface.h"
#include "studio/mvvm/value_provider.h"

namespace Game::Scripts::Runtime::Integrations {
class AdsManager;
}
namespace Game::Scripts::Runtime::Characters {
class DamagableCharacter;
struct DamageResult;
}  // namespace Game::Scripts::Runtime::Characters

namespace Game::Scripts::Runtime::Level {

class LevelSection;
class FinishBehaviour;
class Hostage;

class SectionProgressTracker {
public:
    using Actors = std::vector<::Engine::Ref<::Engine::Component>>;
    explicit SectionProgressTracker(Actors actors);
    void RecalculateLevelProgress();
    void SelectSection(const Actors& actors);
    bool OnCompleted(const ::Engine::Ref<::Engine::Component>& actor);
    static bool ValidateActors(const ::Engine::Ref<::Engine::Component>& actor);

    int AllProgressCount = 0;
    int CurrentProgressCount = 0;
    int SelectedProgressCount = 0;
    Actors CurrentSelectionProgressActors;

private:
    Actors _actors;
};

enum class ActorKind { Enemy, Hostage };

class SectionsManager : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(SectionsManager, ::Engine::ScriptBehaviour, "Game.Scripts.Runtime.Level.SectionsManager",
                "Game.Scripts")

public:
    static constexpr const char* EndOfLevelPlacement = "level_end";
    static constexpr const char* LevelFailPlacement = "level_fail";
    static constexpr const char* NoNextSectionMessage =
        "SectionsManager: the cleared section leads to no section";
    static constexpr const char* NoStartSectionMessage = "Sequence contains no matching element";

    static ::Engine::EventSink<>& LevelFailed();
    static ::Engine::EventSink<>& OnlyHostagesLeft();
    static ::Engine::EventSink<>& TransitionEnded();
    static ::Engine::Bounds& CurrentSectionEnemiesBounds();
    static bool& NextTransitionImmediate();

    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;

    const ::Engine::Ref<LevelSection>& FirstSection() const { return _firstSection; }
    const std::vector<::Engine::Ref<LevelSection>>& Sections() const { return _sections; }
    static std::vector<::Engine::Ref<LevelSection>> SortSections(
        const ::Engine::Ref<LevelSection>& first, const std::vector<::Engine::Ref<LevelSection>>& all);
    const SectionProgressTracker* Tracker(ActorKind kind) const;
    bool LevelStarted() const { return _levelStarted; }
    bool LevelCompleted() const { return _levelCompleted; }

    // The revive kill: every enemy of the active section dies (none without an active section).
    void KillActiveSectionEnemies();

    void set_GameEvents(::Tarnwick::MVVM::Runtime::GameEventsInterface value) {
        _gameEvents = std::move(value);
    }
    void set_IsHostageInProgress(::Tarnwick::MVVM::Runtime::ValueProvider<bool> v) {
        _isHostageInProgress = std::move(v);
    }
    void set_LevelKills(::Tarnwick::MVVM::Runtime::ValueProvider<int> v) { _levelKills = std::move(v); }
    void set_LevelUIProgress(::Tarnwick::MVVM::Runtime::ValueProvider<float> v) {
        _levelUIProgress = std::move(v);
    }
    void set_WinInterType(::Tarnwick::MVVM::Runtime::ValueProvider<int> v) { _winInterType = std::move(v); }
    void set_FinishBehaviour(::Engine::Ref<FinishBehaviour> v) { _finishBehaviour = std::move(v); }
    void set_FinishDelay(float v) { _finishDelay = v; }
    int LevelKills() const { return _levelKills.Value(); }
    float LevelProgress() const { return _levelUIProgress.Value(); }

private:
    void OnUseHostageChanged(bool oldValue, bool newValue);
    void OnLevelStarted();
    void SetupSelectionValues(LevelSection& section);
    void OnSectionActivated(LevelSection& section);
    void OnCharacterDied(Characters::DamagableCharacter& character);
    void OnHostageSaved(Hostage& hostage);
    void TryClearSelection();
    void UpdateLevelProgress();
    void OnSectionCleared();
    ::Engine::Routine SectionCleared(::Engine::Ref<LevelSection> section);
    void OnPlayerDied();
    void OnReviveRejected();
    void PlaceFinishBehaviour();
    ::Engine::Routine DelayedPlacement();
    ::Engine::Ref<Integrations::AdsManager> Ads() const;

    ::Tarnwick::MVVM::Runtime::ValueProvider<bool> _isHostageInProgress{false};
    float _finishDelay = 2.0f;
    float _alternativeFinishDelay = 1.0f;
    ::Tarnwick::MVVM::Runtime::ValueProvider<float> _levelUIProgress{0.0f};
    ::Tarnwick::MVVM::Runtime::ValueProvider<int> _levelKills{0};
    ::Tarnwick::MVVM::Runtime::GameEventsInterface _gameEvents;
    ::Engine::Ref<FinishBehaviour> _finishBehaviour;
    ::Tarnwick::MVVM::Runtime::ValueProvider<int> _winInterType{0};

    bool _levelStarted = false;
    bool _levelCompleted = false;
    std::vector<::Engine::Ref<LevelSection>> _sections;
    ::Engine::Ref<LevelSection> _firstSection;
    ::Engine::Ref<ILevelPlayer> _player;
    std::map<ActorKind, std::unique_ptr<SectionProgressTracker>> _progressTrackers;
    ::Engine::Ref<Integrations::AdsManager> _adsManager;
    bool _onlyHostagesLeftRaised = false;
    std::vector<std::function<void()>> _unsubscribe;
};

}  // namespace Game::Scripts::Runtime::Level
