#include "engine/ui/ui_element.h"

#include <algorithm>

#include "engine/core/debug.h"

namespace Engine::UIElements {

Element::Element(std::string name) : _name(std::move(name)) {}

Element::~Element() {
    for (auto& c : _children) c->_parent = nullptr;
}

void Element::AddToClassList(const std::string& cls) {
    if (ClassListContains(cls)) return;
    bool before = ResolvedDisplayNone();
    _classes.push_back(cls);
    RaiseIfDisplayChanged(before);
}

void Element::RemoveFromClassList(const std::string& cls) {
    auto it = std::find(_classes.begin(), _classes.end(), cls);
    if (it == _classes.end()) return;
    bool before = ResolvedDisplayNone();
    _classes.erase(it);
    RaiseIfDisplayChanged(before);
}

void Element::EnableInClassList(const std::string& cls, bool on) {
    if (on)
        AddToClassList(cls);
    else
        RemoveFromClassList(cls);
}

bool Element::ClassListContains(const std::string& cls) const {
    return std::find(_classes.begin(), _classes.end(), cls) != _classes.end();
}

void Element::Add(std::shared_ptr<Element> child) {
    if (!child) return;
    const std::size_t end = _children.size() - (child->_parent == this ? 1 : 0);
    Insert(end, std::move(child));
}

void Element::Insert(std::size_t index, std::shared_ptr<Element> child) {
    if (!child || child.get() == this || child->Contains(this)) return;
    auto keep = child;
    if (child->_parent) {
        Element* old = child->_parent;
        auto& siblings = old->_children;
        siblings.erase(std::find(siblings.begin(), siblings.end(), child));
        child->_parent = nullptr;
        if (old != this) child->SetAttached(false);
    }
    index = std::min(index, _children.size());
    _children.insert(_children.begin() + static_cast<std::ptrdiff_t>(index), child);
    child->_parent = this;
    child->SetAttached(_attached);
}

void Element::RemoveFromHierarchy() {
    if (!_parent) return;
    auto keep = shared_from_this();
    auto& siblings = _parent->_children;
    siblings.erase(std::find(siblings.begin(), siblings.end(), keep));
    _parent = nullptr;
    SetAttached(false);
}

void Element::BringToFront() {
    if (!_parent) return;
    auto keep = shared_from_this();
    auto& siblings = _parent->_children;
    siblings.erase(std::find(siblings.begin(), siblings.end(), keep));
    siblings.push_back(keep);
}

int Element::IndexOf(const Element* child) const {
    for (std::size_t i = 0; i < _children.size(); ++i)
        if (_children[i].get() == child) return static_cast<int>(i);
    return -1;
}

bool Element::Contains(const Element* descendant) const {
    for (const Element* e = descendant; e; e = e->_parent)
        if (e == this) return true;
    return false;
}

Element* Element::Q(const std::string& name) {
    return Find([&](Element* e) { return e->_name == name; });
}

bool Element::enabledInHierarchy() const {
    for (const Element* e = this; e; e = e->_parent)
        if (!e->_enabledSelf) return false;
    return true;
}

void Element::SetDisplayNone(bool none) {
    bool before = ResolvedDisplayNone();
    _style.displayNone = none;
    RaiseIfDisplayChanged(before);
}

void Element::MakePanelRoot() {
    _panelRoot = true;
    SetAttached(true);
}

void Element::Click() {
    if (!enabledInHierarchy()) return;
    OnClicked();
    _clicked.Raise();
}

void Element::SetLayout(const ::Engine::Rect& rect) {
    if (rect.x == _layout.x && rect.y == _layout.y && rect.width == _layout.width &&
        rect.height == _layout.height)
        return;
    _layout = rect;
    _geometryChanged.Raise();
}

void Element::SetAttached(bool value) {
    value = value || _panelRoot;
    if (value == _attached) return;
    _attached = value;
    if (value) OnAttached();
    auto kids = _children;
    for (auto& c : kids) c->SetAttached(value);
    if (!value) OnDetached();
}

int Element::AddCallback(std::type_index type, bool trickle, std::function<void(EventBase&)> fn) {
    const int token = _nextCallbackToken++;
    _callbacks.push_back(Callback{token, type, trickle, std::move(fn)});
    return token;
}

void Element::UnregisterCallback(int token) {
    std::erase_if(_callbacks, [token](const Callback& c) { return c.token == token; });
}

void Element::InvokeCallbacks(EventBase& e, bool trickle) {
    e._currentTarget = this;
    const std::type_index type = typeid(e);
    const auto callbacks = _callbacks;  // a callback may register or unregister others
    for (const auto& c : callbacks) {
        if (e._stoppedImmediately) return;
        if (c.trickle != trickle || c.type != type) continue;
        ::Engine::Debug::Guarded([&] { c.fn(e); });
    }
}

void Element::SendEvent(EventBase& e) {
    auto keep = shared_from_this();
    std::vector<std::shared_ptr<Element>> path;  // parent first
    for (Element* p = _parent; p; p = p->_parent) path.push_back(p->shared_from_this());
    e._target = this;
    e._phase = PropagationPhase::TrickleDown;
    for (auto it = path.rbegin(); it != path.rend() && !e._stopped; ++it) (*it)->InvokeCallbacks(e, true);
    if (!e._stopped) {
        e._phase = PropagationPhase::AtTarget;
        InvokeCallbacks(e, true);
        InvokeCallbacks(e, false);
    }
    e._phase = PropagationPhase::BubbleUp;
    for (auto it = path.begin(); it != path.end() && !e._stopped; ++it) (*it)->InvokeCallbacks(e, false);
    e._phase = PropagationPhase::None;
    e._currentTarget = nullptr;
}

void Element::RaiseIfDisplayChanged(bool before) {
    if (before != ResolvedDisplayNone()) _geometryChanged.Raise();
}

}  // namespace Engine::UIElements
