/*
 * Checks the particle pull by placing particles with chosen lifetimes in a real system, running
 * one pull and comparing what comes back. The fixture puts the system and the follower on one
 * object and the target on another; Give writes particles in, Read copies them out. Most cases
 * call Apply directly, while the count cap is checked through a whole engine frame. The camera
 * cases need no particles and test the position source and the conversions on their own.
 */
#include "studio/components/particles_target_follow.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/transform.h"
#include "studio/components/components_types.h"

namespace ComponentsTest {
namespace {

using Engine::Particle;
using Engine::Vector3;
using Tarnwick::Components::Runtime::ParticlesTargetFollow;
using Mode = ParticlesTargetFollow::OverrideType;

// Compares per component within a tolerance, because the curve, the transforms and the camera
// projections leave small float rounding that an exact comparison would reject.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A world-space system at the origin that does not emit by itself, pulled towards a node at (10, 0, 0).
class ParticlesFollowTest : public ::testing::Test {
protected:
    void SetUp() override {
        Tarnwick::Components::Runtime::RegisterTypes();
        auto go = Engine::GameObject::Create("particles");
        // The object stays inactive while it is built, so playOnAwake, the simulation space and
        // the zero emission rate are set before activation can start the system. With no emission
        // of its own, the particles in it are those a test gives it.
        go->SetActive(false);
        system = go->AddComponent<Engine::ParticleSystem>();
        system->main().playOnAwake = false;
        system->main().simulationSpace = Engine::ParticleSystemSimulationSpace::World;
        system->emission().rateOverTime = 0.0f;
        follow = go->AddComponent<ParticlesTargetFollow>();
        go->SetActive(true);
        target = Engine::GameObject::Create("target")->transform();
        target->set_position({10.0f, 0.0f, 0.0f});
        // No test names the pulled system; the follower is expected to find the one on its own
        // object, which the first test checks.
        follow->set_Target(target);
    }

    // Particles at the origin with the given lifetimes (start, remaining).
    void Give(const std::vector<std::pair<float, float>>& lifetimes,
              const Engine::Ref<Engine::ParticleSystem>& to) {
        // The particles keep their default position and differ only in lifetimes. Order matters,
        // since the tests read results back by index.
        std::vector<Particle> buffer;
        for (auto [start, remaining] : lifetimes) {
            Particle p;
            p.startLifetime = start;
            p.remainingLifetime = remaining;
            buffer.push_back(p);
        }
        to->SetParticles(buffer, static_cast<int>(buffer.size()));
    }
    static std::vector<Particle> Read(const Engine::Ref<Engine::ParticleSystem>& from) {
        // The buffer is sized first because GetParticles fills existing elements; its return value
        // then trims the unused tail. 64 is the most this helper can return, well above the three
        // particles a test gives.
        std::vector<Particle> buffer(64);
        buffer.resize(static_cast<std::size_t>(from->GetParticles(buffer)));
        return buffer;
    }

