/*
 * Tracks which actors overlap a section and which section of the level is active. Trigger
 * callbacks keep the list of actors inside, and ActivateActors and DeactivateActors call the
 * actors on that list. The active mark and the class-wide events live in one shared
 * SectionStatics, so all sections see the same state. Awake has to run before the trigger collider
 * and the enemy and hostage lists are filled; AdjustCollider later resizes that trigger around the
 * section's contents.
 */
#include "game/level/level_section.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/base/statics.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "game/level/enemy.h"
#include "game/level/hostage.h"
#include "game/level/section_transition.h"

namespace Game::Scripts::Runtime::Level {

using ::Engine::Ref;

void LevelSection::Describe(::Engine::TypeBuilder<LevelSection>& t) {
    t.Field("_startSection", &LevelSection::_startSection).SerializeField();
    t.Field("_playerStandPoint", &LevelSection::_playerStandPoint).SerializeField();
}

namespace {
struct SectionStatics {
    Ref<LevelSection> active;
    LevelSection::SectionCallback activated;
    LevelSection::SectionCallback deactivated;
    void Reset() {
        active = {};
        activated.Clear();
        deactivated.Clear();
    }
};
SectionStatics& Statics() {
    return ::Engine::Statics::Instance<SectionStatics>();
}
}  // namespace

Ref<LevelSection> LevelSection::ActiveSection() {
    return Statics().active;
}
LevelSection::SectionCallbackSink& LevelSection::sSectionActivated() {
    return Statics().activated;
}
LevelSection::SectionCallbackSink& LevelSection::sSectionDeactivated() {
    return Statics().deactivated;
}

void LevelSection::Awake() {
    _currentActors.clear();
    if (auto body = GetComponent<::Engine::Rigidbody>()) {
        body->set_useGravity(false);
        body->set_isKinematic(true);
    }
    _triggerCollider = GetComponent<::Engine::BoxCollider>();
    if (_triggerCollider) _triggerCollider->set_isTrigger(true);
    _enemies = GetComponentsInChildren<Enemy>(false);
    _hostages = GetComponentsInChildren<Hostage>(false);
}

// Looks from the collider upward through its parents, so a limb's collider finds the actor on the
// character's root.
void LevelSection::FindActors(::Engine::Collider& other, std::vector<Ref<ISectionActor>>& found) const {
    found.clear();
    other.GetComponentsInParent<ISectionActor>(false, found);
}

void LevelSection::OnTriggerEnter(::Engine::Collider& other) {
    std::vector<Ref<ISectionActor>> found;
    FindActors(other, found);
    for (const Ref<ISectionActor>& actor : found) {
        // An actor with several colliders can be reported once for each of them; only the first
        // report adds it and calls it.
        if (!actor || std::find(_currentActors.begin(), _currentActors.end(), actor) != _currentActors.end())
            continue;
        _currentActors.push_back(actor);
        actor->OnSectionEnter(*this);
    }
}

void LevelSection::OnTriggerExit(::Engine::Collider& other) {
    std::vector<Ref<ISectionActor>> found;
    FindActors(other, found);
    for (const Ref<ISectionActor>& actor : found) {
        auto it = std::find(_currentActors.begin(), _currentActors.end(), actor);
        if (!actor || it == _currentActors.end()) continue;
        _currentActors.erase(it);
        actor->OnSectionExit(*this);
    }
}

bool LevelSection::Active() const {
    return Statics().active.Get() == this;
}

void LevelSection::Activate() {
    if (Statics().active) return;  // this one or another; a destroyed one reads as none
    Statics().active = Ref<LevelSection>(this);
    SectionActivated.Raise(*this);
    Statics().activated.Raise(*this);
}

void LevelSection::Deactivate() {
    if (!Active()) return;
    // Cleared before the events, which lets a listener activate the next section from within them;
    // otherwise its Activate would return early.
    Statics().active = {};
    SectionDeactivated.Raise(*this);
    Statics().deactivated.Raise(*this);
}

void LevelSection::ActivateActors() {
    // Works on a copy, since a call may move an actor in or out of the section and so change the
    // list during the loop.
    const auto actors = _currentActors;
    for (const Ref<ISectionActor>& a : actors)
        if (a) a->OnActorActivated();
}

void LevelSection::DeactivateActors() {
    const auto actors = _currentActors;
    for (const Ref<ISectionActor>& a : actors)
        if (a) a->OnActorDeactivated();
}

void LevelSection::SetTransformToStartPoint(::Engine::Transform& t) const {
    if (!_playerStandPoint) return;
    t.set_position(_playerStandPoint->position());
    t.set_rotation(_playerStandPoint->rotation());
}

::Engine::Bounds LevelSection::Bounds() const {
    return _triggerCollider ? _triggerCollider->bounds() : ::Engine::Bounds(transform()->position(), {});
}

Ref<SectionTransition> LevelSection::Transition() {
    // Looked up on first use, and again until one is found, so the transition may be added after
    // the section.
    if (!_transition) _transition = GetComponent<SectionTransition>();
    return _transition;
}

::Engine::Bounds LevelSection::CalculateBounds(const std::vector<::Engine::Bounds>& boxes) const {
    ::Engine::Bounds b(transform()->position(), ::Engine::Vector3::zero());
    // b starts as a point at the section's own position, so the result contains that position even
    // when the boxes lie to one side, and with no boxes it is just that point.
    for (const ::Engine::Bounds& box : boxes) b.Encapsulate(box);
    return b;
}

void LevelSection::AdjustCollider(BoundsDetectionMode mode) {
    const ::Engine::Quaternion rotation = transform()->rotation();
    // Collider bounds are aligned to the world axes; without rotation these match the section's
    // own axes, in which the size is set.
    transform()->set_rotation(::Engine::Quaternion::identity());
    gameObject()->SetActive(false);
    gameObject()->SetActive(true);
    std::vector<::Engine::Bounds> boxes;
    if (mode == BoundsDetectionMode::Colliders) {
        // The section's own trigger is left out, or its old size would feed into the new one.
        for (const auto& c : GetComponentsInChildren<::Engine::Collider>(false))
            if (c && c != Ref<::Engine::Collider>(_triggerCollider) && c->enabled())
                boxes.push_back(c->bounds());
    } else if (mode == BoundsDetectionMode::Renderers) {
        for (const auto& r : GetComponentsInChildren<::Engine::Renderer>(false))
            if (r)
                boxes.emplace_back(r->transform()->position(),
                                   ::Engine::Vector3::zero());  // renderers carry no mesh bounds
    } else {
        throw std::out_of_range("mode: " + std::to_string(static_cast<int>(mode)));
    }
    const ::Engine::Bounds b = CalculateBounds(boxes);
    if (_triggerCollider) {
        // The engine's box has no centre offset: the box is sized around the object.
        const ::Engine::Vector3 local = transform()->InverseTransformPoint(b.center());
        const ::Engine::Vector3 e = b.extents();
        // Each half-size is the extent plus the centre's offset, enough to reach the far side. At
        // unit scale with the section at x 0, contents from x 1 to 5 give bounds 0 to 5, centre
        // 2.5 and extent 2.5, so a size of 10 covering -5 to 5.
        _triggerCollider->set_size(
            ::Engine::Vector3(e.x + std::abs(local.x), e.y + std::abs(local.y), e.z + std::abs(local.z)) *
            2.0f);
    }
    transform()->set_rotation(rotation);
}

}  // namespace Game::Scripts::Runtime::Level
