#pragma once
// RopeLattice: the control-point box that bends the rope model. It keeps a resolution (x, y, z
// counts) and one local-space position per control point, laid out z outermost, then y, then x;
// a mesh back end reads them to bend the model.
#include <vector>

#include "engine/core/math/vector3.h"
#include "engine/core/math/vector3_int.h"
#include "engine/core/script_behaviour.h"

namespace Game::Scripts::Runtime::Ropes {

class RopeLattice : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(RopeLattice, ::Engine::ScriptBehaviour, "Game.Scripts.Runtime.Ropes.RopeLattice",
                "Game.Scripts")

public:
    const ::Engine::Vector3Int& Resolution() const { return _resolution; }
    // Counts below 1 count as 1; regenerates the control points.
    void set_Resolution(::Engine::Vector3Int value);
    // Puts every control point back on an even grid over the unit box centred at the origin.
    void RegenerateControlPoints();
    // Throws ArgumentOutOfRangeException for a point outside the resolution.
    void SetControlPoint(int x, int y, int z, ::Engine::Vector3 position);
    ::Engine::Vector3 GetControlPoint(int x, int y, int z) const;
    const std::vector<::Engine::Vector3>& ControlPoints() const { return _controlPoints; }

private:
    std::size_t IndexOf(int x, int y, int z) const;

    ::Engine::Vector3Int _resolution{2, 2, 2};
    std::vector<::Engine::Vector3> _controlPoints = std::vector<::Engine::Vector3>(8);
};

}  // namespace Game::Scripts::Runtime::Ropes
