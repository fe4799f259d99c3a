/*
 * Connects the level flow to the player, the spawned characters and the logs, mostly by
 * subscribing to static events and removing those subscriptions again. A transition reaches the
 * player through an adapter that lives from the start of the walk to its end. The level-start
 * event is raised one frame after Start, and the timer measures from it to the completion or
 * failure event. Completion and failure also drive the outcome report, which logs, saves and may
 * quit. The handlers capture raw object pointers, so each subscription has to be dropped before
 * its owner goes away.
 */
#include "game/level-glue/level_glue.h"

#include <sstream>

#include "engine/assets/instantiate.h"
#include "engine/core/application.h"
#include "engine/core/debug.h"
#include "engine/core/enum_type.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/type_of.h"
#include "engine/core/waits.h"
#include "game/level/enemy.h"
#include "game/level/hostage.h"
#include "game/level/sections_manager.h"
#include "game/observers/game_observer.h"
#include "studio/scene-management/world_graph_manager.h"

namespace Game::Scripts::Runtime {

using ::Engine::Ref;
using ::Tarnwick::SceneManagement::Runtime::WorldGraphManager;

// --- transitions seen by the player ---

TransitionEventsAdapter::TransitionEventsAdapter(Level::TransitionPath& path) : _path(&path) {
    // The handler captures this, so the adapter must stay at one address while subscribed; its
    // owner keeps it in a unique_ptr. The event type is passed on as a plain int, the form the
    // weapons interface uses.
    _token = path.EventInvoked.Add(
        [this](const Level::TimeEventDefinition& e) { _reached.Raise(static_cast<int>(e.Type)); });
}

// The path has to outlive the adapter, because the token is handed back through the stored
// pointer.
TransitionEventsAdapter::~TransitionEventsAdapter() {
    if (_path) _path->EventInvoked.Remove(_token);
}

bool TransitionEventsAdapter::HasEvent(int type) const {
    // The definition is only an output slot for the lookup; the answer is whether one was found.
    Level::TimeEventDefinition e;
    return _path->TryGetEvent(static_cast<Level::TransitionEventType>(type), e);
}

void PlayerLevelBinding::Describe(::Engine::TypeBuilder<PlayerLevelBinding>& t) {
    t.Implements<Level::ILevelPlayer>();
}

void PlayerLevelBinding::Awake() {
    _player = GetComponent<Weapons::Player>();
    Level::LevelPlayer::Instance() = Ref<Level::ILevelPlayer>(this);
    // The sources are static events that outlive this component, so each sink is stored with its
    // token for OnDestroy to undo. The handler holds just the function pointer and does not touch
    // the component.
    auto forward = [this](::Engine::EventSink<>& from, void (*notify)()) {
        _forwards.emplace_back(&from, from.Add([notify] { notify(); }));
    };
    forward(Weapons::Player::sDied(), &Level::LevelPlayer::NotifyDied);
    forward(Weapons::Player::sRevived(), &Level::LevelPlayer::NotifyRevived);
    forward(Weapons::Player::sReviveRejected(), &Level::LevelPlayer::NotifyReviveRejected);
}

void PlayerLevelBinding::OnDestroy() {
    for (auto& [event, token] : _forwards) event->Remove(token);
    _forwards.clear();
    // Clears the shared instance only if it still points here. If another binding's Awake has
    // already replaced it, that newer player stays registered.
    if (Level::LevelPlayer::Instance().Get() == this) Level::LevelPlayer::Instance() = {};
}

// The player receives a reference to the adapter, so the adapter is stored in the member before
// the call and kept until the transition ends.
void PlayerLevelBinding::OnTransitionStarted(Level::TransitionPath& path) {
    _adapter = std::make_unique<TransitionEventsAdapter>(path);
    if (_player) _player->OnTransitionStarted(*_adapter);
}

// As with the calls below, nothing happens when Awake found no Player on this object.
void PlayerLevelBinding::OnTransitionUpdate(float t) {
    if (_player) _player->OnTransitionUpdate(t);
}

// The player is told first, while the adapter it was given still exists; destroying the adapter
// then unsubscribes it from the path.
void PlayerLevelBinding::OnTransitionEnded() {
    if (_player) _player->OnTransitionEnded();
    _adapter.reset();
}

void PlayerLevelBinding::SetTargetPosition(::Engine::Vector3 position) {
    if (_player) _player->TargetPosition = position;
}

void PlayerLevelBinding::SetTargetRotation(::Engine::Quaternion rotation) {
    if (_player) _player->TargetRotation = rotation;
}

void PlayerLevelBinding::UpdateTranslation() {
    if (_player) _player->UpdateTranslation();
}

void PlayerLevelBinding::EndJump() {
    if (_player) _player->EndJump();
}

// --- spawning ---

void CharacterSpawner::Describe(::Engine::TypeBuilder<CharacterSpawner>& t) {
    t.ExecutionOrder(-100);
    t.Field("_prefab", &CharacterSpawner::_prefab).SerializeField();
    t.Field("_role", &CharacterSpawner::_role).SerializeField();
}

void CharacterSpawner::Awake() {
    if (!_prefab) return;
    // The copy takes the spawner's position and rotation and becomes its child. A result that is
    // not a game object leaves _spawned null, and no role is added.
    _spawned = ::Engine::RefCast<::Engine::GameObject>(::Engine::Instantiate(
        _prefab.Get(), transform()->position(), transform()->rotation(), transform().Get()));
    if (!_spawned) return;
    // The role component is added after instantiation, so one prefab can serve as either role.
    // CharacterRole::None leaves the character without one.
    if (_role == CharacterRole::Enemy)
        _spawned->AddComponent<Level::Enemy>();
    else if (_role == CharacterRole::Hostage)
        _spawned->AddComponent<Level::Hostage>();
}

// --- level start ---

void LevelStarter::Describe(::Engine::TypeBuilder<LevelStarter>& t) {
    t.Field("_gameEvents", &LevelStarter::_gameEvents).SerializeField();
}

void LevelStarter::Start() {
    StartCoroutine(StartLevel());
}

::Engine::Routine LevelStarter::StartLevel() {
    // The one-frame wait gives components enabled in the same frame, such as LevelTimeLogger, time
    // to subscribe before the event is raised.
    co_await ::Engine::NextFrame{};
    if (_gameEvents.Model()) _gameEvents.InvokeLevelStart();
}

// --- outcome ---

void LevelOutcomeReporter::Describe(::Engine::TypeBuilder<LevelOutcomeReporter>& t) {
    t.Field("_levelNumber", &LevelOutcomeReporter::_levelNumber).SerializeField();
    t.Field("_levelMoney", &LevelOutcomeReporter::_levelMoney).SerializeField();
    t.Field("_allMoney", &LevelOutcomeReporter::_allMoney).SerializeField();
    t.Field("_levelKeys", &LevelOutcomeReporter::_levelKeys).SerializeField();
    t.Field("_allKeys", &LevelOutcomeReporter::_allKeys).SerializeField();
    t.Field("_quitAfterOutcome", &LevelOutcomeReporter::_quitAfterOutcome).SerializeField();
}

void LevelOutcomeReporter::OnEnable() {
    // Baseline for the keys figure: with 7 keys in total here and 9 when the report is written,
    // the line shows 2.
    _keysBefore = _allKeys.Value();
    // The level's money is captured before completion and printed after it, so the report does not
    // depend on what completion does to the live value.
    auto bc = WorldGraphManager::BeforeLevelCompletion().Add(
        [this](auto&&...) { _levelMoneyAtEnd = _levelMoney.Value(); });
    auto ac = WorldGraphManager::AfterLevelCompletion().Add([this](auto&&...) { Report(true); });
    auto lf = Level::SectionsManager::LevelFailed().Add([this] {
        _levelMoneyAtEnd = _levelMoney.Value();
        Report(false);
    });
    // The tokens are copied into the closure, which lets OnDisable undo all three subscriptions
    // without keeping them as fields.
    _unsubscribe.push_back([=] {
        WorldGraphManager::BeforeLevelCompletion().Remove(bc);
        WorldGraphManager::AfterLevelCompletion().Remove(ac);
        Level::SectionsManager::LevelFailed().Remove(lf);
    });
}

void LevelOutcomeReporter::OnDisable() {
    for (auto& u : _unsubscribe) u();
    _unsubscribe.clear();
}

void LevelOutcomeReporter::Report(bool won) {
    int kills = 0;
    // The count is overwritten, not summed: with several managers the last one found counts, and
    // with none it stays 0.
    for (const auto& m : ::Engine::Object::FindObjectsOfType<Level::SectionsManager>())
        if (m) kills = m->LevelKills();
    std::ostringstream line;
    // The stored level number is zero-based, so 4 prints as level 5. A lost level prints 0 as
    // currency earned, whatever was collected.
    line << "[level] level " << _levelNumber.Value() + 1 << " " << (won ? "won" : "lost") << ": kills "
         << kills << ", currency earned " << (won ? _levelMoneyAtEnd : 0) << " (money " << _allMoney.Value()
         << "), keys " << (_allKeys.Value() - _keysBefore) << " (keys " << _allKeys.Value() << ")";
    _outcomes.push_back(line.str());
    ::Engine::Debug::Log(line.str());
    Observers::GameObserversManager::SaveAll();
    if (_quitAfterOutcome) StartCoroutine(QuitSoon());
}

void LevelOutcomeReporter::OnApplicationQuit() {
    // A recorded outcome suppresses the partial line, so the quit that follows a finished level
    // does not log it again as unfinished.
    if (!_outcomes.empty()) return;
    int kills = 0;
    for (const auto& m : ::Engine::Object::FindObjectsOfType<Level::SectionsManager>())
        if (m) kills = m->LevelKills();
    std::ostringstream line;
    // Reads the live money and key values, since no end-of-level capture has taken place.
    line << "[level] level " << _levelNumber.Value() + 1 << " not finished: kills " << kills
         << ", currency so far " << _levelMoney.Value() << " (money " << _allMoney.Value() << "), keys "
         << _levelKeys.Value() << " (keys " << _allKeys.Value() << ")";
    _outcomes.push_back(line.str());
    ::Engine::Debug::Log(line.str());
}

::Engine::Routine LevelOutcomeReporter::QuitSoon() {
    // Waiting two frames lets the handlers of the current end event finish before the application
    // quits.
    co_await ::Engine::WaitForFrames{2};
    ::Engine::Application::Quit();
}

// --- timing ---

void LevelTimeLogger::Describe(::Engine::TypeBuilder<LevelTimeLogger>& t) {
    t.Field("_gameEvents", &LevelTimeLogger::_gameEvents).SerializeField();
    t.Field("_levelNumber", &LevelTimeLogger::_levelNumber).SerializeField();
}

void LevelTimeLogger::OnEnable() {
    auto ac = WorldGraphManager::AfterLevelCompletion().Add([this](auto&&...) { End(true); });
    auto lf = Level::SectionsManager::LevelFailed().Add([this] { End(false); });
    _unsubscribe.push_back([=] {
        WorldGraphManager::AfterLevelCompletion().Remove(ac);
        Level::SectionsManager::LevelFailed().Remove(lf);
    });
    // Without a model there is no start event to subscribe to, and a level end is then logged as
    // an error.
    if (_gameEvents.Model()) {
        auto s =
            _gameEvents.LevelStarted().Invoked().Add([this] { _startedAt = ::Engine::Time::timeAsDouble(); });
        _unsubscribe.push_back([this, s] { _gameEvents.LevelStarted().Invoked().Remove(s); });
    }
}

void LevelTimeLogger::OnDisable() {
    for (auto& u : _unsubscribe) u();
    _unsubscribe.clear();
}

void LevelTimeLogger::End(bool won) {
    // An end counts only after a start, and reset() below consumes that start. A second end event
    // for the same level therefore lands here instead of logging another time.
    if (!_startedAt) {
        ::Engine::Debug::LogError("LevelTimeLogger: the level ended without a start");
        return;
    }
    // A start at 12.5 and an end at 72.5 give 60 seconds. A repeated start event overwrites the
    // earlier time, so the latest one counts.
    const double seconds = ::Engine::Time::timeAsDouble() - *_startedAt;
    _startedAt.reset();
    std::ostringstream line;
    line << "Level " << _levelNumber.Value() + 1 << " took " << seconds << " s: " << (won ? "won" : "failed");
    ::Engine::Debug::Log(line.str());
}

void LevelEventsDispatcher::Describe(::Engine::TypeBuilder<LevelEventsDispatcher>& t) {
    t.Field("_sceneManagerModel", &LevelEventsDispatcher::_sceneManagerModel).SerializeField();
}

// TransitionEventsAdapter is not listed because it is a plain C++ class built in code, not an
// engine type.
void RegisterLevelGlueTypes() {
    ::Engine::RegisterTypesOf<PlayerLevelBinding, CharacterSpawner, LevelStarter, LevelOutcomeReporter,
                              LevelTimeLogger, LevelEventsDispatcher>();
}

}  // namespace Game::Scripts::Runtime
