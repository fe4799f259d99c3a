/*
 * Checks the launch maths on its own, then whole grenades in a physics scene that the tests step
 * by hand. GrenadeTest builds an inactive template, a pool and a thrower; a test aims the thrower,
 * calls Attack, and then either steps the engine or calls Explode directly. Results are read from
 * the hit counters of Target characters, the bodies of their bones and the thrower's count of
 * active grenades. A target has to be set before Attack, which throws without one.
 * GrenadeSoundTest adds an audio manager to the same fixture to follow which audio source an
 * explosion touches.
 */
#include "game/weapons/grenade.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/audio/audio_mixer.h"
#include "engine/core/debug.h"
#include "engine/core/frame_loop.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_test_util.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/characters/damage_result.h"
#include "game/weapons/weapons_types.h"
#include "studio/audio/audio_event.h"
#include "studio/audio/audio_manager.h"
#include "studio/audio/audio_test_support.h"
#include "studio/core/sub_systems_initializer.h"
#include "studio/mvvm/data_model.h"
#include "studio/pooling/universal_pool_object.h"

namespace Game::Scripts::Runtime::Weapons {
namespace {

using ::Engine::Ref;
using ::Engine::Vector3;
constexpr float kPi = 3.14159265f;

// On level ground at 45 degrees the speed is sqrt(g * distance): sqrt(9.81 * 10) is about 9.90,
// and each component is 9.90 * 0.707, about 7.0.
TEST(ProjectileMathTest, LevelAndRaisedTargets) {
    Vector3 plantar;
    float speed = 0, yOffset = 0;
    Vector3 v =
        ProjectileMath::GetProjectileVelocity({0, 0, 0}, {10, 0, 0}, kPi / 4, plantar, speed, yOffset);
    EXPECT_NEAR(speed, std::sqrt(9.81f * 10), 1e-3f);
    EXPECT_NEAR(v.x, 7.0f, 0.01f);
    EXPECT_NEAR(v.y, 7.0f, 0.01f);
    EXPECT_NEAR(v.z, 0.0f, 1e-4f);
    float higher = 0;
    // Raising the target by 2 at the same distance and angle takes more speed: 9.81 * 100 / (10 -
    // 2) is about 122.6, whose root is about 11.1 against 9.90.
    ProjectileMath::GetProjectileVelocity({0, 0, 0}, {10, 2, 0}, kPi / 4, plantar, higher, yOffset);
    EXPECT_GT(higher, speed);
    float a0 = 0, a1 = 0;
    // The level speed is the lowest that still covers 10, so the flat and the steep solution meet
    // at 45 degrees and both outputs must agree.
    EXPECT_TRUE(ProjectileMath::LaunchAngle(std::sqrt(9.81f * 10), 10, 0, 9.81f, a0, a1));
    EXPECT_NEAR(a0, kPi / 4, 1e-3f);
    EXPECT_NEAR(a1, kPi / 4, 1e-3f);
    // At speed 1 the longest level range is 1 / 9.81, about 0.1, far short of 10. The failing call
    // must also reset a0, which still holds 45 degrees from the call before.
    EXPECT_FALSE(ProjectileMath::LaunchAngle(1, 10, 0, 9.81f, a0, a1));
    EXPECT_EQ(a0, 0.0f);
}

// A throw at 45 degrees starts along the line y = x and gravity pulls it below, so a target on or
// above that line has no solution. For {2, 10, 0} the line has only climbed to 2 at that distance;
// for {0, 5, 0} there is no horizontal distance at all. The plain speed formula would then divide
// by zero or take the root of a negative number.
TEST(ProjectileMathTest, UnreachableTargetsGiveNoVelocityRatherThanNaN) {
    struct Case {
        const char* name;
        Vector3 to;
    };
    for (const Case& c : {Case{"straight above", {0, 5, 0}}, Case{"too steep for 45 degrees", {2, 10, 0}},
                          Case{"same point", {0, 0, 0}}}) {
        SCOPED_TRACE(c.name);
        Vector3 velocity, plantar;
        float speed = 1, yOffset = 0;
        EXPECT_FALSE(ProjectileMath::TryGetProjectileVelocity({0, 0, 0}, c.to, kPi / 4, velocity, plantar,
                                                              speed, yOffset));
        EXPECT_EQ(velocity, Vector3::zero());
        EXPECT_TRUE(std::isfinite(speed));
    }
}

// Counts the damage it takes; its body has two bone colliders with bodies.
class Target : public ::Engine::ScriptBehaviour, public Characters::IDamagable {
    ENGINE_TYPE_PLAIN(Target, ::Engine::ScriptBehaviour, "Game.Scripts.Runtime.Weapons.Testing.Target",
                      "Game.Scripts")

public:
    bool Dead() const override { return false; }
    Ref<Characters::Team> GetTeam() const override { return {}; }
    Vector3 GetDamagablePosition() const override { return transform()->position(); }
    // Counts the call before deciding the outcome, so a refused hit still shows in hits. A test
    // can then tell a character that was asked and refused from one that was not reached.
    Characters::DamageResult TakeDamage(const Characters::Damage& d) override {
        ++hits;
        lastAgent = d.Agent;
        return refuse ? Characters::DamageResult::Fail(d)
                      : Characters::DamageResult::Success(d, false, Ref<Characters::IDamagable>(this));
    }
    Ref<Characters::IDamagable> GetDamagable() override { return this; }
    int hits = 0;
    bool refuse = false;
    Ref<::Engine::Component> lastAgent;
};

class GrenadeTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterWeaponTypes();
        auto templateObject = ::Engine::GameObject::Create("Grenade");
        // Inactive while it is put together, so the template does not act as a live grenade beside
        // those the pool hands out.
        templateObject->SetActive(false);
        templateObject->AddComponent<::Engine::SphereCollider>()->set_radius(0.1f);
        templateObject->AddComponent<::Engine::Rigidbody>();
        auto grenadeTemplate = templateObject->AddComponent<Grenade>();
        Grenade::Settings settings;
        settings.ExplosionDelay = 100;  // tests explode it themselves unless they set a fuse
        grenadeTemplate->set_Settings(settings);
        pool = ::Engine::ConfigAsset::CreateInstance<::Tarnwick::Pooling::Runtime::UniversalPoolObject>();
        pool->set_serializedTargetType(
            ::Tarnwick::Core::Runtime::SerializableType(::Engine::TypeOf<Grenade>()));
        pool->set_elementPrefab(grenadeTemplate);
        // Init comes after the target type and the prefab are set, and before the thrower receives
        // the pool.
        pool->Init();
        thrower = ::Engine::GameObject::Create("Thrower")->AddComponent<GrenadeThrower>();
        thrower->set_Pool(::Tarnwick::Pooling::Runtime::PoolObjectReference<Grenade>(pool));
        aim = ::Engine::GameObject::Create("Aim");
    }

