/*
 * Turns JSON text into element trees and class styles. Build parses a document and BuildInto walks
 * it recursively, making children through the factory and applying classes, sheets and inline
 * style to each element. StyleSheet::Parse checks each class style and keeps it as text, which
 * StyleRules::Apply parses again whenever an element is restyled. Format errors are thrown as
 * FormatException with the source name in front.
 */
#include "engine/ui/ui_layout_document.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/base/exceptions.h"
#include "engine/core/base/statics.h"
#include "engine/ui/ui_controls.h"

namespace Engine::UIElements {

namespace {

using Json = nlohmann::ordered_json;

struct FactoryState {
    std::map<std::string, ElementFactory::Maker> makers;
    FactoryState() {
        makers["Element"] = [] { return Make<Element>(); };
        makers["Label"] = [] { return Make<Label>(); };
        makers["Button"] = [] { return Make<Button>(); };
        makers["Toggle"] = [] { return Make<Toggle>(); };
        makers["Foldout"] = [] { return Make<Foldout>(); };
        makers["ScrollView"] = [] { return Make<ScrollView>(); };
        makers["ListView"] = [] { return Make<ListView>(); };
        makers["DropdownField"] = [] { return Make<DropdownField>(); };
    }
};

FactoryState& Factory() {
    return Statics::Instance<FactoryState>();
}

// Being noreturn lets ParseJson end in its catch block without returning a value.
[[noreturn]] void Fail(const std::string& source, const std::string& what) {
    throw FormatException(source + ": " + what);
}

Json ParseJson(const std::string& text, const std::string& source) {
    try {
        return Json::parse(text);
    } catch (const Json::exception& e) {
        Fail(source, std::string("not JSON: ") + e.what());
    }
}

// Integers are accepted and converted, but a number written as a string is refused.
float Number(const Json& v, const std::string& key, const std::string& source) {
    if (!v.is_number()) Fail(source, "style '" + key + "' needs a number");
    return v.get<float>();
}

// Writes only the fields whose keys are present, so several styles can be layered on one
// InlineStyle. Fields written before a bad key keep their new values when it throws.
void ApplyStyle(const Json& style, InlineStyle& s, const std::string& source) {
    if (!style.is_object()) Fail(source, "a style is an object");
    for (const auto& [key, v] : style.items()) {
        if (key == "left")
            s.left = Number(v, key, source);
        else if (key == "top")
            s.top = Number(v, key, source);
        else if (key == "width")
            s.width = Number(v, key, source);
        else if (key == "height") {
            // Pixels and percent exclude each other, so each branch clears the other field: "50%"
            // stores 50 in heightPercent and resets height.
            if (v.is_string()) {
                const std::string text = v.get<std::string>();
                if (text.empty() || text.back() != '%')
                    Fail(source, "height '" + text + "' is a number or N%");
                // A lone "%" leaves an empty string, for which stof throws.
                try {
                    s.heightPercent = std::stof(text.substr(0, text.size() - 1));
                } catch (const std::exception&) {
                    Fail(source, "height '" + text + "' is a number or N%");
                }
                s.height.reset();
            } else {
                s.height = Number(v, key, source);
                s.heightPercent.reset();
            }
        } else if (key == "flexGrow")
            s.flexGrow = Number(v, key, source);
        else if (key == "flexShrink")
            s.flexShrink = Number(v, key, source);
        else if (key == "fontSize")
            s.fontSize = Number(v, key, source);
        else if (key == "flexDirection")
            s.row = v == "row";
        else if (key == "display")
            s.displayNone = v == "none";
        else if (key == "visibility")
            s.visible = v != "hidden";
        else if (key == "position")
            s.absolute = v == "absolute";
        else
            Fail(source, "unknown style '" + key + "'");
    }
}

void BuildInto(const Json& node, Element& e, const std::vector<StyleSheet>& sheets,
               const std::string& source) {
    if (!node.is_object()) Fail(source, "an element is an object");
    if (node.contains("name")) e.set_name(node["name"].get<std::string>());
    if (node.contains("text")) e.set_text(node["text"].get<std::string>());
    if (node.contains("classes"))
        for (const auto& c : node["classes"]) e.AddToClassList(c.get<std::string>());
    for (const auto& sheet : sheets) sheet.ApplyTo(e);
    // Comes after the sheets so that the document's own value wins: with a class width of 100 and
    // a style width of 120, Restyle sees the difference and keeps 120 at later class changes.
    if (node.contains("style")) ApplyStyle(node["style"], e.style(), source);
    if (node.value("picking", std::string("position")) == "ignore") e.pickingMode = PickingMode::Ignore;
    if (node.contains("children")) {
        for (const auto& child : node["children"]) {
            // A child that is not an object passes as "Element" here and is then refused by
            // BuildInto with the proper message.
            const std::string type =
                child.is_object() ? child.value("type", std::string("Element")) : "Element";
            // Checked before Create so that the error names the source, which Create does not
            // know.
            if (!ElementFactory::IsRegistered(type)) Fail(source, "unknown element type '" + type + "'");
            auto made = ElementFactory::Create(type);
            // Children of a foldout go into its content.
            Element& parent = dynamic_cast<Foldout*>(&e) ? static_cast<Foldout&>(e).content() : e;
            // Added before it is filled, so the child takes over its parent's rules first, and a
            // failure further down leaves the elements built so far in the tree.
            parent.Add(made);
            BuildInto(child, *made, sheets, source);
        }
    }
}

}  // namespace

void ElementFactory::Register(const std::string& typeName, Maker maker) {
    // A name that is already registered is replaced, built-in ones included.
    Factory().makers[typeName] = std::move(maker);
}

bool ElementFactory::IsRegistered(const std::string& typeName) {
    return Factory().makers.count(typeName) > 0;
}

std::shared_ptr<Element> ElementFactory::Create(const std::string& typeName) {
    auto it = Factory().makers.find(typeName);
    if (it == Factory().makers.end()) throw FormatException("unknown element type '" + typeName + "'");
    return it->second();
}

StyleSheet StyleSheet::Parse(const std::string& json, const std::string& source) {
    const Json doc = ParseJson(json, source);
    StyleSheet sheet;
    sheet._rules->source = source;
    if (!doc.is_object() || !doc.contains("classes") || !doc["classes"].is_object())
        Fail(source, "a style sheet is {\"classes\": {...}}");
    for (const auto& [cls, style] : doc["classes"].items()) {
        InlineStyle probe;
        ApplyStyle(style, probe, source);  // checks the keys now, not at the first use
        // Kept as text in document order. The probe above is thrown away, because an InlineStyle
        // cannot tell which fields the class really set.
        sheet._rules->classes.emplace_back(cls, style.dump());
    }
    return sheet;
}

bool StyleSheet::HasClass(const std::string& cls) const {
    for (const auto& [name, style] : _rules->classes)
        if (name == cls) return true;
    return false;
}

// The element's class order decides, not the sheet's: with classes a then b both setting width, b
// wins wherever it stands in the sheet.
void StyleRules::Apply(const std::vector<std::string>& elementClasses, InlineStyle& style) const {
    for (const auto& cls : elementClasses)
        for (const auto& [name, text] : classes)
            if (name == cls) ApplyStyle(Json::parse(text), style, source);
}

void StyleSheet::ApplyTo(Element& element) const {
    // Passes the shared rules, so AddStyleRules can recognise the same sheet by its pointer and
    // keep it once.
    element.AddStyleRules(_rules);
}

// AddStyleRules styles one element only, so descendants that already exist need this walk; ones
// added later take the rules over in Insert.
void StyleSheet::ApplyToTree(Element& element) const {
    ApplyTo(element);
    for (const auto& child : element.children()) ApplyToTree(*child);
}

void LayoutDocument::Build(const std::string& json, Element& into, const std::vector<StyleSheet>& sheets,
                           const std::string& source) {
    const Json doc = ParseJson(json, source);
    try {
        // The top node describes the given element itself: its name, if present, replaces the
        // element's, and its "type" is not read.
        BuildInto(doc, into, sheets, source);
    } catch (const Json::exception& e) {
        Fail(source, e.what());
    }
}

}  // namespace Engine::UIElements
