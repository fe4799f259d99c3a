/*
 * Ties each tab button to a content element: the selected tab is marked by a style class, which is
 * the only record of the selection, and its content is shown and enabled.
 */
#include "studio/debug/tab_element.h"

#include "studio/debug/style_classes.h"

namespace Tarnwick::Core::Runtime::Debugging {

TabElement::TabElement(const std::string& label, ElementPtr content) : _content(std::move(content)) {
    Add(Make<Label>(label));
    // FirstOrDefault relies on this prefix: it finds "System" under the name "TabSystem".
    set_name("Tab" + label);
    AddToClassList(StyleClasses::tab);
}

bool TabElement::Selected() const {
    return ClassListContains(StyleClasses::selectedTab);
}

void TabElement::Select() {
    if (Element* p = parent()) {
        // Loops over a copy, so a deselect handler may change the parent's children without
        // upsetting the loop.
        for (auto& sibling : std::vector<ElementPtr>(p->children())) {
            auto* tab = dynamic_cast<TabElement*>(sibling.get());
            if (tab && tab != this && tab->Selected()) tab->Deselect();
        }
    }
    AddToClassList(StyleClasses::selectedTab);
    if (_content) {
        // Enabled first: showing it raises the provider's enable-state callback, which may use it.
        _content->SetEnabled(true);
        StyleClasses::SetHidden(*_content, false);
    }
    _onSelect.Raise();
}

void TabElement::Deselect() {
    RemoveFromClassList(StyleClasses::selectedTab);
    if (_content) {
        StyleClasses::SetHidden(*_content, true);
        _content->SetEnabled(false);
    }
    _onDeselect.Raise();
}

void TabElement::OnClicked() {
    // A tap on the current tab does nothing, so onSelect is not raised twice.
    if (!Selected()) Select();
}

std::vector<TabElement*> TabElement::GetTabs(Element& tabsRoot) {
    return tabsRoot.QueryAll<TabElement>();
}

TabElement* TabElement::FirstOrDefault(Element& tabsRoot, const std::string& tabName) {
    for (auto* tab : GetTabs(tabsRoot))
        if (tab->name() == "Tab" + tabName) return tab;
    return nullptr;
}

void TabElement::Initialize(Element& tabsRoot, TabElement* selectedTab) {
    auto tabs = GetTabs(tabsRoot);
    // Every tab is deselected, marked or not, so that all contents start hidden and disabled
    // before one is shown.
    for (auto* tab : tabs) tab->Deselect();
    if (selectedTab)
        selectedTab->Select();
    else if (!tabs.empty())
        tabs.front()->Select();
}

}  // namespace Tarnwick::Core::Runtime::Debugging
