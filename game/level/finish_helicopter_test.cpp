/*
 * Plays the helicopter finish through a real FinishBehaviour and checks it at two moments, one
 * inside the pattern's wait and one after it. The default timings of the pattern decide where
 * those moments fall, so changing them means changing the waits here.
 */
#include "game/level/finish_helicopter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/level/level_test_support.h"

namespace Game::Scripts::Runtime::Level::Testing {
namespace {

using ::testing::Contains;
using ::testing::Not;

class HelicopterFinishTest : public LevelFixture {};

TEST_F(HelicopterFinishTest, HoversUntilTheFinishThenDescendsAndThePlayerJumpsOnlyAfterTheWait) {
    auto helicopter = GameObject::Create("helicopter");
    // The root stands at the point where the walk ends, while the pattern moves the child model,
    // whose local height starts at 0 and so reads 2 once lifted.
    helicopter->transform()->set_position(Vector3(0, 5, 10));
    auto model = GameObject::Create("model", helicopter->transform().Get());
    auto ladder = model->AddComponent<::Engine::SkinnedMeshRenderer>();
    auto pattern = helicopter->AddComponent<FinishHelicopterPattern>();
    pattern->set_Helicopter(model->transform(), ladder);
    ::Engine::Step(0.05);
    EXPECT_NEAR(model->transform()->localPosition().y, 2.0f, 1e-5f);
    EXPECT_EQ(ladder->GetBlendShapeWeight(0), 0.0f);

    auto finishObject = GameObject::Create("finish");
    auto finish = finishObject->AddComponent<FinishBehaviour>();
    auto generator = std::make_shared<TwoPointTransition>();
    generator->set_StartPoint(Point("jump", Vector3(0, 0, 4))->transform());
    generator->set_EndPoint(Point("ladder", Vector3(0, 5, 10))->transform());
    finish->set_Transition(generator);
    finish->set_Pattern(pattern);
    finish->StartCoroutine(finish->Transition(Ref<ILevelPlayer>(player), true));

    // 1.6 s lies between the 1.5 s descent and the 2 s wait: the helicopter is down, but the
    // player has not been released.
    Seconds(1.6f);
    EXPECT_NEAR(model->transform()->localPosition().y, 0.0f, 1e-4f);
    EXPECT_NEAR(ladder->GetBlendShapeWeight(0), 100.0f, 1e-3f);
    EXPECT_THAT(player->log, Not(Contains("started")));  // still waiting for the helicopter
    EXPECT_FALSE(pattern->HandsOnLadder());

    // This brings the total to about 2.2 s, past the wait, and the immediate walk has to reach its
    // end in what remains.
    Seconds(0.6f);
    EXPECT_THAT(player->log, Contains("started"));
    EXPECT_THAT(player->log, Contains("event 1"));  // the jump started: hands on the ladder
    EXPECT_TRUE(pattern->HandsOnLadder());
    EXPECT_LT((player->transform()->position() - Vector3(0, 5, 10)).magnitude(), 1e-3f);
}

}  // namespace
}  // namespace Game::Scripts::Runtime::Level::Testing
