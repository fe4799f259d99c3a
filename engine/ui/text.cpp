/*
 * Stores a label's text and font size and answers preferred-size queries by measuring them afresh
 * on each call; the setters ask for a layout rebuild only when the stored value really changes.
 */
#include "engine/ui/text.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_panel.h"

namespace Engine {

void Text::Describe(TypeBuilder<Text>& t) {
    t.Field("m_text", &Text::_text).SerializeField();
    t.Field("m_fontSize", &Text::_fontSize).SerializeField();
    t.Implements<ILayoutElement>();
}

void Text::set_text(std::string value) {
    if (value == _text) return;
    _text = std::move(value);
    LayoutRebuilder::MarkLayoutForRebuild();
}

void Text::set_fontSize(float value) {
    if (value == _fontSize) return;
    _fontSize = value;
    LayoutRebuilder::MarkLayoutForRebuild();
}

float Text::preferredWidth() const {
    return UIElements::TextMeasure::Measure(_text, _fontSize).x;
}

float Text::preferredHeight() const {
    Ref<RectTransform> rect = gameObject()->GetComponent<RectTransform>();
    // The height depends on the width the rectangle has now; without a RectTransform the measure
    // gets width 0.
    const float width = rect ? rect->rect().width : 0.0f;
    return UIElements::TextMeasure::Measure(_text, _fontSize, width).y;
}

}  // namespace Engine
