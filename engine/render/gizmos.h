#pragma once
// Gizmos: editor drawing in the scene view. Nothing is drawn; a recorder keeps every call with the
// colour current at that moment, for tools and tests. The colour starts white.
#include <vector>

#include "engine/core/math/color.h"
#include "engine/core/math/vector3.h"

namespace Engine {

class Gizmos {
public:
    enum class Kind { Line, WireCube, Sphere, WireSphere };
    struct Call {
        Kind kind = Kind::Line;
        Color color;
        Vector3 a;  // line start, or the centre
        Vector3 b;  // line end, or the cube's size
        float radius = 0.0f;
    };

    static Color color();
    static void set_color(Color value);
    static void DrawLine(Vector3 from, Vector3 to);
    static void DrawWireCube(Vector3 center, Vector3 size);
    static void DrawSphere(Vector3 center, float radius);
    static void DrawWireSphere(Vector3 center, float radius);

    static const std::vector<Call>& Recorded();
    static void ClearRecorded();
};

}  // namespace Engine
