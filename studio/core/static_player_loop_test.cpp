/*
 * Checks the hooks in two ways: first the shape of the loop before and after Init, then the real
 * sequence of calls while the engine steps. The second test records hooks and behaviour callbacks
 * in one shared log, so their relative order can be compared directly. Loop, callback lists and
 * time scale are global state, which is why the time scale is changed back within the test.
 */
#include "studio/core/static_player_loop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/player_loop.h"
#include "engine/core/run_on_load.h"
#include "engine/core/script_behaviour.h"
#include "engine/core/time.h"
#include "studio/core/sub_systems_startup.h"

namespace Dovecrest::Core::Runtime {
namespace {

using Log = std::vector<std::string>;
using PL = Engine::PlayerLoop;

// Writes its engine callbacks to the log. The pointer must be set before the first step, as
// neither method checks it.
class Ticker final : public Engine::ScriptBehaviour {
    ENGINE_TYPE_PLAIN(Ticker, Engine::ScriptBehaviour, "Tests.Ticker", "Tests")

public:
    Log* log = nullptr;

private:
    void FixedUpdate() override { log->push_back("FixedUpdate"); }
    void Update() override { log->push_back("Update"); }
};

// Looks at top-level entries only. The result points into the given loop, so that loop must
// outlive it; null means the type is absent.
const Engine::PlayerLoopSystem* Top(const Engine::PlayerLoopSystem& loop, const Engine::Type* type) {
    for (const auto& s : loop.subSystemList)
        if (s.type == type) return &s;
    return nullptr;
}

// Direct children only, in running order; s must not be null.
std::vector<const Engine::Type*> ChildTypes(const Engine::PlayerLoopSystem* s) {
    std::vector<const Engine::Type*> out;
    for (const auto& c : s->subSystemList) out.push_back(c.type);
    return out;
}

TEST(StaticPlayerLoopTest, InitWrapsUpdateAndFixedStepAndLeavesTheRestAlone) {
    // Expectations are built from this snapshot rather than from a fixed list, so the test does
    // not depend on which children the engine's entries hold.
    const auto before = PL::GetCurrentPlayerLoop();
    StaticPlayerLoop::Init();
    const auto after = PL::GetCurrentPlayerLoop();
    ASSERT_EQ(after.subSystemList.size(), before.subSystemList.size());
    for (std::size_t i = 0; i < after.subSystemList.size(); ++i) {
        const auto* was = &before.subSystemList[i];
        const auto* now = &after.subSystemList[i];
        auto expected = ChildTypes(was);
        if (was->type == Engine::TypeOf<PL::Update>()) {
            // The marker types stand at the two ends, with the earlier children unchanged between
            // them.
            expected.insert(expected.begin(), Engine::TypeOf<StaticPlayerLoop::RunBeforeUpdate>());
            expected.push_back(Engine::TypeOf<StaticPlayerLoop::RunAfterUpdate>());
        } else if (was->type == Engine::TypeOf<PL::FixedStep>()) {
            expected.insert(expected.begin(), Engine::TypeOf<StaticPlayerLoop::RunBeforePhysicsUpdate>());
            expected.push_back(Engine::TypeOf<StaticPlayerLoop::RunAfterPhysicsUpdate>());
        }
        EXPECT_EQ(now->type, was->type);
        EXPECT_EQ(ChildTypes(now), expected) << was->type->FullName();
    }
    // The loop above checks only the entries it meets, so Update must be shown to exist.
    EXPECT_NE(Top(after, Engine::TypeOf<PL::Update>()), nullptr);
}

// Registered through the library's start-up, the hooks bracket the behaviours' updates.
TEST(StaticPlayerLoopTest, HooksRunAroundTheEnginesUpdatesOnlyWhilePhysicsSteps) {
    Tarnwick::Common::Runtime::RegisterStartup();
    // Here Init is reached through the load phase instead of a direct call.
    Engine::RunOnLoad::RunPhase(Engine::RunOnLoadPhase::AfterCodeLoad);
    Log log;
    auto ticker = Engine::GameObject::Create("ticker")->AddComponent<Ticker>();
    ticker->log = &log;
    StaticPlayerLoop::BeforeUpdate().Add([&] { log.push_back("BeforeUpdate"); });
    StaticPlayerLoop::AfterUpdate().Add([&] { log.push_back("AfterUpdate"); });
    StaticPlayerLoop::BeforePhysicsUpdate().Add([&] { log.push_back("BeforePhysicsUpdate"); });
    // The token is kept so that this one callback can be removed later.
    auto token = StaticPlayerLoop::AfterPhysicsUpdate().Add([&] { log.push_back("AfterPhysicsUpdate"); });

    // Advancing by exactly one fixed interval yields one physics step, and it runs ahead of the
    // frame update.
    Engine::Step(Engine::Time::fixedDeltaTime());
    EXPECT_EQ(log, (Log{"BeforePhysicsUpdate", "FixedUpdate", "AfterPhysicsUpdate", "BeforeUpdate", "Update",
                        "AfterUpdate"}));

    // No physics step at time scale 0; a removed callback is not called again.
    StaticPlayerLoop::AfterPhysicsUpdate().Remove(token);
    Engine::Time::set_timeScale(0);
    Engine::Step(Engine::Time::fixedDeltaTime());
    // Drops the entries of the first step after the time scale changed, so only the following step
    // is judged.
    log.clear();
    Engine::Step(Engine::Time::fixedDeltaTime());
    EXPECT_EQ(log, (Log{"BeforeUpdate", "Update", "AfterUpdate"}));
    Engine::Time::set_timeScale(1);
    Engine::Step(Engine::Time::fixedDeltaTime());
    log.clear();
    Engine::Step(Engine::Time::fixedDeltaTime());
    // Physics runs again, but AfterPhysicsUpdate stays absent: its list is now empty, and the step
    // left in the loop raises nothing.
    EXPECT_EQ(log, (Log{"BeforePhysicsUpdate", "FixedUpdate", "BeforeUpdate", "Update", "AfterUpdate"}));
}

}  // namespace
}  // namespace Dovecrest::Core::Runtime
