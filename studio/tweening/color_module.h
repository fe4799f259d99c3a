/*
 * Packs five kinds of target into one tween module, so a single type tag decides which of the
 * target references matters and whether the slot index and property name play a part. A Get
 * overload configures a module and returns it as a shared pointer, ready to be added to a tween
 * handle. Two independent flags, _useGradient and _overrideColor, choose between four sources for
 * the end colour: a plain colour, a gradient, and an override of either. The validators only read
 * that state and change nothing.
 */
#pragma once
// ColorModule: fades the colour (or only the alpha) of a UI canvas group, a UI graphic, a material,
// a renderer's own material or a colour property of a renderer's property block, towards a colour
// or along a gradient.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/curve_types.h"
#include "engine/core/math/color.h"
#include "engine/render/material_property_block.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "studio/tweening/color_aggregator.h"
#include "studio/tweening/tween_module.h"

namespace Tarnwick::Tweening::Runtime {

// Passing itself to the base as template argument lets CopyValuesTo take a ColorModule directly,
// with no cast from a general module type.
class ColorModule final : public TweenModule<ColorModule> {
    ENGINE_RECORD_POLY(ColorModule, void, "Tarnwick.Tweening.Runtime.ColorModule",
                       "Tarnwick.Tweening.Runtime")

public:
    // The names are registered again in ENGINE_ENUM below the class, so a new kind needs an entry
    // in both places as well as a look at the validators that compare against it.
    enum class TargetType : std::int32_t {
        CanvasGroup = 0,
        Graphic = 1,
        Material = 2,
        Renderer = 3,
        PropertyBlock = 4
    };
    // An empty property path ends up at this property: the test that passes "" for slot 1 reads
    // its result back under "_Color".
    static constexpr const char* COLOR_PROP = "_Color";

    // Alpha only: colour (0, 0, 0, alpha).
    static std::shared_ptr<ColorModule> Get(::Engine::Ref<::Engine::CanvasGroup> target, float alpha);
    static std::shared_ptr<ColorModule> Get(::Engine::Ref<::Engine::Graphic> target,
                                            const ColorAggregator& color, bool modifyOnlyAlpha = false);
    static std::shared_ptr<ColorModule> Get(::Engine::Ref<::Engine::Material> target,
                                            const ColorAggregator& color, bool modifyOnlyAlpha = false);
    // Tints the renderer's own material instance, so other users of the shared material keep their
    // colour.
    static std::shared_ptr<ColorModule> Get(::Engine::Ref<::Engine::Renderer> target,
                                            const ColorAggregator& color, bool modifyOnlyAlpha = false);
    // A named colour property of the renderer's property block for one material slot.
    static std::shared_ptr<ColorModule> Get(::Engine::Ref<::Engine::Renderer> target,
                                            const ColorAggregator& color, std::string colorProprtyPath,
                                            int materialIndex = 0, bool modifyOnlyAlpha = false);
    // Needed for calls with a literal path and no further arguments. Without it a pointer would
    // convert to bool, which C++ prefers to building a std::string, and the path would be taken as
    // modifyOnlyAlpha. The pointer must not be null, since a string is built from it.
    static std::shared_ptr<ColorModule> Get(::Engine::Ref<::Engine::Renderer> target,
                                            const ColorAggregator& color, const char* colorProprtyPath,
                                            int materialIndex = 0, bool modifyOnlyAlpha = false) {
        // The explicit std::string selects the overload above; passing the raw pointer on would
        // call this function again without end.
        return Get(std::move(target), color, std::string(colorProprtyPath), materialIndex, modifyOnlyAlpha);
    }

    bool RelativeValues() const override { return false; }
    void Activate() override;
    void OnUpdate(float tweenProgress) override;
    void CopyValuesTo(ColorModule& to) const override;
    // Also drops the property block.
    void Dispose() override;

    // Exactly one of the next four is true in any state. With _useGradient set and _overrideColor
    // clear, for example, only gradient_validator holds.
    bool color_validator() const { return !_useGradient && !_overrideColor; }
    bool gradient_validator() const { return _useGradient && !_overrideColor; }
    bool color_override_validator() const { return _overrideColor && !_useGradient; }
    bool gradient_override_validator() const { return _overrideColor && _useGradient; }
    bool canvas_group_validator() const { return _targetType == TargetType::CanvasGroup; }
    bool graphic_validator() const { return _targetType == TargetType::Graphic; }
    bool material_validator() const { return _targetType == TargetType::Material; }
    // True for two kinds because both reach their colour through a renderer; the two checks after
    // it narrow that down to the property block.
    bool renderer_validator() const {
        return _targetType == TargetType::Renderer || _targetType == TargetType::PropertyBlock;
    }
    bool material_index_validator() const { return _targetType == TargetType::PropertyBlock; }
    bool property_block_validator() const { return _targetType == TargetType::PropertyBlock; }

private:
    // Takes the kind of target but not the target itself, so the matching reference has to be set
    // on the result separately.
    static std::shared_ptr<ColorModule> FromAggregator(TargetType type, const ColorAggregator& color,
                                                       bool modifyOnlyAlpha);
    ::Engine::Color ColorAt(float t) const;

    TargetType _targetType = TargetType::CanvasGroup;
    // When set, red, green and blue stay as they were: white fading to (0, 0, 0, 0) is (1, 1, 1,
    // 0.5) halfway.
    bool _modifyOnlyAlpha = false;
    ::Engine::Ref<::Engine::Material> _materialTarget;
    bool _useGradient = false;
    bool _overrideColor = false;
    ::Engine::Color _color = ::Engine::Color::white();
    ::Engine::Gradient _gradient;
    ::Engine::Ref<::Engine::CanvasGroup> _canvasGroupTarget;
    ::Engine::Ref<::Engine::Graphic> _graphicTarget;
    ::Engine::Ref<::Engine::Renderer> _rendererTarget;
    // Has a meaning only for PropertyBlock, as material_index_validator shows; writing to slot 1
    // leaves the block of slot 0 empty.
    int _materialIndex = 0;
    std::string _colorPropertyPath;
    ::Engine::Color _colorOverride = ::Engine::Color::white();
    ::Engine::Gradient _gradientOverride;

    ::Engine::Color _from;
    ::Engine::Color _to;
    std::optional<::Engine::MaterialPropertyBlock> _materialPropertyBlock;
    int _colorPorpertyId = 0;
};
ENGINE_ENUM(ColorModule::TargetType, "Tarnwick.Tweening.Runtime.ColorModule+TargetType",
            "Tarnwick.Tweening.Runtime", CanvasGroup, Graphic, Material, Renderer, PropertyBlock)

}  // namespace Tarnwick::Tweening::Runtime
