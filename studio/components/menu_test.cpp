/*
 * Runs menus and their group through engine steps and checks what is open, how siblings are
 * ordered, which events fire and which show requests reach a shared element. BuildGroup creates
 * five open menus under an inactive root and then activates it; the group's start runs only in the
 * next Engine::Step, so a test that needs the started group steps first. Menus from AddMenu write
 * their events into one journal, which a test can clear just before the action it examines. The
 * shared element's requests are read through member, which the base fixture supplies.
 */
#include "studio/components/menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/instantiate.h"
#include "engine/core/frame_loop.h"
#include "engine/core/input.h"
#include "engine/core/transform.h"
#include "studio/components/menu_group.h"
#include "studio/components/shared_content_test_support.h"

namespace ComponentsTest {
namespace {

using Tarnwick::Components::Runtime::Menu;
using Tarnwick::Components::Runtime::MenuGroup;
using Tarnwick::Components::Runtime::MenuType;

// A group "menus" with the menus main1, main2, overlay, sticky (overlay kept on top) and quiet
// (overlay that ignores escape), all open when built; a shared element "banner" that main1 and
// sticky show while they are open.
class MenuTest : public SharedContentTest {
protected:
    void SetUp() override {
        SharedContentTest::SetUp();
        element = MakeElement("banner-view");
    }

    // Labels each journal line with the menu name and the event, so the order across menus can be
    // compared. A null parent makes a root object, which leaves the menu without a group. The
    // listeners capture the name by value because they outlive this call.
    Engine::Ref<Menu> AddMenu(const std::string& name, MenuType type, Engine::Transform* parent) {
        auto go = parent ? Engine::GameObject::Create(name, parent) : Engine::GameObject::Create(name);
        auto menu = go->AddComponent<Menu>();
        menu->set_Type(type);
        menu->onOpened().Add([this, name] { journal.push_back(name + " onOpened"); });
        menu->onClosed().Add([this, name] { journal.push_back(name + " onClosed"); });
        menu->OnOpenList().AddListener([this, name] { journal.push_back(name + " _onOpen"); });
        menu->OnCloseList().AddListener([this, name] { journal.push_back(name + " _onClose"); });
        menus.push_back(menu);
        return menu;
    }

    // Asks for Show on opening and NotShow on closing, under the menu's own name as key, so
    // requests of different menus can be told apart and withdrawn singly.
    void ShowsBannerWhileOpen(const Engine::Ref<Menu>& menu) {
        menu->SharedContent().emplace_back(Reference(), RequestType::Show, RequestType::NotShow);
        menu->SharedContent().back().KeyValue().set_Value(std::string(menu->name()));
    }

    // Built inactive and activated at once, so the group's creation step sees every menu.
    Engine::Ref<MenuGroup> BuildGroup(bool closeAllAtStart = true, const char* openAtStart = nullptr) {
        auto root = Engine::GameObject::Create("menus");
        root->SetActive(false);
        auto* parent = root->transform().Get();
        main1 = AddMenu("main1", MenuType::Main, parent);
        main2 = AddMenu("main2", MenuType::Main, parent);
        Engine::GameObject::Create("decoration", parent);  // no menu: not an item
        overlay = AddMenu("overlay", MenuType::Overlay, parent);
        sticky = AddMenu("sticky", MenuType::Overlay, parent);
        sticky->set_KeepOnTop(true);
        quiet = AddMenu("quiet", MenuType::Overlay, parent);
        quiet->set_CloseOnEscape(false);
        ShowsBannerWhileOpen(main1);
        ShowsBannerWhileOpen(sticky);
        auto group = root->AddComponent<MenuGroup>();
        group->RefreshItems();
        group->set_CloseAllAtStart(closeAllAtStart);
        // The start menu is chosen by name because the caller has no Ref to it before this
        // function creates it; null leaves the setting as it was.
        if (openAtStart)
            for (auto& m : menus)
                if (m->name() == openAtStart)
                    group->OpenAtStart() = Tarnwick::Core::Runtime::Optional<Engine::Ref<Menu>>(m);
        root->SetActive(true);
        return group;
    }

    // Names come in creation order, not in the order of opening or drawing; SiblingOrder gives the
    // latter.
    std::vector<std::string> Open() const {
        std::vector<std::string> names;
        for (auto& m : menus)
            if (m->IsOpen()) names.push_back(m->name());
        return names;
    }
    // Lists every child of the group, so the decoration object appears here too.
    static std::vector<std::string> SiblingOrder(const Engine::Ref<MenuGroup>& group) {
        std::vector<std::string> names;
        auto t = group->transform();
        for (int i = 0; i < t->childCount(); ++i) names.push_back(t->GetChild(i)->gameObject()->name());
        return names;
    }
    static std::vector<std::string> Names(const std::vector<Engine::Ref<Menu>>& list) {
        std::vector<std::string> names;
        for (auto& m : list) names.push_back(m->name());
        return names;
    }