    // Two bone boxes, at heights 0 and 0.6, hang under one root that carries the Target. A blast
    // can therefore meet two colliders of a single character, which the one-hit-per-character
    // check depends on.
    Ref<Target> MakeCharacter(const std::string& name, Vector3 at) {
        auto root = ::Engine::GameObject::Create(name);
        root->transform()->set_position(at);
        auto target = root->AddComponent<Target>();
        for (float dy : {0.0f, 0.6f}) {
            auto bone = ::Engine::Testing::MakeBox(name + "Bone", at + Vector3(0, dy, 0),
                                                   Vector3(0.4f, 0.4f, 0.4f), true);
            // Gravity would give the bones speed by itself, and the later velocity check would
            // pass without any blast.
            bone->GetComponent<::Engine::Rigidbody>()->set_useGravity(false);
            bone->transform()->SetParent(root->transform(), true);
        }
        return target;
    }

    Ref<::Tarnwick::Pooling::Runtime::UniversalPoolObject> pool;
    Ref<GrenadeThrower> thrower;
    Ref<::Engine::GameObject> aim;
};

TEST_F(GrenadeTest, ThrownAtAReachableTargetItLandsThere) {
    aim->transform()->set_position(Vector3(6, 0, 0));
    thrower->SetTarget(aim->transform());
    Ref<Grenade> grenade = thrower->Attack();
    ASSERT_TRUE(grenade);
    float lowest = std::numeric_limits<float>::infinity();
    Vector3 landing;
    // The throw starts at about height 0, so the height test alone could end the loop before the
    // first step. This flag keeps it going until the vertical velocity turns negative; from then
    // on it stops once the grenade is at or below 0.
    bool rising = true;
    for (int i = 0; i < 200 && (rising || grenade->transform()->position().y > 0); ++i) {
        ::Engine::Step(::Engine::Time::fixedDeltaTime());
        if (grenade->Velocity().y < 0) rising = false;
        landing = grenade->transform()->position();
        lowest = std::min(lowest, landing.y);
    }
    EXPECT_NEAR(landing.x, 6.0f, 0.3f);
    EXPECT_NEAR(landing.z, 0.0f, 0.05f);
    // The fixture's fuse of 100 is still running, so a grenade that has landed counts as active.
    EXPECT_EQ(thrower->ActiveGrenadeCount(), 1);
}

