#pragma once
// Text: a rich-text label's text (tags kept verbatim) and font size; its colour is the graphic's.
// Nothing is drawn. As a layout element (priority 0) it prefers the size its text measures at the
// font size (UIElements::TextMeasure), the height wrapping at its current width; min sizes 0, no
// flexible size. A change of text or size marks the layout for rebuild.
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace Engine {

class Text : public Graphic, public ILayoutElement {
    ENGINE_TYPE(Text, Graphic, "Engine.UI.Text", "Engine.UI")

public:
    const std::string& text() const { return _text; }
    void set_text(std::string value);
    float fontSize() const { return _fontSize; }
    void set_fontSize(float value);

    float minWidth() const override { return 0.0f; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override { return 0.0f; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1.0f; }
    int layoutPriority() const override { return 0; }

private:
    std::string _text;
    float _fontSize = 36.0f;
};

}  // namespace Engine
