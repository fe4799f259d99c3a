#pragma once
// Small interface pieces that screens place:
// - DateTimeLabel: shows a span as hours (wrapping every 24 h), minutes and seconds after adding the
//   enabled compensations: through a format with {h}, {m} and {s} (DirectText), or as the
//   parameters HOURS, MINUTES and SECONDS of a localized label, rebuilt once (LocalizedValue).
// - LocalizedParams: a label showing a translated term whose {[NAME]} placeholders take parameters.
// - BossHealthBar: fades in (canvas-group alpha, sinusoidal in-out) and follows a boss's health
//   as health / max health; a second link stops following the first and starts from an empty bar.
//   Linked to a damagable character, it stops reading a character that no longer exists.
// - NotifierBadge: a badge shown or hidden by its canvas group's alpha.
// - MenuModeFlag: named class-wide flags, true while at least one enabled holder of the name
//   exists; the flags and holder sets live for the whole run.
// - UIShineEffect: where a shine sits across its image (0..1); GXUIGlossModule sweeps it with a
//   tween's progress.
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/core/enum_type.h"
#include "engine/core/ref.h"
#include "engine/core/script_behaviour.h"
#include "engine/core/text/timespan.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/characters/boss_health_bar.h"
#include "game/characters/damagable_character.h"
#include "studio/core/optional.h"
#include "studio/mvvm/local_property.h"
#include "studio/mvvm/progress_bar_applicator.h"
#include "studio/tweening/tween_handle.h"
#include "studio/tweening/tween_module.h"

namespace Game::Scripts::Runtime::UI {

class LocalizedParams : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(LocalizedParams, ::Engine::ScriptBehaviour, "Game.Scripts.Runtime.UI.LocalizedParams",
                "Game.Scripts")

public:
    // Stores the value; with localize, the label is rebuilt from the term's translation.
    void SetParameterValue(const std::string& name, const std::string& value, bool localize = true);
    void Localize();
    int Rebuilds() const { return _rebuilds; }

    void set_Term(std::string term) { _term = std::move(term); }
    void set_Label(::Engine::Ref<::Engine::Text> label) { _label = std::move(label); }

private:
    std::string _term;
    ::Engine::Ref<::Engine::Text> _label;
    std::map<std::string, std::string> _params;
    int _rebuilds = 0;
};

enum class DateTimeApplyMode { DirectText = 0, LocalizedValue = 1 };
ENGINE_ENUM(DateTimeApplyMode, "Game.Scripts.Runtime.UI.DateTimeLabel+ApplyMode", "Game.Scripts", DirectText,
            LocalizedValue)

class DateTimeLabel : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(DateTimeLabel, ::Engine::ScriptBehaviour, "Game.Scripts.Runtime.UI.DateTimeLabel",
                "Game.Scripts")

public:
    static constexpr const char* HoursPlaceholder = "{h}";
    static constexpr const char* MinutesPlaceholder = "{m}";
    static constexpr const char* SecondsPlaceholder = "{s}";
    static constexpr const char* HoursParam = "HOURS";
    static constexpr const char* MinutesParam = "MINUTES";
    static constexpr const char* SecondsParam = "SECONDS";

    struct Compensation {
        ENGINE_RECORD(Compensation, void, "Game.Scripts.Runtime.UI.DateTimeLabel+Compensation",
                      "Game.Scripts")
        int _compensationValue = 0;
        int Compensate(int value) const { return value + _compensationValue; }
    };

    void UpdateLabel(::Engine::TimeSpan span);
    const std::optional<::Engine::TimeSpan>& LastSpanEntered() const { return _lastSpanEntered; }
    void set_LastSpanEntered(std::optional<::Engine::TimeSpan> span) { _lastSpanEntered = span; }
    bool AnyEntered() const { return _lastSpanEntered.has_value(); }

    void set_Label(::Engine::Ref<::Engine::Text> label) { _label = std::move(label); }
    void set_Format(std::string format) { _format = std::move(format); }
    void set_Localized(::Engine::Ref<LocalizedParams> params) {
        _applyMode = DateTimeApplyMode::LocalizedValue;
        _localizationParams = std::move(params);
    }
    void set_Compensations(std::optional<int> hours, std::optional<int> minutes, std::optional<int> seconds);

private:
    ::Tarnwick::Core::Runtime::Optional<Compensation> _hoursCompensation;
    ::Tarnwick::Core::Runtime::Optional<Compensation> _minutesCompensation;
    ::Tarnwick::Core::Runtime::Optional<Compensation> _secondsCompensation;
    DateTimeApplyMode _applyMode = DateTimeApplyMode::DirectText;
    std::string _format = "{h}:{m}:{s}";
    ::Engine::Ref<::Engine::Text> _label;
    ::Engine::Ref<LocalizedParams> _localizationParams;
    std::optional<::Engine::TimeSpan> _lastSpanEntered;
};

