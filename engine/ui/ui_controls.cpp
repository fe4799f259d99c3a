/*
 * Carries out the state changes behind the document controls. A change that raises an event is
 * stored first, so listeners read the new state, and a write that changes nothing raises nothing.
 * ListView leans on ScrollView: scrolling or a new height leads to RefreshItems, which reuses a
 * small pool of rows, with _rows[i] showing the item in _bound[i]. DropdownField places its menu
 * and blocker under its topmost ancestor and has to remove them itself.
 */
#include "engine/ui/ui_controls.h"

#include <algorithm>
#include <cmath>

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
    // Content shorter than the viewport gives a limit of 0. With 5000 of content and 200 of
    // viewport the offset stops at 4800.
    const float maxOffset = contentHeight > viewportHeight ? contentHeight - viewportHeight : 0.0f;
    float y = scrollOffset.y + dy;
    if (y > maxOffset) y = maxOffset;
    if (y < 0.0f) y = 0.0f;
    if (y == scrollOffset.y) return;
    scrollOffset.y = y;
    _scrolled.Raise();
}

void ScrollView::PointerMove(::Engine::Vector2 position) {
    // Dragging up (the finger moves towards the top) shows what is further down.
    ScrollBy(_lastY - position.y);
    _lastY = position.y;
}

int DropdownField::index() const {
    return Valid(_index);
}

void DropdownField::set_index(int value) {
    value = Valid(value);
    // Compares with index(), not _index: a stored index that the choices no longer cover already
    // reads as -1.
    if (value == index()) return;
    _index = value;
    _changed.Raise(value);
}

std::string DropdownField::valueText() const {
    const int i = index();
    return i < 0 ? std::string() : _choices[static_cast<std::size_t>(i)];
}

void DropdownField::set_value(const std::string& text) {
    auto it = std::find(_choices.begin(), _choices.end(), text);
    set_index(it == _choices.end() ? -1 : static_cast<int>(it - _choices.begin()));
}

DropdownField::~DropdownField() {
    // The menu hangs under the root, not under this field, and its handlers hold this, so it has
    // to go first.
    CloseMenu();
}

void DropdownField::CloseMenu() {
    if (_menu) _menu->RemoveFromHierarchy();
    if (_blocker) _blocker->RemoveFromHierarchy();
    _menu.reset();
    _blocker.reset();
}

void DropdownField::OnClicked() {
    if (isMenuOpen()) {
        CloseMenu();
        return;
    }
    Element* root = this;
    while (root->parent()) root = root->parent();
    if (root == this) return;
    _blocker = Make<Element>("DropdownBlocker");
    InlineStyle& b = _blocker->style();
    b.absolute = true;
    b.left = b.top = 0.0f;
    b.width = root->layout().width;
    b.height = root->layout().height;
    _blocker->onClick().Add([this] { CloseMenu(); });
    _menu = Make<Element>("DropdownMenu");
    _menu->AddToClassList("dropdown-menu");
    InlineStyle& m = _menu->style();
    m.absolute = true;
    m.left = layout().x - root->layout().x;
    // Positions are taken relative to the root: a field at the root's top, 50 tall, opens its menu
    // at 50, and three choices make the menu 120 tall.
    m.top = layout().y + layout().height - root->layout().y;
    m.width = layout().width;
    m.height = menuItemHeight * static_cast<float>(_choices.size());
    for (std::size_t i = 0; i < _choices.size(); ++i) {
        auto item = Make<Button>(_choices[i], "DropdownMenuItem");
        item->AddToClassList("dropdown-menu-item");
        item->style().height = menuItemHeight;
        const int index = static_cast<int>(i);
        item->onClick().Add([this, index] {
            CloseMenu();
            Choose(index);
        });
        _menu->Add(item);
    }
    // The blocker goes in before the menu, so that the menu's buttons lie over it and get their
    // taps.
    root->Add(_blocker);
    root->Add(_menu);
}

ListView::ListView(std::string name) : Element(std::move(name)), _scroll(Make<ScrollView>("ListViewScroll")) {
    _scroll->virtualItemHeight = _itemHeight;
    _scroll->style().flexGrow = 1.0f;
    _scroll->onScrolled().Add([this] { RefreshItems(); });
    _scroll->onGeometryChanged().Add([this] { FitViewport(); });
    Add(_scroll);
}

void ListView::set_fixedItemHeight(float value) {
    if (value <= 0.0f || value == _itemHeight) return;
    _itemHeight = value;
    _scroll->virtualItemHeight = value;
    RefreshItems();
}

void ListView::FitViewport() {
    const float height = _scroll->layout().height;
    if (height == _scroll->viewportHeight) return;
    _scroll->viewportHeight = height;
    RefreshItems();
}

int ListView::IndexOfRow(const Element* row) const {
    for (std::size_t i = 0; i < _rows.size(); ++i)
        if (_rows[i].get() == row) return _bound[i];
    return -1;
}