    Engine::Ref<Engine::ParticleSystem> system;
    Engine::Ref<ParticlesTargetFollow> follow;
    Engine::Ref<Engine::Transform> target;
};

TEST_F(ParticlesFollowTest, PullFollowsTheCurveOverLifetime) {
    EXPECT_EQ(follow->TargetedParticleSystem(), system);
    // Lifetime 1: k = curve(progress)^3. Born: stays; half-way: curve 0.5 gives 0.125; dead: on target.
    Give({{1.0f, 1.0f}, {1.0f, 0.5f}, {1.0f, 0.0f}}, system);
    // The target is 10 units away on x, so the factor 0.125 of the half-way particle puts it at
    // 1.25, the factor 0 leaves the first at the origin and the factor 1 puts the last at 10.
    follow->Apply();
    const auto particles = Read(system);
    ASSERT_EQ(particles.size(), 3u);
    ExpectNear(particles[0].position, Vector3::zero());
    ExpectNear(particles[1].position, {1.25f, 0.0f, 0.0f});
    ExpectNear(particles[2].position, {10.0f, 0.0f, 0.0f});
}

TEST_F(ParticlesFollowTest, LocalSimulationPullsTowardsTheTargetInLocalSpace) {
    system->main().simulationSpace = Engine::ParticleSystemSimulationSpace::Local;
    // With the system's node at x = 4, the world target at x = 10 lies at x = 6 in local space.
    // The particle has no lifetime left, so it lands fully on the target; a result of 10 would
    // mean the conversion was skipped.
    system->transform()->set_position({4.0f, 0.0f, 0.0f});
    Give({{1.0f, 0.0f}}, system);
    follow->Apply();
    ExpectNear(Read(system)[0].position, {6.0f, 0.0f, 0.0f});
}

TEST_F(ParticlesFollowTest, MaxParticlesCountIsClampedAndCapsTheLiveParticles) {
    struct Case {
        int set;
        int stored;
    };
    // One value above the range, one below and one inside. The last case must stay last, because
    // its limit of 2 is what the rest of the test relies on.
    for (const Case c : {Case{600, 512}, Case{-5, 0}, Case{2, 2}}) {
        follow->set_MaxParticlesCount(c.set);
        EXPECT_EQ(follow->MaxParticlesCount(), c.stored);
    }
    Give({{1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}}, system);
    // The step is far shorter than the lifetime of 1, so no particle dies of age; the drop from
    // three to two comes from the cap.
    Engine::Step(0.02);  // a frame: its late update applies the pull
    EXPECT_EQ(system->particleCount(), 2);
    // A limit of zero must still be applied and empty the system, not make the follower skip its
    // work.
    follow->set_MaxParticlesCount(0);
    Engine::Step(0.02);
    EXPECT_EQ(system->particleCount(), 0);
}

TEST_F(ParticlesFollowTest, PositionSourceNeedsWhatItsModeUses) {
    auto cameraA = Engine::GameObject::Create("a")->AddComponent<Engine::Camera>();
    auto cameraB = Engine::GameObject::Create("b")->AddComponent<Engine::Camera>();
    // Mode None needs nothing but the target, which SetUp has assigned.
    EXPECT_TRUE(follow->HasValidPositionSource());
    // Choosing the mode by hand brings no callback with it, so the source is invalid until one is
    // set.
    follow->set_PositionOverrideType(Mode::Scripted);
    EXPECT_FALSE(follow->HasValidPositionSource());
    follow->set_PositionOverride(
        [](const Engine::Ref<Engine::Transform>&) { return Vector3(1.0f, 2.0f, 3.0f); });
    EXPECT_EQ(follow->PositionOverrideType(), Mode::Scripted);
    ExpectNear(follow->FinalTargetPosition(), {1.0f, 2.0f, 3.0f});
    follow->set_PositionOverride(nullptr);
    EXPECT_EQ(follow->PositionOverrideType(), Mode::None);

    follow->set_PositionOverrideType(Mode::CameraToCamera);
    follow->set_CameraB(cameraB);
    EXPECT_FALSE(follow->HasValidPositionSource());
    follow->set_CameraA(cameraA);
    EXPECT_TRUE(follow->HasValidPositionSource());
    // Camera A is taken away again so that the next check depends on camera B and the target
    // alone.
    follow->set_CameraA(nullptr);
    follow->set_PositionOverrideType(Mode::CameraProjection);
    EXPECT_TRUE(follow->HasValidPositionSource());  // camera A is not needed
    follow->set_Target(nullptr);
    EXPECT_FALSE(follow->HasValidPositionSource());
}

TEST_F(ParticlesFollowTest, CameraConversionsCarryViewportPointsBetweenViews) {
    // A square screen and a 90 degree field of view make the visible half-width equal to the
    // distance. At distance 4 the view spans -4 to 4, so (2, 1, 4) falls on viewport point (0.75,
    // 0.625), which keeps the expected values easy to work out.
    Engine::DeviceProfile profile;
    profile.width = 1000;
    profile.height = 1000;
    Engine::Device::ApplyProfile(profile);
    auto cameraA = Engine::GameObject::Create("a")->AddComponent<Engine::Camera>();
    cameraA->set_fieldOfView(90.0f);
    auto cameraB = Engine::GameObject::Create("b")->AddComponent<Engine::Camera>();
    cameraB->set_fieldOfView(90.0f);
    cameraB->transform()->set_position({100.0f, 0.0f, 0.0f});

    // Same viewport point and distance: (2, 1, 4) in A is (102, 1, 4) in B.
    ExpectNear(
        ParticlesTargetFollow::ConvertWorldPositionBetweenCameras({2.0f, 1.0f, 4.0f}, *cameraA, *cameraB),
        {102.0f, 1.0f, 4.0f});
    // Kept on the plane at z = 8 through B's view ray: twice as far out.
    ExpectNear(ParticlesTargetFollow::ConvertWorldPositionBetweenCameras({2.0f, 1.0f, 4.0f}, *cameraA,
                                                                         *cameraB, {0.0f, 0.0f, 8.0f}),
               {104.0f, 2.0f, 8.0f});

    // Projection mode: the target seen by camera B, moved along its ray onto this object's plane.
    follow->set_PositionOverrideType(Mode::CameraProjection);
    follow->set_CameraB(cameraB);
    // Camera B returns to the origin, so its ray to the target runs through (2, 1, 4). The
    // follower's plane at z = 2 cuts that ray half-way, at (1, 0.5, 2).
    cameraB->transform()->set_position(Vector3::zero());
    target->set_position({2.0f, 1.0f, 4.0f});
    follow->transform()->set_position({0.0f, 0.0f, 2.0f});
    ExpectNear(follow->FinalTargetPosition(), {1.0f, 0.5f, 2.0f});
}

TEST_F(ParticlesFollowTest, LinkedSystemMirrorsAndKeepsOnlyAsManyAsItHad) {
    auto linked = Engine::GameObject::Create("linked")->AddComponent<Engine::ParticleSystem>();
    linked->main().playOnAwake = false;
    follow->set_LinkedParticleSystem(linked);
    // The source holds three particles and the linked system two, so the third has no counterpart
    // and must not be added. The linked lifetimes of 2 differ from the source's, so the values 0
    // and 1 read back can only have been copied.
    Give({{1.0f, 0.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}}, system);
    Give({{2.0f, 2.0f}, {2.0f, 2.0f}}, linked);
    follow->Apply();
    const auto mirrored = Read(linked);
    ASSERT_EQ(mirrored.size(), 2u);
    ExpectNear(mirrored[0].position, {10.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(mirrored[0].remainingLifetime, 0.0f);
    EXPECT_FLOAT_EQ(mirrored[1].remainingLifetime, 1.0f);
    EXPECT_EQ(system->particleCount(), 3);
}

TEST_F(ParticlesFollowTest, WithoutParticlesNothingIsReadOrWritten) {
    auto linked = Engine::GameObject::Create("linked")->AddComponent<Engine::ParticleSystem>();
    linked->main().playOnAwake = false;
    follow->set_LinkedParticleSystem(linked);
    // The linked system gets a particle while the source stays empty, so a pull that copied the
    // empty source would show as a count of zero.
    Give({{1.0f, 1.0f}}, linked);
    follow->Apply();
    EXPECT_EQ(linked->particleCount(), 1);  // not replaced by an empty copy
}

}  // namespace
}  // namespace ComponentsTest
