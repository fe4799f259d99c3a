/*
 * Runs both tutorial components through their enable and activate cycles on real game objects.
 * Objects are kept inactive while they are being configured, so that the lifecycle methods see the
 * finished settings.
 */
#include "game/level/tutorials.h"

#include <gtest/gtest.h>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"

namespace Game::Scripts::Runtime::Level {
namespace {

TEST(LevelElementTutorialPoint, ARefusedDuplicateNeverRemovesTheFirstPointsEntry) {
    ::Engine::Debug::ClearCaptured();
    auto make = [](const char* name) {
        auto object = ::Engine::GameObject::Create(name);
        // The identifier must be set before OnEnable runs, or the point would register in the
        // unnamed list.
        object->SetActive(false);
        auto point = object->AddComponent<LevelElementTutorialPoint>();
        point->set_StoreByID(std::string("lever"));
        return point;
    };
    auto first = make("first"), second = make("second");
    // The order matters: the first point takes "lever", and the second is refused with the one
    // error counted below.
    first->gameObject()->SetActive(true);
    second->gameObject()->SetActive(true);
    EXPECT_EQ(::Engine::Debug::CapturedMessages(::Engine::LogType::Error).size(), 1u);
    second->gameObject()->SetActive(false);
    ASSERT_EQ(LevelElementTutorialPoint::CurrentPointsByID().count("lever"), 1u);
    EXPECT_EQ(LevelElementTutorialPoint::CurrentPointsByID().at("lever"), first);
    first->gameObject()->SetActive(false);
    // Once the owner is disabled nothing remains, so the refused point left no entry of its own.
    EXPECT_TRUE(LevelElementTutorialPoint::CurrentPointsByID().empty());
}

TEST(WorldTargetTutorial, ShowsOnActivateAndHidesOnDeactivate) {
    auto canvas = ::Engine::GameObject::Create("hint");
    auto object = ::Engine::GameObject::Create("drone");
    object->SetActive(false);
    auto tutorial = object->AddComponent<WorldTargetTutorial>();
    // Assigned before activation so that Awake has a canvas to hide.
    tutorial->set_Canvas(canvas);
    object->SetActive(true);
    EXPECT_FALSE(tutorial->Shown());  // hidden after creation
    tutorial->Activate();
    EXPECT_TRUE(tutorial->Shown());
    tutorial->Deactivate();
    EXPECT_FALSE(tutorial->Shown());
    tutorial->set_MaxLevelForShow(-1);  // past its last level (no world graph: level 0)
    tutorial->Activate();
    // The limit -1 is below level 0, so Activate returns early and the canvas stays hidden from
    // the Deactivate above.
    EXPECT_FALSE(tutorial->Shown());
}

}  // namespace
}  // namespace Game::Scripts::Runtime::Level
