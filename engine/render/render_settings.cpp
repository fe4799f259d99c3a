/*
 * Holds one fog state for the whole program behind static getters and setters. Every accessor
 * reaches it through State(), so all callers share the same values. The float setters also pass
 * through SetFinite, which filters what may be stored.
 */
#include "engine/render/render_settings.h"

#include <cmath>

#include "engine/core/base/statics.h"

namespace Engine {
namespace {

struct FogState {
    bool fog = false;
    Color color{0.5f, 0.5f, 0.5f, 1.0f};
    FogMode mode = FogMode::ExponentialSquared;
    float density = 0.01f;
    float start = 0.0f;
    float end = 300.0f;
};

// Looked up on every call, so reads after Statics::ResetAll see the FogState defaults again.
FogState& State() {
    return Statics::Instance<FogState>();
}

// NaN or infinity leaves the previous value in place without an error. Finite values are stored as
// given, with no range check.
void SetFinite(float& field, float value) {
    if (std::isfinite(value)) field = value;
}

}  // namespace

bool RenderSettings::fog() {
    return State().fog;
}
void RenderSettings::set_fog(bool value) {
    State().fog = value;
}
Color RenderSettings::fogColor() {
    return State().color;
}
void RenderSettings::set_fogColor(Color value) {
    State().color = value;
}
FogMode RenderSettings::fogMode() {
    return State().mode;
}
void RenderSettings::set_fogMode(FogMode value) {
    State().mode = value;
}
float RenderSettings::fogDensity() {
    return State().density;
}
void RenderSettings::set_fogDensity(float value) {
    SetFinite(State().density, value);
}
float RenderSettings::fogStartDistance() {
    return State().start;
}
void RenderSettings::set_fogStartDistance(float value) {
    SetFinite(State().start, value);
}
float RenderSettings::fogEndDistance() {
    return State().end;
}
void RenderSettings::set_fogEndDistance(float value) {
    SetFinite(State().end, value);
}

}  // namespace Engine
