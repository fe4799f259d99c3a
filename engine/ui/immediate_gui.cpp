/*
 * Records the controls drawn per frame and answers button calls from a queue of simulated clicks.
 * All calls share one state object, and the list and the queue live apart: a new frame empties the
 * first but not the second.
 */
#include "engine/ui/immediate_gui.h"

#include <algorithm>

#include "engine/core/base/tagged_static.h"
#include "engine/core/time.h"

namespace Engine {

namespace {
struct GUIState {
    GUISkin skin;
    std::vector<GUIControl> controls;
    int frame = -1;
    std::vector<std::string> pendingClicks;
};

GUIState& State() {
    struct StateTag;
    return TaggedStatic<GUIState, StateTag>();
}

void Record(GUIControl control) {
    auto& s = State();
    const int frame = Time::frameCount();
    // Cleared by the first control of a new frame, so a frame that draws nothing leaves the
    // previous list readable.
    if (frame != s.frame) {
        s.frame = frame;
        s.controls.clear();
    }
    s.controls.push_back(std::move(control));
}
}  // namespace

GUISkin& GUI::skin() {
    return State().skin;
}

bool GUI::Button(const Rect& rect, const std::string& text, const GUIStyle& style) {
    Record({GUIControl::Kind::Button, rect, text, style.fontSize});
    auto& pending = State().pendingClicks;
    auto it = std::find(pending.begin(), pending.end(), text);
    if (it == pending.end()) return false;
    // Removes a single entry: two queued clicks need two calls, and of two buttons sharing a text
    // the first drawn takes the click.
    pending.erase(it);
    return true;
}

void GUI::Label(const Rect& rect, const std::string& text, const GUIStyle& style) {
    Record({GUIControl::Kind::Label, rect, text, style.fontSize});
}

const std::vector<GUIControl>& GUI::Controls() {
    return State().controls;
}

void GUI::ClickGuiButton(const std::string& text) {
    State().pendingClicks.push_back(text);
}

}  // namespace Engine
