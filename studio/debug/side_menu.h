#pragma once
// SideMenu: the sliding tab list of the debug panel. Its cancel buttons are shown only while it is
// open and close it at the end of the frame they are pressed in.
#include "studio/debug/ui_elements.h"

namespace Tarnwick::Core::Runtime::Debugging {

class SideMenu : public Element {
public:
    static constexpr const char* FullTypeName = "Tarnwick.Core.Runtime.Debugging.SideMenu";
    explicit SideMenu(std::string name = "SideMenu") : Element(std::move(name)) {}

    void ToggleMenu();
    void RegisterCancelButton(Element& button);
    // The child "SidePanelContent", looked up on first use; none when absent.
    Element* Content();
    bool IsMenuOpened() const { return _isMenuOpened; }
    ::Engine::EventSink<bool>& onVisibleChanged() { return _onVisibleChanged; }

private:
    Element* _content = nullptr;
    bool _isMenuOpened = false;
    ::Engine::Event<bool> _onVisibleChanged;
};

// ContentsHeader: the row above a tab's page, with a left and a right zone.
class ContentsHeader : public Element {
public:
    static constexpr const char* FullTypeName = "Tarnwick.Core.Runtime.Debugging.ContentsHeader";
    explicit ContentsHeader(std::string name = "ContentHeader");
    Element& LeftContainer() { return *_left; }
    Element& RightContainer() { return *_right; }

private:
    ElementPtr _left, _right;
};

}  // namespace Tarnwick::Core::Runtime::Debugging
