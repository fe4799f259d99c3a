/*
 * Reduces two sets of request keys to one visibility state. Each edit of a set ends in
 * UpdateState, which recomputes the state from both counts and hands it to the setter, and the
 * setter notifies listeners when the value differs.
 */
#include "studio/components/shared_content_element_property.h"

#include "engine/core/debug.h"

namespace Tarnwick::SharedContents::Runtime {

void SharedContentElementProperty::set_CurrentState(bool value) {
    if (value == _currentState) return;
    // Stored before the raise, so a listener that reads CurrentState sees the new value.
    _currentState = value;
    _onStateChanged.Raise(value);
}

void SharedContentElementProperty::UpdateState() {
    set_CurrentState(ShowRequests() > 0 && HideRequests() == 0);
}

void SharedContentElementProperty::ShowRequest(const std::string& key, bool active) {
    if (active)
        _showRequests.Add(key);
    else
        _showRequests.Remove(key);
    UpdateState();
}

void SharedContentElementProperty::HideRequest(const std::string& key, bool active) {
    if (active)
        _hideRequests.Add(key);
    else
        _hideRequests.Remove(key);
    UpdateState();
}

void SharedContentElementProperty::ClearShowRequests() {
    _showRequests.Clear();
    UpdateState();
}

void SharedContentElementProperty::ClearHideRequests() {
    _hideRequests.Clear();
    UpdateState();
}

void SharedContentElementProperty::ClearAllRequests() {
    _showRequests.Clear();
    _hideRequests.Clear();
    // A single update once both sets are empty. With show key A and hide key X, clearing the hide
    // set first through its own method would raise true for a moment before the show set went.
    UpdateState();
}

std::string SharedContentElementProperty::KeysDebugText() const {
    std::string text = "Share Content debug for \"" + name() + "\".";
    if (_showRequests.Empty() && _hideRequests.Empty()) return text + "\nAll empty!";
    if (!_showRequests.Empty()) {
        text += "\nShow Requests: ";
        for (const std::string& key : _showRequests) text += key + "; ";
    }
    if (!_hideRequests.Empty()) {
        text += _showRequests.Empty() ? "\n" : "| ";
        text += "Hide Requests: ";
        for (const std::string& key : _hideRequests) text += key + "; ";
    }
    return text;
}

void SharedContentElementProperty::KeysDebug() const {
    ::Engine::Debug::Log(KeysDebugText(), this);
}

}  // namespace Tarnwick::SharedContents::Runtime
