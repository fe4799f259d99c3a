/*
 * Appends one record per draw call to a single shared list held in Statics, which grows until
 * ClearRecorded empties it.
 */
#include "engine/render/gizmos.h"

#include "engine/core/base/statics.h"

namespace Engine {
namespace {

struct GizmoState {
    Color color = Color::white();
    std::vector<Gizmos::Call> calls;
};

GizmoState& State() {
    return Statics::Instance<GizmoState>();
}

// The colour is copied into the call here, so a later set_color leaves earlier records as they
// were.
void Record(Gizmos::Kind kind, Vector3 a, Vector3 b, float radius) {
    State().calls.push_back(Gizmos::Call{kind, State().color, a, b, radius});
}

}  // namespace

Color Gizmos::color() {
    return State().color;
}
void Gizmos::set_color(Color value) {
    State().color = value;
}
void Gizmos::DrawLine(Vector3 from, Vector3 to) {
    Record(Kind::Line, from, to, 0.0f);
}
void Gizmos::DrawWireCube(Vector3 center, Vector3 size) {
    Record(Kind::WireCube, center, size, 0.0f);
}
void Gizmos::DrawSphere(Vector3 center, float radius) {
    Record(Kind::Sphere, center, {}, radius);
}
void Gizmos::DrawWireSphere(Vector3 center, float radius) {
    Record(Kind::WireSphere, center, {}, radius);
}
// This is the live list, not a snapshot: a later draw may reallocate it and invalidate iterators
// and element references.
const std::vector<Gizmos::Call>& Gizmos::Recorded() {
    return State().calls;
}
void Gizmos::ClearRecorded() {
    State().calls.clear();
}

}  // namespace Engine
