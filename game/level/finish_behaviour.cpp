/*
 * Decides whether the finish applies and runs it as one coroutine: build the path, let the pattern
 * prepare, walk, let the pattern close. The decision follows the live value of _isEnable until the
 * level-started event stores a copy, which is used from then on. Subscriptions are paired, Awake
 * with OnDestroy and OnEnable with OnDisable, and a token of 0 means there is nothing to remove.
 */
#include "game/level/finish_behaviour.h"

#include "game/level/section_transition.h"

namespace Game::Scripts::Runtime::Level {

void FinishBehaviour::Describe(::Engine::TypeBuilder<FinishBehaviour>& t) {
    t.Field("_isEnable", &FinishBehaviour::_isEnable).SerializeField();
    t.Field("_pattern", &FinishBehaviour::_pattern).SerializeField();
    t.Field("_gameEvents", &FinishBehaviour::_gameEvents).SerializeField();
    t.Field("_transition", &FinishBehaviour::_transition).SerializeField();
    t.Field("_rotationOverPath", &FinishBehaviour::_rotationOverPath).SerializeField();
    t.Field("_speedOverPath", &FinishBehaviour::_speedOverPath).SerializeField();
}

void FinishBehaviour::Awake() {
    // A curve without keys counts as not set and gets the default rotation curve.
    if (_rotationOverPath.length() == 0) _rotationOverPath = SectionTransition::DefaultRotationCurve();
    if (_isEnable.InPropertyMode())
        _propertyToken = _isEnable.VoidValueChanged().Add([this] {
            // Once the copy is taken, later changes can't alter ValidBehaviour, so they are not
            // announced.
            if (!_enabledAtLevelStart) onEnableChenged.Raise();
        });
}

void FinishBehaviour::OnDestroy() {
    if (_propertyToken) _isEnable.VoidValueChanged().Remove(_propertyToken);
}

void FinishBehaviour::OnEnable() {
    if (_gameEvents.Model())
        _levelStartedToken = _gameEvents.LevelStarted().Invoked().Add([this] { OnLevelStarted(); });
}

void FinishBehaviour::OnDisable() {
    if (_levelStartedToken) _gameEvents.LevelStarted().Invoked().Remove(_levelStartedToken);
    _levelStartedToken = 0;
}

void FinishBehaviour::OnLevelStarted() {
    _enabledAtLevelStart = _isEnable.Value();
}

bool FinishBehaviour::ValidBehaviour() const {
    // The optional separates "level not started" from "started while disabled": a stored false is
    // returned as false and does not fall back to the live value.
    return _enabledAtLevelStart ? *_enabledAtLevelStart : _isEnable.Value();
}

std::shared_ptr<TransitionPath> FinishBehaviour::CreatePathFromTransition(
    const ::Engine::Transform& target) const {
    return ::Game::Scripts::Runtime::Level::CreatePathFromTransition(*_transition, target);
}

::Engine::Routine FinishBehaviour::Transition(::Engine::Ref<ILevelPlayer> player, bool immediate) {
    // Without a transition the routine ends here, so neither half of the pattern runs.
    if (!_transition) co_return;
    std::shared_ptr<TransitionPath> path = CreatePathFromTransition(*player->PlayerTransform());
    // The pattern gets the same path object that WalkPath uses, and gets it first, so handlers it
    // adds are in place before the walk raises events.
    if (_pattern) co_await StartCoroutine(_pattern->BeforeMovement(path));
    player->OnTransitionStarted(*path);
    WalkSettings s{_transition.get(), _speedOverPath, _rotationOverPath, false};
    co_await StartCoroutine(WalkPath(s, player, path, immediate));
    if (_pattern) co_await StartCoroutine(_pattern->AfterMovement());
}

}  // namespace Game::Scripts::Runtime::Level
