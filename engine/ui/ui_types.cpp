/*
 * Hands the UI layer's components, layout and event interfaces, and enumerations to the type
 * registry in one pass, as template arguments of RegisterTypesOf. There is no state and no branch
 * here: the calls run one after another and nothing is returned. The headers above supply the
 * declarations that the template arguments name.
 */
#include "engine/ui/ui_types.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/graphic.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/material_modifier.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_offset.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_document.h"

namespace Engine {
// The lists are written by hand, so a new UI type becomes known through this function only once it
// is added to one of them and its header is included. The split into several calls is only
// grouping: interfaces, enumerations and components are passed in the same way.
void RegisterUITypes() {
    RegisterTypesOf<RectTransform, RectOffset, Graphic, Image, CanvasGroup>();
    RegisterTypesOf<IMaterialModifier>();
    RegisterTypesOf<LayoutGroup, GridLayoutGroup, GridLayoutConstraint>();
    RegisterTypesOf<TextAnchor, ILayoutElement, ILayoutController, ILayoutGroup, ILayoutSelfController,
                    ILayoutIgnorer>();
    // FitMode is nested in ContentSizeFitter and is listed on its own beside its owner, as are the
    // free enumerations of the grid layout.
    RegisterTypesOf<LayoutElement, ContentSizeFitter, ContentSizeFitter::FitMode,
                    HorizontalOrVerticalLayoutGroup, HorizontalLayoutGroup, VerticalLayoutGroup,
                    GridLayoutCorner, GridLayoutAxis>();
    RegisterTypesOf<IPointerEnterHandler, IPointerExitHandler, IPointerDownHandler, IPointerUpHandler,
                    IPointerClickHandler, IPointerMoveHandler, IInitializePotentialDragHandler>();
    RegisterTypesOf<IBeginDragHandler, IDragHandler, IEndDragHandler, IDropHandler, IScrollHandler,
                    ISelectHandler, IDeselectHandler, IUpdateSelectedHandler>();
    RegisterTypesOf<RenderMode, Canvas, GraphicRaycaster, ScaleMode, ScreenMatchMode, PhysicalUnit,
                    CanvasScaler>();
    RegisterTypesOf<Selectable, Button>();
    RegisterTypesOf<ImageType, ImageFillMethod, SliderDirection, Slider, Text>();
    RegisterTypesOf<Toggle, ToggleGroup, ScrollMovementType, ScrollRect, UIDocument>();
    RegisterTypesOf<Dropdown, InputField>();
}

}  // namespace Engine
