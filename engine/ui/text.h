#pragma once
// Text: a rich-text label's text (tags kept verbatim) and font size; its colour is the graphic's.
// Nothing is measured or drawn here.
#include <string>

#include "engine/ui/graphic.h"

namespace Engine {

class Text : public Graphic {
    ENGINE_TYPE(Text, Graphic, "Engine.UI.Text", "Engine.UI")

public:
    const std::string& text() const { return _text; }
    void set_text(std::string value) { _text = std::move(value); }
    float fontSize() const { return _fontSize; }
    void set_fontSize(float value) { _fontSize = value; }

private:
    std::string _text;
    float _fontSize = 36.0f;
};

}  // namespace Engine
