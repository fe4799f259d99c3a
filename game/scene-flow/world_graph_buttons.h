#pragma once
// World graph controls for the user interface.
//   WorldGraphEventInvokeButton / WorldGraphEventWithTransitionInvokeButton: reload, advance,
//   complete or go back a level on click; greyed out (not interactable, _disabledAlpha) while a
//   level or environment loads, without a current manager, or when there is no next or previous
//   level. The second kind goes through the transition screen.
//   WorldGraphWithTransition: covers the screen, runs the level request, and uncovers one frame
//   after the next level scene has loaded (a newer request drops the wait of an older one).
//   WorldsManager: switches to another world graph manager behind the same screen.
#include <functional>

#include "engine/core/base/event.h"
#include "engine/core/enum_type.h"
#include "engine/core/ref.h"
#include "engine/core/script_behaviour.h"
#include "engine/core/type.h"
#include "engine/ui/canvas_group.h"
#include "game/scene-flow/screen_fades.h"
#include "studio/scene-management/world_graph_manager.h"

namespace Game::Scripts::Runtime {

// What a world graph button asks for, and whether it can now.
class WorldGraphButtonBase : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(WorldGraphButtonBase, ::Engine::ScriptBehaviour, "Game.Scripts.Runtime.WorldGraphButtonBase",
                "Game.Scripts")

public:
    enum class Type : int { Reload = 0, LoadNext = 1, Complete = 2, LoadPrevious = 3 };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void UpdateState();
    bool Available() const;
    virtual void OnClick() = 0;
    void set_Type(Type v) { _type = v; }

protected:
    Type _type = Type::Reload;
    float _disabledAlpha = 0.5f;
    ::Engine::Ref<::Engine::CanvasGroup> _canvasGroup;

private:
    ::Engine::EventToken _beforeLoad = 0, _afterLoad = 0;
};

ENGINE_ENUM(WorldGraphButtonBase::Type, "Game.Scripts.Runtime.WorldGraphEventInvokeButton+Type",
            "Game.Scripts", Reload, LoadNext, Complete, LoadPrevious)

class WorldGraphEventInvokeButton : public WorldGraphButtonBase {
    ENGINE_TYPE_PLAIN(WorldGraphEventInvokeButton, WorldGraphButtonBase,
                      "Game.Scripts.Runtime.WorldGraphEventInvokeButton", "Game.Scripts")

public:
    static constexpr const char* NoManagerMessage = ": can't invoke event, current manager is null";
    void OnClick() override;
};

class WorldGraphEventWithTransitionInvokeButton : public WorldGraphButtonBase {
    ENGINE_TYPE_PLAIN(WorldGraphEventWithTransitionInvokeButton, WorldGraphButtonBase,
                      "Game.Scripts.Runtime.WorldsManagement.WorldGraphEventWithTransitionInvokeButton",
                      "Game.Scripts")

public:
    static constexpr const char* Name = "WorldGraphEventWithTransitionInvokeButton";
    static constexpr const char* NoManagerMessage = ": no current world graph manager, nothing to load";
    void OnClick() override;
};

class WorldGraphWithTransition : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(WorldGraphWithTransition, ::Engine::ScriptBehaviour,
                "Game.Scripts.Runtime.Utils.WorldGraphWithTransition", "Game.Scripts")

public:
    void Awake() override;
    void OnDestroy() override;
    static ::Engine::Ref<WorldGraphWithTransition>& Instance();
    static void ShowAndWaitLevel(std::function<void()> onComplete);
    static void ReloadLevel();
    static void LoadNextLevel();
    void set_Screen(::Engine::Ref<TransitionFadeScreen> v) { _transitionFadeScreen = std::move(v); }

private:
    void OnLevelLoaded();
    void StopWaiting();

    ::Engine::Ref<TransitionFadeScreen> _transitionFadeScreen;
    ::Engine::EventToken _loadedToken = 0;
};

class WorldsManager : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE_PLAIN(WorldsManager, ::Engine::ScriptBehaviour,
                      "Game.Scripts.Runtime.WorldsManagement.WorldsManager", "Game.Scripts")

public:
    static void LoadManager(
        const ::Engine::Ref<::Tarnwick::SceneManagement::Runtime::WorldGraphManager>& manager);
};

}  // namespace Game::Scripts::Runtime
