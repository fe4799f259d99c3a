#pragma once
// MenuGroup: at its start closes its menus (leaving their shared content alone) and then opens the
// chosen start menu through the group, with its shared content.
#include "engine/core/ref.h"
#include "studio/components/group_base.h"
#include "studio/components/menu.h"
#include "studio/core/optional.h"

namespace Tarnwick::Components::Runtime {

class MenuGroup : public GroupBase<Menu> {
    ENGINE_TYPE(MenuGroup, GroupBase<Menu>, "Tarnwick.Components.Runtime.MenuGroup",
                "Tarnwick.Components.Runtime")

public:
    bool CloseAllAtStart() const { return _closeAllAtStart; }
    void set_CloseAllAtStart(bool value) { _closeAllAtStart = value; }
    ::Tarnwick::Core::Runtime::Optional<::Engine::Ref<Menu>>& OpenAtStart() { return _openAtStart; }

    void Start() override;

private:
    bool _closeAllAtStart = true;
    ::Tarnwick::Core::Runtime::Optional<::Engine::Ref<Menu>> _openAtStart;
};

}  // namespace Tarnwick::Components::Runtime
