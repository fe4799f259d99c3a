/*
 * Keeps the skin, the recorded controls and the queued clicks in one shared state behind State().
 * Drawing a control records it, and a button also looks for a queued click with its text.
 */
#include "studio/debug/immediate_gui.h"

#include <algorithm>

#include "engine/core/base/tagged_static.h"
#include "engine/core/time.h"

namespace Tarnwick::Core::Runtime::Debugging {

namespace {
struct GuiState {
    GuiSkin skin;
    std::vector<GuiControl> controls;
    int frame = -1;
    std::vector<std::string> pendingClicks;
};

GuiState& State() {
    struct StateTag;
    return ::Engine::TaggedStatic<GuiState, StateTag>([](GuiState& v) { v = GuiState{}; });
}

void Record(GuiControl control) {
    auto& s = State();
    const int frame = ::Engine::Time::frameCount();
    // The list is cleared by the first control of a new frame, not by the frame change itself, so
    // a frame that draws nothing leaves the earlier list readable.
    if (frame != s.frame) {
        s.frame = frame;
        s.controls.clear();
    }
    s.controls.push_back(std::move(control));
}
}  // namespace

GuiSkin& ImmediateGui::skin() { return State().skin; }

bool ImmediateGui::Button(const ::Engine::Rect& rect, const std::string& text, const GuiStyle& style) {
    Record({GuiControl::Kind::Button, rect, text, style.fontSize});
    auto& pending = State().pendingClicks;
    auto it = std::find(pending.begin(), pending.end(), text);
    if (it == pending.end()) return false;
    // Only the first match goes: two queued clicks on one text take two Button calls, and a click
    // without a matching button stays queued.
    pending.erase(it);
    return true;
}

void ImmediateGui::Label(const ::Engine::Rect& rect, const std::string& text, const GuiStyle& style) {
    Record({GuiControl::Kind::Label, rect, text, style.fontSize});
}

const std::vector<GuiControl>& ImmediateGui::Controls() { return State().controls; }

void ImmediateGui::ClickButton(const std::string& text) { State().pendingClicks.push_back(text); }

}  // namespace Tarnwick::Core::Runtime::Debugging
