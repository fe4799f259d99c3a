/*
 * Builds a private copy of the graphic's material and keeps its gradient values current. Awake (in
 * play) or OnValidate leads to InitializeOverride, which makes the copy and marks the graphic's
 * material dirty. GetModifiedMaterial then refreshes the copy from the base material and returns
 * it in the base's place. The graphic, its source material and the copy are remembered together,
 * and ClearOverride drops all three.
 */
#include "studio/components/linear_gradient_tweaker.h"

#include "engine/core/application.h"
#include "engine/core/math/mathf.h"
#include "engine/ui/canvas_update_registry.h"

namespace Tarnwick::UIGradient::Runtime {

void LinearGradientTweaker::Describe(::Engine::TypeBuilder<LinearGradientTweaker>& t) {
    t.Implements<::Engine::IMaterialModifier>();
    t.Field("_graphic", &LinearGradientTweaker::_graphic).SerializeField();
    t.Field("_overrideProperties", &LinearGradientTweaker::_overrideProperties).SerializeField();
    t.Field("_topColor", &LinearGradientTweaker::_topColor).SerializeField();
    t.Field("_bottomColor", &LinearGradientTweaker::_bottomColor).SerializeField();
    t.Field("_gradientAngle", &LinearGradientTweaker::_gradientAngle).SerializeField();
    t.Field("_exponent", &LinearGradientTweaker::_exponent).SerializeField();
    t.Field("_topOffset", &LinearGradientTweaker::_topOffset).SerializeField();
    t.Field("_bottomOffset", &LinearGradientTweaker::_bottomOffset).SerializeField();
}

// The ids are resolved once per component, so refreshing the material needs no lookup by name.
LinearGradientTweaker::LinearGradientTweaker()
    : TOP_COLOR_PROPERTY(::Engine::Shader::PropertyToID("_ColorTop")),
      BOTTOM_COLOR_PROPERTY(::Engine::Shader::PropertyToID("_ColorBottom")),
      ANGLE_PROPERTY(::Engine::Shader::PropertyToID("_GradientAngle")),
      TOP_OFFSET_PROPERTY(::Engine::Shader::PropertyToID("_TopOffset")),
      BOTTOM_OFFSET_PROPERTY(::Engine::Shader::PropertyToID("_BottomOffset")),
      EXPONENT_PROPERTY(::Engine::Shader::PropertyToID("_Exponent")) {}

LinearGradientTweaker::~LinearGradientTweaker() = default;

// The designer ranges.
void LinearGradientTweaker::set_GradientAngle(float value) {
    // Clamps instead of wrapping: 400 is stored as 360, not 40.
    _gradientAngle = ::Engine::Mathf::Clamp(value, -360.0f, 360.0f);
}
void LinearGradientTweaker::set_Exponent(float value) {
    // The lower limit keeps the exponent above zero; 0 is stored as 0.1.
    _exponent = ::Engine::Mathf::Clamp(value, 0.1f, 10.0f);
}
void LinearGradientTweaker::set_TopOffset(float value) {
    _topOffset = ::Engine::Mathf::Clamp(value, -1.0f, 1.0f);
}
void LinearGradientTweaker::set_BottomOffset(float value) {
    _bottomOffset = ::Engine::Mathf::Clamp(value, -1.0f, 1.0f);
}

::Engine::Ref<::Engine::Material> LinearGradientTweaker::OverrideMaterial() const {
    return _overrideMaterial ? ::Engine::Ref<::Engine::Material>(_overrideMaterial.get())
                             : ::Engine::Ref<::Engine::Material>();
}

// Tests one bit of the mask. With TopColor and Exponent set the mask is 2 + 64 = 66: 66 & 64 is
// non-zero, so Exponent is overridden, while 66 & 4 is 0, so BottomCollor is not. All has every
// bit set and passes each flag.
bool LinearGradientTweaker::Overrides(GradientProperties flag) const {
    return (static_cast<std::int32_t>(_overrideProperties) & static_cast<std::int32_t>(flag)) != 0;
}

void LinearGradientTweaker::InitializeOverride() {
    if (!_graphic) return;
    // OnValidate later compares these two remembered references with the current ones to see
    // whether the copy is out of date.
    _overrideGraphic = _graphic;
    _targetOriginalMaterial = _graphic->material();
    // A graphic without its own material has nothing to copy.
    if (_targetOriginalMaterial) {
        // A copy is needed because other graphics may draw with the same material and would change
        // along with it.
        _overrideMaterial = std::make_unique<::Engine::Material>(*_targetOriginalMaterial);
        _overrideMaterial->set_name(_targetOriginalMaterial->name());
    }
    // The dirty mark makes the graphic ask for its material again. It is left out while graphics
    // are being rebuilt, when the request would land in the middle of the running pass.
    if (!::Engine::CanvasUpdateRegistry::IsRebuildingGraphics()) _graphic->SetMaterialDirty();
}

void LinearGradientTweaker::ClearOverride() {
    _overrideGraphic.Reset();
    _targetOriginalMaterial.Reset();
    _overrideMaterial.reset();
}

// Writes all six properties on each call, including those not overridden. A flag that was switched
// off therefore returns to the original's value, and later changes to the original still come
// through.
void LinearGradientTweaker::UpdateOverride(const ::Engine::Material& original,
                                           ::Engine::Material& target) const {
    target.SetColor(TOP_COLOR_PROPERTY, Overrides(GradientProperties::TopColor)
                                            ? _topColor
                                            : original.GetColor(TOP_COLOR_PROPERTY));
    target.SetColor(BOTTOM_COLOR_PROPERTY, Overrides(GradientProperties::BottomCollor)
                                               ? _bottomColor
                                               : original.GetColor(BOTTOM_COLOR_PROPERTY));
    target.SetFloat(ANGLE_PROPERTY, Overrides(GradientProperties::AngleDirection)
                                        ? _gradientAngle
                                        : original.GetFloat(ANGLE_PROPERTY));
    target.SetFloat(TOP_OFFSET_PROPERTY, Overrides(GradientProperties::TopOffset)
                                             ? _topOffset
                                             : original.GetFloat(TOP_OFFSET_PROPERTY));
    target.SetFloat(BOTTOM_OFFSET_PROPERTY, Overrides(GradientProperties::BottomOffset)
                                                ? _bottomOffset
                                                : original.GetFloat(BOTTOM_OFFSET_PROPERTY));
    target.SetFloat(EXPONENT_PROPERTY, Overrides(GradientProperties::Exponent)
                                           ? _exponent
                                           : original.GetFloat(EXPONENT_PROPERTY));
}

::Engine::Ref<::Engine::Material> LinearGradientTweaker::GetModifiedMaterial(
    const ::Engine::Ref<::Engine::Material>& baseMaterial) {
    // With no copy to draw with, or nothing to read from, the base passes through unchanged.
    if (!_overrideMaterial || !baseMaterial) return baseMaterial;
    // Fallback values come from the base given here, not from _targetOriginalMaterial. Properties
    // outside the six keep what they had when the copy was made.
    UpdateOverride(*baseMaterial, *_overrideMaterial);
    return OverrideMaterial();
}

void LinearGradientTweaker::Awake() {
    // Outside play mode the copy is left to OnValidate.
    if (::Engine::Application::isPlaying()) InitializeOverride();
}

void LinearGradientTweaker::OnValidate() {
    if (!_graphic) {
        _graphic = GetComponent<::Engine::Graphic>();
        InitializeOverride();
    } else if (_overrideGraphic != _graphic || !_overrideMaterial ||
               _targetOriginalMaterial != _graphic->material()) {
        // Clearing comes first because InitializeOverride leaves an existing copy alone when the
        // graphic has no material; the old graphic's copy would otherwise stay in use.
        ClearOverride();
        InitializeOverride();
    }
    // Applies edited values to the copy at once; the checks cover a graphic that was not found or
    // has no material.
    if (_graphic && _overrideMaterial && _graphic->material())
        UpdateOverride(*_graphic->material(), *_overrideMaterial);
}

void LinearGradientTweaker::OnDestroy() {
    ClearOverride();
}

}  // namespace Tarnwick::UIGradient::Runtime
