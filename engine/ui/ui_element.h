#pragma once
// Element: the document UI's headless retained tree. Nothing is drawn; tests read
// names, classes, children, inline style and the enabled flag, and raise clicks and pointer events.
// The class "hidden" takes an element out of the layout, like an inline display of none; a change of
// that resolved display raises onGeometryChanged. Elements under a panel root are attached: entering
// or leaving such a tree calls OnAttached / OnDetached on the element and its descendants.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/base/event.h"
#include "engine/core/math/color.h"
#include "engine/core/math/rect.h"
#include "engine/core/math/vector2.h"
#include "engine/ui/ui_events.h"

namespace Engine::UIElements {

enum class PickingMode { Position = 0, Ignore = 1 };

struct InlineStyle {
    std::optional<float> left, top, width, height;  // pixels; none is auto
    std::optional<float> heightPercent;
    float flexGrow = 0.0f;
    float flexShrink = 1.0f;
    bool row = false;       // flex direction: children side by side instead of stacked
    float fontSize = 0.0f;  // 0: the default size (14)
    bool displayNone = false;
    bool visible = true;
    bool absolute = false;
    ::Engine::Color backgroundTint{1.0f, 1.0f, 1.0f, 1.0f};
};

struct StyleRules;

class Element : public std::enable_shared_from_this<Element> {
public:
    // The full type name that lookups report.
    static constexpr const char* FullTypeName = "Engine.UIElements.VisualElement";

    explicit Element(std::string name = {});
    virtual ~Element();
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    const std::string& name() const { return _name; }
    void set_name(std::string value) { _name = std::move(value); }
    const std::string& text() const { return _text; }
    void set_text(std::string value) { _text = std::move(value); }

    void AddToClassList(const std::string& cls);
    void RemoveFromClassList(const std::string& cls);
    void EnableInClassList(const std::string& cls, bool on);
    bool ClassListContains(const std::string& cls) const;
    const std::vector<std::string>& classes() const { return _classes; }
    std::vector<std::string>& styleSheets() { return _styleSheets; }

    // Tree. Adding an element that has a parent moves it.
    void Add(std::shared_ptr<Element> child);
    void Insert(std::size_t index, std::shared_ptr<Element> child);
    void RemoveFromHierarchy();
    void BringToFront();
    Element* parent() const { return _parent; }
    const std::vector<std::shared_ptr<Element>>& children() const { return _children; }
    int IndexOf(const Element* child) const;
    bool Contains(const Element* descendant) const;

    // Depth-first, this element first; none when absent.
    Element* Q(const std::string& name);
    template <class T>
    T* Q(const std::string& name) {
        return dynamic_cast<T*>(Find([&](Element* e) { return e->_name == name && dynamic_cast<T*>(e); }));
    }
    // Every descendant of type T, in tree order.
    template <class T>
    std::vector<T*> QueryAll() {
        std::vector<T*> out;
        Collect([&](Element* e) {
            if (auto* t = dynamic_cast<T*>(e)) out.push_back(t);
        });
        return out;
    }

    void SetEnabled(bool value) { _enabledSelf = value; }
    bool enabledSelf() const { return _enabledSelf; }
    bool enabledInHierarchy() const;
    PickingMode pickingMode = PickingMode::Position;

    InlineStyle& style() { return _style; }
    const InlineStyle& style() const { return _style; }
    // Styles the element by the sheet's rules now and again at every later class change. Elements
    // added below it later take its rules too.
    void AddStyleRules(std::shared_ptr<const StyleRules> rules);
    void SetDisplayNone(bool none);
    bool ResolvedDisplayNone() const { return _style.displayNone || ClassListContains("hidden"); }
    float resolvedWidth() const { return _style.width.value_or(0.0f); }
    float resolvedLeft() const { return _style.left.value_or(0.0f); }
    float resolvedTop() const { return _style.top.value_or(0.0f); }

    // Marks the root of a displayed panel: it and everything added below it are attached.
    void MakePanelRoot();
    bool attached() const { return _attached; }

