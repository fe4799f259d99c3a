#pragma once
// LayoutGroup: base of the UI components that place their children inside their rectangle, with
// `padding` between the rectangle's edges and the children. Layout data only; nothing is placed.
#include "engine/core/behaviour.h"
#include "engine/ui/rect_offset.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

class LayoutGroup : public Behaviour {
    ENGINE_TYPE(LayoutGroup, Behaviour, "Engine.UI.LayoutGroup", "Engine.UI")

public:
    const RectOffset& padding() const { return _padding; }
    void set_padding(RectOffset value) { _padding = value; }
    // The group's rectangle: the RectTransform on its object, added when missing.
    Ref<RectTransform> rectTransform();

protected:
    LayoutGroup() = default;

private:
    RectOffset _padding;
};

}  // namespace Engine
