#pragma once
// TabElement: a tab button of the side menu; selecting it shows its content group and hides the
// content of the sibling tab it replaces.
#include <memory>
#include <string>
#include <vector>

#include "studio/debug/ui_elements.h"

namespace Tarnwick::Core::Runtime::Debugging {

class TabElement : public Button {
public:
    TabElement(const std::string& label, ElementPtr content);

    void Select();
    void Deselect();
    bool Selected() const;
    Element* content() const { return _content.get(); }
    ::Engine::EventSink<>& onSelect() { return _onSelect; }
    ::Engine::EventSink<>& onDeselect() { return _onDeselect; }

    static std::vector<TabElement*> GetTabs(Element& tabsRoot);
    static TabElement* FirstOrDefault(Element& tabsRoot, const std::string& tabName);
    static void Initialize(Element& tabsRoot, TabElement* selectedTab);
    bool IsClickable() const override { return true; }

protected:
    void OnClicked() override;

private:
    ElementPtr _content;
    ::Engine::Event<> _onSelect, _onDeselect;
};

}  // namespace Tarnwick::Core::Runtime::Debugging
