#pragma once
// RopeLatticeUtility: fits the rope model and its lattice to the rope's render points. The lattice
// has one y layer per point; its x columns and z layers spread the rope's width around each point.
#include <vector>

#include "engine/core/curve_types.h"
#include "engine/core/math/vector3.h"
#include "engine/core/math/vector3_int.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "game/rope/rope_lattice.h"

namespace Game::Scripts::Runtime::Ropes {

class RopeLatticeUtility {
public:
    // Throws InvalidOperationException when the lattice's y resolution is not the number of points.
    static void UpdateLattice(const std::vector<::Engine::Vector3>& ropePoints,
                              ::Engine::Transform& ropeModel, RopeLattice& lattice,
                              const ::Engine::AnimationCurve& widthCurve, float widthMultiplier);
    // Midpoint of the ends, looking from the last point towards the first.
    static void SetRopeModelPosition(const std::vector<::Engine::Vector3>& ropePoints,
                                     ::Engine::Transform& ropeModel);
    static void GetRopeLocalConnectionPoints(const std::vector<::Engine::Vector3>& ropePoints,
                                             const ::Engine::Transform& latticeTransform,
                                             ::Engine::Vector3& localPointA, ::Engine::Vector3& localPointB);
    static ::Engine::Vector3 GetPositionForPoint(int x, int y, int z, ::Engine::Vector3Int size,
                                                 const std::vector<::Engine::Vector3>& ropePoints,
                                                 const ::Engine::Transform& latticeTransform,
                                                 const ::Engine::AnimationCurve& widthCurve,
                                                 float widthMultiplier, ::Engine::Vector3 localPointA,
                                                 ::Engine::Vector3 localPointB);
    // The point at i clamped to the list; zero for an empty list.
    static ::Engine::Vector3 GetPointInRope(const std::vector<::Engine::Vector3>& ropePoints, int i);
    // The rope at t in [0, 1], blending neighbouring points linearly.
    static ::Engine::Vector3 GetPointInRope(const std::vector<::Engine::Vector3>& ropePoints, float t);
};

}  // namespace Game::Scripts::Runtime::Ropes
