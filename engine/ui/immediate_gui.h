#pragma once
// GUI: headless immediate-mode controls for OnGUI passes. Each call records the control in
// the current frame's list (a new frame starts a new list); ClickGuiButton makes the next pass's button
// with that text report a click, once.
#include <string>
#include <vector>

#include "engine/core/math/rect.h"

namespace Engine {

struct GUIStyle {
    int fontSize = 0;  // 0: the skin's default size
};

struct GUISkin {
    GUIStyle label;
    GUIStyle button;
};

struct GUIControl {
    enum class Kind { Button, Label };
    Kind kind;
    Rect rect;
    std::string text;
    int fontSize = 0;
};

class GUI {
public:
    static GUISkin& skin();
    static bool Button(const Rect& rect, const std::string& text, const GUIStyle& style = {});
    static void Label(const Rect& rect, const std::string& text, const GUIStyle& style = {});

    // The controls recorded in the latest frame that drew any.
    static const std::vector<GUIControl>& Controls();
    static void ClickGuiButton(const std::string& text);
};

}  // namespace Engine