TEST_F(GrenadeTest, UnreachableTargetIsRefusedAndLogged) {
    // The target is straight above the thrower, with no horizontal distance to cross. Attack then
    // returns nothing, leaves no grenade active and logs one warning, whereas a null target throws
    // an exception.
    aim->transform()->set_position(Vector3(0, 8, 0));
    thrower->SetTarget(aim->transform());
    EXPECT_FALSE(thrower->Attack());
    EXPECT_EQ(thrower->ActiveGrenadeCount(), 0);
    EXPECT_EQ(::Engine::Debug::CapturedMessages(::Engine::LogType::Warning).size(), 1u);
    thrower->SetTarget(nullptr);
    EXPECT_THROW(thrower->Attack(), ::Engine::InvalidOperationException);
}

TEST_F(GrenadeTest, ExplosionHitsEachCharacterInRangeOncePushesEveryBoneAndReturnsToThePool) {
    Ref<Target> near = MakeCharacter("Near", Vector3(0.5f, 0, 0));
    Ref<Target> refusing = MakeCharacter("Refusing", Vector3(-0.5f, 0, 0));
    refusing->refuse = true;
    Ref<Target> far = MakeCharacter("Far", Vector3(10, 0, 0));
    aim->transform()->set_position(Vector3(3, 0, 0));
    thrower->SetTarget(aim->transform());
    Ref<Grenade> grenade = thrower->Attack();
    ASSERT_TRUE(grenade);
    // Holds the grenade where it was launched so that the distances are known: about 0.5 to the
    // two close characters and 10 to the far one.
    grenade->set_Velocity(Vector3::zero());
    grenade->GetComponent<::Engine::Rigidbody>()->set_useGravity(false);
    ::Engine::Physics::SyncTransforms();
    grenade->Explode();
    grenade->Explode();  // once back in the pool it is disarmed
    // Near has two bone colliders and Explode was called twice, so a count of 1 rules out both a
    // hit per collider and a hit per call.
    EXPECT_EQ(near->hits, 1);
    EXPECT_EQ(near->lastAgent.Get(), grenade.Get());
    EXPECT_EQ(refusing->hits, 1);
    EXPECT_EQ(far->hits, 0);
    ::Engine::Step(::Engine::Time::fixedDeltaTime());
    // Damage is counted per character but the push per body, so both bones must be moving after
    // the step.
    for (const auto& body : near->GetComponentsInChildren<::Engine::Rigidbody>())
        EXPECT_GT(body->velocity().magnitude(), 0.1f);
    EXPECT_FALSE(grenade->Armed());
    EXPECT_EQ(thrower->ActiveGrenadeCount(), 0);
}

