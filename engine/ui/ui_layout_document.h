#pragma once
// Layout documents and style sheets of the document UI, as JSON.
//
// A layout document is an element tree:
//   {"type": "Element", "name": "Header", "classes": ["dp-header"], "text": "...",
//    "style": {...}, "children": [...]}
// "type" names a factory entry (default "Element"); the built-in entries are Element, Label,
// Button, Toggle, Foldout, ScrollView, ListView and DropdownField, and libraries register their own. The
// document's root stands for the element it is built into: its classes, style and children go there.
//
// A style sheet maps class names to styles: {"classes": {"dp-hidden": {"display": "none"}}}.
// Style keys: left, top, width, height (px, or "N%" for height), flexGrow, flexShrink,
// flexDirection ("row" / "column"), display ("none" / "flex"), visibility ("hidden" / "visible"),
// position ("absolute" / "relative"), fontSize. An element takes the styles of its classes, sheet
// by sheet and class by class in order, then its own inline style. Sheets are applied when the tree
// is built (or by ApplyTo / ApplyToTree), and the element keeps them, as do elements added below it
// later: a class added or removed later restyles it from those sheets, keeping what its document or
// code set since (the inline style wins).
// The "hidden" class is the engine's own and always means display none.
//
// Errors (bad JSON, an unknown type or style key) throw FormatException naming the document.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/ui_element.h"

namespace Engine::UIElements {

class ElementFactory {
public:
    using Maker = std::function<std::shared_ptr<Element>()>;
    // A later registration under the same name replaces the earlier one.
    static void Register(const std::string& typeName, Maker maker);
    static bool IsRegistered(const std::string& typeName);
    // Throws FormatException for an unknown name.
    static std::shared_ptr<Element> Create(const std::string& typeName);
};

// The parsed rules of one sheet, shared by its copies and the elements it styled.
struct StyleRules {
    std::vector<std::pair<std::string, std::string>> classes;  // class -> its style as JSON text
    std::string source;
    // Applies the styles of the classes, in the element's order, onto the style.
    void Apply(const std::vector<std::string>& elementClasses, InlineStyle& style) const;
};

class StyleSheet {
public:
    static StyleSheet Parse(const std::string& json, const std::string& source = "style sheet");
    // Applies the styles of the element's classes to its inline style.
    void ApplyTo(Element& element) const;
    // The same for the element and every descendant.
    void ApplyToTree(Element& element) const;
    bool HasClass(const std::string& cls) const;

private:
    std::shared_ptr<StyleRules> _rules = std::make_shared<StyleRules>();
};

class LayoutDocument {
public:
    // Builds the document into the element: its classes, style and children.
    static void Build(const std::string& json, Element& into, const std::vector<StyleSheet>& sheets = {},
                      const std::string& source = "layout");
};

}  // namespace Engine::UIElements
