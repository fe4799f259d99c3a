#pragma once
// Rope: a pooled chain of segments linked by spring joints and stretched between two anchors.
// MakeConnection attaches both ends (destroying an earlier connection first) and tells the agents
// at the ends; each physics step blends the segment forces from the no-attraction set towards the
// attraction set while attraction is enabled, and records the render positions: end A's render
// point, the segments in chain order (the start segment first), end B's render point.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/base/event.h"
#include "engine/core/curve_types.h"
#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/render/renderer.h"
#include "game/rope-agents/rope_agent.h"
#include "game/rope/anchor_point.h"
#include "game/rope/connection_point.h"
#include "game/rope/forces_config.h"
#include "game/rope/rope_connection.h"
#include "game/rope/rope_lattice.h"
#include "game/rope/rope_segment.h"
#include "game/rope/rope_skin.h"
#include "studio/pooling/pool_element_behaviour.h"

namespace Game::Scripts::Runtime::Ropes {

class Rope : public ::Tarnwick::Pooling::Runtime::PoolElementBehaviour, public IAttachedRope {
    ENGINE_TYPE(Rope, ::Tarnwick::Pooling::Runtime::PoolElementBehaviour, "Game.Scripts.Runtime.Ropes.Rope",
                "Game.Scripts")

public:
    static constexpr const char* SegmentNamePrefix = "Segment_";
    static constexpr const char* NoConnectionMessage = "Rope has no connection to destroy";
    static constexpr const char* NoStartSegmentMessage = "Rope has no start segment";

    using RopeCallback = ::Engine::Event<Rope&>;
    using RopeCallbackSink = ::Engine::EventSink<Rope&>;
    using ConnectionCallback = ::Engine::Event<Rope&, const std::shared_ptr<RopeConnection>&>;
    using ConnectionCallbackSink = ::Engine::EventSink<Rope&, const std::shared_ptr<RopeConnection>&>;

    // One end of the rope: its place in the render positions and its width and depth.
    class Point {
    public:
        using ConnectedPointGetter = std::function<const ConnectedPoint&(const RopeConnection&)>;
        using Getter = std::function<::Engine::Vector3()>;
        using Setter = std::function<void(::Engine::Vector3)>;

        Point(ConnectedPointGetter connectedPointGetter, float timeAtRope, Getter renderPointGetter,
              Setter renderPointSetter, Getter nextRenderPointGetter, Setter nextRenderPointSetter,
              float width, float connectionDepth);

        float TimeAtRope() const { return _timeAtRope; }
        ::Engine::Vector3 RenderPoint() const { return _renderPointGetter(); }
        void set_RenderPoint(::Engine::Vector3 value) const { _renderPointSetter(value); }
        ::Engine::Vector3 NextRenderPoint() const { return _nextRenderPointGetter(); }
        void set_NextRenderPoint(::Engine::Vector3 value) const { _nextRenderPointSetter(value); }
        const ConnectedPoint& GetConnectedPoint(const RopeConnection& connection) const {
            return _connectedPointGetter(connection);
        }
        // 0 when the rope's skin does not use connection depths.
        float GetFinalConnectionDepth(const Rope& rope) const;

        float Width;
        float ConnectionDepth;

    private:
        ConnectedPointGetter _connectedPointGetter;
        float _timeAtRope;
        Getter _renderPointGetter;
        Setter _renderPointSetter;
        Getter _nextRenderPointGetter;
        Setter _nextRenderPointSetter;
    };

    Rope();

    void Awake() override;
    void FixedUpdate() override;
    void Update() override;
    void OnGetInPool() override;
    void OnReleaseInPool() override;

    // The agents at the new ends get RegisterRope, end A first; an earlier connection is destroyed first.
    std::shared_ptr<RopeConnection> MakeConnection(const ConnectionPoint& a, const ConnectionPoint& b,
                                                   bool isFinite);
    // InvalidOperationException without a connection.
    void DestroyConnection();
    // Only when connected: destroys the connection, then returns the rope to its pool.
    void DestroyConnectionAndReturnToPool();
    ::Engine::Ref<AnchorPoint> CreateAnchor(const ConnectionPoint& point, bool randomZRotation) const;
    // InvalidOperationException without a skin or base anchor template.
    static ::Engine::Ref<AnchorPoint> CreateAnchor(const ::Engine::Ref<RopeSkin>& skin,
                                                   const ConnectionPoint& point, bool randomZRotation);

    int Length() const { return _length; }
    // A different value rebuilds the chain; negative values count as 0.
    void set_Length(int value);
    int FullLength() const { return _length + 1; }
    int RenderLength() const { return _length + 3; }
    bool IsFiniteConnection() const override { return _currentConnection && _currentConnection->IsFinite(); }
    bool AttractionEnabled() const { return _attractionEnabled; }
    void set_AttractionEnabled(bool value) { _attractionEnabled = value; }
    const ::Engine::Ref<RopeSkin>& CurrentSkin() const { return _currentSkin; }
    void set_CurrentSkin(const ::Engine::Ref<RopeSkin>& skin);
    const std::shared_ptr<RopeConnection>& CurrentConnection() const { return _currentConnection; }
    // The skin's behaviour made for this rope, or none.
    const ::Engine::Ref<RopeCustomBehaviour>& CustomBehaviour() const { return _customBehaviour; }
    Point& PointA() { return *_pointA; }
    Point& PointB() { return *_pointB; }
    const Point& PointA() const { return *_pointA; }
    const Point& PointB() const { return *_pointB; }
    std::array<Point*, 2> EnumeratePoints() { return {_pointA.get(), _pointB.get()}; }
    std::vector<::Engine::Ref<RopeSegment>> EnumerateSegments() const;
    const ::Engine::Ref<RopeSegment>& GetFirstSegment() const { return _startSegment; }
    ::Engine::Ref<RopeSegment> GetLastSegment() const;
    const ::Engine::Ref<::Engine::MeshRenderer>& Renderer() const { return _renderer; }
    static const std::vector<::Engine::Vector3>& GetRenderPositions(const Rope& rope) {
        return rope._renderPositions;
    }

