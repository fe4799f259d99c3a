/*
 * Moves the player along a path to its end point. Transition builds the path, announces the start
 * and waits for WalkPath, which turns the distance covered into a fraction t each frame.
 * SetTargetFor derives the player's target position and rotation from t and passes t on to the
 * path's events and the player. An immediate transition skips the walk and goes straight to t 1.
 * Both ways finish with OnTransitionEnded if the player still exists.
 */
#include "game/level/section_transition.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/waits.h"
#include "game/level/level_section.h"

namespace Game::Scripts::Runtime::Level {

using ::Engine::Quaternion;
using ::Engine::Vector3;

void SectionTransition::Describe(::Engine::TypeBuilder<SectionTransition>& t) {
    t.Field("_transition", &SectionTransition::_transition).SerializeField();
    t.Field("_rotationOverPath", &SectionTransition::_rotationOverPath).SerializeField();
    t.Field("_speedOverPath", &SectionTransition::_speedOverPath).SerializeField();
    t.Field("_connectedSection", &SectionTransition::_connectedSection).SerializeField();
}

::Engine::AnimationCurve SectionTransition::DefaultRotationCurve() {
    ::Engine::AnimationCurve c = ::Engine::AnimationCurve::Linear(0.9f, 0, 1, 1);
    // The keys are now 0 at t 0, 0 at 0.9 and 1 at 1, which leaves the turn towards the end
    // rotation to the last tenth of the path.
    c.AddKey(0.0f, 0.0f);
    return c;
}

namespace {
void SetTargetFor(const WalkSettings& s, ILevelPlayer& player, TransitionPath& path, float t) {
    const Vector3 position = path.Path().EvaluatePosition(t);
    // The direction of travel is the difference between two points 0.01 either side of t.
    const Vector3 along = path.Path().EvaluatePosition(t + 0.01f) - path.Path().EvaluatePosition(t - 0.01f);
    // Points that nearly coincide give no usable direction, so the heading falls back to identity.
    const Quaternion heading =
        along.magnitude() > 1e-6f ? Quaternion::LookRotation(along) : Quaternion::identity();
    // Without an end point both ends of the blend are the heading, so the rotation curve has no
    // effect.
    const Quaternion end = s.transition->EndPoint() ? s.transition->EndPoint()->rotation() : heading;
    Quaternion rotation = Quaternion::LerpUnclamped(heading, end, s.rotationOverPath.Evaluate(t));
    // Pitch and roll are dropped and the yaw is made non-negative, so -90 becomes 270.
    if (s.yawOnly) {
        float yaw = rotation.eulerAngles().y;
        if (yaw < 0) yaw += 360.0f;
        rotation = Quaternion::AngleAxis(yaw, Vector3::up());
    }
    player.SetTargetPosition(position);
    player.SetTargetRotation(rotation);
    path.UpdateEvents(t);
    player.OnTransitionUpdate(t);
}

void SetEndRotation(const WalkSettings& s, ILevelPlayer& player) {
    // Sets the end point's full rotation, including the pitch and roll that yawOnly removes in
    // SetTargetFor.
    if (s.transition->EndPoint()) player.SetTargetRotation(s.transition->EndPoint()->rotation());
}
}  // namespace

::Engine::Routine WalkPath(WalkSettings settings, ::Engine::Ref<ILevelPlayer> player,
                           std::shared_ptr<TransitionPath> path, bool immediate) {
    if (immediate) {
        SetTargetFor(settings, *player, *path, 1.0f);
        SetEndRotation(settings, *player);
        player->UpdateTranslation();
        player->EndJump();
        // The end is reported only after a physics step has passed since the jump. The player is
        // tested again because it may be gone after these waits.
        co_await ::Engine::NextFrame{};
        co_await ::Engine::WaitForFixedUpdate{};
        co_await ::Engine::NextFrame{};
        if (player) player->OnTransitionEnded();
        co_return;
    }
    const float length = path->Path().GetLength();
    float distance = 0.0f;
    while (distance <= length) {
        if (!player) co_return;
        // A path of zero length would divide by zero, so t stays 0.
        const float t = length > 0 ? std::clamp(distance / length, 0.0f, 1.0f) : 0.0f;
        // t is taken before the distance grows, so the first frame is at the very start. With
        // length 10, speed 5, a curve value of 1 and a 0.02 s frame, distance grows by 0.1 and t
        // by 0.01.
        distance +=
            settings.speedOverPath.Evaluate(t) * settings.transition->Speed() * ::Engine::Time::deltaTime();
        SetTargetFor(settings, *player, *path, t);
        co_await ::Engine::NextFrame{};
    }
    if (!player) co_return;
    // The loop can end with t short of 1, so this last call lands on the end and updates the path
    // events up to it.
    SetTargetFor(settings, *player, *path, 1.0f);
    SetEndRotation(settings, *player);
    player->OnTransitionEnded();
}

bool SectionTransition::Valid() const {
    // activeSelf is the section's own flag, so an inactive parent does not make the transition
    // invalid.
    return _transition && _transition->Valid() && _connectedSection &&
           _connectedSection->gameObject()->activeSelf();
}

std::shared_ptr<TransitionPath> SectionTransition::CreatePathFromTransition(
    const ::Engine::Transform& target) const {
    return ::Game::Scripts::Runtime::Level::CreatePathFromTransition(*_transition, target);
}

::Engine::Bounds SectionTransition::Bounds() const {
    // Without a path the result is a box of zero size at this object's position.
    return _transition ? _transition->Bounds() : ::Engine::Bounds(transform()->position(), Vector3::zero());
}

::Engine::Routine SectionTransition::Transition(::Engine::Ref<ILevelPlayer> player, bool immediate) {
    // Needs a live player and a set _transition, as both are dereferenced here without a test.
    std::shared_ptr<TransitionPath> path = CreatePathFromTransition(*player->PlayerTransform());
    player->OnTransitionStarted(*path);
    onChangedActiveState.Raise(true);
    // The settings carry a plain pointer to the path component, which must therefore outlive the
    // walk.
    WalkSettings s{_transition.get(), _speedOverPath, _rotationOverPath, true};
    // Waiting here keeps the active state true for the whole walk. WalkPath also returns when the
    // player vanishes midway, so listeners still get the closing false.
    co_await StartCoroutine(WalkPath(s, player, path, immediate));
    onChangedActiveState.Raise(false);
}

}  // namespace Game::Scripts::Runtime::Level
