#include "engine/ui/ui_controls.h"

namespace Engine::UIElements {

void Toggle::set_value(bool value) {
    if (value == _value) return;
    _value = value;
    _changed.Raise(value);
}

Foldout::Foldout(std::string name) : Element(std::move(name)), _content(Make<Element>("FoldoutContent")) {
    Add(_content);
}

void ScrollView::ScrollBy(float dy) {
    const float maxOffset = contentHeight > viewportHeight ? contentHeight - viewportHeight : 0.0f;
    float y = scrollOffset.y + dy;
    if (y > maxOffset) y = maxOffset;
    if (y < 0.0f) y = 0.0f;
    scrollOffset.y = y;
}

void ScrollView::PointerMove(::Engine::Vector2 position) {
    // Dragging up (the finger moves towards the top) shows what is further down.
    ScrollBy(_lastY - position.y);
    _lastY = position.y;
}

void DropdownField::set_index(int value) {
    if (value == _index) return;
    _index = value;
    _changed.Raise(value);
}

std::string DropdownField::valueText() const {
    if (_index < 0 || _index >= static_cast<int>(_choices.size())) return {};
    return _choices[static_cast<std::size_t>(_index)];
}

RepeatButton::RepeatButton(std::function<void()> action, long delayMs, long intervalMs)
    : _action(std::move(action)), _delayMs(delayMs), _intervalMs(intervalMs) {}

void RepeatButton::PointerDown(::Engine::Vector2) {
    if (!enabledInHierarchy()) return;
    _held = true;
    _heldMs = 0.0;
    _nextMs = static_cast<double>(_delayMs);
    if (_action) _action();
}

void RepeatButton::Advance(double ms) {
    if (!_held) return;
    _heldMs += ms;
    while (_held && _heldMs >= _nextMs) {
        if (_action) _action();
        // A zero interval repeats once per advance instead of forever.
        _nextMs += _intervalMs > 0 ? static_cast<double>(_intervalMs) : (_heldMs - _nextMs) + 1.0;
    }
}

}  // namespace Engine::UIElements
