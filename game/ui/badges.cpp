/*
 * Feeds game values into small interface pieces: time labels, a boss health bar, a notifier badge,
 * menu flags and a gloss effect. DateTimeLabel splits a time span into two-digit parts and either
 * fills its own format or passes them to LocalizedParams, which rebuilds a translated text.
 * BossHealthBar listens to a health value it does not own, sends the fraction to its applicator
 * and fades through one tween at a time. MenuModeFlag components share a static map in which each
 * id keeps the set of components holding it.
 */
#include "game/ui/badges.h"

#include <algorithm>

#include "engine/core/base/tagged_static.h"
#include "engine/core/game_object.h"
#include "engine/core/text/format.h"
#include "engine/core/text/localization_terms.h"
#include "studio/tweening/easing.h"
#include "studio/tweening/tween.h"

namespace Game::Scripts::Runtime::UI {

using ::Engine::Ref;

// --- labels ---

void LocalizedParams::Describe(::Engine::TypeBuilder<LocalizedParams>& t) {
    t.Field("_term", &LocalizedParams::_term).SerializeField();
    t.Field("_label", &LocalizedParams::_label).SerializeField();
}

namespace {
// The search goes on behind the inserted text, so a value that contains the pattern is not
// replaced again. The pattern must not be empty, since an empty one matches everywhere and the
// loop would not end.
void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}
}  // namespace

// Pass false for localize while setting several values and true with the last, so the text is
// rebuilt once.
void LocalizedParams::SetParameterValue(const std::string& name, const std::string& value, bool localize) {
    _params[name] = value;
    if (localize) Localize();
}

void LocalizedParams::Localize() {
    ++_rebuilds;
    std::string text = ::Engine::LocalizationTerms::Translate(_term);
    // A parameter named "n" with the value 7 turns "{[n]}" into "7"; tokens with no stored
    // parameter stay in the text.
    for (const auto& [name, value] : _params) ReplaceAll(text, "{[" + name + "]}", value);
    if (_label) _label->set_text(text);
}

void DateTimeLabel::Compensation::Describe(::Engine::TypeBuilder<Compensation>& t) {
    t.Field("_compensationValue", &Compensation::_compensationValue).SerializeField();
}

void DateTimeLabel::Describe(::Engine::TypeBuilder<DateTimeLabel>& t) {
    t.Field("_hoursCompensation", &DateTimeLabel::_hoursCompensation).SerializeField();
    t.Field("_minutesCompensation", &DateTimeLabel::_minutesCompensation).SerializeField();
    t.Field("_secondsCompensation", &DateTimeLabel::_secondsCompensation).SerializeField();
    t.Field("_applyMode", &DateTimeLabel::_applyMode).SerializeField();
    t.Field("_format", &DateTimeLabel::_format).SerializeField();
    t.Field("_label", &DateTimeLabel::_label).SerializeField();
    t.Field("_localizationParams", &DateTimeLabel::_localizationParams).SerializeField();
}

void DateTimeLabel::set_Compensations(std::optional<int> hours, std::optional<int> minutes,
                                      std::optional<int> seconds) {
    const auto set = [](auto& slot, std::optional<int> v) {
        slot.Enabled = v.has_value();
        // A missing value both disables the slot and resets it to 0, so no old offset remains.
        slot.Value._compensationValue = v.value_or(0);
    };
    set(_hoursCompensation, hours);
    set(_minutesCompensation, minutes);
    set(_secondsCompensation, seconds);
}

