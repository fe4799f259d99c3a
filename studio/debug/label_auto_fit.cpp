/*
 * Measures the text at its current font size, scales that to the laid-out width and writes the
 * result back as the inline font size, once at construction and again on each geometry change.
 */
#include "studio/debug/label_auto_fit.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/ui_panel.h"

LabelAutoFit::LabelAutoFit(std::string text, std::string name) : Label(std::move(text), std::move(name)) {
    onGeometryChanged().Add([this] { UpdateFontSize(); });
    UpdateFontSize();
}

void LabelAutoFit::UpdateFontSize() {
    using ::Engine::UIElements::TextMeasure;
    if (style().width && *style().width == 0.0f) return;
    const float width = layout().width, height = layout().height;
    if (width <= 0.0f) return;  // not laid out yet
    const float fontSize = style().fontSize > 0.0f ? style().fontSize : TextMeasure::kDefaultFontSize;
    const ::Engine::Vector2 natural = TextMeasure::Measure(text(), fontSize);
    // Text measuring 14 × 16.8 in a width of 35 gives 16.8 * 35 / 14 = 42. The divisor is at least
    // 1, so empty text cannot divide by zero.
    float size = natural.y * width / std::max(natural.x, 1.0f);
    size = size < 1.0f ? 1.0f : std::min(size, height);
    if (std::nearbyint(size) != std::nearbyint(natural.y)) style().fontSize = std::nearbyint(size);
}
