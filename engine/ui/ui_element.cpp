/*
 * Keeps the element tree, its class-driven styles and its event dispatch. Parents own their
 * children through shared pointers while children point back with a raw pointer, so code that
 * changes the tree updates both sides. Class and rule changes run through Restyle, and attachment
 * spreads down from a panel root through SetAttached.
 */
#include "engine/ui/ui_element.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/ui/ui_layout_document.h"

namespace Engine::UIElements {

Element::Element(std::string name) : _name(std::move(name)) {}

Element::~Element() {
    // A child may outlive its parent through another shared pointer, and its raw back pointer
    // would then dangle.
    for (auto& c : _children) c->_parent = nullptr;
}

void Element::AddToClassList(const std::string& cls) {
    if (ClassListContains(cls)) return;
    // Read before the change, because both the class "hidden" and a sheet rule can alter the
    // resolved display.
    bool before = ResolvedDisplayNone();
    _classes.push_back(cls);
    Restyle();
    RaiseIfDisplayChanged(before);
}

void Element::RemoveFromClassList(const std::string& cls) {
    auto it = std::find(_classes.begin(), _classes.end(), cls);
    if (it == _classes.end()) return;
    bool before = ResolvedDisplayNone();
    _classes.erase(it);
    Restyle();
    RaiseIfDisplayChanged(before);
}

void Element::AddStyleRules(std::shared_ptr<const StyleRules> rules) {
    if (!rules) return;
    // Both copies start equal to the current style, so the first Restyle sees every field as
    // untouched. A width of 100 set before the first sheet therefore gives way to a class rule of
    // 50, while one set afterwards stays.
    if (_styleRules.empty()) _unstyled = _sheetStyle = _style;
    if (std::find(_styleRules.begin(), _styleRules.end(), rules) == _styleRules.end())
        _styleRules.push_back(std::move(rules));
    bool before = ResolvedDisplayNone();
    Restyle();
    RaiseIfDisplayChanged(before);
}

namespace {
template <class T>
void Keep(T& out, const T& now, const T& sheet, const T& fresh) {
    // If the sheets last gave a width of 100 and code set 120, the two differ and 120 stays. If it
    // is still 100, it takes the fresh value, which is the unstyled one once the class is gone.
    out = now == sheet ? fresh : now;
}
}  // namespace

// Starts again from _unstyled each time, so values from a removed class vanish. Rules apply in the
// order they were added, and later ones overwrite earlier ones.
void Element::Restyle() {
    if (_styleRules.empty()) return;
    InlineStyle fresh = _unstyled;
    for (const auto& rules : _styleRules) rules->Apply(_classes, fresh);
    InlineStyle& s = _style;
    const InlineStyle& was = _sheetStyle;
    Keep(s.left, s.left, was.left, fresh.left);
    Keep(s.top, s.top, was.top, fresh.top);
    Keep(s.width, s.width, was.width, fresh.width);
    Keep(s.height, s.height, was.height, fresh.height);
    Keep(s.heightPercent, s.heightPercent, was.heightPercent, fresh.heightPercent);
    Keep(s.flexGrow, s.flexGrow, was.flexGrow, fresh.flexGrow);
    Keep(s.flexShrink, s.flexShrink, was.flexShrink, fresh.flexShrink);
    Keep(s.row, s.row, was.row, fresh.row);
    Keep(s.fontSize, s.fontSize, was.fontSize, fresh.fontSize);
    Keep(s.displayNone, s.displayNone, was.displayNone, fresh.displayNone);
    Keep(s.visible, s.visible, was.visible, fresh.visible);
    Keep(s.absolute, s.absolute, was.absolute, fresh.absolute);
    Keep(s.backgroundTint, s.backgroundTint, was.backgroundTint, fresh.backgroundTint);
    _sheetStyle = fresh;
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
    // Insert takes the child out before it places it, so a child already here shortens the list by
    // one: with three children the end is index 2.
    const std::size_t end = _children.size() - (child->_parent == this ? 1 : 0);
    Insert(end, std::move(child));
}

void Element::Insert(std::size_t index, std::shared_ptr<Element> child) {
    // Putting an element below itself or its own descendant would make a cycle, and the walks up
    // _parent would not end.
    if (!child || child.get() == this || child->Contains(this)) return;
    auto keep = child;
    if (child->_parent) {
        Element* old = child->_parent;
        auto& siblings = old->_children;
        siblings.erase(std::find(siblings.begin(), siblings.end(), child));
        child->_parent = nullptr;
        // A move within the same parent skips this, so it causes no detach and attach.
        if (old != this) child->SetAttached(false);
    }
    // The index counts the list without the child: inserting a at 2 in [a, b, c] gives [b, c, a].
    index = std::min(index, _children.size());
    _children.insert(_children.begin() + static_cast<std::ptrdiff_t>(index), child);
    child->_parent = this;
    child->SetAttached(_attached);
    child->InheritStyleRules(_styleRules);
}

// Rules already held are skipped, but the walk still goes on to the children, which may lack them.
void Element::InheritStyleRules(const std::vector<std::shared_ptr<const StyleRules>>& rules) {
    for (const auto& r : rules)
        if (std::find(_styleRules.begin(), _styleRules.end(), r) == _styleRules.end()) AddStyleRules(r);
    for (auto& c : _children) c->InheritStyleRules(rules);
}

void Element::RemoveFromHierarchy() {
    if (!_parent) return;
    // The parent's list may hold the last reference, and the element is still used after the
    // erase.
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
    // Locking the weak pointer gives null for an element that no shared pointer owns, where
    // shared_from_this would throw.
    auto keep = weak_from_this().lock();  // a handler may take it out of its tree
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
    // A panel root stays attached even when its parent detaches or it leaves a tree.
    value = value || _panelRoot;
    if (value == _attached) return;
    _attached = value;
    if (value) OnAttached();
    // Iterates over a copy, since an attach or detach hook may change the child list. Parents
    // attach before their children and detach after them.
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
    // This is the event's dynamic type, so a callback for a base event class does not receive
    // derived events.
    const std::type_index type = typeid(e);
    const auto callbacks = _callbacks;  // a callback may register or unregister others
    for (const auto& c : callbacks) {
        // Only the immediate stop is checked between callbacks; SendEvent checks the plain stop
        // between elements.
        if (e._stoppedImmediately) return;
        if (c.trickle != trickle || c.type != type) continue;
        ::Engine::Debug::Guarded([&] { c.fn(e); });
    }
}

void Element::SendEvent(EventBase& e) {
    auto keep = shared_from_this();
    // The route is fixed and its elements are kept alive before any callback runs, so a callback
    // that moves or removes elements does not change who gets the event.
    std::vector<std::shared_ptr<Element>> path;  // parent first
    for (Element* p = _parent; p; p = p->_parent) path.push_back(p->shared_from_this());
    e._target = this;
    e._phase = PropagationPhase::TrickleDown;
    for (auto it = path.rbegin(); it != path.rend() && !e._stopped; ++it) (*it)->InvokeCallbacks(e, true);
    if (!e._stopped) {
        e._phase = PropagationPhase::AtTarget;
        InvokeCallbacks(e, true);
        // Runs even if a trickle-down callback of the target called StopPropagation, because the
        // target's remaining callbacks still count as the current element's.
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
