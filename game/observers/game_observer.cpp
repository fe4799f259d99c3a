/*
 * Runs the life cycle of the observers and relays level signals to them. Awake publishes the
 * manager, initialises the observers and only then subscribes, so no signal reaches an observer
 * through these subscriptions before its setup. Each group of subscriptions adds a closure to
 * _unsubscribe that removes it, and OnDestroy runs those closures.
 */
#include "game/observers/game_observer.h"

#include "engine/core/base/statics.h"
#include "game/level/sections_manager.h"
#include "studio/scene-management/world_graph_manager.h"

namespace Game::Scripts::Runtime::Observers {

using ::Tarnwick::SceneManagement::Runtime::WorldGraphManager;

void GameObserver::Init(GameObserversManager& observersManager) {
    // Set before the parameterless Init so that an override can already call ObserversManager().
    _observersManager = ::Engine::Ref<GameObserversManager>(&observersManager);
    Init();
}

void GameObserversManager::Describe(::Engine::TypeBuilder<GameObserversManager>& t) {
    t.Field("_gameEvents", &GameObserversManager::_gameEvents).SerializeField();
}

namespace {
struct ManagerSlot {
    ::Engine::Ref<GameObserversManager> instance;
};
}  // namespace

::Engine::Ref<GameObserversManager> GameObserversManager::sInstance() {
    return ::Engine::Statics::Instance<ManagerSlot>().instance;
}

void GameObserversManager::SaveAll() {
    ::Engine::Ref<GameObserversManager> m = sInstance();
    // Without a manager or a game events model the request is silently dropped.
    if (m && m->_gameEvents.Model()) m->_gameEvents._saveAll.Invoke();
}

void GameObserversManager::ForEach(void (GameObserver::*operation)()) {
    // Iterates over a copy, so a callback that changes _observers cannot invalidate the loop.
    const auto observers = _observers;
    for (const auto& o : observers)
        if (o) ((*o).*operation)();
}

void GameObserversManager::Awake() {
    ::Engine::Statics::Instance<ManagerSlot>().instance = ::Engine::Ref<GameObserversManager>(this);
    _observers = GetComponentsInChildren<GameObserver>(false);
    for (const auto& o : _observers) o->Init(*this);
    for (const auto& o : _observers) o->LateInit();

    // Shared by both failure signals. Observers run first, so what they change is in place when
    // the save is requested.
    auto failed = [this] {
        ForEach(&GameObserver::OnLevelFailed);
        SaveAll();
    };
    // The model is checked only here, so set_GameEvents must come before Awake for these two
    // signals to be heard.
    if (_gameEvents.Model()) {
        auto s = _gameEvents.LevelStarted().Invoked().Add([this] { ForEach(&GameObserver::OnLevelStarted); });
        auto f = _gameEvents.LevelFailed().Invoked().Add(failed);
        _unsubscribe.push_back([this, s, f] {
            _gameEvents.LevelStarted().Invoked().Remove(s);
            _gameEvents.LevelFailed().Invoked().Remove(f);
        });
    }
    auto sf = Level::SectionsManager::LevelFailed().Add(failed);
    auto bu = WorldGraphManager::Level().BeforeUnload().Add(
        [this](auto&&...) { ForEach(&GameObserver::OnBeforeLevelUnload); });
    auto bl = WorldGraphManager::Level().BeforeLoad().Add(
        [this](auto&&...) { ForEach(&GameObserver::OnBeforeLevelLoad); });
    auto al = WorldGraphManager::Level().AfterLoad().Add(
        [this](auto&&...) { ForEach(&GameObserver::OnAfterLevelLoad); });
    auto bc = WorldGraphManager::BeforeLevelCompletion().Add(
        [this](auto&&...) { ForEach(&GameObserver::OnBeforeLevelCompletion); });
    auto ac = WorldGraphManager::AfterLevelCompletion().Add([this](auto&&...) {
        ForEach(&GameObserver::OnAfterLevelCompletion);
        SaveAll();
    });
    // Captures the tokens by value, since the locals are gone when OnDestroy runs this.
    _unsubscribe.push_back([=] {
        Level::SectionsManager::LevelFailed().Remove(sf);
        WorldGraphManager::Level().BeforeUnload().Remove(bu);
        WorldGraphManager::Level().BeforeLoad().Remove(bl);
        WorldGraphManager::Level().AfterLoad().Remove(al);
        WorldGraphManager::BeforeLevelCompletion().Remove(bc);
        WorldGraphManager::AfterLevelCompletion().Remove(ac);
    });
}

void GameObserversManager::OnDestroy() {
    for (auto& u : _unsubscribe) u();
    _unsubscribe.clear();
}

}  // namespace Game::Scripts::Runtime::Observers
