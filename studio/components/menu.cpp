/*
 * Opens and closes a menu by activating its object, in a fixed order: shared content first, then
 * the object, then the hook, then the _onOpen or _onClose event. Open with a list also settles the
 * other menus of that list, closing rival main menus before this one appears and restoring
 * kept-on-top overlays above it. The _Internal methods change only this menu and return false when
 * it is already in the wanted state.
 */
#include "studio/components/menu.h"

#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/transform.h"

namespace Tarnwick::Components::Runtime {

// The casts pick the overloads without parameters, because Open and Close also exist with a list.
void Menu::Describe(::Engine::TypeBuilder<Menu>& t) {
    t.Field("_type", &Menu::_type).SerializeField();
    t.Field("_keepOnTop", &Menu::_keepOnTop).SerializeField();
    t.Field("_closeOnEscape", &Menu::_closeOnEscape).SerializeField();
    t.Field("_sharedContent", &Menu::_sharedContent).SerializeField();
    // Designer-wired events open and close menus by name.
    t.Method("Open", static_cast<void (GroupItemBase<Menu>::*)()>(&GroupItemBase<Menu>::Open));
    t.Method("Close", static_cast<void (GroupItemBase<Menu>::*)()>(&GroupItemBase<Menu>::Close));
}

bool Menu::IsOpen() const {
    return gameObject()->activeSelf();
}

bool Menu::Open(const Items& otherItems) {
    if (IsOpen()) return false;
    // Callbacks below may change the group's list: walk a copy.
    const Items others = otherItems;
    if (_type == MenuType::Main)
        for (const auto& other : others)
            if (other && other.Get() != this && other->IsOpen() && other->_type == MenuType::Main)
                other->Close_Internal();
    SetOnTop(*this);
    Open_Internal();
    // Runs last because SetOnTop above put this menu over them: opening overlay while sticky is
    // open ends as overlay, sticky.
    for (const auto& other : others)
        if (other && other.Get() != this && other->IsOpen() && other->_type == MenuType::Overlay &&
            other->_keepOnTop)
            SetOnTop(*other);
    return true;
}

bool Menu::Close(const Items&) {
    return Close_Internal();
}

bool Menu::Open_Internal() {
    if (IsOpen()) return false;
    if (!InGroupInitProcess()) SwitchSharedContent(true);
    gameObject()->SetActive(true);
    OnOpen();
    _onOpen.Invoke();
    return true;
}

bool Menu::Close_Internal() {
    if (!IsOpen()) return false;
    if (!InGroupInitProcess()) SwitchSharedContent(false);
    gameObject()->SetActive(false);
    OnClose();
    _onClose.Invoke();
    return true;
}

void Menu::SetOnTop(Menu& menu) {
    auto own = menu.transform();
    if (auto parent = own->parent()) own->SetSiblingIndex(parent->childCount() - 1);
}

void Menu::Update() {
    if (_type == MenuType::Overlay && _closeOnEscape &&
        ::Engine::Input::GetKeyDown(::Engine::KeyCode::Escape))
        Close();
}

// A menu without a group is never in start-up, so its shared content is switched whenever it opens
// or closes.
bool Menu::InGroupInitProcess() const {
    return _group && _group->IsInitProcess();
}

void Menu::SwitchSharedContent(bool state) {
    for (auto& request : _sharedContent) request.InvokeState(state);
}

}  // namespace Tarnwick::Components::Runtime
