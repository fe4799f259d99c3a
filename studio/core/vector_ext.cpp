/*
 * Formats, truncates, clamps, compares and interpolates engine vectors, picks random values from
 * them and replaces single components. The random overloads without a generator forward to the
 * ones that take it, passing the shared instance, so both draw by the same rule. Clamp, Clamp1 and
 * Abs write through their reference argument and return it for chaining; the other functions leave
 * the caller's vector as it was.
 */
#include "studio/core/vector_ext.h"

#include <cmath>
#include <cstdint>

#include "engine/core/base/tagged_static.h"
#include "engine/core/math/mathf.h"
#include "engine/core/text/number_text.h"
#include "engine/core/text/rounding.h"
#include "studio/core/random_ext.h"

namespace Tarnwick::Core::Runtime {

using Engine::Mathf;
using Engine::Vector2;
using Engine::Vector2Int;
using Engine::Vector3;
using Engine::Vector3Int;
using Engine::Vector4;

Engine::SystemRandom& VectorExt::SharedRandom() {
    // The tag is local to this function, so other code cannot name it and reach the same generator
    // by accident.
    struct RandomTag;
    return ::Engine::TaggedStatic<Engine::SystemRandom, RandomTag>();
}

std::string VectorExt::ToString(Vector3 v, int digits) {
    // The digits become the precision of a fixed-point format: 2 gives "F2", which writes 0.125 as
    // 0.13.
    const std::string format = "F" + Engine::ToString(digits);
    return Engine::ToString(v.x, format) + " " + Engine::ToString(v.y, format) + " " +
           Engine::ToString(v.z, format);
}

Vector2Int VectorExt::ToInt(Vector2 v) {
    return {Engine::TruncateToInt(v.x), Engine::TruncateToInt(v.y)};
}

Vector3Int VectorExt::ToInt(Vector3 v) {
    return {Engine::TruncateToInt(v.x), Engine::TruncateToInt(v.y), Engine::TruncateToInt(v.z)};
}

float VectorExt::GetRandom(Vector2 v) {
    return GetRandom(v, SharedRandom());
}

float VectorExt::GetRandom(Vector2 v, Engine::SystemRandom& random) {
    return RandomExt::NextFloat(random, v.x, v.y);
}

int VectorExt::GetRandom(Vector2Int v) {
    return GetRandom(v, SharedRandom());
}

int VectorExt::GetRandom(Vector2Int v, Engine::SystemRandom& random) {
    // y + 1 wraps like 32-bit arithmetic; the generator refuses the reversed range that gives.
    const int upper = static_cast<int>(static_cast<std::uint32_t>(v.y) + 1u);
    // Next leaves out its upper bound, hence the added 1: (-2, 2) draws from -2 up to but not
    // including 3, and (3, 3) can only give 3.
    return random.Next(v.x, upper);
}

Vector3& VectorExt::Clamp(Vector3& v, float min, float max) {
    v = {Mathf::Clamp(v.x, min, max), Mathf::Clamp(v.y, min, max), Mathf::Clamp(v.z, min, max)};
    return v;
}

Vector2& VectorExt::Clamp(Vector2& v, float min, float max) {
    v = {Mathf::Clamp(v.x, min, max), Mathf::Clamp(v.y, min, max)};
    return v;
}

Vector3& VectorExt::Clamp1(Vector3& v) {
    return Clamp(v, -1.0f, 1.0f);
}

Vector2& VectorExt::Clamp1(Vector2& v, float, float) {
    return Clamp(v, -1.0f, 1.0f);
}

bool VectorExt::Approximately(Vector3 a, Vector3 b, float tolerance) {
    // The strict comparison makes a tolerance of 0 reject even equal vectors, and a NaN in either
    // vector gives false.
    return std::fabs(a.x - b.x) < tolerance && std::fabs(a.y - b.y) < tolerance &&
           std::fabs(a.z - b.z) < tolerance;
}

bool VectorExt::Approximately(Vector2 a, Vector2 b, float tolerance) {
    return std::fabs(a.x - b.x) < tolerance && std::fabs(a.y - b.y) < tolerance;
}

Vector3 VectorExt::Parabola(Vector3 start, Vector3 highest, Vector3 end, float t) {
    return ParabolaUclamped(start, highest, end, Mathf::Clamp01(t));
}

Vector3 VectorExt::ParabolaUclamped(Vector3 start, Vector3 highest, Vector3 end, float t) {
    // Interpolates twice: for (0, 0, 0), (1, 2, 0), (2, 0, 0) and t = 0.5, p is (0.5, 1, 0), q is
    // (1.5, 1, 0) and the result (1, 1, 0). The curve bends toward highest but passes below it.
    const Vector3 p = Vector3::LerpUnclamped(start, highest, t);
    const Vector3 q = Vector3::LerpUnclamped(highest, end, t);
    return Vector3::LerpUnclamped(p, q, t);
}

Vector3& VectorExt::Abs(Vector3& v) {
    v = AbsNoRef(v);
    return v;
}

Vector3 VectorExt::AbsNoRef(Vector3 v) {
    // fabs also clears the sign of a negative zero, which a test for v < 0 would let through.
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

Vector2 VectorExt::With(Vector2 v, std::optional<float> x, std::optional<float> y) {
    // value_or looks at presence, not at the value, so a given 0 replaces the component and only
    // an empty optional keeps it.
    return {x.value_or(v.x), y.value_or(v.y)};
}

Vector2Int VectorExt::With(Vector2Int v, std::optional<int> x, std::optional<int> y) {
    return {x.value_or(v.x), y.value_or(v.y)};
}

Vector3 VectorExt::With(Vector3 v, std::optional<float> x, std::optional<float> y, std::optional<float> z) {
    return {x.value_or(v.x), y.value_or(v.y), z.value_or(v.z)};
}

Vector3Int VectorExt::With(Vector3Int v, std::optional<int> x, std::optional<int> y, std::optional<int> z) {
    return {x.value_or(v.x), y.value_or(v.y), z.value_or(v.z)};
}

Vector4 VectorExt::With(Vector4 v, std::optional<float> x, std::optional<float> y, std::optional<float> z,
                        std::optional<float> w) {
    return {x.value_or(v.x), y.value_or(v.y), z.value_or(v.z), w.value_or(v.w)};
}

}  // namespace Tarnwick::Core::Runtime
