#pragma once
// GameObserver and GameObserversManager: components that follow the life of levels. The manager
// gathers the active observers on its object and below at creation (never again), runs every Init
// before any LateInit, and forwards the level signals to each in list order: level started, failed
// (from the game events model and from the sections manager, so twice per refused revive), scene
// about to unload, about to load, loaded, level about to be completed and completed. After a
// completion and after each failure it asks for everything to be saved.
#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/script_behaviour.h"
#include "engine/core/type.h"
#include "game/models/game_events_interface.h"

namespace Game::Scripts::Runtime::Observers {

class GameObserversManager;

class GameObserver : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE_PLAIN(GameObserver, ::Engine::ScriptBehaviour, "Game.Scripts.Runtime.Observers.GameObserver",
                      "Game.Scripts")

public:
    virtual void OnLevelStarted() {}
    virtual void LateInit() {}
    virtual void Init() = 0;
    virtual void OnBeforeLevelCompletion() {}
    virtual void OnBeforeLevelLoad() {}
    virtual void OnBeforeLevelUnload() {}
    virtual void OnLevelFailed() {}
    virtual void OnAfterLevelCompletion() {}
    virtual void OnAfterLevelLoad() {}

    void Init(GameObserversManager& observersManager);
    ::Engine::Ref<GameObserversManager> ObserversManager() const { return _observersManager; }

private:
    ::Engine::Ref<GameObserversManager> _observersManager;
};

class GameObserversManager : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(GameObserversManager, ::Engine::ScriptBehaviour,
                "Game.Scripts.Runtime.Observers.GameObserversManager", "Game.Scripts")

public:
    static ::Engine::Ref<GameObserversManager> sInstance();
    static void SaveAll();

    void Awake() override;
    void OnDestroy() override;

    template <class T>
    bool TryGetObserver(::Engine::Ref<T>& observer) const {
        for (const auto& o : _observers)
            if (auto t = ::Engine::RefCast<T>(o)) {
                observer = t;
                return static_cast<bool>(t);
            }
        observer = {};
        return false;
    }
    const std::vector<::Engine::Ref<GameObserver>>& Observers() const { return _observers; }
    void set_GameEvents(::Tarnwick::MVVM::Runtime::GameEventsInterface v) { _gameEvents = std::move(v); }

private:
    void ForEach(void (GameObserver::*operation)());

    ::Tarnwick::MVVM::Runtime::GameEventsInterface _gameEvents;
    std::vector<::Engine::Ref<GameObserver>> _observers;
    std::vector<std::function<void()>> _unsubscribe;
};

}  // namespace Game::Scripts::Runtime::Observers
