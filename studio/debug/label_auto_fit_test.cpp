/*
 * Checks the font size that a real layout pass leaves on the label, and that a layout document can
 * create the label by its type name.
 */
#include "studio/debug/label_auto_fit.h"

#include <gtest/gtest.h>

#include "engine/ui/ui_layout_document.h"
#include "engine/ui/ui_panel.h"
#include "studio/debug/debug_panel.h"

namespace {

using ::Engine::Rect;
using ::Engine::UIElements::Element;
using ::Engine::UIElements::Layout;

TEST(LabelAutoFit, FontSizeFollowsTheWidthUpToTheHeight) {
    struct Case {
        const char* name;
        float width, height;
        float fontSize;  // after the layout
    } cases[] = {
        // "60" at 14 px measures 14 × 16.8: the size is 16.8 × width / 14.
        {"fills the width", 35, 100, 42},
        {"capped at the height", 100, 50, 50},
        {"at least 1", 0.5f, 50, 1},
        {"inline width 0 keeps its size", 0, 50, 0},
    };
    // Worked sizes: 16.8 * 100 / 14 = 120 is cut to the height of 50, and 16.8 * 0.5 / 14 = 0.6 is
    // raised to 1. The last case returns early, so the style's font size stays 0.
    for (const auto& c : cases) {
        auto root = std::make_shared<Element>("root");
        // A new label for each case, because the size written by one layout is the starting size
        // of the next.
        auto label = std::make_shared<LabelAutoFit>("60", "FPS");
        label->style().width = c.width;
        label->style().height = c.height;
        root->Add(label);
        Layout::Run(*root, Rect{0, 0, 1000, 1000});
        EXPECT_FLOAT_EQ(label->style().fontSize, c.fontSize) << c.name;
    }
}

TEST(LabelAutoFit, LayoutDocumentsCreateItByName) {
    // Registration comes first, since the document refers to the type only by its string name.
    Tarnwick::Core::Runtime::Debugging::DebugPanel::RegisterElementTypes();
    Element root;
    ::Engine::UIElements::LayoutDocument::Build(R"({"children": [{"type": "LabelAutoFit", "name": "FPS"}]})",
                                                root);
    EXPECT_NE(root.Q<LabelAutoFit>("FPS"), nullptr);
}

}  // namespace
