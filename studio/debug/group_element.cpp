/*
 * Assembles a group from an outer element and an inner content container, which sits directly
 * inside it or within a foldout. The options become style classes, and the constructors share
 * Build for this work. Build obtains the container through CreateGroupContent, which a derived
 * class can replace.
 */
#include "studio/debug/group_element.h"

#include "studio/debug/style_classes.h"

namespace Tarnwick::Core::Runtime::Debugging {

GroupElement::GroupElement(GroupOptions options) : Element("Group") {
    Build(options);
}

GroupElement::GroupElement(GroupOptions options, const std::string& label) : Element("Group") {
    Build(options);
    if (_expander) {
        _expander->set_text(label);
    } else {
        auto title = Make<Label>(label, "Label");
        title->AddToClassList(StyleClasses::groupTitle);
        // Build has already added the container, so the title is inserted at index 0 to come
        // before it.
        Insert(0, title);
    }
    // The title element stays in place even when its text is empty; the class marks the group as
    // untitled.
    if (label.empty()) AddToClassList(StyleClasses::noTitle);
    set_name("Group" + label);
}

void GroupElement::Build(GroupOptions options) {
    AddToClassList(StyleClasses::group);
    _contentContainer = CreateGroupContent();
    if (HasOption(options, GroupOptions::Expandable)) {
        _expander = Make<Foldout>("Expander");
        _expander->AddToClassList(StyleClasses::expander);
        // An expandable group starts unfolded.
        _expander->set_value(true);
        Add(_expander);
        _expander->content().Add(_contentContainer);
    } else {
        Add(_contentContainer);
    }
    if (HasOption(options, GroupOptions::Vertical))
        _contentContainer->AddToClassList(StyleClasses::verticalGroup);
    if (HasOption(options, GroupOptions::Horizontal))
        _contentContainer->AddToClassList(StyleClasses::horizontalGroup);
    if (HasOption(options, GroupOptions::Borderless)) {
        AddToClassList(StyleClasses::borderless);
        AddToClassList(StyleClasses::noTitle);
    }
}

// The Deferred base constructor leaves Build to this class. During base construction a virtual
// call would still reach the base version of CreateGroupContent; called from here, it reaches the
// override below and the content becomes a ScrollView.
ScrollableGroupElement::ScrollableGroupElement() : GroupElement(Deferred{}) {
    Build(GroupOptions::Vertical | GroupOptions::Borderless);
}

ElementPtr ScrollableGroupElement::CreateGroupContent() {
    return Make<ScrollView>("ContentContainer");
}

}  // namespace Tarnwick::Core::Runtime::Debugging