    ::Engine::EventSink<>& onGeometryChanged() { return _geometryChanged; }
    ::Engine::EventSink<>& onClick() { return _clicked; }
    // A click from the pointer: reaches the handlers only while enabled in the hierarchy.
    void Click();

    // schedule().Execute(action): runs the action one frame later, at that frame's layout pass, while
    // the element still exists (nothing runs for an element freed meanwhile).
    struct Scheduler {
        Element* owner;
        void Execute(std::function<void()> action) const;
    };
    Scheduler schedule() { return Scheduler{this}; }

    // Where the layout pass placed it, in panel pixels from the top-left corner.
    const ::Engine::Rect& layout() const { return _layout; }
    // Layout pass: stores the rectangle and raises onGeometryChanged when it changed.
    void SetLayout(const ::Engine::Rect& rect);
    // Whether a click on it or a child acts here (click handlers, or a control of its own).
    virtual bool IsClickable() const { return !_clicked.IsEmpty(); }
    // The pointer's press went to it: RepeatButton and friends react to PointerDown.
    virtual bool TakesPointerDown() const { return false; }

    // Event callbacks (see ui_events.h), for events of exactly the type E. Returns a token.
    template <class E>
    int RegisterCallback(std::function<void(E&)> callback, TrickleDown phase = TrickleDown::NoTrickleDown) {
        return AddCallback(typeid(E), phase == TrickleDown::TrickleDown,
                           [callback = std::move(callback)](EventBase& e) { callback(static_cast<E&>(e)); });
    }
    void UnregisterCallback(int token);
    // Dispatches the event with this element as its target. Callbacks that throw are logged.
    void SendEvent(EventBase& e);

    // Takes the pointer: its moves and its lift go to this element until released.
    void CapturePointer(int pointerId);
    void ReleasePointer(int pointerId);
    bool HasPointerCapture(int pointerId) const;

    // The engine's own reaction to pointer events, in panel pixels; the default does nothing.
    virtual void PointerDown(::Engine::Vector2) {}
    virtual void PointerMove(::Engine::Vector2) {}
    virtual void PointerUp(::Engine::Vector2) {}

protected:
    virtual void OnAttached() {}
    virtual void OnDetached() {}
    virtual void OnClicked() {}

private:
    template <class F>
    void Collect(F&& f) {
        for (auto& c : _children) {
            f(c.get());
            c->Collect(f);
        }
    }
    template <class F>
    Element* Find(F&& fits) {
        if (fits(this)) return this;
        for (auto& c : _children)
            if (Element* e = c->Find(fits)) return e;
        return nullptr;
    }
    void SetAttached(bool value);
    void RaiseIfDisplayChanged(bool before);
    void Restyle();
    void InheritStyleRules(const std::vector<std::shared_ptr<const StyleRules>>& rules);
    int AddCallback(std::type_index type, bool trickle, std::function<void(EventBase&)> fn);
    void InvokeCallbacks(EventBase& e, bool trickle);

    struct Callback {
        int token;
        std::type_index type;
        bool trickle;
        std::function<void(EventBase&)> fn;
    };
    std::vector<Callback> _callbacks;
    int _nextCallbackToken = 1;

    std::string _name, _text;
    std::vector<std::string> _classes, _styleSheets;
    Element* _parent = nullptr;
    std::vector<std::shared_ptr<Element>> _children;
    bool _enabledSelf = true;
    bool _panelRoot = false;
    bool _attached = false;
    InlineStyle _style;
    // Styling: the sheets kept, the style before the first of them, and what they gave last time
    // (a field that differs from it now was set by the document or code, and stays).
    std::vector<std::shared_ptr<const StyleRules>> _styleRules;
    InlineStyle _unstyled, _sheetStyle;
    ::Engine::Rect _layout{};
    ::Engine::Event<> _geometryChanged, _clicked;
};

using ElementPtr = std::shared_ptr<Element>;

template <class T, class... Args>
std::shared_ptr<T> Make(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

}  // namespace Engine::UIElements
