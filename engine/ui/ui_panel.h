#pragma once
// The document UI's panels: element trees shown over the screen, laid out once a frame and fed
// pointer input ahead of the canvases.
//
// Layout (the flex subset): a panel's root fills the screen; children stack in a column, or side
// by side in a row (style.row); a child's main size is its explicit size (px, or % of the parent's
// height), else its preferred size; free space goes to flexGrow, missing space comes from
// flexShrink (in proportion to shrink × size); the cross size stretches unless set. left/top shift a
// child; absolute children sit at left/top in their parent, at their explicit or preferred size,
// outside the flow. A ScrollView stacks its children at their preferred heights, moved up by its
// offset (a virtualised one: see ScrollView). Hidden (display none) elements take no room. Text measures 0.5
// × fontSize per character and 1.2 × fontSize per line, tags taking no room, words wrapping at the width.
// Geometry events follow the pass.
//
// Pointers (screen pixels, bottom-left origin, turned into panel pixels from the top-left): a press
// goes to the topmost visible element with picking on under it, in the topmost panel (higher
// sortingOrder, then the later panel); the panel root itself is never a target. Each step first
// sends its event (ui_events.h) through the target's ancestors, to elements enabled in the
// hierarchy; unless a callback prevents the default, the engine's reaction follows:
//   press (PointerDownEvent to the target): PointerDown from the target up through its ancestors
//     until one that takes presses (a scroll view, a repeat button, a dropdown), which captures the
//     pointer, unless a callback captured it (CapturePointer); moves (PointerMoveEvent) and the
//     lift (PointerUpEvent) go to the capturing element;
//   click: a lift over the same clickable element as the press (the nearest one that is clickable,
//     from the target up), unless the pointer moved the event system's drag threshold meanwhile,
//     sends a ClickEvent to the element under the lift, then clicks the clickable one;
//   wheel (WheelEvent to the element under the pointer): scrolls the nearest scroll view.
// Disabled elements are hit but get no events and do nothing.
#include <memory>
#include <string>

#include "engine/core/math/rect.h"
#include "engine/core/math/vector2.h"
#include "engine/ui/ui_element.h"

namespace Engine::UIElements {

class TextMeasure {
public:
    static constexpr float kDefaultFontSize = 14.0f;
    // The size of the text at the font size, wrapping words at maxWidth (<= 0: no wrapping).
    static Vector2 Measure(const std::string& text, float fontSize, float maxWidth = 0.0f);
    static int LineCount(const std::string& text, float fontSize, float maxWidth = 0.0f);
};

class Layout {
public:
    static void Run(Element& root, const Rect& area);
    static Vector2 Preferred(const Element& element);
};

class Panels {
public:
    // Shows a tree; returns its token for Remove.
    static int Add(std::shared_ptr<Element> root, int sortingOrder = 0);
    static void Remove(int token);
    static void LayoutAll();
    // The element a press at the panel point would reach; nullptr over no panel element.
    static Element* Pick(Vector2 panelPoint);
    static Vector2 ScreenToPanel(Vector2 screenPoint);
    // Runs the actions scheduled before this frame (schedule().Execute), in order.
    static void RunScheduled();
    // Test hook: the element the pointer captured, if any.
    static Element* CapturedBy(int pointerId);
};

}  // namespace Engine::UIElements
