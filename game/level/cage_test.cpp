/*
 * Builds a cage with three bars and checks that DestructCage has no effect before
 * OnActorActivated, then frees every bar and raises Destructed a single time however often it is
 * called.
 */
#include "game/level/cage.h"

#include <gtest/gtest.h>

#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"

namespace Game::Scripts::Runtime::Level {
namespace {

TEST(Cage, BreaksOnceAndOnlyAfterItsSectionWokeIt) {
    auto object = ::Engine::GameObject::Create("cage");
    auto cage = object->AddComponent<Cage>();
    std::vector<::Engine::Ref<::Engine::Rigidbody>> bars;
    for (int i = 0; i < 3; ++i) {
        auto bar = ::Engine::GameObject::Create("bar", object->transform().Get());
        // Places the bars at x = -1, 0 and 1.
        bar->transform()->set_localPosition(::Engine::Vector3(static_cast<float>(i) - 1.0f, 1, 0));
        bar->AddComponent<::Engine::BoxCollider>();
        // The body goes on before CageElement, whose Awake looks it up.
        bars.push_back(bar->AddComponent<::Engine::Rigidbody>());
        bar->AddComponent<CageElement>();
    }
    ::Engine::Step(0.02);
    // The step above lets each bar's Start make it kinematic, the state Destruct requires.
    int destructed = 0;
    cage->Destructed.Add([&] { ++destructed; });

    cage->DestructCage();  // never woken: nothing
    EXPECT_FALSE(cage->IsDestructed());
    for (const auto& b : bars) EXPECT_TRUE(b->isKinematic());

    cage->OnActorActivated();
    cage->DestructCage();
    // The repeat must stop at the _destructed check, which keeps the count at 1.
    cage->DestructCage();
    EXPECT_TRUE(cage->IsDestructed());
    EXPECT_EQ(destructed, 1);
    for (const auto& b : bars) EXPECT_FALSE(b->isKinematic());
}

}  // namespace
}  // namespace Game::Scripts::Runtime::Level
