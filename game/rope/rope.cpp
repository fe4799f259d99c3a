/*
 * Builds the segment chain, ties its two ends to anchors and turns the physics result into the
 * drawn shape. Awake sets the length, which creates the segments and sizes the render positions,
 * and then applies the skin, which anchors need before any connection can be made. FixedUpdate
 * applies the forces and records positions; Update reads them to scale the end models and shape
 * the lattice. The render positions are the link between the two: slot 0 is end A, slot 1 the
 * start segment, and the last slot end B. Releasing to the pool detaches the ends and lays the
 * chain straight again.
 */
#include "game/rope/rope.h"

#include <utility>

#include "engine/assets/instantiate.h"
#include "engine/core/base/exceptions.h"
#include "engine/core/base/statics.h"
#include "engine/core/game_object.h"
#include "engine/core/math/mathf.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/math/random.h"
#include "engine/core/time.h"
#include "engine/physics/fixed_joint.h"
#include "game/rope/rope_lattice_utility.h"

namespace Game::Scripts::Runtime::Ropes {

using ::Engine::Quaternion;
using ::Engine::Ref;
using ::Engine::Vector3;

namespace {

// Held through Statics, so one event serves every rope; listeners tell ropes apart by the first
// argument. Reset drops the listeners.
struct ConnectionMadeEvent {
    Rope::ConnectionCallback event;
    void Reset() { event.Clear(); }
};

Vector3 PositionOf(const RopeSegment& segment) {
    return segment.Rigidbody() ? segment.Rigidbody()->position() : segment.transform()->position();
}

// Exact comparison without tolerance: FixedUpdate compares an anchor with the same step it wrote
// earlier, so equal values mean no change.
bool SameVector(Vector3 a, Vector3 b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

// Places a segment at a world point, body and transform alike.
void MoveSegment(RopeSegment& segment, Vector3 position) {
    segment.transform()->set_position(position);
    if (segment.Rigidbody()) segment.Rigidbody()->set_position(position);
}

}  // namespace

// Registers the configured fields under their names. Runtime state such as the segments, the
// current skin and the connection is left out and is rebuilt by Awake and later calls.
void Rope::Describe(::Engine::TypeBuilder<Rope>& t) {
    t.Field("_startSegment", &Rope::_startSegment).SerializeField();
    t.Field("_ropeModel", &Rope::_ropeModel).SerializeField();
    t.Field("_lattice", &Rope::_lattice).SerializeField();
    t.Field("_segmentTemplate", &Rope::_segmentTemplate).SerializeField();
    t.Field("_3dWidthMutliplier", &Rope::_3dWidthMutliplier).SerializeField();
    t.Field("_startLength", &Rope::_startLength).SerializeField();
    t.Field("_distanceBetweenSegments", &Rope::_distanceBetweenSegments).SerializeField();
    t.Field("_endPointsDefaultDepth", &Rope::_endPointsDefaultDepth).SerializeField();
    t.Field("_widthAtCenter", &Rope::_widthAtCenter).SerializeField();
    t.Field("_attractionConfig", &Rope::_attractionConfig).SerializeField();
    t.Field("_noAttractionConfig", &Rope::_noAttractionConfig).SerializeField();
    t.Field("_useContiniousAttraction", &Rope::_useContiniousAttraction).SerializeField();
    t.Field("_continiousAttractionLerpSpeed", &Rope::_continiousAttractionLerpSpeed).SerializeField();
    t.Field("_continiousAttractionCurve", &Rope::_continiousAttractionCurve).SerializeField();
    t.Field("_defaultSkin", &Rope::_defaultSkin).SerializeField();
}

// --- Point ---

Rope::Point::Point(ConnectedPointGetter connectedPointGetter, float timeAtRope, Getter renderPointGetter,
                   Setter renderPointSetter, Getter nextRenderPointGetter, Setter nextRenderPointSetter,
                   float width, float connectionDepth)
    : Width(width),
      ConnectionDepth(connectionDepth),
      _connectedPointGetter(std::move(connectedPointGetter)),
      _timeAtRope(timeAtRope),
      _renderPointGetter(std::move(renderPointGetter)),
      _renderPointSetter(std::move(renderPointSetter)),
      _nextRenderPointGetter(std::move(nextRenderPointGetter)),
      _nextRenderPointSetter(std::move(nextRenderPointSetter)) {}

// Without a skin the point's own depth counts; only a skin that opts out turns it into 0.
float Rope::Point::GetFinalConnectionDepth(const Rope& rope) const {
    return rope.CurrentSkin() && rope.CurrentSkin()->DontUseConnectionsDepth() ? 0.0f : ConnectionDepth;
}

// --- creation and chain ---

Rope::Rope() {
    // Makes the ends exist before Awake, since PointA() and PointB() dereference them unchecked.
    MakePoints();
}

void Rope::Awake() {
    if (_ropeModel) _renderer = _ropeModel->GetComponentInChildren<::Engine::MeshRenderer>(true);
    // Made a second time because the constructor ran before the default depth could be configured.
    // This replaces both Point objects, so references taken before Awake no longer hold.
    MakePoints();
    _segments.clear();
    _renderPositions.clear();
    _length = -1;  // so the start length always builds the chain
    set_Length(_startLength);
    // Comes after the renderer lookup, which the skin needs for its material, and after the chain
    // is built, so a custom behaviour is initialised with a rope that has its segments.
    set_CurrentSkin(_defaultSkin);
}

void Rope::MakePoints() {
    // The getters and setters capture this and work out their slots on every call, so a length
    // change needs no new points. With length 10 there are 13 render positions: end A uses slots 0
    // and 1, end B uses 12 and 11.
    _pointA = std::make_unique<Point>(
        [](const RopeConnection& c) -> const ConnectedPoint& { return c.A(); }, 0.0f,
        [this] { return RenderPosition(0); }, [this](Vector3 v) { SetRenderPosition(0, v); },
        [this] { return RenderPosition(1); }, [this](Vector3 v) { SetRenderPosition(1, v); }, 1.0f,
        _endPointsDefaultDepth);
    _pointB = std::make_unique<Point>([](const RopeConnection& c) -> const ConnectedPoint& { return c.B(); },
                                      1.0f, [this] { return RenderPosition(RenderLength() - 1); },
                                      [this](Vector3 v) { SetRenderPosition(RenderLength() - 1, v); },
                                      [this] { return RenderPosition(RenderLength() - 2); },
                                      [this](Vector3 v) { SetRenderPosition(RenderLength() - 2, v); }, 1.0f,
                                      _endPointsDefaultDepth);
}

Vector3 Rope::RenderPosition(int index) const {
    // Reads outside the list give zero, which covers a rope whose chain has not been built yet.
    return index >= 0 && index < static_cast<int>(_renderPositions.size()) ? _renderPositions[index]
                                                                           : Vector3::zero();
}

void Rope::SetRenderPosition(int index, Vector3 value) {
    // Writes outside the list are dropped.
    if (index >= 0 && index < static_cast<int>(_renderPositions.size())) _renderPositions[index] = value;
}

void Rope::set_Length(int value) {
    // Clamped before the comparison: -5 on a rope of length 0 becomes 0 and returns without
    // rebuilding or raising LengthChanged. It also keeps the -1 set in Awake distinct from every
    // requested length.
    if (value < 0) value = 0;
    if (value == _length) return;
    _length = value;
    RebuildChain();
    LengthChanged(*this);
}

void Rope::set_Lattice(Ref<RopeLattice> value) {
    _lattice = std::move(value);
    FitLatticeResolution();
}

void Rope::FitLatticeResolution() {
    // Called both when the lattice is assigned and when the chain is rebuilt, so either order
    // gives a matching y resolution.
    if (!_lattice) return;
    // Two columns and two layers around each rope point.
    const ::Engine::Vector3Int resolution(2, RenderLength(), 2);
    const ::Engine::Vector3Int current = _lattice->Resolution();
    // An equal resolution is not set again.
    if (current.x == resolution.x && current.y == resolution.y && current.z == resolution.z) return;
    _lattice->set_Resolution(resolution);
}

void Rope::RebuildChain() {
    // Grows or shrinks the chain at its tail, so segments that remain keep their order and names.
    // Going from 10 to 7 removes the last three.
    if (!_startSegment) throw ::Engine::InvalidOperationException(NoStartSegmentMessage);
    // Resets every slot to zero; real positions return with the next FixedUpdate.
    _renderPositions.assign(static_cast<std::size_t>(RenderLength()), Vector3::zero());
    FitLatticeResolution();
    const Vector3 step(0, 0, -_distanceBetweenSegments);
    while (static_cast<int>(_segments.size()) < _length) {
        if (!_segmentTemplate) throw ::Engine::InvalidOperationException("Rope has no segment template");
        // For the first new segment this is the start segment, which is not part of _segments.
        Ref<RopeSegment> last = GetLastSegment();
        Ref<RopeSegment> segment = ::Engine::Instantiate(_segmentTemplate, transform());
        // The size is read before the segment is added, so the first one after the start segment
        // is Segment_0.
        segment->gameObject()->set_name(SegmentNamePrefix + std::to_string(_segments.size()));
        segment->gameObject()->SetActive(true);  // the template may be kept inactive
        // Computed in the previous segment's local space, so the new part continues in the
        // direction the tail already points.
        Vector3 position = last ? last->transform()->TransformPoint(step) : transform()->position();
        segment->transform()->set_position(position);
        if (last) segment->transform()->set_rotation(last->transform()->rotation());
        // Uses the same offset that FixedUpdate later maintains as the joint's anchor.
        segment->Connect(last ? last->Rigidbody() : Ref<::Engine::Rigidbody>(), step);
        _segments.push_back(segment);
    }
    while (static_cast<int>(_segments.size()) > _length) {
        Ref<RopeSegment> segment = _segments.back();
        // Taken off the list before it is destroyed, so the list does not keep a reference to a
        // destroyed segment.
        _segments.pop_back();
        if (segment) ::Engine::Object::Destroy(segment->gameObject());
    }
}

std::vector<Ref<RopeSegment>> Rope::EnumerateSegments() const {
    // Returns a new list of FullLength() entries in chain order. The start segment is added even
    // when null, so callers check each entry.
    std::vector<Ref<RopeSegment>> all;
    all.reserve(_segments.size() + 1);
    all.push_back(_startSegment);
    all.insert(all.end(), _segments.begin(), _segments.end());
    return all;
}

Ref<RopeSegment> Rope::GetLastSegment() const {
    // With length 0 the start segment is both first and last, and MakeConnection then ties both
    // ends to it through its two separate joints.
    return _segments.empty() ? _startSegment : _segments.back();
}

// --- skin and width ---

void Rope::set_CurrentSkin(const Ref<RopeSkin>& skin) {
    // There is no check for an equal skin: setting the same one again recreates the custom
    // behaviour and raises SkinChanged. A null skin leaves the renderer as it was but still
    // removes the behaviour.
    _currentSkin = skin;
    if (_currentSkin && _renderer) {
        _renderer->set_sharedMaterial(_currentSkin->RopeMaterial());
        _renderer->gameObject()->SetActive(_currentSkin->MeshRendererActive());
    }
    if (_customBehaviour) ::Engine::Object::Destroy(_customBehaviour->gameObject());
    // Cleared so that a skin without a custom behaviour leaves none behind.
    _customBehaviour = {};
    if (_currentSkin && _currentSkin->UseCustomBehaviour() && _currentSkin->CustomBehaviour()) {
        const Ref<::Engine::Transform> parent = _ropeModel ? _ropeModel : transform();
        _customBehaviour = ::Engine::Instantiate(_currentSkin->CustomBehaviour(), parent);
        _customBehaviour->gameObject()->SetActive(true);  // the template may be kept inactive
        _customBehaviour->Init(Ref<Rope>(this));
    }
    SkinChanged(*this);
}

const ::Engine::AnimationCurve& Rope::CurrentWidthCurve() const {
    // Returns a reference into the skin or into this rope. _widthCurve is rewritten by Update, so
    // a new end width shows here only after the next Update.
    return _currentSkin && _currentSkin->UseConstantWidth() ? _currentSkin->ConstantWidthCurve()
                                                            : _widthCurve;
}

float Rope::CurrentWidthMultiplier() const {
    if (!_currentSkin) return 1.0f;
    return _currentSkin->UseConstantWidth() ? _currentSkin->ConstantWidthMultiplier()
                                            : _currentSkin->WidthMultiplier();
}

float Rope::GetAnchorPointScale(const ConnectionConfig& config, const Ref<RopeSkin>& skin, float ropeT) {
    // Needs no rope, only a config and a skin. With width multiplier 0.5 and config width 2 the
    // result is 1; a constant-width skin ignores the config width and uses its own curve at ropeT.
    if (!skin) return config.Width;
    if (!skin->UseConstantWidth()) return skin->WidthMultiplier() * config.Width;
    return skin->ConstantWidthCurve().Evaluate(ropeT) * skin->ConstantWidthMultiplier();
}

// --- anchors and connections ---

Ref<AnchorPoint> Rope::CreateAnchor(const ConnectionPoint& point, bool randomZRotation) const {
    return CreateAnchor(_currentSkin, point, randomZRotation);
}

Ref<AnchorPoint> Rope::CreateAnchor(const Ref<RopeSkin>& skin, const ConnectionPoint& point,
                                    bool randomZRotation) {
    if (!skin || !skin->AnchorPointStagesSettings().BaseTemplate)
        throw ::Engine::InvalidOperationException("Rope skin has no anchor template");
    Ref<AnchorPoint> anchor = ::Engine::Instantiate(skin->AnchorPointStagesSettings().BaseTemplate);
    anchor->gameObject()->SetActive(true);
    const Vector3 position = point.WorldPoint();
    const Quaternion rotation = Quaternion::LookRotation(point.Normal);
    // The pose is set on transform and body before the joint or parent below is added, so the
    // anchor is attached where it belongs.
    anchor->transform()->set_position(position);
    anchor->transform()->set_rotation(rotation);
    if (auto body = anchor->Rigidbody()) {
        body->set_position(position);
        body->set_rotation(rotation);
    }
    // A dynamic point is followed through a fixed joint to its body. Any other point gets a
    // kinematic anchor, which forces do not move and which follows its parent's transform; the
    // true argument keeps its world pose when parented.
    if (point.IsDynamic) {
        auto joint = anchor->gameObject()->AddComponent<::Engine::FixedJoint>();
        joint->set_connectedBody(point.Rigidbody);
        joint->set_anchor(point.LocalPoint);
    } else {
        if (auto body = anchor->Rigidbody()) body->set_isKinematic(true);
        if (point.Parent) anchor->transform()->SetParent(point.Parent, true);
    }
    if (anchor->Model()) {
        // Only the model is rolled, about its forward axis, so the anchor itself keeps facing
        // along the normal.
        anchor->Model()->set_localRotation(
            randomZRotation ? Quaternion::AngleAxis(::Engine::Random::Range(0.0f, 360.0f), Vector3::forward())
                            : Quaternion::identity());
    }
    return anchor;
}

std::shared_ptr<RopeConnection> Rope::MakeConnection(const ConnectionPoint& a, const ConnectionPoint& b,
                                                     bool isFinite) {
    // Without an earlier connection both ends count as new. Otherwise each end is compared with
    // the same end before, which must happen before DestroyConnection clears it. Moving only end B
    // to another parent gives isNewA false and isNewB true, though both agents are unregistered
    // and registered again.
    bool isNewA = true;
    bool isNewB = true;
    if (_currentConnection) {
        isNewA = !_currentConnection->A().OriginalPoint.EqualsParent(a);
        isNewB = !_currentConnection->B().OriginalPoint.EqualsParent(b);
        DestroyConnection();
    }
    const bool randomRoll = _currentSkin && _currentSkin->RandomAnchorLocalZRotation();
    Ref<AnchorPoint> anchorA = CreateAnchor(a, randomRoll);
    Ref<AnchorPoint> anchorB;
    try {
        anchorB = CreateAnchor(b, randomRoll);
    } catch (...) {
        ::Engine::Object::Destroy(anchorA->gameObject());
        throw;
    }

    Ref<RopeSegment> first = GetFirstSegment();
    Ref<RopeSegment> last = GetLastSegment();
    // Each end segment is moved onto its anchor before its joint is connected with a zero offset,
    // so the joint does not start out stretched.
    MoveSegment(*first,
                anchorA->Rigidbody() ? anchorA->Rigidbody()->position() : anchorA->transform()->position());
    first->Connect(anchorA->Rigidbody(), Vector3::zero());
    MoveSegment(*last,
                anchorB->Rigidbody() ? anchorB->Rigidbody()->position() : anchorB->transform()->position());
    // The last segment's ordinary joint already ties it to the segment before it, so the far
    // anchor uses a second joint.
    last->ConnectToLastJoint(anchorB->Rigidbody(), Vector3::zero());

    Ref<Rope> self(this);
    _currentConnection =
        std::make_shared<RopeConnection>(ConnectedPoint(a, anchorA, first->Joint(), first, self),
                                         ConnectedPoint(b, anchorB, last->LastJoint(), last, self), isFinite);
    // A local copy keeps the connection alive for the calls below even if an agent destroys it
    // while being registered.
    std::shared_ptr<RopeConnection> connection = _currentConnection;
    const bool alwaysShow = _currentSkin && _currentSkin->AlwaysShowAnchorPoint();
    auto registerEnd = [&](Point& point, const ConnectedPoint& end, bool isNew) {
        // An end without an agent takes the default config, so width and depth from an earlier
        // connection do not linger.
        const ConnectionConfig config =
            end.Agent() ? end.Agent()->ConnectionConfig() : ConnectionConfig::Default();
        // Width and depth are written before RegisterRope, so the agent already sees them and can
        // change them without being overwritten here. Without an override the depth is the rope's
        // default, 0.25 unless configured.
        point.Width = config.Width;
        point.ConnectionDepth =
            config.OverrideConnectionDepth ? config.ConnectionDepth : _endPointsDefaultDepth;
        if (end.ConnectedAnchor && end.ConnectedAnchor->Model())
            end.ConnectedAnchor->Model()->gameObject()->SetActive(alwaysShow || config.ShowAnchorPoint);
        if (end.Agent()) end.Agent()->RegisterRope(Ref<Rope>(this), connection, end, isNew);
    };
    // Both agents are registered before ConnectionMade is raised, so its listeners find both ends
    // set up.
    registerEnd(*_pointA, connection->A(), isNewA);
    registerEnd(*_pointB, connection->B(), isNewB);
    ::Engine::Statics::Instance<ConnectionMadeEvent>().event.Raise(*this, connection);
    return connection;
}

void Rope::DestroyConnection() {
    if (!_currentConnection) throw ::Engine::InvalidOperationException(NoConnectionMessage);
    // Keeps the ends valid through the loop whatever happens to the member during the callbacks.
    std::shared_ptr<RopeConnection> connection = _currentConnection;
    for (const ConnectedPoint* end : {&connection->A(), &connection->B()}) {
        // The agent is told while its end still has its joint and anchor and CurrentConnection()
        // still returns the connection. End A is already taken down when end B's agent is called.
        if (end->Agent()) end->Agent()->UnregisterRope(Ref<Rope>(this), connection, *end);
        if (end->ConnectedJoint) end->ConnectedJoint->set_connectedBody(nullptr);
        if (end->ConnectedAnchor) ::Engine::Object::Destroy(end->ConnectedAnchor->gameObject());
    }
    // Cleared before the event, so a listener sees a free rope and can connect it again.
    _currentConnection = nullptr;
    ConnectionDestroyed(*this);
}

void Rope::DestroyConnectionAndReturnToPool() {
    if (!_currentConnection) return;
    // Done before the return to the pool, so OnReleaseInPool finds no connection and does not
    // destroy it twice.
    DestroyConnection();
    ReturnToPool();
}

Rope::ConnectionCallbackSink& Rope::ConnectionMade() {
    return ::Engine::Statics::Instance<ConnectionMadeEvent>().event;
}

// --- physics step and frame ---

void Rope::UpdateForces(float deltaTime) {
    if (_useContiniousAttraction) {
        // Progress only grows while attraction is enabled; disabling it holds the value instead of
        // winding it back. At speed 0.5 and steps of 0.02 s it gains 0.01 per step and is full
        // after 100 steps, or 2 seconds.
        if (_attractionEnabled) _attractionProgress += deltaTime * _continiousAttractionLerpSpeed;
        _attractionProgress = ::Engine::Mathf::Clamp01(_attractionProgress);
        // Clamped again because a curve can overshoot the 0 to 1 range.
        const float factor =
            ::Engine::Mathf::Clamp01(_continiousAttractionCurve.Evaluate(_attractionProgress));
        _currentForces = ForcesConfig::Lerp(_noAttractionConfig, _attractionConfig, factor);
    } else {
        // Without continuous attraction the forces switch at once and the progress is left alone.
        _currentForces = _attractionEnabled ? _attractionConfig : _noAttractionConfig;
    }
}

void Rope::UpdateEndRenderPoint(const Point& point, const ConnectedPoint& end) {
    if (!end.ConnectedAnchor) return;
    const Vector3 p = end.ConnectedAnchor->Rigidbody() ? end.ConnectedAnchor->Rigidbody()->position()
                                                       : end.ConnectedAnchor->transform()->position();
    // Points from the anchor to the neighbouring segment. Within 0.1 units (0.01 squared) the
    // direction is too short to rely on, and identity is used.
    const Vector3 d = point.NextRenderPoint() - p;
    const Quaternion rotation =
        d.sqrMagnitude() > 0.01f ? Quaternion::LookRotation(d) : Quaternion::identity();
    // Shifts the end away from the rope by the depth, so the drawn rope reaches past the anchor.
    // With the anchor at (0, 1, 0), the neighbour at (0, 1, -3) and depth 0.25 the result is (0,
    // 1, 0.25).
    point.set_RenderPoint(p + rotation * Vector3(0, 0, -point.GetFinalConnectionDepth(*this)));
}

void Rope::FixedUpdate() {
    UpdateForces(::Engine::Time::fixedDeltaTime());
    const Vector3 step(0, 0, -_distanceBetweenSegments);
    // Slot 0 belongs to end A, so the segments start at 1.
    int k = 1;
    for (const Ref<RopeSegment>& segment : EnumerateSegments()) {
        if (segment) {
            _currentForces.Apply(segment->Rigidbody().Get(), segment->Joint().Get());
            // Only a real change: a new anchor rebuilds the joint.
            if (segment->Joint() && !SameVector(segment->Joint()->anchor(), step))
                segment->Joint()->set_anchor(step);
            if (segment->LastJoint())
                _currentForces.Apply(segment->Rigidbody().Get(), segment->LastJoint().Get());
            SetRenderPosition(k, PositionOf(*segment));
        }
        // Advances for a missing segment too, so later segments keep their slots.
        ++k;
    }
    // Must follow the loop, since each end reads its neighbour's position recorded there.
    if (_currentConnection) {
        UpdateEndRenderPoint(*_pointA, _currentConnection->A());
        UpdateEndRenderPoint(*_pointB, _currentConnection->B());
    }
}

void Rope::Update() {
    // Rebuilt every frame because the end widths are public and may change at any time. A
    // constant-width skin supplies its own curve, so the work is skipped.
    if (!_currentSkin || !_currentSkin->UseConstantWidth())
        _widthCurve =
            ::Engine::AnimationCurve{{0.0f, _pointA->Width}, {0.5f, _widthAtCenter}, {1.0f, _pointB->Width}};
    UpdateVisuals();
}

void Rope::UpdateVisuals() {
    if (_currentConnection) {
        for (const Point* point : EnumeratePoints()) {
            const ConnectedPoint& end = point->GetConnectedPoint(*_currentConnection);
            if (!end.ConnectedAnchor) continue;
            const Ref<::Engine::GameObject> model = end.ConnectedAnchor->DisplayModel();
            if (!model) continue;
            // The rope's own width at this end, so the model grows and shrinks with the rope.
            const float scale = GetRopeWidthAtTime(point->TimeAtRope());
            model->transform()->set_localScale(Vector3(scale, scale, scale));
            if (_currentSkin && _currentSkin->RotateAnchorPoints()) {
                // Runs from the neighbour to the end, so the model faces away from the rope; below
                // 0.1 units it falls back to identity.
                const Vector3 d = point->RenderPoint() - point->NextRenderPoint();
                model->transform()->set_rotation(d.magnitude() < 0.1f ? Quaternion::identity()
                                                                      : Quaternion::LookRotation(d));
            }
        }
        if (_lattice && _currentSkin) {
            const Vector3 euler = _lattice->transform()->localEulerAngles();
            // Only the y angle comes from the skin; x and z keep their current values.
            _lattice->transform()->set_localEulerAngles(
                Vector3(euler.x, _currentSkin->TargetRendererYLocalRotation(), euler.z));
        }
    }
    // Outside the connection check, so an unconnected rope still shapes its lattice; a skin that
    // hides the mesh skips the work.
    if (_currentSkin && _currentSkin->MeshRendererActive() && _lattice && _ropeModel)
        RopeLatticeUtility::UpdateLattice(_renderPositions, *_ropeModel, *_lattice, CurrentWidthCurve(),
                                          _3dWidthMutliplier * CurrentWidthMultiplier());
}

// --- pool ---

void Rope::OnGetInPool() {
    // A reused rope starts again from the no-attraction forces. The enabled flag and the skin are
    // kept.
    _attractionProgress = 0.0f;
}

void Rope::OnReleaseInPool() {
    // A rope released while still attached would keep its anchors and agents: let go of them first.
    if (_currentConnection) DestroyConnection();
    StraightenChain();
}

void Rope::StraightenChain() {
    if (!_startSegment) return;
    const Vector3 step(0, 0, -_distanceBetweenSegments);
    // The start segment sits at its parent's origin and each later one a further step along -z:
    // with spacing 1 and length 2 the local z values are 0, -1 and -2.
    _startSegment->transform()->set_localPosition(Vector3::zero());
    Vector3 local = Vector3::zero();
    for (const Ref<RopeSegment>& segment : EnumerateSegments()) {
        if (!segment) continue;
        if (segment != _startSegment) {
            local = local + step;
            segment->transform()->set_localPosition(local);
        }
        if (auto body = segment->Rigidbody()) {
            // Clears leftover motion, so a reused rope does not start out swinging.
            body->set_velocity(Vector3::zero());
            body->set_angularVelocity(Vector3::zero());
        }
    }
}

}  // namespace Game::Scripts::Runtime::Ropes
