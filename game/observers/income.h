#pragma once
// Kill income: every hit on a damagable character runs the configured chain of damage processors;
// each processor whose rule matches a killing blow pays its income into the level's money and adds
// a popup (an overriding result merges the popups of its hit when collapsing is on). Other
// processors pay on their own events (a hostage saved). Before a completion the level's money joins
// the player's money, and a share of it is paid as hammers (single precision, half to even).
//
// IncomeProcessorsUI shows the queued popups as pooled labels: the translated term, then the income.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/script_behaviour.h"
#include "engine/core/type.h"
#include "engine/ui/text.h"
#include "game/characters/damage_result.h"
#include "game/characters/team.h"
#include "game/observers/game_observer.h"
#include "studio/core/optional.h"
#include "studio/mvvm/property_reference.h"
#include "studio/mvvm/value_provider.h"
#include "studio/pooling/component_record_pool.h"
#include "studio/pooling/pool_element_behaviour.h"
#include "studio/scene-management/world_graph.h"
#include "studio/tweening/i_tween_handle.h"
#include "studio/tweening/tween_runner_base.h"

namespace Game::Scripts::Runtime::Observers {

class IncomeProcessorsObserver;

class GenericIncomeProcessor {
    ENGINE_RECORD_POLY(GenericIncomeProcessor, void, "Game.Scripts.Runtime.Observers.GenericIncomeProcessor",
                       "Game.Scripts")

public:
    virtual ~GenericIncomeProcessor() = default;
    virtual void Init() = 0;
    virtual void Destroy() = 0;
    void Init(IncomeProcessorsObserver& observer) {
        Observer = &observer;
        Init();
    }
    int Income() const { return _income; }
    const std::string& Term() const { return _term; }
    void set_Income(int v) { _income = v; }
    void set_Term(std::string v) { _term = std::move(v); }

    IncomeProcessorsObserver* Observer = nullptr;

protected:
    int _income = 0;
    std::string _term;
};

class DamageProcessor : public GenericIncomeProcessor {
    ENGINE_RECORD_POLY(DamageProcessor, GenericIncomeProcessor,
                       "Game.Scripts.Runtime.Observers.DamageProcessor", "Game.Scripts")

public:
    struct ResolveResult {
        bool Successful = false;
        bool DropResolvingChain = false;
        const DamageProcessor* Processor = nullptr;
        bool OverridePopupChain = false;
        ResolveResult() = default;
        ResolveResult(bool dropResolvingChain, bool successful, const DamageProcessor* processor)
            : Successful(successful), DropResolvingChain(dropResolvingChain), Processor(processor) {}
    };
    void Init() override {}
    void Destroy() override {}
    virtual ResolveResult Resolve(const Characters::DamageResult& result) const = 0;

protected:
    static bool Killing(const Characters::DamageResult& r) { return r.Successful && r.CauseOfDeath; }
};

class RegularDeathProcessor : public DamageProcessor {
    ENGINE_RECORD_POLY(RegularDeathProcessor, DamageProcessor,
                       "Game.Scripts.Runtime.Observers.RegularDeathProcessor", "Game.Scripts")
public:
    ResolveResult Resolve(const Characters::DamageResult& result) const override;
};

class HeadshotDeathProcessor : public DamageProcessor {
    ENGINE_RECORD_POLY(HeadshotDeathProcessor, DamageProcessor,
                       "Game.Scripts.Runtime.Observers.HeadshotDeathProcessor", "Game.Scripts")
public:
    ResolveResult Resolve(const Characters::DamageResult& result) const override;
};

class TeamDeathProcessor : public DamageProcessor {
    ENGINE_RECORD_POLY(TeamDeathProcessor, DamageProcessor,
                       "Game.Scripts.Runtime.Observers.TeamDeathProcessor", "Game.Scripts")
public:
    ResolveResult Resolve(const Characters::DamageResult& result) const override;
    void set_TargetTeam(::Engine::Ref<Characters::Team> v) { _targetTeam = std::move(v); }

private:
    ::Engine::Ref<Characters::Team> _targetTeam;
};

// A killing blow by a grenade that still exists.
class GrenadeKillProcessor : public DamageProcessor {
    ENGINE_RECORD_POLY(GrenadeKillProcessor, DamageProcessor,
                       "Game.Scripts.Runtime.Observers.GrenadeKillProcessor", "Game.Scripts")
public:
    ResolveResult Resolve(const Characters::DamageResult& result) const override;
};

// A killing blow by the grenade of a drone's blast.
class DroneDeathProcessor : public DamageProcessor {
    ENGINE_RECORD_POLY(DroneDeathProcessor, DamageProcessor,
                       "Game.Scripts.Runtime.Observers.DroneDeathProcessor", "Game.Scripts")
public:
    ResolveResult Resolve(const Characters::DamageResult& result) const override;
};

// Pays whenever a piece of equipment comes off a character.
class CharacterEquipmetProcessor : public GenericIncomeProcessor {
    ENGINE_RECORD_POLY(CharacterEquipmetProcessor, GenericIncomeProcessor,
                       "Game.Scripts.Runtime.Observers.CharacterEquipmetProcessor", "Game.Scripts")
public:
    void Init() override;
    void Destroy() override;

private:
    ::Engine::EventToken _token = 0;
};

class HostageProcessor : public GenericIncomeProcessor {
    ENGINE_RECORD_POLY(HostageProcessor, GenericIncomeProcessor,
                       "Game.Scripts.Runtime.Observers.HostageProcessor", "Game.Scripts")
public:
    void Init() override;
    void Destroy() override;

private:
    ::Engine::EventToken _token = 0;
};

struct PopupData {
    std::string Term;
    int Income = 0;
    PopupData() = default;
    PopupData(std::string term, int income) : Term(std::move(term)), Income(income) {}
    explicit PopupData(const GenericIncomeProcessor& p) : Term(p.Term()), Income(p.Income()) {}
    // The last entry's term with the sum of all incomes.
    static PopupData Combine(const std::vector<PopupData>& popups);
};

// One popup label: shows the translation of its term followed by the income's digits, and returns
// to its pool when its animation completes.
class IncomeEntryUI : public ::Tarnwick::Pooling::Runtime::PoolElementBehaviour {
    ENGINE_TYPE(IncomeEntryUI, ::Tarnwick::Pooling::Runtime::PoolElementBehaviour,
                "Game.Scripts.Runtime.Observers.IncomeEntryUI", "Game.Scripts")

public:
    void OnEnable() override;
    void OnDisable() override;
    void SetPopup(const PopupData& data);
    const ::Engine::Ref<::Engine::Text>& Label() const { return _text; }
    void set_Label(::Engine::Ref<::Engine::Text> text,
                   ::Engine::Ref<::Tarnwick::Tweening::Runtime::TweenRunnerBase> tween) {
        _text = std::move(text);
        _tweenSource = std::move(tween);
    }

private:
    ::Engine::Ref<::Engine::Text> _text;
    ::Engine::Ref<::Tarnwick::Tweening::Runtime::TweenRunnerBase> _tweenSource;
    ::Tarnwick::Tweening::Runtime::ITweenHandlePtr _tween;
};

// Makes the text applicator on its object count from _initialValue up to the model value when enabled.
class TextApplicatorManualValueSetter : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(TextApplicatorManualValueSetter, ::Engine::ScriptBehaviour,
                "Game.Scripts.Runtime.Observers.TextApplicatorManualValueSetter", "Game.Scripts")

public:
    void OnEnable() override;
    void set_Values(int initial, ::Tarnwick::MVVM::Runtime::Property<void> target) {
        _initialValue = initial;
        _targetValue = std::move(target);
    }

private:
    int _initialValue = 0;
    ::Tarnwick::MVVM::Runtime::Property<void> _targetValue;
};

