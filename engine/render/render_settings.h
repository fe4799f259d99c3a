#pragma once
// RenderSettings: the scene-wide fog settings. Nothing is drawn; the values are kept for whoever
// reads them. Non-finite numbers are ignored.
#include "engine/core/enum_type.h"
#include "engine/core/math/color.h"

namespace Engine {

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };
ENGINE_ENUM(FogMode, "Engine.FogMode", "Engine", Linear, Exponential, ExponentialSquared)

class RenderSettings {
public:
    static bool fog();
    static void set_fog(bool value);
    static Color fogColor();
    static void set_fogColor(Color value);
    static FogMode fogMode();
    static void set_fogMode(FogMode value);
    static float fogDensity();
    static void set_fogDensity(float value);
    static float fogStartDistance();
    static void set_fogStartDistance(float value);
    static float fogEndDistance();
    static void set_fogEndDistance(float value);
};

}  // namespace Engine