void DateTimeLabel::UpdateLabel(::Engine::TimeSpan span) {
    // Stores the span as given, before any compensation.
    _lastSpanEntered = span;
    long long compensation = 0;
    _hoursCompensation.IfEnabled([&](const Compensation& c) { compensation += c.Compensate(0) * 3600LL; });
    _minutesCompensation.IfEnabled([&](const Compensation& c) { compensation += c.Compensate(0) * 60LL; });
    _secondsCompensation.IfEnabled([&](const Compensation& c) { compensation += c.Compensate(0); });
    constexpr long long Day = 24 * 3600;
    const long long total = static_cast<long long>(span.TotalSeconds()) + compensation;
    // The remainder of a negative number is negative in C++, so a day is added and the remainder
    // taken again. A total of -1800 gives 84600, shown as 23:30:00; 90000 gives 3600, shown as
    // 01:00:00.
    const long long timeOfDay = ((total % Day) + Day) % Day;
    const std::string hours = ::Engine::Format("{0:00}", static_cast<int>(timeOfDay / 3600));
    const std::string minutes = ::Engine::Format("{0:00}", static_cast<int>(timeOfDay / 60 % 60));
    const std::string seconds = ::Engine::Format("{0:00}", static_cast<int>(timeOfDay % 60));
    if (_applyMode == DateTimeApplyMode::LocalizedValue) {
        if (!_localizationParams) return;
        _localizationParams->SetParameterValue(HoursParam, hours, false);
        _localizationParams->SetParameterValue(MinutesParam, minutes, false);
        // Only the last of the three rebuilds the text, when the other two are already in place.
        _localizationParams->SetParameterValue(SecondsParam, seconds, true);
        return;
    }
    if (!_label) return;
    // Works on a copy, so _format keeps its placeholders for the next update.
    std::string text = _format;
    ReplaceAll(text, HoursPlaceholder, hours);
    ReplaceAll(text, MinutesPlaceholder, minutes);
    ReplaceAll(text, SecondsPlaceholder, seconds);
    _label->set_text(text);
}

// --- BossHealthBar ---

void BossHealthBar::Describe(::Engine::TypeBuilder<BossHealthBar>& t) {
    t.Implements<Characters::IBossHealthBar>();
    t.Field("_canvasGroup", &BossHealthBar::_canvasGroup).SerializeField();
    t.Field("_barApplicator", &BossHealthBar::_barApplicator).SerializeField();
    t.Field("_visibleTweenDuration", &BossHealthBar::_visibleTweenDuration).SerializeField();
}

void BossHealthBar::Start() {
    // Sets the first state without a fade: visible only if a health value was linked before Start.
    if (_canvasGroup) _canvasGroup->set_alpha(_linkedHealth ? 1.0f : 0.0f);
}

void BossHealthBar::OnDestroy() {
    Unsubscribe();
    _visibilityTween.StopIfAlive(false);
}

void BossHealthBar::Unsubscribe() {
    // The health is a raw pointer into the boss. Once a tracked boss is gone it must not be
    // followed, not even to remove the handler.
    const bool ownerGone = _ownerTracked && !_linkedOwner;
    if (_linkedHealth && !ownerGone) _linkedHealth->ValueChanged().Remove(_healthToken);
    _healthToken = 0;
}

void BossHealthBar::SetLinkedValue(Health& health, float maxHealth) {
    // Must come before the owner is reset, because it uses the old owner to tell whether the old
    // health can still be reached.
    Unsubscribe();
    _linkedOwner = {};
    _ownerTracked = false;
    SetVisible(true);
    // Only a pointer is kept, so with this overload the caller must keep the health alive for as
    // long as it is linked.
    _linkedHealth = &health;
    _healthToken = health.ValueChanged().Add([this](const float&, const float&) { UpdateProgress(); });
    _maxHealth = maxHealth;
    if (_barApplicator) _barApplicator->SetProgress(0.0f, true);
    UpdateProgress();
}

void BossHealthBar::SetLinkedValue(const Ref<Characters::DamagableCharacter>& boss) {
    if (!boss) {
        ClearLinkedValue();
        return;
    }
    SetLinkedValue(boss->Health(), boss->MaxHealth());
    // Set after the other overload, which clears the owner as part of linking.
    _linkedOwner = Ref<::Engine::Object>(boss.Get());
    _ownerTracked = true;
}

void BossHealthBar::ClearLinkedValue() {
    Unsubscribe();
    // A destroyed bar only lets go of the event and starts no new fade.
    if (IsDestroyed()) return;
    _linkedHealth = nullptr;
    _linkedOwner = {};
    _ownerTracked = false;
    SetVisible(false);
}

float BossHealthBar::TargetProgress() const {
    // A maximum of 0 gives 0 instead of a division by zero. Otherwise 30 of 120 gives 0.25; the
    // result is not clamped.
    if (!_linkedHealth || _maxHealth == 0.0f || (_ownerTracked && !_linkedOwner)) return 0.0f;
    return _linkedHealth->GetValue() / _maxHealth;
}

void BossHealthBar::UpdateProgress() {
    // When the boss is gone the bar keeps its last progress; TargetProgress alone would answer 0.
    if (_ownerTracked && !_linkedOwner) return;
    if (_barApplicator) _barApplicator->SetProgress(TargetProgress(), false);
}

