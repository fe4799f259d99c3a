#include "studio/components/menu_group.h"

namespace Tarnwick::Components::Runtime {

void MenuGroup::Describe(::Engine::TypeBuilder<MenuGroup>& t) {
    t.Field("_closeAllAtStart", &MenuGroup::_closeAllAtStart).SerializeField();
    t.Field("_openAtStart", &MenuGroup::_openAtStart).SerializeField();
}

void MenuGroup::Start() {
    if (_closeAllAtStart) {
        // Cleared again even when a close fails, so later opens switch their shared content.
        struct InitScope {
            MenuGroup& group;
            explicit InitScope(MenuGroup& g) : group(g) { group.set_IsInitProcess(true); }
            ~InitScope() { group.set_IsInitProcess(false); }
        } scope(*this);
        CloseAllItems();
    }
    if (_openAtStart.Enabled && _openAtStart.Value) _openAtStart.Value->Open();
}

}  // namespace Tarnwick::Components::Runtime
