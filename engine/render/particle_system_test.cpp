/*
 * Drives particle systems through emission, time steps, buffer copies and stopping, and checks the
 * counts and particle fields that result. Cases build their system with MakeSystem, adjust main()
 * or emission(), then advance time by explicit Simulate calls, which keeps the arithmetic exact.
 * The last case instead calls Step, to show that frames advance a system without a direct Simulate
 * call.
 */
#include "engine/render/particle_system.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace Engine {
namespace {

// Counts the stop messages rather than noting that one came, so a repeated call shows up as a
// wrong number.
class StopListener final : public ScriptBehaviour {
    ENGINE_TYPE_PLAIN(StopListener, ScriptBehaviour, "Tests.StopListener", "Tests")

public:
    int stops = 0;
    void OnParticleSystemStopped() override { ++stops; }
};

Ref<ParticleSystem> MakeSystem(bool playOnAwake = false) {
    auto go = GameObject::Create("particles");
    // The object is inactive while the component is added, so playOnAwake is already set when
    // SetActive(true) wakes the system.
    go->SetActive(false);
    auto system = go->AddComponent<ParticleSystem>();
    system->main().playOnAwake = playOnAwake;
    go->SetActive(true);
    return system;
}

TEST(ParticleSystem, EmittedParticlesMoveLinearlyAndDieWhenTheirLifetimeRunsOut) {
    auto system = MakeSystem();
    system->transform()->set_position({0.0f, 5.0f, 0.0f});
    system->main().simulationSpace = ParticleSystemSimulationSpace::World;
    system->main().startLifetime = 1.0f;
    system->main().startSpeed = 2.0f;
    system->Emit(3);
    ASSERT_EQ(system->particleCount(), 3);
    system->Simulate(0.25f);
    std::vector<Particle> buffer(8);
    ASSERT_EQ(system->GetParticles(buffer), 3);
    // Speed 2 for 0.25 s gives 0.5 along z, while y stays at the transform's height of 5 because
    // positions are in world space.
    EXPECT_FLOAT_EQ(buffer[0].position.z, 0.5f);
    EXPECT_FLOAT_EQ(buffer[0].position.y, 5.0f);
    EXPECT_FLOAT_EQ(buffer[0].remainingLifetime, 0.75f);
    EXPECT_FLOAT_EQ(buffer[0].startLifetime, 1.0f);
    // 0.25 + 0.75 uses up the whole lifetime of 1, and a particle with no time left is removed in
    // that same step.
    system->Simulate(0.75f);
    EXPECT_EQ(system->particleCount(), 0);
}

TEST(ParticleSystem, PlayingEmitsAtTheRateUntilANonLoopingDurationEnds) {
    auto system = MakeSystem();
    system->main().loop = false;
    system->main().duration = 1.0f;
    system->main().startLifetime = 10.0f;
    system->emission().rateOverTime = 4.0f;
    system->Play();
    // Eight steps cover 2 s, but emission ends with the duration: 4 per second for 1 s gives 4
    // particles, and their lifetime of 10 keeps them alive.
    for (int i = 0; i < 8; ++i) system->Simulate(0.25f);
    EXPECT_EQ(system->particleCount(), 4);
    EXPECT_FALSE(system->isPlaying());
    EXPECT_FALSE(system->isStopped());  // particles still alive
}

TEST(ParticleSystem, BuffersCopyAtMostTheirLengthAndSettingReplacesTheParticles) {
    auto system = MakeSystem();
    system->main().maxParticles = 3;
    system->Emit(10);
    EXPECT_EQ(system->particleCount(), 3);
    std::vector<Particle> small(2);
    EXPECT_EQ(system->GetParticles(small), 2);
    // The smaller of the buffer length and the given count decides, here 1 of 2.
    EXPECT_EQ(system->GetParticles(small, 1), 1);
    std::vector<Particle> replacement(5);
    replacement[0].remainingLifetime = 1.0f;
    system->SetParticles(replacement, 1);
    EXPECT_EQ(system->particleCount(), 1);
    system->SetParticles(replacement, 0);
    EXPECT_EQ(system->particleCount(), 0);
    system->SetParticles(replacement, 5);
    EXPECT_EQ(system->particleCount(), 3);  // capped by maxParticles
}

TEST(ParticleSystem, CallbackStopActionRunsOnceWhenTheLastParticleIsGone) {
    auto system = MakeSystem();
    auto listener = system->gameObject()->AddComponent<StopListener>();
    system->main().stopAction = ParticleSystemStopAction::Callback;
    system->main().startLifetime = 0.5f;
    system->Play();
    system->Emit(1);
    system->Stop();
    // Stop leaves the emitted particle alive, so nothing is reported at 0.25 s. It dies at 0.5 s,
    // and the third step checks that the callback does not come again.
    system->Simulate(0.25f);
    EXPECT_EQ(listener->stops, 0);
    system->Simulate(0.25f);
    system->Simulate(0.25f);
    EXPECT_EQ(listener->stops, 1);
}

TEST(ParticleSystem, PlayOnAwakeStartsWithTheObjectAndFramesSimulate) {
    auto system = MakeSystem(true);
    EXPECT_TRUE(system->isPlaying());
    system->emission().rateOverTime = 100.0f;
    // The rate is set after the system has started, so it has to take effect on one that is
    // already playing.
    Step(0.1);
    EXPECT_GT(system->particleCount(), 0);
}

}  // namespace
}  // namespace Engine