    Engine::Ref<Shared::SharedContentElement> element;
    std::vector<Engine::Ref<Menu>> menus;
    Engine::Ref<Menu> main1, main2, overlay, sticky, quiet;
    std::vector<std::string> journal;
};

TEST_F(MenuTest, RefreshItemsTakesTheMenuChildrenInOrder) {
    auto group = BuildGroup();
    EXPECT_EQ(Names(group->ItemsList()),
              (std::vector<std::string>{"main1", "main2", "overlay", "sticky", "quiet"}));
}

// The menus are active from the moment they are built, not through Open, so no Show was ever sent
// for them. That is why the start-up closing has nothing to withdraw, and why the keys after the
// step are only other and main1.
TEST_F(MenuTest, StartClosesEveryMenuWithoutTouchingSharedContentThenOpensTheStartMenu) {
    member->ShowRequest("other", true);  // a party outside the menus
    auto group = BuildGroup(true, "main1");
    EXPECT_EQ(Open().size(), 5u);  // start has not run yet
    journal.clear();
    Engine::Step(0.02);
    EXPECT_EQ(Open(), std::vector<std::string>{"main1"});
    // The start-up closing sent no NotShow for sticky or main1; main1's opening sent its Show.
    EXPECT_EQ(member->ShowRequestsKeys().ToVector(), (std::vector<std::string>{"other", "main1"}));
    EXPECT_FALSE(group->IsInitProcess());
    EXPECT_EQ(Names(group->OpenedItems()), std::vector<std::string>{"main1"});
    // Closing through the group raised the code-side events for every menu.
    EXPECT_EQ(journal.front(), "main1 _onClose");
    EXPECT_EQ(journal[1], "main1 onClosed");
    EXPECT_EQ(journal.back(), "main1 onOpened");
}

TEST_F(MenuTest, StartWithoutClosingLeavesMenusAsTheyAre) {
    BuildGroup(false);
    Engine::Step(0.02);
    EXPECT_EQ(Open().size(), 5u);
}

TEST_F(MenuTest, OpeningAMainMenuClosesTheOtherMainMenuFirst) {
    auto group = BuildGroup(true);
    Engine::Step(0.02);
    main1->Open();
    overlay->Open();
    ASSERT_TRUE(member->CurrentState());
    journal.clear();
    // main1 must be fully closed, events included, before main2 opens; overlay is not a main menu
    // and stays open.
    main2->Open();
    EXPECT_EQ(Open(), (std::vector<std::string>{"main2", "overlay"}));
    EXPECT_FALSE(member->CurrentState());  // main1 withdrew its show request
    EXPECT_EQ(journal, (std::vector<std::string>{"main1 _onClose", "main1 onClosed", "main2 _onOpen",
                                                 "main2 onOpened"}));
    // main1 was closed past the group, so the record still lists it.
    EXPECT_EQ(Names(group->OpenedItems()), (std::vector<std::string>{"main1", "overlay", "main2"}));
}

// Children start as main1, main2, decoration, overlay, sticky, quiet. Opening sticky, main1 and
// overlay moves each to the end, and sticky is put back last after both later openings: main2,
// decoration, quiet, main1, overlay, sticky.
TEST_F(MenuTest, OverlaysStackAndAKeptOnTopOverlayStaysAbove) {
    auto group = BuildGroup(true);
    Engine::Step(0.02);
    sticky->Open();
    main1->Open();
    overlay->Open();
    EXPECT_EQ(Open(), (std::vector<std::string>{"main1", "overlay", "sticky"}));
    const auto order = SiblingOrder(group);
    EXPECT_EQ(order.back(), "sticky");
    EXPECT_EQ(order[order.size() - 2], "overlay");
    // A closed kept-on-top overlay is not moved.
    sticky->Close();
    main2->Open();
    EXPECT_EQ(SiblingOrder(group).back(), "main2");
}

TEST_F(MenuTest, OpeningAnOpenMenuDoesNothing) {
    auto group = BuildGroup(true);
    Engine::Step(0.02);
    main1->Open();
    const auto record = Names(group->OpenedItems());
    const auto keys = member->ShowRequestsKeys().ToVector();
    journal.clear();
    // A repeated open must leave the group's record and the request keys as they were, not add a
    // second entry.
    main1->Open();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(Names(group->OpenedItems()), record);
    EXPECT_EQ(member->ShowRequestsKeys().ToVector(), keys);
    EXPECT_FALSE(main1->Open_Internal());
    main1->Close();
    EXPECT_FALSE(main1->Close_Internal());
    EXPECT_TRUE(group->OpenedItems().empty());
}

// Closing withdraws only the key main1. With hud present beforehand the element stays shown; with
// no other key it is hidden again.
TEST_F(MenuTest, OpenThenCloseWithAnUnsharedKeyLeavesTheElementAsItWas) {
    BuildGroup(true);
    Engine::Step(0.02);
    for (bool shownBefore : {false, true}) {
        SCOPED_TRACE(shownBefore);
        member->ClearAllRequests();
        if (shownBefore) member->ShowRequest("hud", true);
        main1->Open();
        main1->Close();
        EXPECT_EQ(member->CurrentState(), shownBefore);
        EXPECT_EQ(element->gameObject()->activeSelf(), shownBefore);
    }
}

TEST_F(MenuTest, EscapeClosesOpenOverlaysThatAskForItButNeverMainMenus) {
    BuildGroup(false);  // everything open
    Engine::Step(0.02);
    // The key press is seen by the step that follows: overlay and sticky close, quiet has the flag
    // off and the main menus ignore the key.
    Engine::Input::Back();
    Engine::Step(0.02);
    EXPECT_EQ(Open(), (std::vector<std::string>{"main1", "main2", "quiet"}));
    // Overlay menus with the flag that were closed do not react (their object is inactive).
    journal.clear();
    Engine::Input::Back();
    Engine::Step(0.02);
    EXPECT_TRUE(journal.empty());
}

// New menus are active, so the first call is Close. Only the _onClose and _onOpen lines are
// expected, although onOpened and onClosed have listeners too.
TEST_F(MenuTest, MenuWithoutAGroupOpensAndClosesDirectly) {
    auto a = AddMenu("loneMain", MenuType::Main, nullptr);
    auto b = AddMenu("otherMain", MenuType::Main, nullptr);
    a->Close();
    EXPECT_FALSE(a->IsOpen());
    a->Open();
    EXPECT_TRUE(a->IsOpen());
    EXPECT_TRUE(b->IsOpen());  // no group: no other main menu is closed
    EXPECT_EQ(journal, (std::vector<std::string>{"loneMain _onClose", "loneMain _onOpen"}));
}

TEST_F(MenuTest, ClonedGroupKeepsItsSettingsAndWorksOnItsOwnMenus) {
    auto group = BuildGroup(true, "main1");
    // Cloned before any step, so neither group has started and one step runs both starts.
    auto clone = Engine::Instantiate(group->gameObject());
    auto cloned = clone->GetComponent<MenuGroup>();
    ASSERT_TRUE(cloned);
    ASSERT_EQ(cloned->ItemsList().size(), 5u);
    // References inside the cloned tree must point at the clone's own menus: index 0 is main1's
    // copy, 3 is sticky's and 4 is quiet's.
    auto clonedMain = cloned->ItemsList()[0];
    EXPECT_NE(clonedMain, main1);
    EXPECT_EQ(clonedMain->gameObject()->transform()->parent(), clone->transform());
    EXPECT_EQ(cloned->OpenAtStart().Value, clonedMain);
    EXPECT_EQ(cloned->ItemsList()[3]->KeepOnTop(), true);
    EXPECT_EQ(cloned->ItemsList()[4]->CloseOnEscape(), false);
    Engine::Step(0.02);
    // Both start menus asked under the key they share, and a key counts once: closing either one
    // withdraws it.
    EXPECT_TRUE(clonedMain->IsOpen());
    EXPECT_TRUE(main1->IsOpen());
    EXPECT_EQ(member->ShowRequestsKeys().ToVector(), std::vector<std::string>{"main1"});
    // main1 stays open, but the one key both menus used is gone, so the element's state turns
    // false.
    clonedMain->Close();
    EXPECT_FALSE(member->CurrentState());
    EXPECT_TRUE(main1->IsOpen());
}

// Checks only that the names registered in Menu::Describe can be found; nothing is called.
TEST_F(MenuTest, DesignerEventsCanCallOpenAndCloseByName) {
    const auto* type = Engine::TypeOf<Menu>();
    EXPECT_NE(type->FindMethod("Open"), nullptr);
    EXPECT_NE(type->FindMethod("Close"), nullptr);
}

}  // namespace
}  // namespace ComponentsTest
