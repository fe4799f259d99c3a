#include "engine/ui/ui_types.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/material_modifier.h"
#include "engine/ui/rect_offset.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace Engine {
void RegisterUITypes() {
    RegisterTypesOf<RectTransform, RectOffset, Graphic, Image, CanvasGroup>();
    RegisterTypesOf<IMaterialModifier>();
    RegisterTypesOf<LayoutGroup, GridLayoutGroup, GridLayoutConstraint>();
    RegisterTypesOf<Button>();
    RegisterTypesOf<ImageType, ImageFillMethod, Slider, Text>();
}

}  // namespace Engine
