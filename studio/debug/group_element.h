/*
 * Combines flag bits into group layouts and routes added content into an inner container instead
 * of the group itself. Expansion state lives in an optional foldout, so the accessors cope without
 * one. A subclass with its own content overrides CreateGroupContent, constructs through Deferred
 * and then calls Build: a virtual call made in the base constructor would not reach the override.
 */
#pragma once
// GroupElement: a group of the content API, shaped by GroupOptions; ScrollableGroupElement is the
// default main group of a tab (vertical, borderless, scrolling content).
#include <cstdint>
#include <string>

#include "studio/debug/ui_elements.h"

namespace Tarnwick::Core::Runtime::Debugging {

enum class GroupOptions : std::int32_t {
    None = 0,
    Horizontal = 1,
    Vertical = 2,
    Expandable = 4,
    Borderless = 8
};
constexpr GroupOptions operator|(GroupOptions a, GroupOptions b) {
    return static_cast<GroupOptions>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
// True when the two share at least one bit: Vertical | Borderless is 10, and 10 & 4 is 0, so
// Expandable is not set. Testing for None gives false.
constexpr bool HasOption(GroupOptions set, GroupOptions flag) {
    return (static_cast<std::int32_t>(set) & static_cast<std::int32_t>(flag)) != 0;
}

class GroupElement : public Element {
public:
    explicit GroupElement(GroupOptions options);
    GroupElement(GroupOptions options, const std::string& label);
    GroupElement(GroupOptions options, const char* label)
        : GroupElement(options, std::string(label ? label : "")) {}

    Element& GroupContentContainer() { return *_contentContainer; }
    Foldout* expander() const { return _expander.get(); }
    bool Expanded() const { return _expander && _expander->value(); }
    // Without a foldout this does nothing and Expanded() stays false.
    void set_Expanded(bool value) {
        if (_expander) _expander->set_value(value);
    }
    void AddContent(ElementPtr element) { _contentContainer->Add(std::move(element)); }

protected:
    struct Deferred {};
    // For subclasses with their own content: Build(options) must follow.
    explicit GroupElement(Deferred) : Element("Group") {}
    void Build(GroupOptions options);
    virtual ElementPtr CreateGroupContent() { return Make<Element>("ContentContainer"); }

private:
    ElementPtr _contentContainer;
    std::shared_ptr<Foldout> _expander;
};

class ScrollableGroupElement : public GroupElement {
public:
    ScrollableGroupElement();

protected:
    ElementPtr CreateGroupContent() override;
};

}  // namespace Tarnwick::Core::Runtime::Debugging
