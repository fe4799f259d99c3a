#pragma once
// ImmediateGui: headless immediate-mode controls for OnGUI passes. Each call records the control in
// the current frame's list (a new frame starts a new list); ClickButton makes the next pass's button
// with that text report a click, once.
#include <string>
#include <vector>

#include "engine/core/math/rect.h"

namespace Tarnwick::Core::Runtime::Debugging {

struct GuiStyle {
    int fontSize = 0;  // 0: the skin's default size
};

struct GuiSkin {
    GuiStyle label;
    GuiStyle button;
};

struct GuiControl {
    enum class Kind { Button, Label };
    Kind kind;
    ::Engine::Rect rect;
    std::string text;
    int fontSize = 0;
};

class ImmediateGui {
public:
    static GuiSkin& skin();
    static bool Button(const ::Engine::Rect& rect, const std::string& text, const GuiStyle& style = {});
    static void Label(const ::Engine::Rect& rect, const std::string& text, const GuiStyle& style = {});

    // The controls recorded in the latest frame that drew any.
    static const std::vector<GuiControl>& Controls();
    static void ClickButton(const std::string& text);
};

}  // namespace Tarnwick::Core::Runtime::Debugging