void ListView::RefreshItems() {
    const int count = itemsCount();
    ScrollView& scroll = *_scroll;
    scroll.contentHeight = _itemHeight * static_cast<float>(count);
    const float maxOffset = std::max(0.0f, scroll.contentHeight - scroll.viewportHeight);
    // A shrunken list may leave the offset past its end; _first is computed from the offset, so
    // the clamp has to come before that.
    scroll.scrollOffset.y = std::clamp(scroll.scrollOffset.y, 0.0f, maxOffset);
    if (_selected >= count) Select(-1, true);
    _first = static_cast<int>(scroll.scrollOffset.y / _itemHeight);
    // One row beyond the rounded-up count covers a partly scrolled top row: a viewport of 200 with
    // rows of 50 and offset 120 starts at item 2 and uses 5 rows, items 2 to 6.
    const int wanted = std::min(count, static_cast<int>(std::ceil(scroll.viewportHeight / _itemHeight)) + 1);
    while (static_cast<int>(_rows.size()) < wanted && makeItem) {
        ElementPtr row = makeItem();
        if (!row) break;
        row->AddToClassList(itemClass);
        // The handler is stored in the row itself, so it holds a raw pointer; a shared one would
        // keep the row alive. The item is looked up at the click because scrolling rebinds the
        // row.
        Element* raw = row.get();
        row->onClick().Add([this, raw] {
            if (selectionType == SelectionType::None) return;
            const int index = IndexOfRow(raw);
            if (index >= 0) set_selectedIndex(index);
        });
        scroll.Add(row);
        _rows.push_back(row);
        _bound.push_back(-1);
    }
    for (std::size_t i = 0; i < _rows.size(); ++i) {
        Element& row = *_rows[i];
        const int index = _first + static_cast<int>(i);
        const int show = index < count ? index : -1;
        if (_bound[i] != show) {
            if (_bound[i] >= 0 && unbindItem) unbindItem(row, _bound[i]);
            _bound[i] = show;
        }
        row.SetDisplayNone(show < 0);
        // Binds again even when the index is the same, so a refresh also shows changed item
        // content.
        if (show >= 0 && bindItem) bindItem(row, show);
        row.EnableInClassList(selectedItemClass, show >= 0 && show == _selected);
    }
}

void ListView::Rebuild() {
    for (std::size_t i = 0; i < _rows.size(); ++i) {
        if (_bound[i] >= 0 && unbindItem) unbindItem(*_rows[i], _bound[i]);
        _rows[i]->RemoveFromHierarchy();
    }
    _rows.clear();
    _bound.clear();
    RefreshItems();
}

void ListView::ScrollToItem(int index) {
    const int count = itemsCount();
    if (count == 0) return;
    if (index < 0 || index >= count) index = count - 1;
    ScrollView& scroll = *_scroll;
    // ScrollBy clamps against contentHeight, which may date from an older item count.
    scroll.contentHeight = _itemHeight * static_cast<float>(count);
    const float top = _itemHeight * static_cast<float>(index);
    const float bottom = top + _itemHeight;
    float offset = scroll.scrollOffset.y;
    if (top < offset)
        offset = top;
    else if (bottom > offset + scroll.viewportHeight)
        offset = bottom - scroll.viewportHeight;
    scroll.ScrollBy(offset - scroll.scrollOffset.y);
    // ScrollBy raises nothing when the offset stays put, so the rows are refreshed here as well.
    RefreshItems();
}

void ListView::Select(int index, bool notify) {
    if (index < -1 || index >= itemsCount()) index = -1;
    if (index == _selected) return;
    _selected = index;
    // Rows without an item are bound to -1, which would otherwise match an empty selection.
    for (std::size_t i = 0; i < _rows.size(); ++i)
        _rows[i]->EnableInClassList(selectedItemClass, _bound[i] >= 0 && _bound[i] == _selected);
    if (notify) _selectionChanged.Raise(index);
}

void ListView::set_selectedIndex(int index) {
    Select(index, true);
}

void ListView::SetSelectionWithoutNotify(int index) {
    Select(index, false);
}

RepeatButton::RepeatButton(std::function<void()> action, long delayMs, long intervalMs)
    : _action(std::move(action)), _delayMs(delayMs), _intervalMs(intervalMs) {}

void RepeatButton::PointerDown(::Engine::Vector2) {
    if (!enabledInHierarchy()) return;
    // Set before the action runs, so an action that calls Release ends the repeats at once.
    _held = true;
    _heldMs = 0.0;
    _nextMs = static_cast<double>(_delayMs);
    if (_action) _action();
}

void RepeatButton::Advance(double ms) {
    if (!_held) return;
    _heldMs += ms;
    // A long frame catches up: delay 400 and interval 100 with 650 ms held runs the action at 400,
    // 500 and 600 and leaves 700 next.
    while (_held && _heldMs >= _nextMs) {
        if (_action) _action();
        // A zero interval repeats once per advance instead of forever.
        _nextMs += _intervalMs > 0 ? static_cast<double>(_intervalMs) : (_heldMs - _nextMs) + 1.0;
    }
}

}  // namespace Engine::UIElements
