/*
 * Checks that a button's listeners run when it is interactable, enabled and on an active object,
 * and not when one of the three is missing.
 */
#include "engine/ui/button.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"

namespace Engine {
namespace {

TEST(Button, ClicksRunTheListOnlyWhileInteractableEnabledAndActive) {
    Ref<GameObject> g = GameObject::Create("button");
    Ref<Button> button = g->AddComponent<Button>();
    int clicks = 0;
    button->onClick().AddListener([&] { ++clicks; });
    struct Case {
        const char* name;
        bool interactable, enabled, active, runs;
    } cases[] = {
        {"ready", true, true, true, true},
        {"not interactable", false, true, true, false},
        {"disabled", true, false, true, false},
        {"inactive object", true, true, false, false},
    };
    for (const Case& c : cases) {
        button->set_interactable(c.interactable);
        button->set_enabled(c.enabled);
        g->SetActive(c.active);
        // The listener adds to one shared count, so it is zeroed for each case.
        clicks = 0;
        EXPECT_EQ(button->Press(), c.runs) << c.name;
        // A default event has to count as a left click here, or the ready case would reach 1
        // instead of 2.
        PointerEventData click;
        button->OnPointerClick(click);
        EXPECT_EQ(clicks, c.runs ? 2 : 0) << c.name;
    }
}

}  // namespace
}  // namespace Engine
