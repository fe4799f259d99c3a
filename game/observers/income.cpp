/*
 * Turns kills and other paid events into level money, popups and hammers, with small observers for
 * keys and cached values beside them. A damage signal reaches IncomeProcessorsObserver, which asks
 * its damage processors in list order, pays the matching ones and queues popups.
 * IncomeProcessorsUI drains that shared queue in Update into pooled labels, which go back to the
 * pool when their tween completes. Before completion, level totals are added to the player's
 * totals.
 */
#include "game/observers/income.h"

#include <algorithm>
#include <cmath>

#include "engine/core/base/statics.h"
#include "engine/core/text/localization_terms.h"
#include "engine/core/type_of.h"
#include "game/characters/damagable_character.h"
#include "game/characters/idamagable.h"
#include "game/level/drone.h"
#include "game/level/hostage.h"
#include "game/weapons/equipment.h"
#include "game/weapons/grenade.h"
#include "studio/mvvm/text_applicator.h"
#include "studio/scene-management/world_graph_manager.h"

namespace Game::Scripts::Runtime::Observers {

using Characters::DamageResult;

void GenericIncomeProcessor::Describe(::Engine::TypeBuilder<GenericIncomeProcessor>& t) {
    t.Field("_income", &GenericIncomeProcessor::_income).SerializeField();
    t.Field("_term", &GenericIncomeProcessor::_term).SerializeField();
}
// Adds no fields: income and term are described by the base type. The other empty Describe methods
// below follow the same pattern.
void DamageProcessor::Describe(::Engine::TypeBuilder<DamageProcessor>&) {}
void RegularDeathProcessor::Describe(::Engine::TypeBuilder<RegularDeathProcessor>&) {}
void HeadshotDeathProcessor::Describe(::Engine::TypeBuilder<HeadshotDeathProcessor>&) {}
void TeamDeathProcessor::Describe(::Engine::TypeBuilder<TeamDeathProcessor>& t) {
    t.Field("_targetTeam", &TeamDeathProcessor::_targetTeam).SerializeField();
}
void HostageProcessor::Describe(::Engine::TypeBuilder<HostageProcessor>&) {}
void GrenadeKillProcessor::Describe(::Engine::TypeBuilder<GrenadeKillProcessor>&) {}
void DroneDeathProcessor::Describe(::Engine::TypeBuilder<DroneDeathProcessor>&) {}
void CharacterEquipmetProcessor::Describe(::Engine::TypeBuilder<CharacterEquipmetProcessor>&) {}

DamageProcessor::ResolveResult GrenadeKillProcessor::Resolve(const DamageResult& r) const {
    ::Engine::Ref<Weapons::Grenade> grenade;
    // Only the success of TryGetAgent counts here. Passing false for the first argument lets later
    // processors in the chain run and pay for the same hit.
    ResolveResult result(false, Killing(r) && r.Damage.TryGetAgent(grenade), this);
    result.OverridePopupChain = true;
    return result;
}

DamageProcessor::ResolveResult DroneDeathProcessor::Resolve(const DamageResult& r) const {
    ::Engine::Ref<Weapons::Grenade> grenade;
    // The order of the tests matters: grenade is filled by TryGetAgent before it is dereferenced.
    // The dealer examined is the one stored in the grenade's own damage, not the dealer of this
    // hit.
    const bool byDrone = Killing(r) && r.Damage.TryGetAgent(grenade) && grenade->Damage().Dealer &&
                         ::Engine::RefCast<Level::Drone>(grenade->Damage().Dealer);
    ResolveResult result(false, byDrone, this);
    result.OverridePopupChain = true;
    return result;
}

void CharacterEquipmetProcessor::Init() {
    // Observer is already set here, because Init(observer) assigns it before calling this
    // override. The subscription holds a raw this, so Destroy must run before the processor goes
    // away.
    _token = Weapons::DetachableEquipment::sDetached().Add(
        [this](Weapons::DetachableEquipment&, const Ropes::ConnectedPoint&) {
            if (Observer) Observer->ResolveGenericProcessor(*this);
        });
}

void CharacterEquipmetProcessor::Destroy() {
    // A zero token means not subscribed, which makes a second Destroy harmless.
    if (_token) Weapons::DetachableEquipment::sDetached().Remove(_token);
    _token = 0;
}

// Matches every killing blow and does not override, so its popup stays separate unless a later
// overriding result of the same hit merges it.
DamageProcessor::ResolveResult RegularDeathProcessor::Resolve(const DamageResult& r) const {
    return ResolveResult(false, Killing(r), this);
}

DamageProcessor::ResolveResult HeadshotDeathProcessor::Resolve(const DamageResult& r) const {
    ResolveResult result(false, Killing(r) && r.Damage.IsCritical, this);
    result.OverridePopupChain = true;
    return result;
}

// A hit without a dealer is compared as a null team.
DamageProcessor::ResolveResult TeamDeathProcessor::Resolve(const DamageResult& r) const {
    ::Engine::Ref<Characters::Team> team =
        r.Damage.Dealer ? r.Damage.Dealer->GetTeam() : ::Engine::Ref<Characters::Team>();
    ResolveResult result(false, Killing(r) && team == _targetTeam, this);
    result.OverridePopupChain = true;
    return result;
}

void HostageProcessor::Init() {
    _token = Level::Hostage::sSaved().Add([this](Level::Hostage&) {
        if (Observer) Observer->ResolveGenericProcessor(*this);
    });
}

void HostageProcessor::Destroy() {
    if (_token) Level::Hostage::sSaved().Remove(_token);
    _token = 0;
}

// For example, "Kill" with 10 followed by "Headshot" with 5 gives "Headshot" with 15. An empty
// list gives an empty term and 0.
PopupData PopupData::Combine(const std::vector<PopupData>& popups) {
    PopupData result;
    for (const PopupData& p : popups) result.Income += p.Income;
    if (!popups.empty()) result.Term = popups.back().Term;
    return result;
}

namespace {
struct PopupQueue {
    std::deque<PopupData> queue;
};
}  // namespace

std::deque<PopupData>& IncomeProcessorsUI::Queue() {
    return ::Engine::Statics::Instance<PopupQueue>().queue;
}
void IncomeProcessorsUI::EnqueuePopup(const PopupData& popup) {
    Queue().push_back(popup);
}

void IncomeProcessorsUI::Describe(::Engine::TypeBuilder<IncomeProcessorsUI>& t) {
    t.Field("_entryTemplate", &IncomeProcessorsUI::_entryTemplate).SerializeField();
    t.Field("_entriesParent", &IncomeProcessorsUI::_entriesParent).SerializeField();
    t.Field("_maxActiveElements", &IncomeProcessorsUI::_maxActiveElements).SerializeField();
}

void IncomeEntryUI::Describe(::Engine::TypeBuilder<IncomeEntryUI>& t) {
    t.Field("_text", &IncomeEntryUI::_text).SerializeField();
    t.Field("_tweenSource", &IncomeEntryUI::_tweenSource).SerializeField();
}

void TextApplicatorManualValueSetter::Describe(::Engine::TypeBuilder<TextApplicatorManualValueSetter>& t) {
    t.Field("_initialValue", &TextApplicatorManualValueSetter::_initialValue).SerializeField();
    t.Field("_targetValue", &TextApplicatorManualValueSetter::_targetValue).SerializeField();
}

void TextApplicatorManualValueSetter::OnEnable() {
    auto applicator = GetComponent<::Tarnwick::MVVM::Runtime::TextApplicator>();
    if (!applicator) return;
    // The initial value has to be applied first, as it is the number the count starts from.
    // Without a model reference the text stays at that value.
    applicator->SetValue(0, ::Engine::Boxed::From(_initialValue), true);
    if (_targetValue.HasReference()) applicator->SetValue(0, _targetValue.ObjectValue(), false);
}

void TermTranslations::Entry::Describe(::Engine::TypeBuilder<Entry>& t) {
    t.Field("Term", &Entry::Term).Public();
    t.Field("Text", &Entry::Text).Public();
}

void TermTranslations::Describe(::Engine::TypeBuilder<TermTranslations>& t) {
    t.Field("_terms", &TermTranslations::_terms).SerializeField();
}

void TermTranslations::Awake() {
    for (const Entry& e : _terms) ::Engine::LocalizationTerms::Set(e.Term, e.Text);
}

void IncomeProcessorsUI::Awake() {
    // Without a template no pool is made, and the other methods treat a null _pool as nothing to
    // show.
    if (!_entryTemplate) return;
    _pool = std::make_unique<::Tarnwick::Pooling::Runtime::ComponentRecordPool<IncomeEntryUI>>(
        _entryTemplate, _entriesParent);
    if (!_entriesParent) return;
    // Labels already placed under the parent are handed to the pool for reuse. The template is
    // left out because the pool was built from it.
    for (const auto& entry : _entriesParent->GetComponentsInChildren<IncomeEntryUI>(true))
        if (entry && entry != _entryTemplate) _pool->Release(entry);
}

void IncomeProcessorsUI::Update() {
    if (!_pool) return;
    auto& queue = Queue();
    // The active labels are counted again on each pass, so every label just shown uses up a place.
    // With a maximum of 4, three labels active and two popups queued, one is shown and the other
    // waits for a label to return.
    while (!queue.empty() && static_cast<int>(ActiveEntries().size()) < _maxActiveElements) {
        // Copied first, because pop_front destroys the element.
        const PopupData next = queue.front();
        queue.pop_front();
        ShowPopup(next);
    }
}

void IncomeProcessorsUI::OnDisable() {
    // Only the labels are released; popups still queued remain for a later Update.
    if (_pool) _pool->ReleaseAll();
}

std::vector<::Engine::Ref<IncomeEntryUI>> IncomeProcessorsUI::ActiveEntries() const {
    std::vector<::Engine::Ref<IncomeEntryUI>> out;
    if (_pool)
        for (const auto& e : _pool->ActiveElements())
            if (e) out.push_back(e);
    return out;
}

void IncomeProcessorsUI::ShowPopup(const PopupData& data) {
    if (!_pool) return;
    ::Engine::Ref<IncomeEntryUI> entry = _pool->Get();
    entry->SetPopup(data);
    // Reused labels keep their old place among the siblings, so each is moved to the end to keep
    // the order in which popups were shown.
    entry->transform()->SetAsLastSibling();
}

void IncomeEntryUI::OnEnable() {
    if (!_tweenSource) return;
    // A new tween is constructed on each enable, since a pooled label is shown many times.
    _tween = _tweenSource->ConstructTween();
    if (!_tween) return;
    // The callback holds its own references: _tween may have been cleared by OnDisable, and the
    // label may be gone, which is why self is tested before use.
    const ::Engine::Ref<IncomeEntryUI> self(this);
    const auto tween = _tween;
    _tween->AddOnCompleteIfAlive(::Tarnwick::Tweening::Runtime::CompleteCallback(
        [self, tween](::Tarnwick::Tweening::Runtime::ITween&) {
            // Restores the animated values before the label returns to the pool, so its next use
            // does not start from the end state.
            tween->ResetValuesIfAlive();
            if (self) self->ReturnToPool();
        }));
    _tween->Push(::Tarnwick::Tweening::Runtime::UpdateType::PerFrame);
}

void IncomeEntryUI::OnDisable() {
    // Covers a label disabled in mid-animation: its values are restored and the tween is stopped.
    if (_tween && _tween->IsAlive()) {
        _tween->ResetValuesIfAlive();
        _tween->StopIfAlive(false);
    }
    _tween = nullptr;
}

void IncomeEntryUI::SetPopup(const PopupData& data) {
    if (!_text) return;
    // No separator is added, so any space or sign must be part of the translation: "Kill +" with
    // 10 reads "Kill +10".
    _text->set_text(::Engine::LocalizationTerms::Translate(data.Term) + std::to_string(data.Income));
}

void IncomeProcessorsObserver::Describe(::Engine::TypeBuilder<IncomeProcessorsObserver>& t) {
    t.Field("_levelMoney", &IncomeProcessorsObserver::_levelMoney).SerializeField();
    t.Field("_allMoney", &IncomeProcessorsObserver::_allMoney).SerializeField();
    t.Field("_collapsePopups", &IncomeProcessorsObserver::_collapsePopups).SerializeField();
    t.Field("_useHammersReward", &IncomeProcessorsObserver::_useHammersReward).SerializeField();
    t.Field("_hammersPercentByMoney", &IncomeProcessorsObserver::_hammersPercentByMoney).SerializeField();
    t.Field("_levelHammers", &IncomeProcessorsObserver::_levelHammers).SerializeField();
    t.Field("_hammers", &IncomeProcessorsObserver::_hammers).SerializeField();
    t.Field("_damageProcessors", &IncomeProcessorsObserver::_damageProcessors).SerializeField();
    t.Field("_otherProcessors", &IncomeProcessorsObserver::_otherProcessors).SerializeField();
}

// Skips empty slots and lists damage processors before the others. The pointers are borrowed from
// the shared_ptr lists and are valid only while those lists keep their elements.
std::vector<GenericIncomeProcessor*> IncomeProcessorsObserver::EnumerateProcessors() const {
    std::vector<GenericIncomeProcessor*> all;
    for (const auto& p : _damageProcessors)
        if (p) all.push_back(p.get());
    for (const auto& p : _otherProcessors)
        if (p) all.push_back(p.get());
    return all;
}

void IncomeProcessorsObserver::Init() {
    _resolveResults.clear();
    _popups.clear();
    // Processors receive their observer before the damage subscription starts.
    for (GenericIncomeProcessor* p : EnumerateProcessors()) p->Init(*this);
    _damageToken = Characters::DamagableCharacter::sDamaged().Add(
        [this](const DamageResult& r) { OnDamagableCharacterDamage(r); });
    _initialised = true;
}

void IncomeProcessorsObserver::OnDestroy() {
    // Init may never have run, in which case there is nothing to undo. The flag also stops a
    // second call from removing the token again.
    if (!_initialised) return;
    for (GenericIncomeProcessor* p : EnumerateProcessors()) p->Destroy();
    Characters::DamagableCharacter::sDamaged().Remove(_damageToken);
    _initialised = false;
}

void IncomeProcessorsObserver::OnDamagableCharacterDamage(DamageResult result) {
    _resolveResults.clear();
    int amount = 0;
    for (const auto& p : _damageProcessors) {
        if (!p) continue;
        const DamageProcessor::ResolveResult r = p->Resolve(result);
        // Failed results are recorded too; the popup loop below filters them out.
        _resolveResults.push_back(r);
        if (r.Successful) amount += p->Income();
        // Tested after the payment, so a processor that ends the chain still earns its own income.
        if (r.DropResolvingChain) break;
    }
    AddLevelMoney(amount);
    _popups.clear();
    for (const DamageProcessor::ResolveResult& r : _resolveResults) {
        if (!r.Successful) continue;
        _popups.emplace_back(*r.Processor);
        // An overriding result folds all popups so far into one under its own term. With a regular
        // kill of 10 and then a headshot of 5, the list goes from one entry of 10 to two entries,
        // then to one headshot entry of 15. A later result that does not override adds a separate
        // popup. The money paid is the same either way.
        if (r.OverridePopupChain && _collapsePopups) {
            const PopupData combined = PopupData::Combine(_popups);
            _popups.assign(1, combined);
        }
    }
    for (const PopupData& p : _popups) IncomeProcessorsUI::EnqueuePopup(p);
}

// Entry point for processors driven by their own events. Each call pays at once and queues its own
// popup, which is never merged with those of a hit.
void IncomeProcessorsObserver::ResolveGenericProcessor(const GenericIncomeProcessor& processor) {
    AddLevelMoney(processor.Income());
    IncomeProcessorsUI::EnqueuePopup(PopupData(processor));
}

void IncomeProcessorsObserver::AddLevelMoney(int amount) {
    _levelMoney.set_Value(_levelMoney.Value() + amount);
}

// Within this class the level values are cleared only here, so they can still be read after
// completion until the next load.
void IncomeProcessorsObserver::OnBeforeLevelLoad() {
    _levelMoney.set_Value(0);
    _levelHammers.set_Value(0);
}

void IncomeProcessorsObserver::OnBeforeLevelCompletion() {
    _allMoney.set_Value(_allMoney.Value() + _levelMoney.Value());
    // With the reward off, the level hammers keep the 0 set before the load.
    if (!_useHammersReward.Value()) return;
    const float product = static_cast<float>(_levelMoney.Value()) * _hammersPercentByMoney.Value();
    // In the default rounding mode, ties go to the even number: at 0.1, 125 money gives 12.5 and
    // so 12 hammers, while 135 gives 13.5 and so 14.
    _levelHammers.set_Value(static_cast<int>(std::nearbyint(product)));
    _hammers.set_Value(_hammers.Value() + _levelHammers.Value());
}

void KeysObserver::Describe(::Engine::TypeBuilder<KeysObserver>& t) {
    t.Field("_levelKeys", &KeysObserver::_levelKeys).SerializeField();
    t.Field("_allKeys", &KeysObserver::_allKeys).SerializeField();
}

void KeysObserver::OnBeforeLevelLoad() {
    _levelKeys.set_Value(0);
}

void KeysObserver::OnBeforeLevelCompletion() {
    _allKeys.set_Value(_allKeys.Value() + _levelKeys.Value());
    // Cleared once banked, so a repeated completion signal adds nothing more.
    _levelKeys.set_Value(0);
    // Caps the sum, not the level's share: 2 keys held plus 2 earned make 4, which is cut to 3.
    // The surplus is lost.
    _allKeys.set_Value(std::clamp(_allKeys.Value(), 0, MaxKeys));
}

void OutGameplayCacher::Describe(::Engine::TypeBuilder<OutGameplayCacher>& t) {
    t.Field("_cacheEntries", &OutGameplayCacher::_cacheEntries).SerializeField();
}

void OutGameplayCacher::Entry::Describe(::Engine::TypeBuilder<Entry>& t) {
    t.Field("_original", &Entry::_original).SerializeField();
    t.Field("_cache", &Entry::_cache).SerializeField();
    t.Field("_worldGraphWhiteList", &Entry::_worldGraphWhiteList).SerializeField();
}

void OutGameplayCacher::OnAfterLevelLoad() {
    for (const auto& e : _cacheEntries)
        if (e) e->TryBeginCaching();
}

void OutGameplayCacher::StopAll() {
    for (const auto& e : _cacheEntries)
        if (e) e->StopCaching();
}

void OutGameplayCacher::Entry::TryBeginCaching() {
    using ::Tarnwick::SceneManagement::Runtime::WorldGraphManager;
    // With the list enabled, caching needs a current graph that is in it; no manager, no graph or
    // an empty list all mean no caching.
    if (_worldGraphWhiteList.Enabled) {
        const ::Engine::Ref<WorldGraphManager> manager = WorldGraphManager::CurrentManager();
        const auto graph = manager ? manager->CurrentGraph()
                                   : ::Engine::Ref<::Tarnwick::SceneManagement::Runtime::WorldGraph>();
        const auto& list = _worldGraphWhiteList.Value;
        if (!graph || std::find(list.begin(), list.end(), graph) == list.end()) return;
    }
    if (!_original.HasReference() || !_cache.HasReference()) return;
    // Copies once right away, because the subscription below reports only later changes.
    Cache();
    // Drops the subscription left from an earlier load, so that the entry holds at most one and
    // its token is not overwritten while in use.
    StopCaching();
    _token = _original.VoidValueChanged().Add([this] { Cache(); });
}

// Ends the following only; the cache keeps the last value copied.
void OutGameplayCacher::Entry::StopCaching() {
    if (_token && _original.HasReference()) _original.VoidValueChanged().Remove(_token);
    _token = 0;
}

void OutGameplayCacher::Entry::Cache() {
    _cache.set_ObjectValue(_original.ObjectValue());
}

void RegisterObserverTypes() {
    ::Engine::RegisterTypesOf<GameObserver, GameObserversManager, GenericIncomeProcessor, DamageProcessor,
                              RegularDeathProcessor, HeadshotDeathProcessor, TeamDeathProcessor,
                              HostageProcessor, IncomeProcessorsObserver, KeysObserver>();
    ::Engine::RegisterTypesOf<GrenadeKillProcessor, DroneDeathProcessor, CharacterEquipmetProcessor,
                              OutGameplayCacher, OutGameplayCacher::Entry, IncomeEntryUI, IncomeProcessorsUI,
                              TermTranslations::Entry, TermTranslations, TextApplicatorManualValueSetter>();
}

}  // namespace Game::Scripts::Runtime::Observers
