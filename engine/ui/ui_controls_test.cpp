/*
 * Runs the list view and the dropdown mostly through simulated taps and drags on a registered
 * panel, with Frame between the steps so that layout and input take effect. Visible row texts,
 * recorded events and the selected index are compared along the way. One dropdown test uses a
 * field with no panel, since choosing by index needs none.
 */
#include "engine/ui/ui_controls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/panel_test_input.h"
#include "engine/ui/ui_panel.h"

namespace Engine::UIElements {
namespace {

using Testing::At;
using Testing::Frame;

std::vector<std::string> Shown(const ListView& list) {
    std::vector<std::string> out;
    // Rows stay in the pool when they have no item, so hidden ones are left out.
    for (const auto& row : list.rows())
        if (!row->ResolvedDisplayNone()) out.push_back(row->text());
    return out;
}

TEST(ListViewTest, BindsOnlyTheRowsInViewAndSelectsByTap) {
    auto root = Make<Element>("root");
    Panels::Add(root);
    auto list = Make<ListView>("list");
    list->style().height = 200.0f;
    root->Add(list);
    std::vector<int> items(100);
    int made = 0;
    std::vector<int> unbound;
    list->set_fixedItemHeight(50.0f);
    list->makeItem = [&] {
        ++made;
        return Make<Label>();
    };
    // Every item is 0 here, so a row's text names the index it was bound to.
    list->bindItem = [&](Element& row, int i) { row.set_text("item" + std::to_string(items[i] + i)); };
    list->unbindItem = [&](Element&, int i) { unbound.push_back(i); };
    // The list keeps a reference to items, so the resize further down reaches it at the next
    // refresh.
    list->BindItemsSource(items);
    std::vector<int> selections;
    list->onSelectedIndexChanged().Add([&](int i) { selections.push_back(i); });
    // The frame gives the list its height of 200: four rows of 50 fit, and one spare makes five.
    Frame();
    EXPECT_EQ(Shown(*list), (std::vector<std::string>{"item0", "item1", "item2", "item3", "item4"}));

    // Drag up 120 px: rows rebind from item 2, offset by the remainder.
    Input::PointerDown(At(10, 180));
    Frame();
    Input::PointerMove(At(10, 60));
    Frame();
    Input::PointerUp(At(10, 60));
    Frame();
    EXPECT_FLOAT_EQ(list->scrollView().scrollOffset.y, 120.0f);
    EXPECT_EQ(Shown(*list).front(), "item2");
    EXPECT_FALSE(unbound.empty());
    EXPECT_EQ(selections, std::vector<int>{});  // a drag selects nothing

    Input::PointerDown(At(10, 10));  // content y 130: item 2
    Frame();
    Input::PointerUp(At(10, 10));
    Frame();
    EXPECT_EQ(list->selectedIndex(), 2);
    EXPECT_EQ(selections, std::vector<int>{2});
    // The offset of 120 makes item 2 the first bound one, so it sits in row 0.
    EXPECT_TRUE(list->rows()[0]->ClassListContains(ListView::selectedItemClass));
    EXPECT_FALSE(list->rows()[1]->ClassListContains(ListView::selectedItemClass));

    list->ScrollToItem(-1);
    EXPECT_FLOAT_EQ(list->scrollView().scrollOffset.y, 5000.0f - 200.0f);
    // At offset 4800 the first row shows item 96, and the fifth would be item 100, so it is
    // hidden.
    EXPECT_EQ(Shown(*list).back(), "item99");
    EXPECT_FALSE(list->rows()[0]->ClassListContains(ListView::selectedItemClass));  // item 2 is off screen

    // Fewer items: the offset and the selection follow; Rebuild makes the rows anew.
    items.resize(1);
    list->RefreshItems();
    EXPECT_FLOAT_EQ(list->scrollView().scrollOffset.y, 0.0f);
    EXPECT_EQ(Shown(*list), std::vector<std::string>{"item0"});
    EXPECT_EQ(list->selectedIndex(), -1);
    EXPECT_EQ(selections, (std::vector<int>{2, -1}));
    const int before = made;
    list->Rebuild();
    EXPECT_GT(made, before);
    EXPECT_EQ(Shown(*list), std::vector<std::string>{"item0"});
}

TEST(DropdownFieldTest, IndexStaysWithinTheChoicesAndNotifiesChanges) {
    DropdownField dropdown("pick");
    dropdown.choices() = {"low", "mid", "high"};
    std::vector<int> changes;
    dropdown.onValueChanged().Add([&](int i) { changes.push_back(i); });
    // The repeat of 1 is silent; 7 becomes -1 and is heard, while -3 becomes the same -1 and is
    // not.
    struct Step {
        int index;
        int expectedIndex;
        const char* expectedValue;
    } steps[] = {{1, 1, "mid"}, {1, 1, "mid"}, {7, -1, ""}, {-3, -1, ""}, {2, 2, "high"}};
    for (const Step& s : steps) {
        dropdown.Choose(s.index);
        EXPECT_EQ(dropdown.index(), s.expectedIndex) << s.index;
        EXPECT_EQ(dropdown.valueText(), s.expectedValue) << s.index;
    }
    EXPECT_EQ(changes, (std::vector<int>{1, -1, 2}));
    dropdown.set_value("low");
    EXPECT_EQ(dropdown.index(), 0);
    dropdown.choices().resize(0);  // the chosen index no longer exists
    EXPECT_EQ(dropdown.index(), -1);
    EXPECT_EQ(dropdown.valueText(), "");
}

TEST(DropdownFieldTest, TapsOpenItsMenuAndChooseFromIt) {
    auto root = Make<Element>("root");
    Panels::Add(root);
    auto dropdown = Make<DropdownField>("pick");
    dropdown->style().height = 50.0f;
    root->Add(dropdown);
    int presses = 0;
    // The press comes before the click, so the choices filled in here are in the menu that the
    // click opens.
    dropdown->onPointerPress = [&] {
        ++presses;
        dropdown->choices() = {"low", "mid", "high"};
    };
    Frame();
    Testing::Tap(At(10, 10));
    ASSERT_TRUE(dropdown->isMenuOpen());
    Element* menu = root->Q("DropdownMenu");
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->children().size(), 3u);
    // The menu starts at 50, below the field, and its second button covers 90 to 130, so 110 hits
    // its middle.
    Testing::Tap(At(10, 50 + 40 + 20));  // the second choice
    EXPECT_EQ(dropdown->index(), 1);
    EXPECT_FALSE(dropdown->isMenuOpen());
    EXPECT_FALSE(root->Q("DropdownMenu"));

    Testing::Tap(At(10, 10));
    EXPECT_TRUE(dropdown->isMenuOpen());
    Testing::Tap(At(10, 1500));  // beside the menu: closes it, chooses nothing
    EXPECT_FALSE(dropdown->isMenuOpen());
    EXPECT_EQ(dropdown->index(), 1);
    // Only the two taps on the field count; those on the menu and the blocker do not reach it.
    EXPECT_EQ(presses, 2);
}

}  // namespace
}  // namespace Engine::UIElements