// Fills the term table with the translations of its entries when it wakes.
class TermTranslations : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(TermTranslations, ::Engine::ScriptBehaviour,
                "Game.Scripts.Runtime.Observers.TermTranslations", "Game.Scripts")

public:
    struct Entry {
        ENGINE_RECORD(Entry, void, "Game.Scripts.Runtime.Observers.TermTranslations+Entry", "Game.Scripts")
        std::string Term;
        std::string Text;
    };
    void Awake() override;

private:
    std::vector<Entry> _terms;
};

// The popup display: each frame it shows queued popups (oldest first, from one queue shared by every
// display for the whole run) while fewer than _maxActiveElements labels are in use.
class IncomeProcessorsUI : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(IncomeProcessorsUI, ::Engine::ScriptBehaviour,
                "Game.Scripts.Runtime.Observers.IncomeProcessorsUI", "Game.Scripts")

public:
    static void EnqueuePopup(const PopupData& popup);
    static std::deque<PopupData>& Queue();

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void ShowPopup(const PopupData& data);
    std::vector<::Engine::Ref<IncomeEntryUI>> ActiveEntries() const;
    void set_Entries(::Engine::Ref<IncomeEntryUI> entryTemplate, ::Engine::Ref<::Engine::Transform> parent,
                     int max) {
        _entryTemplate = std::move(entryTemplate);
        _entriesParent = std::move(parent);
        _maxActiveElements = max;
    }

private:
    ::Engine::Ref<IncomeEntryUI> _entryTemplate;
    ::Engine::Ref<::Engine::Transform> _entriesParent;
    int _maxActiveElements = 4;
    std::unique_ptr<::Tarnwick::Pooling::Runtime::ComponentRecordPool<IncomeEntryUI>> _pool;
};

class IncomeProcessorsObserver : public GameObserver {
    ENGINE_TYPE(IncomeProcessorsObserver, GameObserver,
                "Game.Scripts.Runtime.Observers.IncomeProcessorsObserver", "Game.Scripts")

public:
    void Init() override;
    void OnDestroy() override;
    void OnBeforeLevelLoad() override;
    void OnBeforeLevelCompletion() override;

