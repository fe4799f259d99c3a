#pragma once
// The document UI's controls: labels, buttons, toggles, foldouts, dropdowns and
// press-and-hold buttons. A user change (Toggle::Click, DropdownField::Choose) notifies the listeners;
// the WithoutNotify setters do not.
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/choice_index.h"
#include "engine/ui/ui_element.h"

namespace Engine::UIElements {

class Label : public Element {
public:
    explicit Label(std::string text = {}, std::string name = {}) : Element(std::move(name)) {
        set_text(std::move(text));
    }
};

class Button : public Element {
public:
    explicit Button(std::string text = {}, std::string name = {}) : Element(std::move(name)) {
        set_text(std::move(text));
    }
};

class Toggle : public Element {
public:
    explicit Toggle(std::string label = {}) { set_text(std::move(label)); }
    bool value() const { return _value; }
    void SetValueWithoutNotify(bool value) { _value = value; }
    void set_value(bool value);
    ::Engine::EventSink<bool>& onValueChanged() { return _changed; }

    bool IsClickable() const override { return true; }

protected:
    void OnClicked() override { set_value(!_value); }

private:
    bool _value = false;
    ::Engine::Event<bool> _changed;
};

// A foldable container: its content element holds the children added through AddContent.
class Foldout : public Element {
public:
    explicit Foldout(std::string name = {});
    bool value() const { return _value; }
    void set_value(bool value) { _value = value; }
    Element& content() { return *_content; }
    bool IsClickable() const override { return true; }

protected:
    void OnClicked() override { _value = !_value; }

private:
    bool _value = true;
    ElementPtr _content;
};

// A scrolling container: the layout pass stacks its children at their preferred heights, sets
// contentHeight and viewportHeight and moves them up by scrollOffset.y. A drag or the wheel moves
// the offset, kept within [0, contentHeight - viewportHeight], and raises onScrolled.
// With virtualItemHeight set, the owner binds a few rows to what the offset shows (a list view):
// the owner keeps contentHeight and viewportHeight, the view is viewportHeight tall, and its rows
// stack at virtualItemHeight from the offset's remainder.
class ScrollView : public Element {
public:
    explicit ScrollView(std::string name = {}) : Element(std::move(name)) {}
    ::Engine::Vector2 scrollOffset;
    float contentHeight = 0.0f;
    float viewportHeight = 0.0f;
    float virtualItemHeight = 0.0f;
    ::Engine::EventSink<>& onScrolled() { return _scrolled; }
    // Moves the offset by dy pixels (positive: further down the content), clamped.
    void ScrollBy(float dy);
    bool TakesPointerDown() const override { return true; }
    void PointerDown(::Engine::Vector2 position) override { _lastY = position.y; }
    void PointerMove(::Engine::Vector2 position) override;

private:
    float _lastY = 0.0f;
    ::Engine::Event<> _scrolled;
};

// A choice among texts. index is -1 (nothing chosen) or a valid position in choices; others given
// become -1. A change of index notifies onValueChanged with the new index.
// A press runs onPointerPress (the owner may refresh the choices); a click opens its menu on the
// panel's root: an element "DropdownMenu" (class "dropdown-menu") below the field, as wide as it,
// with one button per choice (class "dropdown-menu-item", menuItemHeight tall), over a screen-wide
// "DropdownBlocker". A click on a choice chooses it and closes the menu; a click beside it closes it.
class DropdownField : public Element {
public:
    static constexpr float menuItemHeight = 40.0f;

    explicit DropdownField(std::string label = {}) { set_text(std::move(label)); }
    ~DropdownField() override;
    bool isMenuOpen() const { return _menu != nullptr; }
    void CloseMenu();
    std::vector<std::string>& choices() { return _choices; }
    int index() const;
    void set_index(int value);
    void SetIndexWithoutNotify(int value) { _index = Valid(value); }
    // The chosen text, empty without a valid index.
    std::string valueText() const;
    // Chooses the first choice with the text (none: -1).
    void set_value(const std::string& text);
    // A user choice by index.
    void Choose(int index) { set_index(index); }
    ::Engine::EventSink<int>& onValueChanged() { return _changed; }
    std::function<void()> onPointerPress;