class BossHealthBar : public ::Engine::ScriptBehaviour, public Characters::IBossHealthBar {
    ENGINE_TYPE(BossHealthBar, ::Engine::ScriptBehaviour, "Game.Scripts.Runtime.UI.BossHealthBar",
                "Game.Scripts")

public:
    using Health = ::Tarnwick::MVVM::Runtime::IReadOnlyProperty<float>;

    void Start() override;
    void OnDestroy() override;

    // Follows health (kept alive by its owner until ClearLinkedValue).
    void SetLinkedValue(Health& health, float maxHealth) override;
    // Follows the character's health while the character exists.
    void SetLinkedValue(const ::Engine::Ref<Characters::DamagableCharacter>& boss);
    void ClearLinkedValue() override;

    bool Linked() const { return _linkedHealth != nullptr; }
    float TargetProgress() const;

    void set_Parts(::Engine::Ref<::Engine::CanvasGroup> group,
                   ::Engine::Ref<::Tarnwick::MVVM::Runtime::ProgressBarApplicator> bar) {
        _canvasGroup = std::move(group);
        _barApplicator = std::move(bar);
    }

private:
    void SetVisible(bool visible);
    void UpdateProgress();
    void Unsubscribe();

    ::Engine::Ref<::Engine::CanvasGroup> _canvasGroup;
    ::Engine::Ref<::Tarnwick::MVVM::Runtime::ProgressBarApplicator> _barApplicator;
    float _visibleTweenDuration = 0.3f;

    Health* _linkedHealth = nullptr;
    ::Engine::Ref<::Engine::Object> _linkedOwner;
    bool _ownerTracked = false;
    ::Engine::EventToken _healthToken = 0;
    float _maxHealth = 0.0f;
    ::Tarnwick::Tweening::Runtime::TweenHandle _visibilityTween;
};

class NotifierBadge : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE_PLAIN(NotifierBadge, ::Engine::ScriptBehaviour, "Game.Scripts.Runtime.UI.NotifierBadge",
                      "Game.Scripts")

public:
    void Awake() override;
    void SetActive(bool isActive);

private:
    ::Engine::Ref<::Engine::CanvasGroup> _canvasGroup;
};

class MenuModeFlag : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(MenuModeFlag, ::Engine::ScriptBehaviour, "Game.Scripts.Runtime.UI.MenuModeFlag",
                "Game.Scripts")

public:
    static constexpr const char* DefaultFlagID = "menu";
    using Flag = ::Tarnwick::MVVM::Runtime::IReadOnlyProperty<bool>;

    // Each flag ID with its flag, built on every read.
    static std::map<std::string, Flag*> MenuMode();
    // Makes sure a flag of that ID exists (an existing one is left as it is).
    static void ForceReleaseFlag(const std::string& flag);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void set_FlagID(std::string id) { _flagID = std::move(id); }
    void set_IsFlag(bool value) { _isFlag = value; }

private:
    struct Entry {
        ::Tarnwick::MVVM::Runtime::LocalProperty<bool> flag;
        std::set<const MenuModeFlag*> holders;
    };
    static std::map<std::string, Entry>& Flags();
    void UpdateFlag();

    bool _isFlag = true;
    std::string _flagID = DefaultFlagID;
    bool _registered = false;
    std::string _registeredID;  // the name counted under while registered
};

class UIShineEffect : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(UIShineEffect, ::Engine::ScriptBehaviour, "Game.Scripts.Runtime.UI.UIShineEffect",
                "Game.Scripts")

public:
    float location() const { return _location; }
    void set_location(float value) { _location = value; }

private:
    float _location = 0.0f;
};

class GXUIGlossModule final : public ::Tarnwick::Tweening::Runtime::TweenModule<GXUIGlossModule> {
    ENGINE_RECORD_POLY(GXUIGlossModule, void, "Game.Scripts.Runtime.UI.GXUIGlossModule", "Game.Scripts")

public:
    bool RelativeValues() const override { return false; }
    void Activate() override {}
    void OnUpdate(float tweenProgress) override;
    void CopyValuesTo(GXUIGlossModule& to) const override { to._shineEffect = _shineEffect; }

    ::Engine::Ref<UIShineEffect> _shineEffect;
};

}  // namespace Game::Scripts::Runtime::UI