void BossHealthBar::SetVisible(bool visible) {
    namespace TW = ::Tarnwick::Tweening::Runtime;
    // Stopped before the alpha is read, so two fades never write against each other and the new
    // one starts where the old one stood.
    _visibilityTween.StopIfAlive(false);
    if (!_canvasGroup) return;
    const float from = _canvasGroup->alpha();
    const float to = visible ? 1.0f : 0.0f;
    Ref<::Engine::CanvasGroup> group = _canvasGroup;
    TW::TweenHandle handle = TW::Tween::Create(_visibleTweenDuration);
    handle.SetEase(&TW::Easing::Sinusoidal::InOut);
    // From an alpha of 0.4 down to 0, a progress of 0.5 gives 0.2. The group is captured instead
    // of this and checked on each update, as it may be destroyed during the fade.
    handle.AddOnUpdate([group, from, to](float progress) {
        if (group) group->set_alpha(from + (to - from) * progress);
    });
    _visibilityTween = handle;
    handle.Push();
}

// --- NotifierBadge ---

void NotifierBadge::Awake() {
    _canvasGroup = GetComponent<::Engine::CanvasGroup>();
}

void NotifierBadge::SetActive(bool isActive) {
    // Only the alpha changes; the game object stays active.
    if (_canvasGroup) _canvasGroup->set_alpha(isActive ? 1.0f : 0.0f);
}

// --- MenuModeFlag ---

void MenuModeFlag::Describe(::Engine::TypeBuilder<MenuModeFlag>& t) {
    t.Field("_isFlag", &MenuModeFlag::_isFlag).SerializeField();
    t.Field("_flagID", &MenuModeFlag::_flagID).SerializeField();
}

std::map<std::string, MenuModeFlag::Entry>& MenuModeFlag::Flags() {
    return ::Engine::TaggedStatic<std::map<std::string, Entry>, MenuModeFlag>();
}

// Builds a new map on each call, so ids added later are not in it. The pointers lead to the shared
// entries themselves, which a std::map does not move when others are added.
std::map<std::string, MenuModeFlag::Flag*> MenuModeFlag::MenuMode() {
    std::map<std::string, Flag*> view;
    for (auto& [id, entry] : Flags()) view.emplace(id, &entry.flag);
    return view;
}

void MenuModeFlag::ForceReleaseFlag(const std::string& flag) {
    Flags().try_emplace(flag);
}

void MenuModeFlag::Awake() {
    // Makes the id known before any component holds it; an entry that already exists is left as it
    // is.
    if (_isFlag) Flags().try_emplace(_flagID);
}

void MenuModeFlag::OnEnable() {
    if (_registered) return;
    _registered = true;
    // Remembered so that OnDisable releases the id that was taken, even if _flagID has changed
    // since.
    _registeredID = _flagID;
    if (_isFlag && Flags()[_registeredID].holders.insert(this).second) UpdateFlag();
}

void MenuModeFlag::OnDisable() {
    if (!_registered) return;
    _registered = false;
    // The flag is updated only if this component really was a holder.
    if (_isFlag && Flags()[_registeredID].holders.erase(this) > 0) UpdateFlag();
}

void MenuModeFlag::UpdateFlag() {
    Entry& entry = Flags()[_registeredID];
    // With two holders on one id, the first to be disabled leaves the flag true and the second
    // turns it false.
    entry.flag.set_Value(!entry.holders.empty());
}

// --- gloss ---

void UIShineEffect::Describe(::Engine::TypeBuilder<UIShineEffect>& t) {
    t.Field("_location", &UIShineEffect::_location).SerializeField();
}

void GXUIGlossModule::Describe(::Engine::TypeBuilder<GXUIGlossModule>& t) {
    t.Implements<::Tarnwick::Tweening::Runtime::ITweenModule>();
    t.Field("_shineEffect", &GXUIGlossModule::_shineEffect).SerializeField();
}

void GXUIGlossModule::OnUpdate(float tweenProgress) {
    // Progress outside the range is cut to its ends, so 1.08 becomes 1.
    if (_shineEffect) _shineEffect->set_location(std::clamp(tweenProgress, 0.0f, 1.0f));
}

}  // namespace Game::Scripts::Runtime::UI
