#pragma once
// 2D, 3D, 4D and integer vector extensions. Random picks without an explicit generator use one
// shared generator, seeded from the clock on first use (and again after a statics reset).
#include <optional>
#include <string>

#include "engine/core/math/random.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector2_int.h"
#include "engine/core/math/vector3.h"
#include "engine/core/math/vector3_int.h"
#include "engine/core/math/vector4.h"

namespace Tarnwick::Core::Runtime {

struct VectorExt {
    static Engine::SystemRandom& SharedRandom();

    // x, y and z in fixed point with `digits` decimals, separated by single blanks.
    static std::string ToString(Engine::Vector3 v, int digits);

    // Each component truncated toward zero.
    static Engine::Vector2Int ToInt(Engine::Vector2 v);
    static Engine::Vector3Int ToInt(Engine::Vector3 v);

    // A float in [x, y).
    static float GetRandom(Engine::Vector2 v);
    static float GetRandom(Engine::Vector2 v, Engine::SystemRandom& random);
    // An integer in [x, y], both ends included.
    static int GetRandom(Engine::Vector2Int v);
    static int GetRandom(Engine::Vector2Int v, Engine::SystemRandom& random);

    static Engine::Vector3 ToVector3(Engine::Vector2 v, float z) { return {v.x, v.y, z}; }
    static Engine::Vector3 ToVector3XZ(Engine::Vector2 v, float y) { return {v.x, y, v.y}; }
    static Engine::Vector2 ToVector2XZ(Engine::Vector3 v) { return {v.x, v.z}; }
    static Engine::Vector2 ToVector2YZ(Engine::Vector3 v) { return {v.y, v.z}; }

    // In place: each component clamped to [min, max].
    static Engine::Vector3& Clamp(Engine::Vector3& v, float min, float max);
    static Engine::Vector2& Clamp(Engine::Vector2& v, float min, float max);
    // In place: each component clamped to [-1, 1].
    static Engine::Vector3& Clamp1(Engine::Vector3& v);
    // Also to [-1, 1]: min and max are not used.
    static Engine::Vector2& Clamp1(Engine::Vector2& v, float min, float max);

    // Every component differs by strictly less than tolerance.
    static bool Approximately(Engine::Vector3 a, Engine::Vector3 b, float tolerance);
    static bool Approximately(Engine::Vector2 a, Engine::Vector2 b, float tolerance);

    // Quadratic Bezier point: t clamped to [0, 1], or not.
    static Engine::Vector3 Parabola(Engine::Vector3 start, Engine::Vector3 highest, Engine::Vector3 end,
                                    float t);
    static Engine::Vector3 ParabolaUclamped(Engine::Vector3 start, Engine::Vector3 highest,
                                            Engine::Vector3 end, float t);

    // Component-wise absolute value (in place, or a copy).
    static Engine::Vector3& Abs(Engine::Vector3& v);
    static Engine::Vector3 AbsNoRef(Engine::Vector3 v);

    // A copy with each given component replaced.
    static Engine::Vector2 With(Engine::Vector2 v, std::optional<float> x = {}, std::optional<float> y = {});
    static Engine::Vector2Int With(Engine::Vector2Int v, std::optional<int> x = {},
                                   std::optional<int> y = {});
    static Engine::Vector3 With(Engine::Vector3 v, std::optional<float> x = {}, std::optional<float> y = {},
                                std::optional<float> z = {});
    static Engine::Vector3Int With(Engine::Vector3Int v, std::optional<int> x = {}, std::optional<int> y = {},
                                   std::optional<int> z = {});
    static Engine::Vector4 With(Engine::Vector4 v, std::optional<float> x = {}, std::optional<float> y = {},
                                std::optional<float> z = {}, std::optional<float> w = {});
};

}  // namespace Tarnwick::Core::Runtime