    const ::Engine::AnimationCurve& CurrentWidthCurve() const;
    float CurrentWidthMultiplier() const;
    float GetRopeWidthAtTime(float t) const {
        return CurrentWidthCurve().Evaluate(t) * CurrentWidthMultiplier();
    }
    static float GetAnchorPointScale(const ConnectionConfig& config, const ::Engine::Ref<RopeSkin>& skin,
                                     float ropeT);

    float AttractionProgress() const { return _attractionProgress; }
    const ForcesConfig& CurrentForces() const { return _currentForces; }

    RopeCallback ConnectionDestroyed;
    RopeCallback LengthChanged;
    RopeCallback SkinChanged;
    static ConnectionCallbackSink& ConnectionMade();

    // Configuration (content sets these through the described fields).
    void set_StartSegment(::Engine::Ref<RopeSegment> value) { _startSegment = std::move(value); }
    void set_SegmentTemplate(::Engine::Ref<RopeSegment> value) { _segmentTemplate = std::move(value); }
    void set_RopeModel(::Engine::Ref<::Engine::Transform> value) { _ropeModel = std::move(value); }
    // Its y resolution follows the render positions.
    void set_Lattice(::Engine::Ref<RopeLattice> value);
    const ::Engine::Ref<RopeLattice>& Lattice() const { return _lattice; }
    void set_StartLength(int value) { _startLength = value; }
    void set_DistanceBetweenSegments(float value) { _distanceBetweenSegments = value; }
    float DistanceBetweenSegments() const { return _distanceBetweenSegments; }
    void set_EndPointsDefaultDepth(float value) { _endPointsDefaultDepth = value; }
    void set_WidthAtCenter(float value) { _widthAtCenter = value; }
    void set_AttractionConfig(ForcesConfig value) { _attractionConfig = value; }
    void set_NoAttractionConfig(ForcesConfig value) { _noAttractionConfig = value; }
    void set_UseContiniousAttraction(bool value) { _useContiniousAttraction = value; }
    void set_ContiniousAttractionLerpSpeed(float value) { _continiousAttractionLerpSpeed = value; }
    void set_ContiniousAttractionCurve(::Engine::AnimationCurve value) {
        _continiousAttractionCurve = std::move(value);
    }
    void set_DefaultSkin(::Engine::Ref<RopeSkin> value) { _defaultSkin = std::move(value); }

private:
    // Both ends with width 1 and the default depth.
    void MakePoints();
    void RebuildChain();
    void UpdateForces(float deltaTime);
    void UpdateEndRenderPoint(const Point& point, const ConnectedPoint& end);
    void StraightenChain();
    void UpdateVisuals();
    void FitLatticeResolution();
    void SetRenderPosition(int index, ::Engine::Vector3 value);
    ::Engine::Vector3 RenderPosition(int index) const;

    // Configured.
    ::Engine::Ref<RopeSegment> _startSegment;
    ::Engine::Ref<::Engine::Transform> _ropeModel;
    ::Engine::Ref<RopeCustomBehaviour> _customBehaviour;
    ::Engine::Ref<RopeLattice> _lattice;
    ::Engine::Ref<RopeSegment> _segmentTemplate;
    float _3dWidthMutliplier = 0.5f;
    int _startLength = 10;
    float _distanceBetweenSegments = 1.0f;
    float _endPointsDefaultDepth = 0.25f;
    float _widthAtCenter = 0.5f;
    ForcesConfig _attractionConfig = ForcesConfig::Default();
    ForcesConfig _noAttractionConfig = ForcesConfig::Default();
    bool _useContiniousAttraction = true;
    float _continiousAttractionLerpSpeed = 0.5f;
    ::Engine::AnimationCurve _continiousAttractionCurve = ::Engine::AnimationCurve::Linear(0, 0, 1, 1);
    ::Engine::Ref<RopeSkin> _defaultSkin;

    // Runtime.
    ::Engine::Ref<RopeSkin> _currentSkin;
    std::shared_ptr<RopeConnection> _currentConnection;
    int _length = 0;
    std::vector<::Engine::Ref<RopeSegment>> _segments;
    std::vector<::Engine::Vector3> _renderPositions;
    ::Engine::Ref<::Engine::MeshRenderer> _renderer;
    ForcesConfig _currentForces = ForcesConfig::Default();
    float _attractionProgress = 0.0f;
    ::Engine::AnimationCurve _widthCurve;
    bool _attractionEnabled = true;
    std::unique_ptr<Point> _pointA;
    std::unique_ptr<Point> _pointB;
};

}  // namespace Game::Scripts::Runtime::Ropes
