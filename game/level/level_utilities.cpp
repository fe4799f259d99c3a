/*
 * Implements three independent scene behaviours and the records one of them uses. The collision
 * sound passes a hit through a chain of early returns, and only a hit that survives them writes
 * the two play times, one held per instance and one shared per sound. The resizer checks its
 * index, then hands down through SizeData to ResizeElement, which sets the scales. The ray adapter
 * measures the distance ahead and writes it to its own local z.
 */
#include "game/level/level_utilities.h"

#include "engine/core/base/exceptions.h"
#include "engine/core/base/statics.h"
#include "engine/core/math/ray.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "studio/mvvm/data_model_member.h"

namespace Game::Scripts::Runtime::Level {

using ::Engine::Ref;
using ::Engine::Vector3;

void CollisionSoundInvoker::Describe(::Engine::TypeBuilder<CollisionSoundInvoker>& t) {
    t.Implements<ISectionActor>();
    t.Field("_rigidbody", &CollisionSoundInvoker::_rigidbody).SerializeField();
    t.Field("_minSpeed", &CollisionSoundInvoker::_minSpeed).SerializeField();
    t.Field("_playDelay", &CollisionSoundInvoker::_playDelay).SerializeField();
    t.Field("_playSelfDelay", &CollisionSoundInvoker::_playSelfDelay).SerializeField();
    t.Field("_sound", &CollisionSoundInvoker::_sound).SerializeField();
}

void ResizeElement::Describe(::Engine::TypeBuilder<ResizeElement>& t) {
    t.Field("_target", &ResizeElement::_target).SerializeField();
    t.Field("_size", &ResizeElement::_size).SerializeField();
}

void SizeData::Describe(::Engine::TypeBuilder<SizeData>& t) {
    t.Field("Key", &SizeData::Key).Public();
    t.Field("Sizes", &SizeData::Sizes).Public();
}

void ObjectResizer::Describe(::Engine::TypeBuilder<ObjectResizer>& t) {
    t.Field("_selectedSize", &ObjectResizer::_selectedSize).SerializeField();
    t.Field("_sizes", &ObjectResizer::_sizes).SerializeField();
}

void RaycastLenghtAdapter::Describe(::Engine::TypeBuilder<RaycastLenghtAdapter>& t) {
    t.Field("_ownerRigidbody", &RaycastLenghtAdapter::_ownerRigidbody).SerializeField();
    t.Field("_layers", &RaycastLenghtAdapter::_layers).SerializeField();
}

// --- collision sound ---

namespace {
// Fetched through Statics so that all invokers see one map, from event GUID to the time of that
// event's last accepted hit.
struct SoundTimes {
    std::map<std::string, float> times;
};
}  // namespace

std::map<std::string, float>& CollisionSoundInvoker::sLastPlayTimes() {
    return ::Engine::Statics::Instance<SoundTimes>().times;
}

void CollisionSoundInvoker::Start() {
    _startFrame = ::Engine::Time::frameCount();
}

void CollisionSoundInvoker::Update() {
    // _startFrame is -1 until Start runs, so Update cannot arm the sound earlier. With Start in
    // frame 10, the flag is set by the first Update in frame 11 or later.
    if (!_started && _startFrame >= 0 && ::Engine::Time::frameCount() > _startFrame) _started = true;
}

void CollisionSoundInvoker::OnCollisionEnter(::Engine::Collision&) {
    if (!_started || !_inSection) return;
    const float now = ::Engine::Time::time();
    // A gap exactly equal to the delay is still refused. _lastOwnPlayTime begins at 0, so the
    // delay also counts from time 0 before the first play.
    if (now - _lastOwnPlayTime <= _playSelfDelay) return;
    const Ref<::Tarnwick::MVVM::Runtime::DataModelMember> member = _sound.Reference();
    const std::string guid = member ? member->GUID() : std::string();
    auto& times = sLastPlayTimes();
    if (auto it = times.find(guid); it != times.end() && now - it->second <= _playDelay) return;
    // With a minimum speed enabled, a missing body refuses the hit.
    if (_minSpeed.Enabled && (!_rigidbody || _rigidbody->velocity().magnitude() < _minSpeed.Value)) return;
    // Both times are written only after every check has passed, so a refused hit never prolongs
    // either delay.
    times[guid] = now;
    _lastOwnPlayTime = now;
    if (_sound.HasReference()) _sound.Invoke();
}

// --- resizer ---

void ResizeElement::Apply() const {
    if (_target) _target->set_localScale(_size);
}

void SizeData::Apply() const {
    for (const ResizeElement& e : Sizes) e.Apply();
}

void ObjectResizer::Resize() {
    // The size is cast to int to keep the comparison signed, which lets -1 be caught. With two
    // sets, 0 and 1 pass; with none, even the default index 0 throws.
    if (_selectedSize < 0 || _selectedSize >= static_cast<int>(_sizes.size()))
        throw ::Engine::ArgumentOutOfRangeException("Selected size " + std::to_string(_selectedSize) +
                                                    " outside the " + std::to_string(_sizes.size()) +
                                                    " sizes");
    _sizes[static_cast<std::size_t>(_selectedSize)].Apply();
}

// Value is the index to store in _selectedSize. The label starts with it, as in "1: tall", so sets
// that share a key can still be told apart.
std::vector<ObjectResizer::Choice> ObjectResizer::GetAllSizeVariables() const {
    std::vector<Choice> out;
    for (std::size_t i = 0; i < _sizes.size(); ++i)
        out.push_back({static_cast<int>(i), std::to_string(i) + ": " + _sizes[i].Key});
    return out;
}

// --- ray length ---

void RaycastLenghtAdapter::Adapt() {
    // One buffer serves all adapters and means something only during a call. It is blanked each
    // time so that no hit from an earlier call remains.
    static std::vector<::Engine::RaycastHit> sHits(MaxHits);
    sHits.assign(MaxHits, ::Engine::RaycastHit{});
    const ::Engine::Ray ray(transform()->position(), transform()->forward().normalized());
    // The range is unlimited and trigger colliders count as surfaces too.
    const int count = ::Engine::Physics::RaycastNonAlloc(ray, sHits, ::Engine::Physics::kInfinity, _layers,
                                                         ::Engine::QueryTriggerInteraction::Collide);
    const ::Engine::RaycastHit* nearest = nullptr;
    // The hits are not taken to be sorted by distance, so all of them are compared.
    for (int i = 0; i < count && i < MaxHits; ++i) {
        const ::Engine::RaycastHit& hit = sHits[static_cast<std::size_t>(i)];
        if (!hit.collider) continue;
        // The owner is filtered after the query, so its colliders still take up places in the
        // buffer.
        if (_ownerRigidbody && hit.collider->attachedRigidbody() == _ownerRigidbody) continue;
        if (!nearest || hit.distance < nearest->distance) nearest = &hit;
    }
    if (!nearest) return;
    float length = nearest->distance;
    // Hit distance is in world units but localScale is relative to the parent. A hit 6 away under
    // a parent with z scale 2 needs a local z of 3.
    if (const Ref<::Engine::Transform> parent = transform()->parent()) length /= parent->lossyScale().z;
    Vector3 scale = transform()->localScale();
    scale.z = length;
    transform()->set_localScale(scale);
}

}  // namespace Game::Scripts::Runtime::Level