    bool TakesPointerDown() const override { return true; }
    void PointerDown(::Engine::Vector2) override {
        if (onPointerPress) onPointerPress();
    }
    bool IsClickable() const override { return true; }

protected:
    void OnClicked() override;
    void OnDetached() override { CloseMenu(); }

private:
    int Valid(int value) const { return ValidChoiceIndex(value, _choices.size()); }

    std::vector<std::string> _choices;
    int _index = -1;
    ::Engine::Event<int> _changed;
    ElementPtr _menu, _blocker;
};

// A virtualised list: only the rows the viewport shows exist, made by makeItem and bound to item
// indices by bindItem (unbindItem before a row takes another index or leaves). Rows are
// fixedItemHeight tall and stack in the inner scroll view (scrollView()), which fills the list.
// The item count comes from SetItemsSource. Rows carry the class "list-view-item"; the row of the
// selected index also "list-view-item--selected". A click on a row selects its index (selectionType
// Single) and notifies onSelectedIndexChanged; a change of the items or the viewport refreshes the
// bound rows (RefreshItems), Rebuild makes them anew.
class ListView : public Element {
public:
    enum class SelectionType { None = 0, Single = 1 };
    static constexpr const char* itemClass = "list-view-item";
    static constexpr const char* selectedItemClass = "list-view-item--selected";

    explicit ListView(std::string name = {});

    std::function<ElementPtr()> makeItem;
    std::function<void(Element&, int)> bindItem;
    std::function<void(Element&, int)> unbindItem;
    SelectionType selectionType = SelectionType::Single;

    float fixedItemHeight() const { return _itemHeight; }
    // Values <= 0 are ignored.
    void set_fixedItemHeight(float value);
    // The number of items, read at every refresh.
    void SetItemsSource(std::function<int()> count) { _count = std::move(count); }
    template <class Container>
    void BindItemsSource(const Container& items) {
        SetItemsSource([&items] { return static_cast<int>(items.size()); });
    }
    int itemsCount() const { return _count ? _count() : 0; }

    ScrollView& scrollView() { return *_scroll; }
    // The rows that exist now, top first, and the item each shows (-1: none).
    const std::vector<ElementPtr>& rows() const { return _rows; }
    int IndexOfRow(const Element* row) const;

    void RefreshItems();
    void Rebuild();
    // Scrolls the least so that the item is in view; -1 is the last item.
    void ScrollToItem(int index);

    int selectedIndex() const { return _selected; }
    void set_selectedIndex(int index);
    void SetSelectionWithoutNotify(int index);
    void ClearSelection() { set_selectedIndex(-1); }
    ::Engine::EventSink<int>& onSelectedIndexChanged() { return _selectionChanged; }

private:
    void Select(int index, bool notify);
    void FitViewport();

    float _itemHeight = 22.0f;
    std::function<int()> _count;
    std::shared_ptr<ScrollView> _scroll;
    std::vector<ElementPtr> _rows;
    std::vector<int> _bound;
    int _first = 0;
    int _selected = -1;
    ::Engine::Event<int> _selectionChanged;
};

// Runs its action at the press, then after delayMs and every intervalMs while held. Advance is fed
// the held time by the owner's frame (see AddRepeatButton).
class RepeatButton : public Element {
public:
    RepeatButton(std::function<void()> action, long delayMs, long intervalMs);
    long delayMs() const { return _delayMs; }
    long intervalMs() const { return _intervalMs; }
    bool held() const { return _held; }
    bool TakesPointerDown() const override { return true; }
    // Stops the repeats (the pointer lifted, or its panel closed).
    void Release() { _held = false; }
    void PointerDown(::Engine::Vector2) override;
    void PointerUp(::Engine::Vector2) override { _held = false; }
    // Adds held time in milliseconds, running the action for each repeat point passed.
    void Advance(double ms);

private:
    std::function<void()> _action;
    long _delayMs, _intervalMs;
    bool _held = false;
    double _heldMs = 0.0, _nextMs = 0.0;
};

}  // namespace Engine::UIElements
