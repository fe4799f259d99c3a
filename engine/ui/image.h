/*
 * Adds sprite and fill settings to a graphic as plain stored values. The setters do not call
 * SetMaterialDirty, so changing a sprite or a fill does not by itself bring a material rebuild.
 */
#pragma once
// Image: a UI graphic that shows a sprite, whole or partly filled (fillAmount in [0, 1], written
// values clamped) along a fill method.
#include "engine/core/enum_type.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace Engine {

enum class ImageType { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
// The macro lists the enumerators again, so a new one has to be added in both places.
ENGINE_ENUM(ImageType, "Engine.UI.Image+Type", "Engine.UI", Simple, Sliced, Tiled, Filled)

enum class ImageFillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
ENGINE_ENUM(ImageFillMethod, "Engine.UI.Image+FillMethod", "Engine.UI", Horizontal, Vertical, Radial90,
            Radial180, Radial360)

class Image : public Graphic {
    ENGINE_TYPE(Image, Graphic, "Engine.UI.Image", "Engine.UI")

public:
    using Type = ImageType;
    using FillMethod = ImageFillMethod;

    Ref<Sprite> sprite() const { return _sprite; }
    void set_sprite(Ref<Sprite> value) { _sprite = std::move(value); }
    Type type() const { return _type; }
    void set_type(Type value) { _type = value; }
    FillMethod fillMethod() const { return _fillMethod; }
    void set_fillMethod(FillMethod value) { _fillMethod = value; }
    float fillAmount() const { return _fillAmount; }
    // The one setter that changes its input, which is why it is not a plain store like the others.
    void set_fillAmount(float value);
    bool preserveAspect() const { return _preserveAspect; }
    void set_preserveAspect(bool value) { _preserveAspect = value; }

private:
    Ref<Sprite> _sprite;
    Type _type = Type::Simple;
    // Kept whatever the type is, so switching to Filled and back loses neither method nor amount.
    FillMethod _fillMethod = FillMethod::Radial360;
    float _fillAmount = 1.0f;
    bool _preserveAspect = false;
};

}  // namespace Engine
