#pragma once
// Menu: a UI panel shown by activating its scene object, so a menu is open exactly while its object
// is active. Opening a main menu closes the other open main menus of its group; overlay menus stack
// on top, and an open overlay menu with _keepOnTop is moved back on top whenever another opens.
// Shared-content requests are switched on while the menu is open and off when it closes, except
// during its group's start-up closing. An open overlay menu with _closeOnEscape closes on the
// escape (back) key.
#include <vector>

#include "engine/core/enum_type.h"
#include "studio/components/group_item_base.h"
#include "studio/components/shared_content_request.h"

namespace Tarnwick::Components::Runtime {

enum class MenuType { Overlay = 0, Main = 1 };
ENGINE_ENUM(MenuType, "Tarnwick.Components.Runtime.MenuType", "Tarnwick.Components.Runtime", Overlay, Main)

class Menu : public GroupItemBase<Menu> {
    ENGINE_TYPE(Menu, GroupItemBase<Menu>, "Tarnwick.Components.Runtime.Menu", "Tarnwick.Components.Runtime")

public:
    using Request = ::Tarnwick::SharedContents::Runtime::StatableSharedContentRequest;
    using GroupItemBase<Menu>::Open;
    using GroupItemBase<Menu>::Close;

    bool IsOpen() const;
    MenuType Type() const { return _type; }
    void set_Type(MenuType value) { _type = value; }
    bool KeepOnTop() const { return _keepOnTop; }
    void set_KeepOnTop(bool value) { _keepOnTop = value; }
    bool CloseOnEscape() const { return _closeOnEscape; }
    void set_CloseOnEscape(bool value) { _closeOnEscape = value; }
    std::vector<Request>& SharedContent() { return _sharedContent; }

    bool Close(const Items& otherItems) override;
    bool Open(const Items& otherItems) override;
    bool Open_Internal() override;
    bool Close_Internal() override;

    // Moves the menu's node to the last sibling place (drawn on top).
    static void SetOnTop(Menu& menu);

protected:
    virtual void OnOpen() {}
    virtual void OnClose() {}

private:
    void Update() override;
    bool InGroupInitProcess() const;
    void SwitchSharedContent(bool state);

    MenuType _type = MenuType::Overlay;
    bool _keepOnTop = false;
    bool _closeOnEscape = true;
    std::vector<Request> _sharedContent;
};

}  // namespace Tarnwick::Components::Runtime
