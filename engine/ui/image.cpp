/*
 * Binds the image's settings to their serialized names and keeps assigned fill amounts in range.
 */
#include "engine/ui/image.h"

#include "engine/core/math/mathf.h"

namespace Engine {

void Image::Describe(TypeBuilder<Image>& t) {
    t.Field("m_Sprite", &Image::_sprite).SerializeField();
    t.Field("m_Type", &Image::_type).SerializeField();
    t.Field("m_PreserveAspect", &Image::_preserveAspect).SerializeField();
    t.Field("m_FillMethod", &Image::_fillMethod).SerializeField();
    t.Field("m_FillAmount", &Image::_fillAmount).SerializeField();
}

void Image::set_fillAmount(float value) {
    // 1.5 is stored as 1 and -0.2 as 0; values between pass unchanged.
    _fillAmount = Mathf::Clamp01(value);
}

}  // namespace Engine
