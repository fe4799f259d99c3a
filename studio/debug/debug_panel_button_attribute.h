#pragma once
// DebugPanelButtonAttribute: marks a static, argument-less method as a debug-panel button. The path
// holds the group names from outside in, then the button's caption; a path text is split on '/'
// with empty pieces dropped. An empty panel name means any panel, an empty tab no particular tab.
#include <string>
#include <vector>

namespace Tarnwick::Core::Runtime::Debugging {

struct DebugPanelButtonAttribute {
    DebugPanelButtonAttribute();
    explicit DebugPanelButtonAttribute(const std::string& path);
    DebugPanelButtonAttribute(const std::string& tab, const std::string& path);
    DebugPanelButtonAttribute(const std::string& debugPanelName, const std::string& tab,
                              const std::string& path);
    DebugPanelButtonAttribute(const std::vector<std::string>& groups, const std::string& buttonName);
    DebugPanelButtonAttribute(const std::string& tabName, const std::vector<std::string>& groups,
                              const std::string& buttonName);
    DebugPanelButtonAttribute(const std::string& debugPanelName, const std::string& tabName,
                              const std::vector<std::string>& groups, const std::string& buttonName);

    std::string debugPanelName;
    std::string tab;
    std::vector<std::string> path;
    bool AllowToCreateGroups = true;
    bool PreferHorizontalGroups = false;

private:
    void Init(const std::string& panelName, const std::string& tabName, const std::string& pathText);
};

}  // namespace Tarnwick::Core::Runtime::Debugging
