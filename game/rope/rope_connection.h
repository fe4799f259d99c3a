#pragma once
// ConnectedPoint: one attached end of a rope. RopeConnection: one attachment of a rope, made by the
// rope and never changed; a finite one joins two hit points and pulls them together.
#include <utility>

#include "engine/core/ref.h"
#include "engine/physics/spring_joint.h"
#include "game/rope/connection_point.h"

namespace Game::Scripts::Runtime::Ropes {

class AnchorPoint;
class RopeSegment;
class Rope;

struct ConnectedPoint {
    ConnectionPoint OriginalPoint;
    ::Engine::Ref<AnchorPoint> ConnectedAnchor;
    ::Engine::Ref<::Engine::SpringJoint> ConnectedJoint;
    ::Engine::Ref<RopeSegment> ConnectedSegment;
    ::Engine::Ref<Ropes::Rope> Rope;

    ConnectedPoint() = default;
    ConnectedPoint(ConnectionPoint originalPoint, ::Engine::Ref<AnchorPoint> connectedAnchor,
                   ::Engine::Ref<::Engine::SpringJoint> connectedJoint,
                   ::Engine::Ref<RopeSegment> connectedSegment, ::Engine::Ref<Ropes::Rope> rope)
        : OriginalPoint(std::move(originalPoint)),
          ConnectedAnchor(std::move(connectedAnchor)),
          ConnectedJoint(std::move(connectedJoint)),
          ConnectedSegment(std::move(connectedSegment)),
          Rope(std::move(rope)) {}

    const ::Engine::Ref<IRopeAgent>& Agent() const { return OriginalPoint.Agent; }
    const ::Engine::Ref<Characters::Character>& Character() const { return OriginalPoint.Character; }
};

class RopeConnection {
public:
    RopeConnection(ConnectedPoint a, ConnectedPoint b, bool isFinite)
        : _isFinite(isFinite), _a(std::move(a)), _b(std::move(b)) {}

    bool IsFinite() const { return _isFinite; }
    const ConnectedPoint& A() const { return _a; }
    const ConnectedPoint& B() const { return _b; }

private:
    bool _isFinite;
    ConnectedPoint _a;
    ConnectedPoint _b;
};

}  // namespace Game::Scripts::Runtime::Ropes
