/*
 * Turns the constructor forms of the button attribute into the same three values: panel name, tab
 * and path pieces. The forms with a group list first join it into one text, so both kinds pass
 * through the same splitting in Init.
 */
#include "studio/debug/debug_panel_button_attribute.h"

namespace Tarnwick::Core::Runtime::Debugging {

namespace {

// Groups Cheats and Money with button Add 100 give Cheats/Money/Add 100. Since the text is split
// again afterwards, a '/' inside a group or button name makes further levels.
std::string JoinPath(const std::vector<std::string>& groups, const std::string& buttonName) {
    std::string text;
    for (const auto& g : groups) text += g + "/";
    return text + buttonName;
}

std::vector<std::string> SplitPath(const std::string& text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    // For "a//b/" the pieces start at 0, 2, 3 and 5: a is kept, the empty one at 2 dropped, b
    // kept, and the empty one at 5 dropped. The <= lets the scan reach the end of the text, and an
    // empty text yields no pieces.
    while (start <= text.size()) {
        std::size_t end = text.find('/', start);
        if (end == std::string::npos) end = text.size();
        if (end > start) pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

}  // namespace

DebugPanelButtonAttribute::DebugPanelButtonAttribute() {
    Init("", "", "");
}
DebugPanelButtonAttribute::DebugPanelButtonAttribute(const std::string& path) {
    Init("", "", path);
}
DebugPanelButtonAttribute::DebugPanelButtonAttribute(const std::string& tab, const std::string& path) {
    Init("", tab, path);
}
DebugPanelButtonAttribute::DebugPanelButtonAttribute(const std::string& debugPanelName,
                                                     const std::string& tab, const std::string& path) {
    Init(debugPanelName, tab, path);
}
DebugPanelButtonAttribute::DebugPanelButtonAttribute(const std::vector<std::string>& groups,
                                                     const std::string& buttonName) {
    Init("", "", JoinPath(groups, buttonName));
}
DebugPanelButtonAttribute::DebugPanelButtonAttribute(const std::string& tabName,
                                                     const std::vector<std::string>& groups,
                                                     const std::string& buttonName) {
    Init("", tabName, JoinPath(groups, buttonName));
}
DebugPanelButtonAttribute::DebugPanelButtonAttribute(const std::string& debugPanelName,
                                                     const std::string& tabName,
                                                     const std::vector<std::string>& groups,
                                                     const std::string& buttonName) {
    Init(debugPanelName, tabName, JoinPath(groups, buttonName));
}

// PreferHorizontalGroups is left at its default of false, as no constructor takes it.
void DebugPanelButtonAttribute::Init(const std::string& panelName, const std::string& tabName,
                                     const std::string& pathText) {
    AllowToCreateGroups = true;
    debugPanelName = panelName;
    tab = tabName;
    path = SplitPath(pathText);
}

}  // namespace Tarnwick::Core::Runtime::Debugging
