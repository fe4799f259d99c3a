#pragma once
// Small components beside the integrations:
//  - AnrCheckerStarter keeps the SDK's watchdog for unresponsive frames off from the SDK's start until
//    one frame after the first level has loaded (when the level loads first it leaves it alone);
//  - CMPChecker shows its content only when a consent form is available (or, inverted, when none is);
//  - DisableAtPlatform hides its object on the platforms it names;
//  - PrivacyButton opens the consent form, the privacy policy or the terms of use when clicked.
#include <functional>
#include <memory>

#include "engine/core/base/event.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/script_behaviour.h"
#include "engine/core/type.h"

namespace QuenloSDK::Module::Core {
class IAnrChecker;
}

namespace Game::Scripts::Runtime::Integrations {

// Runs action now when the SDK is initialised, else once when it reports so; `pending` holds the
// subscription until then (remove it from Quenlo::OnInitialized when the owner goes first).
void AfterQuenloInitialized(::Engine::EventToken& pending, std::function<void()> action);

class AnrCheckerStarter : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(AnrCheckerStarter, ::Engine::ScriptBehaviour,
                "Game.Scripts.Runtime.Integrations.AnrCheckerStarter", "Game.Scripts")

public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    bool LevelLoaded() const { return _levelLoaded; }

private:
    void OnQuenloInitialized();
    void OneShotLevelLoaded();
    ::Engine::Routine StartNextFrame();

    bool _levelLoaded = false;
    std::shared_ptr<::QuenloSDK::Module::Core::IAnrChecker> _anrChecker;
    ::Engine::EventToken _afterLoadToken{};
    ::Engine::EventToken _initializedToken{};
};

class CMPChecker : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(CMPChecker, ::Engine::ScriptBehaviour, "Game.Scripts.Runtime.Integrations.CMPChecker",
                "Game.Scripts")

public:
    void OnEnable() override;
    void set_Content(::Engine::Ref<::Engine::GameObject> content) { _content = std::move(content); }
    void set_IsInvert(bool value) { _isInvert = value; }

private:
    ::Engine::Ref<::Engine::GameObject> _content;
    bool _isInvert = false;
};

class DisableAtPlatform : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(DisableAtPlatform, ::Engine::ScriptBehaviour,
                "Game.Scripts.Runtime.Integrations.DisableAtPlatform", "Game.Scripts")

public:
    void OnEnable() override;
    void OnValidate() override { OnEnable(); }
    void set_Android(bool value) { _andorid = value; }

private:
    bool _ignoreInEdtior = true;
    bool _andorid = false;
    bool _ios = false;
};

enum class PrivacyAction : std::int32_t { PrivacySettings = 0, PrivacyPolicyLink = 1, TermOfUseLink = 2 };
ENGINE_ENUM(PrivacyAction, "Game.Scripts.Runtime.Integrations.PrivacyAction", "Game.Scripts", PrivacySettings,
            PrivacyPolicyLink, TermOfUseLink)

class PrivacyButton : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(PrivacyButton, ::Engine::ScriptBehaviour, "Game.Scripts.Runtime.Integrations.PrivacyButton",
                "Game.Scripts")

public:
    void Start() override;
    void Call();
    void set_PrivacyAction(PrivacyAction value) { _privacyAction = value; }

private:
    PrivacyAction _privacyAction = PrivacyAction::PrivacySettings;
};

}  // namespace Game::Scripts::Runtime::Integrations
