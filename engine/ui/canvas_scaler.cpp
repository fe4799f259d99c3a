/*
 * Turns the screen's size or dpi into one scale factor and hands it to the root canvas on the same
 * object. ComputeScaleFactor changes nothing; Handle applies its result. The mode and
 * constant-factor setters call Handle at once while the component is active, and the other setters
 * just store, so their values count from the next Handle.
 */
#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/math/mathf.h"
#include "engine/core/screen.h"
#include "engine/ui/canvas.h"

namespace Engine {

void CanvasScaler::Describe(TypeBuilder<CanvasScaler>& t) {
    t.Field("m_UiScaleMode", &CanvasScaler::_uiScaleMode).SerializeField();
    t.Field("m_ScaleFactor", &CanvasScaler::_scaleFactor).SerializeField();
    t.Field("m_ReferenceResolution", &CanvasScaler::_referenceResolution).SerializeField();
    t.Field("m_ScreenMatchMode", &CanvasScaler::_screenMatchMode).SerializeField();
    t.Field("m_MatchWidthOrHeight", &CanvasScaler::_matchWidthOrHeight).SerializeField();
    t.Field("m_PhysicalUnit", &CanvasScaler::_physicalUnit).SerializeField();
    t.Field("m_FallbackScreenDPI", &CanvasScaler::_fallbackScreenDPI).SerializeField();
}

void CanvasScaler::set_referenceResolution(Vector2 value) {
    constexpr float kMin = 0.00001f;
    // Keeps the divisions in ComputeScaleFactor away from zero and negative sizes.
    _referenceResolution = Vector2(std::max(value.x, kMin), std::max(value.y, kMin));
}

void CanvasScaler::set_matchWidthOrHeight(float value) {
    _matchWidthOrHeight = Mathf::Clamp01(value);
}

float CanvasScaler::ComputeScaleFactor() const {
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    switch (_uiScaleMode) {
        case ScaleMode::ConstantPixelSize:
            return _scaleFactor;
        case ScaleMode::ScaleWithScreenSize: {
            const float rw = w / _referenceResolution.x, rh = h / _referenceResolution.y;
            switch (_screenMatchMode) {
                // On a 1600 x 600 screen with the 800 x 600 reference the ratios are 2 and 1.
                // Expand gives 1, which leaves a canvas of 1600 x 600 units; Shrink gives 2, which
                // leaves 800 x 300.
                case ScreenMatchMode::Expand:
                    return std::min(rw, rh);
                case ScreenMatchMode::Shrink:
                    return std::max(rw, rh);
                default:
                    break;
            }
            // A logarithm needs a ratio above zero, so a screen side of 0 gives the neutral factor
            // 1.
            if (rw <= 0.0f || rh <= 0.0f) return 1.0f;
            // Blending logarithms lets doubling and halving cancel out: ratios 2 and 0.5 at match
            // 0.5 have logs 1 and -1, which blend to 0 and give factor 1, where a plain average
            // would give 1.25.
            const float logAverage = Mathf::Lerp(std::log2(rw), std::log2(rh), _matchWidthOrHeight);
            return std::pow(2.0f, logAverage);
        }
        case ScaleMode::ConstantPhysicalSize: {
            const float dpi = Screen::dpi() == 0.0f ? _fallbackScreenDPI : Screen::dpi();
            float unitDpi = 1.0f;
            switch (_physicalUnit) {
                case PhysicalUnit::Centimeters:
                    unitDpi = 2.54f;
                    break;
                case PhysicalUnit::Millimeters:
                    unitDpi = 25.4f;
                    break;
                case PhysicalUnit::Inches:
                    unitDpi = 1.0f;
                    break;
                case PhysicalUnit::Points:
                    unitDpi = 72.0f;
                    break;
                case PhysicalUnit::Picas:
                    unitDpi = 6.0f;
                    break;
            }
            // A dpi of 96 with points gives 96 / 72, about 1.33 pixels to a unit.
            return dpi / unitDpi;
        }
    }
    return 1.0f;
}

void CanvasScaler::Handle() {
    Ref<Canvas> canvas = gameObject()->GetComponent<Canvas>();
    if (!canvas || !canvas->isRootCanvas()) return;
    // Set before the fit, which divides by it. The canvas ignores a result of 0 or less and keeps
    // its former factor.
    canvas->set_scaleFactor(ComputeScaleFactor());
    canvas->FitToScreen();
}

void CanvasScaler::set_uiScaleMode(ScaleMode value) {
    _uiScaleMode = value;
    if (isActiveAndEnabled()) Handle();
}

void CanvasScaler::set_scaleFactor(float value) {
    _scaleFactor = value > 0.01f ? value : 0.01f;
    if (isActiveAndEnabled()) Handle();
}

}  // namespace Engine
