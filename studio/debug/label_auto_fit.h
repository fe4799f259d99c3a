#pragma once
// LabelAutoFit: a label that scales its font size so that its text fills its width, whenever the
// layout changes its geometry. A label whose inline width is exactly 0 keeps its font size, as
// does one not laid out yet. The size is capped at the label's height and is at least 1.
#include <string>

#include "studio/debug/ui_elements.h"

class LabelAutoFit : public ::Engine::UIElements::Label {
public:
    explicit LabelAutoFit(std::string text = {}, std::string name = {});
    void UpdateFontSize();
};
