#include "engine/ui/ui_types.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_offset.h"
#include "engine/ui/rect_transform.h"

namespace Engine {
namespace {

template <class... T>
void TouchTypes() {
    ((void)TypeOf<T>(), ...);
}

}  // namespace

void RegisterUITypes() {
    TouchTypes<RectTransform, RectOffset, Graphic, Image, CanvasGroup>();
    TouchTypes<LayoutGroup, GridLayoutGroup, GridLayoutConstraint>();
}

}  // namespace Engine
