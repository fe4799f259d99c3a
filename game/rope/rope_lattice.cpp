/*
 * Keeps the three counts and the flat vector of control points in step with each other. A new
 * resolution is raised to at least 1 per axis and then rebuilds the vector, which discards
 * positions placed earlier. Reads and writes of a point both pass through IndexOf, which checks
 * the range before the vector is touched.
 */
#include "game/rope/rope_lattice.h"

#include <algorithm>
#include <string>

#include "engine/core/base/exceptions.h"

namespace Game::Scripts::Runtime::Ropes {

namespace {
// Spreads indices over -0.5 to 0.5: with a count of 3 they give -0.5, 0 and 0.5. A count of 1
// would divide by zero, so it sits at the centre.
float GridT(int i, int count) {
    return count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) - 0.5f : 0.0f;
}
}  // namespace

void RopeLattice::Describe(::Engine::TypeBuilder<RopeLattice>& t) {
    t.Field("_resolution", &RopeLattice::_resolution).SerializeField();
}

void RopeLattice::set_Resolution(::Engine::Vector3Int value) {
    _resolution = {std::max(value.x, 1), std::max(value.y, 1), std::max(value.z, 1)};
    RegenerateControlPoints();
}

void RopeLattice::RegenerateControlPoints() {
    // The cast comes first so that the whole product is computed as size_t rather than int.
    _controlPoints.assign(static_cast<std::size_t>(_resolution.x) * _resolution.y * _resolution.z, {});
    for (int z = 0; z < _resolution.z; ++z)
        for (int y = 0; y < _resolution.y; ++y)
            for (int x = 0; x < _resolution.x; ++x)
                _controlPoints[IndexOf(x, y, z)] = {GridT(x, _resolution.x), GridT(y, _resolution.y),
                                                    GridT(z, _resolution.z)};
}

std::size_t RopeLattice::IndexOf(int x, int y, int z) const {
    if (x < 0 || y < 0 || z < 0 || x >= _resolution.x || y >= _resolution.y || z >= _resolution.z)
        throw ::Engine::ArgumentOutOfRangeException(
            "Lattice control point out of range: " + std::to_string(x) + ", " + std::to_string(y) + ", " +
                std::to_string(z),
            "index");
    // x varies fastest. With resolution (2, 8, 2), point (1, 3, 1) is at (1 * 8 + 3) * 2 + 1 = 23
    // of 32.
    return (static_cast<std::size_t>(z) * _resolution.y + y) * _resolution.x + x;
}

void RopeLattice::SetControlPoint(int x, int y, int z, ::Engine::Vector3 position) {
    _controlPoints[IndexOf(x, y, z)] = position;
}

::Engine::Vector3 RopeLattice::GetControlPoint(int x, int y, int z) const {
    return _controlPoints[IndexOf(x, y, z)];
}

}  // namespace Game::Scripts::Runtime::Ropes
