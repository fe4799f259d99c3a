/*
 * Checks that calling RegisterUITypes is enough to make UI types findable under the names that
 * content uses. A table pairs such names with the C++ types they must lead to, and the shared
 * helper receives the registration function, the table and the described type names for engine/ui.
 * The names are text and the types are template arguments, so a renamed C++ class does not change
 * what content has to write.
 */
#include "engine/ui/ui_types.h"

#include <gtest/gtest.h>

#include "engine/core/type_registration_test_util.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/graphic.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_offset.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace Engine {
namespace {

// The registration function is passed by address and not called here, so the helper decides when
// it runs.
TEST(UITypes, RegistrationAloneMakesEveryDescribedTypeFindable) {
    // A plus sign in a name marks a nested type on the content side, even where C++ has a free
    // one: "Engine.UI.GridLayoutGroup+Constraint" must lead to GridLayoutConstraint. The Image
    // entry has a second part after a comma, which covers lookup by that longer form.
    Testing::ExpectRegistersAll(
        &RegisterUITypes,
        {
            {"Engine.RectTransform", &TypeOf<RectTransform>},
            {"Engine.RectOffset", &TypeOf<RectOffset>},
            {"Engine.UI.Graphic", &TypeOf<Graphic>},
            {"Engine.UI.Image, Engine.UI", &TypeOf<Image>},
            {"Engine.CanvasGroup", &TypeOf<CanvasGroup>},
            {"Engine.UI.LayoutGroup", &TypeOf<LayoutGroup>},
            {"Engine.UI.GridLayoutGroup", &TypeOf<GridLayoutGroup>},
            {"Engine.UI.GridLayoutGroup+Constraint", &TypeOf<GridLayoutConstraint>},
            {"Engine.UI.Image+Type", &TypeOf<ImageType>},
            {"Engine.UI.Image+FillMethod", &TypeOf<ImageFillMethod>},
            {"Engine.UI.Slider", &TypeOf<Slider>},
            {"Engine.UI.Text", &TypeOf<Text>},
            {"Engine.Canvas", &TypeOf<Canvas>},
            {"Engine.UI.GraphicRaycaster", &TypeOf<GraphicRaycaster>},
            {"Engine.UI.CanvasScaler", &TypeOf<CanvasScaler>},
            {"Engine.UI.Selectable", &TypeOf<Selectable>},
            {"Engine.UI.Toggle", &TypeOf<Toggle>},
            {"Engine.UI.ToggleGroup", &TypeOf<ToggleGroup>},
            {"Engine.UI.ScrollRect", &TypeOf<ScrollRect>},
            {"Engine.UI.Dropdown", &TypeOf<Dropdown>},
            {"Engine.UI.InputField", &TypeOf<InputField>},
            {"Engine.EventSystems.IPointerClickHandler", &TypeOf<IPointerClickHandler>},
        },
        Testing::DescribedTypeNames("engine/ui"));
}

}  // namespace
}  // namespace Engine
