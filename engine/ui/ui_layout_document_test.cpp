#include "engine/ui/ui_layout_document.h"

#include <gtest/gtest.h>

namespace Engine::UIElements {
namespace {

TEST(StyleSheetTest, ClassChangesAfterTheBuildRestyleButKeepTheInlineStyle) {
    const StyleSheet sheet = StyleSheet::Parse(
        R"({"classes": {"big": {"height": 100, "flexGrow": 2}, "row": {"flexDirection": "row"},
                        "gone": {"display": "none"}}})");
    auto root = Make<Element>("root");
    LayoutDocument::Build(R"({"children": [{"name": "a", "classes": ["big"], "style": {"flexGrow": 5}},
                                           {"name": "b"}]})",
                          *root, {sheet});
    Element* a = root->Q("a");
    Element* b = root->Q("b");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->style().height, 100.0f);
    EXPECT_EQ(a->style().flexGrow, 5.0f);  // the document's own style wins over the class

    a->RemoveFromClassList("big");
    EXPECT_FALSE(a->style().height.has_value());
    EXPECT_EQ(a->style().flexGrow, 5.0f);
    a->AddToClassList("big");
    EXPECT_EQ(a->style().height, 100.0f);

    b->EnableInClassList("row", true);
    EXPECT_TRUE(b->style().row);
    b->style().width = 42.0f;  // set by code: no class takes it back
    b->EnableInClassList("row", false);
    b->AddToClassList("big");
    EXPECT_FALSE(b->style().row);
    EXPECT_EQ(b->style().width, 42.0f);
    EXPECT_EQ(b->style().height, 100.0f);

    int geometry = 0;
    b->onGeometryChanged().Add([&] { ++geometry; });
    b->AddToClassList("gone");
    EXPECT_TRUE(b->ResolvedDisplayNone());
    b->RemoveFromClassList("gone");
    EXPECT_FALSE(b->ResolvedDisplayNone());
    EXPECT_EQ(geometry, 2);

    // An element added later takes the sheets of the tree it joins.
    auto late = Make<Element>("late");
    late->AddToClassList("big");
    b->Add(late);
    EXPECT_EQ(late->style().height, 100.0f);

    // A later sheet kept by the tree wins for the same class.
    StyleSheet::Parse(R"({"classes": {"big": {"height": 300}}})").ApplyToTree(*root);
    EXPECT_EQ(a->style().height, 300.0f);
    a->RemoveFromClassList("big");
    a->AddToClassList("big");
    EXPECT_EQ(a->style().height, 300.0f);
}

}  // namespace
}  // namespace Engine::UIElements