TEST_F(GrenadeTest, WithDefaultsTheFuseBlinksNormalThenRedAndExplodesAtTwoSeconds) {
    auto object = ::Engine::GameObject::Create("Blinking");
    // Stays inactive until the renderer is assigned, so the grenade has it by the time the object
    // is switched on. No settings are given, which makes this a check of the defaults.
    object->SetActive(false);
    object->AddComponent<::Engine::SphereCollider>()->set_radius(0.1f);
    object->AddComponent<::Engine::Rigidbody>()->set_useGravity(false);
    auto renderer = object->AddComponent<::Engine::MeshRenderer>();
    auto material = ::Engine::ConfigAsset::CreateInstance<::Engine::Material>();
    // Green has a red part of 0, so red alone tells the normal colour (0) from the warning colour
    // (1).
    material->SetColor("_Color", ::Engine::Color(0, 1, 0, 1));
    renderer->set_sharedMaterials({material});
    auto grenade = object->AddComponent<Grenade>();
    grenade->set_Renderer(renderer);
    object->SetActive(true);
    Ref<Target> near = MakeCharacter("Near", Vector3(0.5f, 0, 0));
    grenade->StartExplodeTimer();
    // The starting value of last, -1 in each channel, equals no real colour, so the first colour
    // found in the property block is recorded as a change too.
    std::vector<std::pair<float, float>> changes;  // (time, red) at each colour change
    ::Engine::Color last(-1, -1, -1, -1);
    float t = 0;
    while (grenade->Armed() && t < 3) {
        ::Engine::Step(0.05);
        // Time is added after the step, so changes are seen at multiples of 0.05. The tolerances
        // below accept 1.00 to 1.10, 1.50 to 1.60 and, for the explosion, 1.90 to 2.10.
        t += 0.05f;
        ::Engine::MaterialPropertyBlock block;
        renderer->GetPropertyBlock(block, 0);
        if (block.HasColor("_Color") && !(block.GetColor("_Color") == last)) {
            last = block.GetColor("_Color");
            changes.emplace_back(t, last.r);
        }
        // Follows the colour check so that a change made in the same step as the explosion is
        // still recorded.
        if (near->hits) break;
    }
    ASSERT_GE(changes.size(), 2u);
    EXPECT_NEAR(changes[0].first, 1.05f, 0.06f);
    EXPECT_EQ(changes[0].second, 0.0f) << "the first change is the normal colour";
    EXPECT_NEAR(changes[1].first, 1.55f, 0.06f);
    EXPECT_EQ(changes[1].second, 1.0f);
    EXPECT_EQ(near->hits, 1);
    EXPECT_NEAR(t, 2.0f, 0.11f);
}

TEST_F(GrenadeTest, AGrenadeReturnedBeforeItsFuseEndsNeverExplodes) {
    Ref<Target> near = MakeCharacter("Near", Vector3(0.5f, 0, 0));
    aim->transform()->set_position(Vector3(3, 0, 0));
    thrower->SetTarget(aim->transform());
    Ref<Grenade> early = thrower->Attack();
    early->ReturnToPool();
    for (int i = 0; i < 10; ++i) ::Engine::Step(0.5);
    EXPECT_EQ(near->hits, 0);
}

// The explosion sound's volume goes to the source its own event played, never to another one.
class GrenadeSoundTest : public GrenadeTest {
protected:
    class Updater final : public ::Tarnwick::Common::Runtime::SubSystemsInitializer::IUpdater {
    public:
        ::Engine::Event<>& onUpdate() override { return update; }
        ::Engine::Event<>& onStart() override { return start; }
        ::Engine::Event<> update, start;
    };

