/*
 * Declares the override flags and the component that combines them with six gradient values and a
 * material copy it owns. The value setters only store: new values reach the copy at the next
 * UpdateOverride, which GetModifiedMaterial and OnValidate call. The copy itself lives from
 * InitializeOverride to ClearOverride.
 */
#pragma once
// LinearGradientTweaker: lets one UI graphic override the parameters of its linear-gradient
// material. It draws with a private copy of the graphic's material whose six gradient properties
// are this component's values where its flags say so, and the graphic material's values elsewhere.
// Without a graphic, or while the graphic has no material, nothing is overridden.
#include <cstdint>
#include <memory>

#include "engine/core/enum_type.h"
#include "engine/core/math/color.h"
#include "engine/core/ref.h"
#include "engine/core/script_behaviour.h"
#include "engine/render/material.h"
#include "engine/ui/graphic.h"
#include "engine/ui/material_modifier.h"

namespace Tarnwick::UIGradient::Runtime {

// Each property has its own bit, so flags combine with a bitwise or: TopColor and TopOffset give 2
// + 16 = 18.
enum class GradientProperties : std::int32_t {
    None = 0,
    TopColor = 2,
    // This spelling is also the name registered below, so a rename has to cover the macro and the
    // uses in the source file together.
    BottomCollor = 4,
    AngleDirection = 8,
    TopOffset = 16,
    BottomOffset = 32,
    Exponent = 64,
    // As -1 sets every bit, it would also include flags added later.
    All = -1,
};
ENGINE_FLAGS_ENUM(GradientProperties, "Tarnwick.UIGradient.Runtime.GradientProperties",
                  "Tarnwick.UIGradient.Runtime", None, TopColor, BottomCollor, AngleDirection, TopOffset,
                  BottomOffset, Exponent, All)

class LinearGradientTweaker : public ::Engine::ScriptBehaviour, public ::Engine::IMaterialModifier {
    ENGINE_TYPE(LinearGradientTweaker, ::Engine::ScriptBehaviour,
                "Tarnwick.UIGradient.Runtime.LinearGradientTweaker", "Tarnwick.UIGradient.Runtime")

public:
    LinearGradientTweaker();
    ~LinearGradientTweaker() override;

    // Shader property ids, fixed in the constructor; being const, they also rule out assigning one
    // component to another.
    const int TOP_COLOR_PROPERTY;
    const int BOTTOM_COLOR_PROPERTY;
    const int ANGLE_PROPERTY;
    const int TOP_OFFSET_PROPERTY;
    const int BOTTOM_OFFSET_PROPERTY;
    const int EXPONENT_PROPERTY;

    ::Engine::Ref<::Engine::Graphic> TargetGraphic() const { return _graphic; }
    // Stores the reference only. The copy follows the new graphic once OnValidate notices that it
    // differs from _overrideGraphic.
    void set_TargetGraphic(::Engine::Ref<::Engine::Graphic> value) { _graphic = std::move(value); }
    GradientProperties OverrideProperties() const { return _overrideProperties; }
    void set_OverrideProperties(GradientProperties value) { _overrideProperties = value; }
    ::Engine::Color TopColor() const { return _topColor; }
    void set_TopColor(::Engine::Color value) { _topColor = value; }
    ::Engine::Color BottomColor() const { return _bottomColor; }
    void set_BottomColor(::Engine::Color value) { _bottomColor = value; }
    float GradientAngle() const { return _gradientAngle; }
    void set_GradientAngle(float value);
    float Exponent() const { return _exponent; }
    void set_Exponent(float value);
    float TopOffset() const { return _topOffset; }
    void set_TopOffset(float value);
    float BottomOffset() const { return _bottomOffset; }
    void set_BottomOffset(float value);

    // The override copy (none before InitializeOverride or without a material).
    ::Engine::Ref<::Engine::Material> OverrideMaterial() const;

    // Does nothing without a graphic. Call ClearOverride first when a copy may already exist.
    void InitializeOverride();
    void ClearOverride();
    // Changes only the material passed as the second argument; the component itself stays as it
    // is.
    void UpdateOverride(const ::Engine::Material& originalMaterial,
                        ::Engine::Material& overrideMaterial) const;
    ::Engine::Ref<::Engine::Material> GetModifiedMaterial(
        const ::Engine::Ref<::Engine::Material>& baseMaterial) override;

    void Awake() override;
    void OnValidate() override;
    void OnDestroy() override;

private:
    bool Overrides(GradientProperties flag) const;

    ::Engine::Ref<::Engine::Graphic> _graphic;
    // A new component starts by overriding all six properties.
    GradientProperties _overrideProperties = GradientProperties::All;
    ::Engine::Color _topColor{1.0f, 1.0f, 1.0f, 1.0f};
    ::Engine::Color _bottomColor{0.0f, 0.0f, 0.0f, 1.0f};
    // The defaults of these four lie inside the ranges their setters enforce. The type description
    // binds the fields directly, so the clamping applies to values set through the setters.
    float _gradientAngle = 90.0f;
    float _exponent = 1.0f;
    float _topOffset = 0.0f;
    float _bottomOffset = 0.0f;
    ::Engine::Ref<::Engine::Graphic> _overrideGraphic;
    ::Engine::Ref<::Engine::Material> _targetOriginalMaterial;
    // Sole owner of the copy. OverrideMaterial hands out references to it, and ClearOverride
    // destroys it, so fetch the reference again instead of keeping it.
    std::unique_ptr<::Engine::Material> _overrideMaterial;
};

}  // namespace Tarnwick::UIGradient::Runtime