    void OnDamagableCharacterDamage(Characters::DamageResult result);
    void ResolveGenericProcessor(const GenericIncomeProcessor& processor);
    void AddLevelMoney(int amount);

    using Int = ::Tarnwick::MVVM::Runtime::ValueProvider<int>;
    void set_Money(Int level, Int all) {
        _levelMoney = std::move(level);
        _allMoney = std::move(all);
    }
    void set_Hammers(Int level, Int all, ::Tarnwick::MVVM::Runtime::ValueProvider<bool> use,
                     ::Tarnwick::MVVM::Runtime::ValueProvider<float> percent) {
        _levelHammers = std::move(level);
        _hammers = std::move(all);
        _useHammersReward = std::move(use);
        _hammersPercentByMoney = std::move(percent);
    }
    void set_CollapsePopups(bool v) { _collapsePopups = v; }
    void set_Processors(std::vector<std::shared_ptr<DamageProcessor>> damage,
                        std::vector<std::shared_ptr<GenericIncomeProcessor>> other) {
        _damageProcessors = std::move(damage);
        _otherProcessors = std::move(other);
    }

private:
    std::vector<GenericIncomeProcessor*> EnumerateProcessors() const;

    Int _levelMoney{0};
    Int _allMoney{0};
    bool _collapsePopups = true;
    ::Tarnwick::MVVM::Runtime::ValueProvider<bool> _useHammersReward{false};
    ::Tarnwick::MVVM::Runtime::ValueProvider<float> _hammersPercentByMoney{0.1f};
    Int _levelHammers{0};
    Int _hammers{0};
    std::vector<std::shared_ptr<DamageProcessor>> _damageProcessors;
    std::vector<std::shared_ptr<GenericIncomeProcessor>> _otherProcessors;
    std::vector<DamageProcessor::ResolveResult> _resolveResults;
    std::vector<PopupData> _popups;
    ::Engine::EventToken _damageToken = 0;
    bool _initialised = false;
};

// Banks the level's keys at completion, capped at three; clears them before the next load.
class KeysObserver : public GameObserver {
    ENGINE_TYPE(KeysObserver, GameObserver, "Game.Scripts.Runtime.Observers.KeysObserver", "Game.Scripts")

public:
    static constexpr int MaxKeys = 3;
    void Init() override {}
    void OnBeforeLevelLoad() override;
    void OnBeforeLevelCompletion() override;
    void set_Keys(::Tarnwick::MVVM::Runtime::ValueProvider<int> level,
                  ::Tarnwick::MVVM::Runtime::ValueProvider<int> all) {
        _levelKeys = std::move(level);
        _allKeys = std::move(all);
    }

private:
    ::Tarnwick::MVVM::Runtime::ValueProvider<int> _levelKeys{0};
    ::Tarnwick::MVVM::Runtime::ValueProvider<int> _allKeys{0};
};

// Keeps copies of model values that follow their sources only between a level scene's load and
// the level's start (or the scene's unload), optionally only in listed world graphs.
class OutGameplayCacher : public GameObserver {
    ENGINE_TYPE(OutGameplayCacher, GameObserver, "Game.Scripts.Runtime.Observers.OutGameplayCacher",
                "Game.Scripts")

public:
    class Entry {
        ENGINE_RECORD_POLY(Entry, void, "Game.Scripts.Runtime.Observers.OutGameplayCacher+Entry",
                           "Game.Scripts")

    public:
        virtual ~Entry() = default;
        void TryBeginCaching();
        void StopCaching();
        void Cache();
        void set_Properties(::Tarnwick::MVVM::Runtime::Property<void> original,
                            ::Tarnwick::MVVM::Runtime::Property<void> cache) {
            _original = std::move(original);
            _cache = std::move(cache);
        }
        void set_WhiteList(
            std::vector<::Engine::Ref<::Tarnwick::SceneManagement::Runtime::WorldGraph>> graphs) {
            _worldGraphWhiteList.Enabled = true;
            _worldGraphWhiteList.Value = std::move(graphs);
        }

    private:
        ::Tarnwick::MVVM::Runtime::Property<void> _original;
        ::Tarnwick::MVVM::Runtime::Property<void> _cache;
        ::Tarnwick::Core::Runtime::Optional<
            std::vector<::Engine::Ref<::Tarnwick::SceneManagement::Runtime::WorldGraph>>>
            _worldGraphWhiteList;
        ::Engine::EventToken _token = 0;
    };

    void Init() override {}
    void OnAfterLevelLoad() override;
    void OnLevelStarted() override { StopAll(); }
    void OnBeforeLevelUnload() override { StopAll(); }
    void OnDestroy() override { StopAll(); }
    void set_Entries(std::vector<std::shared_ptr<Entry>> entries) { _cacheEntries = std::move(entries); }

private:
    void StopAll();
    std::vector<std::shared_ptr<Entry>> _cacheEntries;
};

void RegisterObserverTypes();

}  // namespace Game::Scripts::Runtime::Observers