    // Works in order of dependency: the group and the model exist before AddEvent, which uses
    // both, and the manager has its mixer, groups and model before SetupRefrences. Start is raised
    // by hand at the end, because the updater here only exposes its events.
    void SetUp() override {
        GrenadeTest::SetUp();
        AudioTest::RegisterAll();
        auto mixer = ::Engine::ConfigAsset::CreateInstance<::Engine::AudioMixer>();
        sfx = mixer->CreateGroup("SFX");
        manager = ::Engine::ConfigAsset::CreateInstance<::Tarnwick::Core::Runtime::Audio::AudioManager>();
        manager->set_Mixer(mixer);
        manager->Groups() = {sfx};
        model = ::Engine::ConfigAsset::CreateInstance<::Tarnwick::MVVM::Runtime::DataModel>();
        other = AddEvent("other");
        boom = AddEvent("boom");
        manager->DataModelsWithEvents() = {model};
        manager->SetupRefrences(updater);
        updater.start.Raise();
    }

    Ref<::Tarnwick::Core::Runtime::Audio::AudioEvent> AddEvent(const std::string& id) {
        auto e = ::Engine::ConfigAsset::CreateInstance<::Tarnwick::Core::Runtime::Audio::AudioEvent>();
        e->GUIDFieldValue().SetUserDefinedID(id);
        e->Preset.set_MixerGroup(sfx);
        const std::vector<Ref<::Engine::AudioClip>> clips{AudioTest::Clip(id, 5.0f)};
        e->SetClips(clips);
        // Ties the event to the manager, which is given this model in SetUp.
        model->AddMember(e);
        return e;
    }

    Ref<Grenade> ThrowWithSound(const Ref<::Tarnwick::Core::Runtime::Audio::AudioEvent>& sound) {
        aim->transform()->set_position(Vector3(3, 0, 0));
        thrower->SetTarget(aim->transform());
        Ref<Grenade> grenade = thrower->Attack();
        Grenade::SoundByDistance byDistance;
        if (sound) byDistance._event.set_Reference(sound);
        // Both ends are equal, so a pick from the range can only be 0.25. It is set even without a
        // sound, so a grenade with no event still carries a volume it could apply to the wrong
        // source.
        byDistance._mod._volumeRange = {0.25f, 0.25f};
        grenade->set_ExplosionSound(std::move(byDistance));
        return grenade;
    }

    Updater updater;
    Ref<::Engine::AudioMixerGroup> sfx;
    Ref<::Tarnwick::Core::Runtime::Audio::AudioManager> manager;
    Ref<::Tarnwick::MVVM::Runtime::DataModel> model;
    Ref<::Tarnwick::Core::Runtime::Audio::AudioEvent> other, boom;
};

TEST_F(GrenadeSoundTest, VolumeGoesOnlyToTheExplosionsOwnSource) {
    // Plays another sound first, so that the last audio source is one no grenade has started.
    other->Invoke();
    Ref<::Engine::AudioSource> unrelated = ::Tarnwick::Core::Runtime::Audio::AudioManager::LastAudioSource();
    ASSERT_TRUE(unrelated);
    const float unrelatedVolume = unrelated->volume();

    // With no event to play, the older source is still the last one, so code that simply took the
    // last source would change its volume here.
    ThrowWithSound(nullptr)->Explode();  // nothing plays
    EXPECT_EQ(unrelated->volume(), unrelatedVolume);

    ThrowWithSound(boom)->Explode();
    Ref<::Engine::AudioSource> own = ::Tarnwick::Core::Runtime::Audio::AudioManager::LastAudioSource();
    ASSERT_TRUE(own);
    // The sources must differ, or the comparison that follows would say nothing about where the
    // volume went.
    ASSERT_NE(own.Get(), unrelated.Get());
    EXPECT_EQ(unrelated->volume(), unrelatedVolume);
}

}  // namespace
}  // namespace Game::Scripts::Runtime::Weapons
