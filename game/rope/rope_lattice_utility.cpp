/*
 * Converts world-space rope points into control points in the lattice's local space, holding no
 * state of its own. UpdateLattice checks the sizes, places the model, and then computes each
 * control point through the lattice transform. A control point takes its x and z from its own rope
 * point plus a width offset, while its y is interpolated evenly between the two rope ends.
 */
#include "game/rope/rope_lattice_utility.h"

#include <cmath>
#include <string>

#include "engine/core/base/exceptions.h"
#include "engine/core/math/mathf.h"
#include "engine/core/math/quaternion.h"

namespace Game::Scripts::Runtime::Ropes {

using ::Engine::Vector3;

namespace {
// Maps an index to 0..1, so index 1 of 4 gives 1/3. A single column or layer gets 0, which puts it
// at one edge of the width rather than at its centre.
float StepT(int i, int count) {
    return count > 1 ? ::Engine::Mathf::Clamp01(static_cast<float>(i) / static_cast<float>(count - 1)) : 0.0f;
}
}  // namespace

void RopeLatticeUtility::UpdateLattice(const std::vector<Vector3>& ropePoints, ::Engine::Transform& ropeModel,
                                       RopeLattice& lattice, const ::Engine::AnimationCurve& widthCurve,
                                       float widthMultiplier) {
    const ::Engine::Vector3Int size = lattice.Resolution();
    // Checked before anything is written, so a mismatch leaves both the model and the lattice as
    // they were.
    if (size.y != static_cast<int>(ropePoints.size()))
        throw ::Engine::InvalidOperationException("Lattice resolution y (" + std::to_string(size.y) +
                                                  ") does not match the rope points count (" +
                                                  std::to_string(ropePoints.size()) + ")");
    // The model must move before the lattice transform is used: a lattice parented under the model
    // moves with it, and local points computed earlier would belong to the old pose.
    SetRopeModelPosition(ropePoints, ropeModel);
    const ::Engine::Transform& latticeTransform = *lattice.transform();
    Vector3 a, b;
    // The local ends are the same for every control point, so they are computed once, outside the
    // loops.
    GetRopeLocalConnectionPoints(ropePoints, latticeTransform, a, b);
    for (int z = 0; z < size.z; ++z)
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x)
                lattice.SetControlPoint(x, y, z,
                                        GetPositionForPoint(x, y, z, size, ropePoints, latticeTransform,
                                                            widthCurve, widthMultiplier, a, b));
}

void RopeLatticeUtility::SetRopeModelPosition(const std::vector<Vector3>& ropePoints,
                                              ::Engine::Transform& ropeModel) {
    // Without points the model keeps its current pose.
    if (ropePoints.empty()) return;
    const Vector3 first = ropePoints.front();
    const Vector3 last = ropePoints.back();
    ropeModel.set_position((first + last) * 0.5f);
    const Vector3 d = first - last;
    // Ends that nearly coincide give no usable direction, so the model falls back to the identity
    // rotation.
    ropeModel.set_rotation(d.magnitude() > 0.00001f ? ::Engine::Quaternion::LookRotation(d.normalized())
                                                    : ::Engine::Quaternion::identity());
}

void RopeLatticeUtility::GetRopeLocalConnectionPoints(const std::vector<Vector3>& ropePoints,
                                                      const ::Engine::Transform& latticeTransform,
                                                      Vector3& localPointA, Vector3& localPointB) {
    localPointA = latticeTransform.InverseTransformPoint(GetPointInRope(ropePoints, 0));
    // For an empty list the index is -1, which GetPointInRope answers with zero.
    localPointB = latticeTransform.InverseTransformPoint(
        GetPointInRope(ropePoints, static_cast<int>(ropePoints.size()) - 1));
}

Vector3 RopeLatticeUtility::GetPositionForPoint(int x, int y, int z, ::Engine::Vector3Int size,
                                                const std::vector<Vector3>& ropePoints,
                                                const ::Engine::Transform& latticeTransform,
                                                const ::Engine::AnimationCurve& widthCurve,
                                                float widthMultiplier, Vector3 localPointA,
                                                Vector3 localPointB) {
    const float tx = StepT(x, size.x);
    const float ty = StepT(y, size.y);
    // Rescales 0..1 to -1..1, so the first z layer lies at -w and the last at +w.
    const float tz = 2.0f * StepT(z, size.z) - 1.0f;
    const Vector3 p = latticeTransform.InverseTransformPoint(GetPointInRope(ropePoints, y));
    const float w = widthCurve.Evaluate(ty) * widthMultiplier;
    // The x side runs the other way from z: column 0 is at +w and the last at -w. With w = 2
    // around a point at x = 0, two columns land at 2 and -2. Only the ends decide y: between ends
    // at 0 and 10, the middle of three layers is at 5 wherever its own point lies.
    return {p.x + (2.0f * (1.0f - tx) - 1.0f) * w, localPointA.y + (localPointB.y - localPointA.y) * ty,
            p.z + tz * w};
}

Vector3 RopeLatticeUtility::GetPointInRope(const std::vector<Vector3>& ropePoints, int i) {
    if (ropePoints.empty()) return Vector3::zero();
    const int last = static_cast<int>(ropePoints.size()) - 1;
    return ropePoints[static_cast<std::size_t>(i < 0 ? 0 : (i > last ? last : i))];
}

Vector3 RopeLatticeUtility::GetPointInRope(const std::vector<Vector3>& ropePoints, float t) {
    if (ropePoints.empty()) return Vector3::zero();
    if (ropePoints.size() == 1) return ropePoints.front();
    // The step is 1 / count, not 1 / (count - 1). With four points, t = 0.375 gives index 1 and
    // fraction 0.5, halfway between points 1 and 2. From t = 0.75 on the index is at least 3, both
    // neighbours clamp to the last point, and the result stays there.
    const float step = 1.0f / static_cast<float>(ropePoints.size());
    const int index = static_cast<int>(std::floor(t / step));
    const float fraction = (t - static_cast<float>(index) * step) / step;
    return Vector3::Lerp(GetPointInRope(ropePoints, index), GetPointInRope(ropePoints, index + 1), fraction);
}

}  // namespace Game::Scripts::Runtime::Ropes
