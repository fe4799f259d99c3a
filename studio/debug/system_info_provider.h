#pragma once
// SystemInfoProvider: the "System" tab (priority 0). Lists the device, battery, build, display,
// run time, features and graphics values in titled blocks; a header button, shown while the tab is
// on screen, formats every line again so the display and run-time values are current.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "studio/debug/content_provider.h"
#include "studio/debug/system_info_category_element.h"
#include "studio/debug/ui_elements.h"

namespace Tarnwick::Core::Runtime::Debugging {

class SystemInfoProvider : public ContentProvider {
    ENGINE_TYPE_PLAIN(SystemInfoProvider, ContentProvider,
                      "Tarnwick.Core.Runtime.Debugging.SystemInfoProvider", "Tarnwick.Core.Runtime.Debugging")

public:
    static constexpr const char* RefreshButtonName = "SystemInfo-Refresh";
    using Categories = std::vector<std::pair<std::string, InfoEntries>>;

    int GetTabPriority() const override { return 0; }
    std::string GetTabName() const override { return "System"; }
    void PopulateContent() override;

    // "512 B", "1.5 KB", "5.6 GB": binary units, at most three decimals.
    static std::string GetBytesReadable(std::int64_t bytes);
    // The categories in display order, constants read now.
    static Categories CollectCategories();

    void InternalRefresh();
    const Categories& info() const { return _info; }
    const std::vector<std::shared_ptr<SystemInfoCategoryElement>>& categories() const { return _categories; }
    Button* refreshHeaderButton() const { return _refreshHeaderButton.get(); }

protected:
    void OnPanelEnabled() override;
    void OnPanelDisabled() override;

private:
    Categories _info;
    std::vector<std::shared_ptr<SystemInfoCategoryElement>> _categories;
    std::shared_ptr<Button> _refreshHeaderButton;
    ::Engine::Subscription _refreshSubscription;
};

}  // namespace Tarnwick::Core::Runtime::Debugging
