/*
 * Slides the menu by its left offset and raises the visibility event, which registered cancel
 * buttons follow to show or hide themselves.
 */
#include "studio/debug/side_menu.h"

#include <memory>

#include "studio/core/delayed_call.h"

namespace Tarnwick::Core::Runtime::Debugging {

void SideMenu::ToggleMenu() {
    _isMenuOpened = !_isMenuOpened;
    // Closed means shifted left by the full resolved width, so a menu 300 wide sits at -300.
    style().left = _isMenuOpened ? 0.0f : -resolvedWidth();
    _onVisibleChanged.Raise(_isMenuOpened);
}

void SideMenu::RegisterCancelButton(Element& button) {
    button.style().visible = false;
    // Both handlers hold weak pointers, so neither element keeps the other alive and a late call
    // finds null and does nothing.
    std::weak_ptr<Element> self = weak_from_this();
    button.onClick().Add([self] {
        ::Tarnwick::Common::Runtime::DelayedCall::WaitEndOfFrame([self] {
            if (auto menu = self.lock()) static_cast<SideMenu&>(*menu).ToggleMenu();
        });
    });
    std::weak_ptr<Element> target = button.weak_from_this();
    _onVisibleChanged.Add([target](bool open) {
        if (auto b = target.lock()) b->style().visible = open;
    });
}

Element* SideMenu::Content() {
    // A missing child leaves the pointer null, so the search is repeated on the next call.
    if (!_content) _content = Q("SidePanelContent");
    return _content;
}

ContentsHeader::ContentsHeader(std::string name)
    : Element(std::move(name)), _left(Make<Element>("LeftZone")), _right(Make<Element>("RightZone")) {
    // A row: the left zone takes the free room, so the right zone and what follows sit at the right.
    style().row = true;
    _left->style().row = true;
    _left->style().flexGrow = 1.0f;
    _right->style().row = true;
    Add(_left);
    Add(_right);
}

}  // namespace Tarnwick::Core::Runtime::Debugging
