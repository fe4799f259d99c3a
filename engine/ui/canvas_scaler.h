#pragma once
// CanvasScaler: sets the scale factor of the canvas on its object from the screen (and fits an
// overlay root canvas to it) when enabled, when its mode or constant factor changes while enabled,
// and before each pointer dispatch and canvas update.
//   ConstantPixelSize: scaleFactor as set.
//   ScaleWithScreenSize: against referenceResolution; MatchWidthOrHeight blends the width and
//     height ratios logarithmically by matchWidthOrHeight (0 width, 1 height); Expand takes the
//     smaller ratio, Shrink the larger.
//   ConstantPhysicalSize: the screen's dpi (fallbackScreenDPI when it reads 0) over the unit's
//     dots per inch (centimetres 2.54, millimetres 25.4, inches 1, points 72, picas 6).
#include "engine/core/behaviour.h"
#include "engine/core/enum_type.h"
#include "engine/core/math/vector2.h"

namespace Engine {

enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
ENGINE_ENUM(ScaleMode, "Engine.UI.CanvasScaler+ScaleMode", "Engine.UI", ConstantPixelSize,
            ScaleWithScreenSize, ConstantPhysicalSize)
enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };
ENGINE_ENUM(ScreenMatchMode, "Engine.UI.CanvasScaler+ScreenMatchMode", "Engine.UI", MatchWidthOrHeight,
            Expand, Shrink)
enum class PhysicalUnit { Centimeters = 0, Millimeters = 1, Inches = 2, Points = 3, Picas = 4 };
ENGINE_ENUM(PhysicalUnit, "Engine.UI.CanvasScaler+Unit", "Engine.UI", Centimeters, Millimeters, Inches,
            Points, Picas)

class CanvasScaler : public Behaviour {
    ENGINE_TYPE(CanvasScaler, Behaviour, "Engine.UI.CanvasScaler", "Engine.UI")

public:
    ScaleMode uiScaleMode() const { return _uiScaleMode; }
    void set_uiScaleMode(ScaleMode value);
    float scaleFactor() const { return _scaleFactor; }
    void set_scaleFactor(float value);
    Vector2 referenceResolution() const { return _referenceResolution; }
    // Each side at least 0.00001.
    void set_referenceResolution(Vector2 value);
    ScreenMatchMode screenMatchMode() const { return _screenMatchMode; }
    void set_screenMatchMode(ScreenMatchMode value) { _screenMatchMode = value; }
    float matchWidthOrHeight() const { return _matchWidthOrHeight; }
    void set_matchWidthOrHeight(float value);
    PhysicalUnit physicalUnit() const { return _physicalUnit; }
    void set_physicalUnit(PhysicalUnit value) { _physicalUnit = value; }
    float fallbackScreenDPI() const { return _fallbackScreenDPI; }
    void set_fallbackScreenDPI(float value) { _fallbackScreenDPI = value; }

    // The factor for the current screen.
    float ComputeScaleFactor() const;
    // Applies it to the canvas on the object.
    void Handle();

protected:
    void LifecycleEnable() override { Handle(); }

private:
    ScaleMode _uiScaleMode = ScaleMode::ConstantPixelSize;
    float _scaleFactor = 1.0f;
    Vector2 _referenceResolution{800.0f, 600.0f};
    ScreenMatchMode _screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float _matchWidthOrHeight = 0.0f;
    PhysicalUnit _physicalUnit = PhysicalUnit::Points;
    float _fallbackScreenDPI = 96.0f;
};

}  // namespace Engine
