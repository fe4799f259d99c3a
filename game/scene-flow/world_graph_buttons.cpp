/*
 * Turns button clicks into requests to the world graph manager, either directly or behind a fade
 * screen. While enabled, a button listens to the level load events and recomputes its look from
 * Available on each of them. The covered route goes through ShowAndWaitLevel: the screen shows,
 * the request runs, and the load event then leads to hiding the screen. That route shares a single
 * WorldGraphWithTransition, the last one to wake, and without one the request simply runs at once.
 */
#include "game/scene-flow/world_graph_buttons.h"

#include "engine/core/base/exceptions.h"
#include "engine/core/base/statics.h"
#include "engine/core/debug.h"
#include "engine/ui/button.h"
#include "studio/core/coroutine_ext.h"
#include "studio/core/string_ext.h"
#include "studio/scene-management/world_graph_resolver.h"

namespace Game::Scripts::Runtime {

using ::Engine::Ref;
using WGM = ::Tarnwick::SceneManagement::Runtime::WorldGraphManager;
using ::Tarnwick::Core::Runtime::StringExt;

void WorldGraphButtonBase::Describe(::Engine::TypeBuilder<WorldGraphButtonBase>& t) {
    t.Field("_type", &WorldGraphButtonBase::_type).SerializeField();
    t.Field("_disabledAlpha", &WorldGraphButtonBase::_disabledAlpha).SerializeField();
}

void WorldGraphWithTransition::Describe(::Engine::TypeBuilder<WorldGraphWithTransition>& t) {
    t.Field("_transitionFadeScreen", &WorldGraphWithTransition::_transitionFadeScreen).SerializeField();
}

// --- buttons ---

void WorldGraphButtonBase::Awake() {
    // The listener is not removed in OnDisable, so it holds a Ref and tests it on each click
    // instead of relying on this component still being there.
    if (Ref<::Engine::Button> button = GetComponent<::Engine::Button>())
        button->onClick().AddListener([self = Ref<WorldGraphButtonBase>(this)] {
            if (self) self->OnClick();
        });
    _canvasGroup = GetComponent<::Engine::CanvasGroup>();
}

void WorldGraphButtonBase::OnEnable() {
    // These handlers capture a bare this, so OnDisable has to remove them through the stored
    // tokens.
    _beforeLoad = WGM::Level().BeforeLoad().Add([this](auto&&...) { UpdateState(); });
    _afterLoad = WGM::Level().AfterLoad().Add([this](auto&&...) { UpdateState(); });
    // Load events raised while the button was disabled were missed, so the state is computed
    // afresh here.
    UpdateState();
}

void WorldGraphButtonBase::OnDisable() {
    WGM::Level().BeforeLoad().Remove(_beforeLoad);
    WGM::Level().AfterLoad().Remove(_afterLoad);
    _beforeLoad = _afterLoad = 0;
}

bool WorldGraphButtonBase::Available() const {
    const bool idle = !WGM::Level().Loading() && !WGM::Environment().Loading();
    const Ref<WGM> manager = WGM::CurrentManager();
    // Tested before the type, so without a manager even an unknown type value gives false and does
    // not throw.
    if (!manager) return false;
    Ref<::Tarnwick::SceneManagement::Runtime::SceneHandle> level;
    switch (_type) {
        case Type::Reload:
        case Type::Complete:
            return idle;
        case Type::LoadNext:
            return idle && manager->TryGetNextLevel(level);
        case Type::LoadPrevious:
            return idle && manager->TryGetPreviousLevel(level);
    }
    // Reached when _type holds a number outside the enum, which a serialized field can do.
    throw ::Engine::ArgumentOutOfRangeException("Unknown world graph button type " +
                                                std::to_string(static_cast<int>(_type)));
}

void WorldGraphButtonBase::UpdateState() {
    // Computed before the canvas group test, so an unknown type can throw even on a button that
    // has no canvas group.
    const bool available = Available();
    if (!_canvasGroup) return;
    _canvasGroup->set_interactable(available);
    _canvasGroup->set_alpha(available ? 1.0f : _disabledAlpha);
}

void WorldGraphEventInvokeButton::OnClick() {
    if (!WGM::CurrentManager()) {
        ::Engine::Debug::Log(StringExt::Bold("WorldGraphEventInvokeButton") + NoManagerMessage);
        return;
    }
    switch (_type) {
        case Type::Reload:
            WGM::TryReloadLevel();
            return;
        case Type::LoadNext:
            WGM::TryLoadNextLevel();
            return;
        case Type::Complete:
            WGM::TryCompleteLevel();
            return;
        case Type::LoadPrevious:
            WGM::TryLoadPreviousLevel();
            return;
    }
    throw ::Engine::ArgumentOutOfRangeException("Unknown world graph button type " +
                                                std::to_string(static_cast<int>(_type)));
}

void WorldGraphEventWithTransitionInvokeButton::OnClick() {
    if (!WGM::CurrentManager()) {
        ::Engine::Debug::Log(StringExt::Bold(Name) + NoManagerMessage);
        return;
    }
    switch (_type) {
        case Type::Reload:
            WorldGraphWithTransition::ReloadLevel();
            return;
        case Type::LoadNext:
            WorldGraphWithTransition::LoadNextLevel();
            return;
        // Only Reload and LoadNext have a covered route; Complete and LoadPrevious, which the base
        // class accepts, end in the exception below.
        default:
            break;
    }
    throw ::Engine::ArgumentOutOfRangeException("Unsupported transition button type " +
                                                std::to_string(static_cast<int>(_type)));
}

// --- transitions ---

namespace {
struct TransitionStatics {
    Ref<WorldGraphWithTransition> instance;
};
}  // namespace

Ref<WorldGraphWithTransition>& WorldGraphWithTransition::Instance() {
    return ::Engine::Statics::Instance<TransitionStatics>().instance;
}

void WorldGraphWithTransition::Awake() {
    // The latest component to wake replaces the one before it.
    Instance() = Ref<WorldGraphWithTransition>(this);
}

void WorldGraphWithTransition::OnDestroy() {
    StopWaiting();
}

// Token 0 means that no listener is registered, so repeated calls do nothing further.
void WorldGraphWithTransition::StopWaiting() {
    if (_loadedToken) WGM::Level().AfterLoad().Remove(_loadedToken);
    _loadedToken = 0;
}

void WorldGraphWithTransition::ShowAndWaitLevel(std::function<void()> onComplete) {
    const Ref<WorldGraphWithTransition> self = Instance();
    if (!self) {
        if (onComplete) onComplete();
        return;
    }
    // Drops the older wait before the screen starts to show, so that an earlier load finishing now
    // cannot hide it in the middle of the new request.
    self->StopWaiting();
    auto covered = [self, onComplete = std::move(onComplete)] {
        // If the component is gone by the time the screen has covered, the request is not run
        // either.
        if (!self) return;
        // Another request may have registered its listener while the screen was showing; only one
        // token is kept, so that listener must go before the next is added.
        self->StopWaiting();
        // Registered before the request runs, so a load that finishes inside onComplete is still
        // noticed.
        self->_loadedToken = WGM::Level().AfterLoad().Add([self](auto&&...) {
            if (self) self->OnLevelLoaded();
        });
        if (onComplete) onComplete();
    };
    if (self->_transitionFadeScreen)
        self->_transitionFadeScreen->Show(std::move(covered));
    else
        covered();
}

void WorldGraphWithTransition::OnLevelLoaded() {
    // The listener serves one load only; later loads must not hide a screen that they did not
    // show.
    StopWaiting();
    const Ref<WorldGraphWithTransition> self(this);
    ::Tarnwick::Core::Runtime::CoroutineExt::WaitForFrame(self, [self] {
        if (self && self->_transitionFadeScreen) self->_transitionFadeScreen->Hide();
    });
}

void WorldGraphWithTransition::ReloadLevel() {
    ShowAndWaitLevel([] { WGM::TryReloadLevel(); });
}

void WorldGraphWithTransition::LoadNextLevel() {
    ShowAndWaitLevel([] { WGM::TryLoadNextLevel(); });
}

void WorldsManager::LoadManager(const Ref<WGM>& manager) {
    // The new manager is initialised only once the screen covers the old scene, and Init precedes
    // the reads of its resolver and data.
    WorldGraphWithTransition::ShowAndWaitLevel([manager] {
        if (!manager) return;
        manager->Init();
        std::shared_ptr<::Tarnwick::SceneManagement::Runtime::WorldGraphResolver> resolver =
            manager->CurrentResolver();
        if (!resolver) return;
        const auto guid = manager->Data().NextLevelGUID.Value();
        const auto result = resolver->ResolveGUID(guid.value_or(std::string()));
        // Both a good status and a handle are required before a load is started.
        if (result.status && result.connectedHandle) manager->LoadLevel(result.connectedHandle);
    });
}

}  // namespace Game::Scripts::Runtime
