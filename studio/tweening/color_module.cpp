/*
 * Animates the colour, or just the alpha, of a canvas group, graphic, material, renderer material
 * or one property in a renderer's property block. The Get overloads choose the target type and
 * fill the matching target field on top of FromAggregator. Activate reads the current colour into
 * _from, settles _to and, for property blocks, prepares the block and the property id. OnUpdate
 * then takes a colour from ColorAt and writes it to that target, so Activate has to run first.
 */
#include "studio/tweening/color_module.h"

#include <string>

#include "engine/core/base/exceptions.h"
#include "engine/core/text/format.h"
#include "studio/tweening/blackboard_attributes.h"

namespace Tarnwick::Tweening::Runtime {

using ::Engine::Color;

void ColorModule::Describe(::Engine::TypeBuilder<ColorModule>& t) {
    t.Implements<ITweenModule>();
    t.Field("_targetType", &ColorModule::_targetType).SerializeField();
    // The true inverts the condition: the field is shown when canvas_group_validator is false. For
    // canvas groups Activate forces the flag on anyway.
    t.Field("_modifyOnlyAlpha", &ColorModule::_modifyOnlyAlpha)
        .SerializeField()
        .Attribute(TweenModulePropertyAttribute("canvas_group_validator", true));
    t.Field("_materialTarget", &ColorModule::_materialTarget)
        .SerializeField()
        .Attribute(TweenModulePropertyAttribute("material_validator"));
    t.Field("_useGradient", &ColorModule::_useGradient).SerializeField();
    t.Field("_overrideColor", &ColorModule::_overrideColor).SerializeField();
    t.Field("_color", &ColorModule::_color)
        .SerializeField()
        .Attribute(TweenModulePropertyAttribute("color_validator"));
    t.Field("_gradient", &ColorModule::_gradient)
        .SerializeField()
        .Attribute(TweenModulePropertyAttribute("gradient_validator"));
    // From here on the fields are bound to blackboard slots. The first string must match a
    // Blackboard field name and the second a property registered below; the order of these calls
    // is the order in which GetUsages yields the bindings.
    t.Field("_canvasGroupTarget", &ColorModule::_canvasGroupTarget)
        .SerializeField()
        .Attribute(BindBlackboardFieldAttribute("canvasGroupTarget", "canvas_group_validator"));
    t.Field("_graphicTarget", &ColorModule::_graphicTarget)
        .SerializeField()
        .Attribute(BindBlackboardFieldAttribute("graphicTarget", "graphic_validator"));
    t.Field("_rendererTarget", &ColorModule::_rendererTarget)
        .SerializeField()
        .Attribute(BindBlackboardFieldAttribute("rendererTarget", "renderer_validator"));
    t.Field("_materialIndex", &ColorModule::_materialIndex)
        .SerializeField()
        .Attribute(BindBlackboardFieldAttribute("materialIndex", "material_index_validator"));
    t.Field("_colorPropertyPath", &ColorModule::_colorPropertyPath)
        .SerializeField()
        .Attribute(BindBlackboardFieldAttribute("propertyPath", "property_block_validator"));
    t.Field("_colorOverride", &ColorModule::_colorOverride)
        .SerializeField()
        .Attribute(BindBlackboardFieldAttribute("color", "color_override_validator"));
    t.Field("_gradientOverride", &ColorModule::_gradientOverride)
        .SerializeField()
        .Attribute(BindBlackboardFieldAttribute("gradient", "gradient_override_validator"));
    // Conditions are looked up by these names, so renaming one without its attributes hides the
    // bindings that refer to it.
    t.Property("color_validator", &ColorModule::color_validator);
    t.Property("gradient_validator", &ColorModule::gradient_validator);
    t.Property("color_override_validator", &ColorModule::color_override_validator);
    t.Property("gradient_override_validator", &ColorModule::gradient_override_validator);
    t.Property("canvas_group_validator", &ColorModule::canvas_group_validator);
    t.Property("graphic_validator", &ColorModule::graphic_validator);
    t.Property("material_validator", &ColorModule::material_validator);
    t.Property("renderer_validator", &ColorModule::renderer_validator);
    t.Property("material_index_validator", &ColorModule::material_index_validator);
    t.Property("property_block_validator", &ColorModule::property_block_validator);
}

// Sets what all the factories share; each Get then adds its own target. Flags and path are written
// even when false or empty, so they do not depend on what the instance held before.
std::shared_ptr<ColorModule> ColorModule::FromAggregator(TargetType type, const ColorAggregator& color,
                                                         bool modifyOnlyAlpha) {
    auto m = GetInstance();
    m->_targetType = type;
    m->_color = color.color();
    m->_useGradient = false;
    // Null covers both colour mode and gradient mode without a gradient; either way the plain
    // colour is used.
    if (const ::Engine::Gradient* g = color.GetGradientIfPossible()) {
        m->_useGradient = true;
        m->_gradient = *g;
    }
    m->_overrideColor = false;
    m->_modifyOnlyAlpha = modifyOnlyAlpha;
    // An empty path makes Activate fall back to COLOR_PROP for property blocks.
    m->_colorPropertyPath.clear();
    return m;
}

std::shared_ptr<ColorModule> ColorModule::Get(::Engine::Ref<::Engine::CanvasGroup> target, float alpha) {
    // Only the alpha reaches a canvas group, so the three zeros have no effect on it.
    auto m = FromAggregator(TargetType::CanvasGroup, ColorAggregator(Color(0.0f, 0.0f, 0.0f, alpha)), true);
    m->_canvasGroupTarget = std::move(target);
    return m;
}

std::shared_ptr<ColorModule> ColorModule::Get(::Engine::Ref<::Engine::Graphic> target,
                                              const ColorAggregator& color, bool modifyOnlyAlpha) {
    auto m = FromAggregator(TargetType::Graphic, color, modifyOnlyAlpha);
    m->_graphicTarget = std::move(target);
    return m;
}

std::shared_ptr<ColorModule> ColorModule::Get(::Engine::Ref<::Engine::Material> target,
                                              const ColorAggregator& color, bool modifyOnlyAlpha) {
    auto m = FromAggregator(TargetType::Material, color, modifyOnlyAlpha);
    m->_materialTarget = std::move(target);
    return m;
}

std::shared_ptr<ColorModule> ColorModule::Get(::Engine::Ref<::Engine::Renderer> target,
                                              const ColorAggregator& color, bool modifyOnlyAlpha) {
    auto m = FromAggregator(TargetType::Renderer, color, modifyOnlyAlpha);
    m->_rendererTarget = std::move(target);
    return m;
}

std::shared_ptr<ColorModule> ColorModule::Get(::Engine::Ref<::Engine::Renderer> target,
                                              const ColorAggregator& color, std::string colorProprtyPath,
                                              int materialIndex, bool modifyOnlyAlpha) {
    auto m = FromAggregator(TargetType::PropertyBlock, color, modifyOnlyAlpha);
    m->_rendererTarget = std::move(target);
    m->_colorPropertyPath = std::move(colorProprtyPath);
    m->_materialIndex = materialIndex;
    return m;
}

void ColorModule::Activate() {
    switch (_targetType) {
        case TargetType::CanvasGroup:
            // Set here too, since the flag can also come from serialized data rather than from
            // Get.
            _modifyOnlyAlpha = true;
            _from = Color(0.0f, 0.0f, 0.0f, _canvasGroupTarget->alpha());
            break;
        case TargetType::Graphic:
            _from = _graphicTarget->color();
            break;
        case TargetType::Material:
            _from = _materialTarget->color();
            break;
        case TargetType::Renderer:
            _from = _rendererTarget->material()->color();
            break;
        case TargetType::PropertyBlock: {
            // The block is created on first use and kept across activations until Dispose.
            if (!_materialPropertyBlock) _materialPropertyBlock.emplace();
            if (_colorPropertyPath.empty()) _colorPropertyPath = COLOR_PROP;
            _colorPorpertyId = ::Engine::Shader::PropertyToID(_colorPropertyPath);
            bool fromBlock = false;
            if (_rendererTarget->HasPropertyBlock()) {
                // Reading the renderer's block first keeps its other properties, because OnUpdate
                // hands this same block back with one colour changed.
                _rendererTarget->GetPropertyBlock(*_materialPropertyBlock, _materialIndex);
                fromBlock = _materialPropertyBlock->HasColor(_colorPorpertyId);
                if (fromBlock) _from = _materialPropertyBlock->GetColor(_colorPorpertyId);
            }
            // Without a colour in the block, the start comes from the shared material at the
            // index. With two materials, 0 and 1 pass while -1 and 2 throw; the sign is tested
            // first because the cast would turn -1 into a huge number.
            if (!fromBlock) {
                const auto& shared = _rendererTarget->sharedMaterials();
                if (_materialIndex < 0 || static_cast<std::size_t>(_materialIndex) >= shared.size())
                    throw ::Engine::IndexOutOfRangeException("Index was outside the bounds of the array.");
                _from = shared[static_cast<std::size_t>(_materialIndex)]->GetColor(_colorPorpertyId);
            }
            break;
        }
        default:
            throw ::Engine::InvalidOperationException(::Engine::Format(
                ::Engine::ExceptionText::InvalidSwitch, static_cast<int>(_targetType), "TargetType"));
    }
    // The override replaces _color itself, so it stays in the module after the tween and goes into
    // later copies.
    if (_overrideColor) _color = _colorOverride;
    _to = _color;
}

Color ColorModule::ColorAt(float t) const {
    if (_useGradient) return (_overrideColor ? _gradientOverride : _gradient).Evaluate(t);
    // Progress is not clamped here: for alpha going from 0.2 to 0.6, t = 0.5 gives 0.4 and t =
    // 1.25 gives 0.7.
    return _from + (_to - _from) * t;
}

void ColorModule::OnUpdate(float tweenProgress) {
    const Color c = ColorAt(tweenProgress);
    // In alpha-only mode the red, green and blue read at activation are written back on every
    // update, so changes made to them elsewhere during the tween are overwritten.
    const Color written = _modifyOnlyAlpha ? Color(_from.r, _from.g, _from.b, c.a) : c;
    switch (_targetType) {
        case TargetType::CanvasGroup:
            _canvasGroupTarget->set_alpha(c.a);
            break;
        case TargetType::Graphic:
            _graphicTarget->set_color(written);
            break;
        case TargetType::Material:
            _materialTarget->set_color(written);
            break;
        case TargetType::Renderer:
            _rendererTarget->material()->set_color(written);
            break;
        case TargetType::PropertyBlock:
            // The block and the id are set up by Activate. Changing the block is not enough by
            // itself, so it is passed to the renderer again each time.
            _materialPropertyBlock->SetColor(_colorPorpertyId, written);
            _rendererTarget->SetPropertyBlock(*_materialPropertyBlock, _materialIndex);
            break;
        default:
            throw ::Engine::InvalidOperationException(::Engine::Format(
                ::Engine::ExceptionText::InvalidSwitch, static_cast<int>(_targetType), "TargetType"));
    }
}

// Copies settings and targets only. _from, _to, the property id and the block belong to one
// activation, so the copy has to be activated itself.
void ColorModule::CopyValuesTo(ColorModule& to) const {
    to._targetType = _targetType;
    to._modifyOnlyAlpha = _modifyOnlyAlpha;
    to._materialTarget = _materialTarget;
    to._useGradient = _useGradient;
    to._overrideColor = _overrideColor;
    to._color = _color;
    to._gradient = _gradient;
    to._canvasGroupTarget = _canvasGroupTarget;
    to._graphicTarget = _graphicTarget;
    to._rendererTarget = _rendererTarget;
    to._materialIndex = _materialIndex;
    to._colorPropertyPath = _colorPropertyPath;
    to._colorOverride = _colorOverride;
    to._gradientOverride = _gradientOverride;
}

void ColorModule::Dispose() {
    // The next activation on a property block starts with a new one, so no values from the former
    // renderer linger.
    _materialPropertyBlock.reset();
    TweenModule::Dispose();
}

}  // namespace Tarnwick::Tweening::Runtime
