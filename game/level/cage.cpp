/*
 * Breaks a cage when a finite rope lands on one of its bars. The bar's RegisterRope frees that bar
 * and raises onDestructedByRope, which leads through OnCageDestructed to DestructCage, and that
 * frees the remaining bars with an explosion. A bar's kinematic flag doubles as its "still in
 * place" state, so Start has to set it before a bar can break.
 */
#include "game/level/cage.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/rope/rope.h"

namespace Game::Scripts::Runtime::Level {

void CageElement::Describe(::Engine::TypeBuilder<CageElement>& t) {
    t.Implements<Ropes::IRopeAgent>();
    t.Implements<Ropes::IRopeAgentProvider>();
    t.Field("ConnectionConfig", &CageElement::_connectionConfig).SerializeField();
}

void Cage::Describe(::Engine::TypeBuilder<Cage>& t) {
    t.Implements<ISectionActor>();
    t.Field("_forcePoint", &Cage::_forcePoint).SerializeField();
    t.Field("_forceValue", &Cage::_forceValue).SerializeField();
    t.Field("_forceRadius", &Cage::_forceRadius).SerializeField();
    t.Field("_keyDropPoint", &Cage::_keyDropPoint).SerializeField();
}

void CageElement::Awake() {
    _rigidbody = GetComponent<::Engine::Rigidbody>();
}

void CageElement::Start() {
    if (_rigidbody) _rigidbody->set_isKinematic(true);
}

void CageElement::RegisterRope(const ::Engine::Ref<Ropes::Rope>& rope,
                               const std::shared_ptr<Ropes::RopeConnection>&, const Ropes::ConnectedPoint&,
                               bool) {
    if (!_rigidbody || !_rigidbody->isKinematic() || !rope || !rope->IsFiniteConnection()) return;
    Destruct();
    onDestructedByRope.Raise();
}

// True only for the call that actually frees the bar; a bar without a body, or one already loose,
// gives false.
bool CageElement::Destruct() {
    if (!_rigidbody || !_rigidbody->isKinematic()) return false;
    _rigidbody->set_isKinematic(false);
    return true;
}

void CageElement::ExplosiveDestruct(::Engine::Vector3 centerPoint, float force, float radius) {
    // Only a bar freed by this very call is pushed. The default force value of 10 reaches the
    // physics as 1000.
    if (Destruct())
        _rigidbody->AddExplosionForce(force * 100.0f, centerPoint, radius, 0.0f, ::Engine::ForceMode::Force);
}

void Cage::OnActorActivated() {
    _elements = GetComponentsInChildren<CageElement>(true);
    // Kept apart from the list being empty, so a woken cage without bars can still break.
    _gathered = true;
    for (const auto& e : _elements)
        if (e) e->onDestructedByRope.Add(this, &Cage::OnCageDestructed);
}

void Cage::DestructCage() {
    if (_destructed || !_gathered) return;
    // Set before anything is notified, so a listener that calls back in returns at once.
    _destructed = true;
    const ::Engine::Vector3 center = _forcePoint ? _forcePoint->position() : transform()->position();
    for (const auto& e : _elements)
        if (e) e->ExplosiveDestruct(center, _forceValue, _forceRadius);
    if (_keyDropPoint) (void)_keyDropPoint->TryDrop();
    // Raised last: listeners find the bars loose and the key drop already attempted.
    Destructed.Raise();
}

}  // namespace Game::Scripts::Runtime::Level
