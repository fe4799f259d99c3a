/*
 * Runs the modules on a test character, stepping frames by hand, and checks what can be seen:
 * active faces, bar opacity, mesh scale, playing particles and the key count. Each test adds and
 * fills its module in the callback given to EnemyRig, then deals damage or ties a rope and looks
 * at the result. The fixture resets the engine's static state before and after each test, so that
 * none builds on what another left behind.
 */
#include "game/enemies/character_feedbacks.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/base/statics.h"
#include "engine/core/frame_loop.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "game/characters/damage.h"
#include "game/enemies/enemy_test_rig.h"
#include "game/level/key_drop_point.h"
#include "game/rope/connection_point.h"
#include "game/rope/rope_test_util.h"
#include "game/rope/static_rope_mesh.h"
#include "studio/mvvm/property_members.h"
#include "studio/mvvm/property_reference.h"
#include "studio/pooling/universal_pool_object.h"
#include "studio/tweening/tween_engines.h"

namespace Game::Scripts::Runtime::Characters {
namespace {

using ::Engine::GameObject;
using ::Engine::HumanoidBone;
using ::Engine::Ref;
using ::Engine::Vector3;

// Rounded to whole frames, because 0.6 / 0.02 in floats can land just below 30 and a plain cast
// would then lose a frame.
void Seconds(float s) {
    ::Engine::StepFrames(static_cast<int>(std::lround(s / 0.02f)), 0.02);
}
// The hit lands at the world origin, so the particle test, which cares about the place, builds its
// own Damage.
void Hit(DamagableCharacter& d, float amount = 10.0f) {
    (void)d.TakeDamage(Damage(amount, true, Vector3::zero(), {}, false));
}

class FeedbacksTest : public ::testing::Test {
protected:
    // The tween engines come after the reset, which would otherwise wipe them; timers and the
    // bar's animation depend on them.
    void SetUp() override {
        ::Engine::Statics::ResetAll();
        ::Tarnwick::Tweening::Runtime::TweenEngines::InitRuntimeEngines();
    }
    void TearDown() override {
        // The rig goes first, so that its modules run OnDestroy while the engine state they use is
        // still there.
        rig.reset();
        ::Engine::Statics::ResetAll();
    }
    std::unique_ptr<Testing::EnemyRig> rig;
};

TEST_F(FeedbacksTest, TheHurtFaceLastsOneLifetimeAfterTheLatestHitOrRopeAndDeathShowsTheDeadFace) {
    Ref<CharacterEmotes> emotes;
    Ref<GameObject> angry, dead, hurt;
    // The faces are set inside the callback, before Init picks the angry one and switches the
    // other two off.
    rig = std::make_unique<Testing::EnemyRig>([&](Testing::RagdollCharacter& c) {
        angry = GameObject::Create("Angry", c.root->transform().Get());
        dead = GameObject::Create("Dead", c.root->transform().Get());
        hurt = GameObject::Create("Hurt", c.root->transform().Get());
        emotes = c.root->AddComponent<CharacterEmotes>();
        emotes->set_Faces(angry, dead, hurt);
    });
    auto shown = [&] {
        return std::vector<bool>{angry->activeSelf(), dead->activeSelf(), hurt->activeSelf()};
    };
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    // The first hit alone would bring the angry face back at 1.0 s. The second, at 0.6 s, restarts
    // the timer, which now ends at 1.6 s: still hurt at 1.2 s, angry again at 1.7 s.
    Hit(*rig->damagable);
    Seconds(0.6f);
    Hit(*rig->damagable);
    Seconds(0.6f);
    EXPECT_EQ(emotes->ActiveEmote(), hurt) << "1.2 s after the first hit, 0.6 s after the second";
    Seconds(0.5f);
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));

    Ropes::Testing::RopeRig ropes(3);
    auto post = GameObject::Create("Post");
    // Tying a rope to the spine is enough to bring the hurt face back; no damage is dealt here.
    ropes.pool->Get()->MakeConnection(
        Ropes::ConnectionPoint::Static(post->transform(), Vector3(0, 1, -3), Vector3::forward()),
        Ropes::ConnectionPoint::FromObject(*rig->Bone(HumanoidBone::Spine)), true);
    EXPECT_EQ(emotes->ActiveEmote(), hurt);
    // No time has passed since the rope, so the hurt timer is still running when this hit kills.
    Hit(*rig->damagable, 1000.0f);
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
    Seconds(1.2f);
    EXPECT_EQ(emotes->ActiveEmote(), dead) << "the stopped timer never brings the angry face back";
}

TEST_F(FeedbacksTest, TheHealthBarStartsHiddenFadesInAfterAHitOutAfterItsAliveTimeAndGoesAtDeath) {
    Ref<CharacterHealthBar> bar;
    Ref<::Tarnwick::MVVM::Runtime::ProgressBarApplicator> applicator;
    Ref<::Engine::CanvasGroup> group;
    rig = std::make_unique<Testing::EnemyRig>([&](Testing::RagdollCharacter& c) {
        auto barObject = GameObject::Create("Bar", c.root->transform().Get());
        group = barObject->AddComponent<::Engine::CanvasGroup>();
        applicator = barObject->AddComponent<::Tarnwick::MVVM::Runtime::ProgressBarApplicator>();
        applicator->set_Mode(::Tarnwick::MVVM::Runtime::ProgressBarApplicator::Mode::ImageFill);
        applicator->set_Image(barObject->AddComponent<::Engine::Image>());
        bar = c.root->AddComponent<CharacterHealthBar>();
        bar->set_Bar(applicator, group);
    });
    Seconds(0.5f);
    EXPECT_EQ(group->alpha(), 0.0f);
    // The hit takes a quarter of the health. Alpha closes 0.06 of the gap per frame, so after 75
    // frames 0.94 to the power of 75, about 0.01, is left and alpha is near 0.99.
    Hit(*rig->damagable, 25.0f);
    Seconds(1.5f);
    EXPECT_NEAR(applicator->LerpedProgress(), 0.75f, 1e-3f) << "animated to the new share";
    EXPECT_GT(group->alpha(), 0.95f);
    // The bar has to sit on the upper face of the rig's bounds, with no offset added.
    const auto rigBounds = rig->body->ragdoll->PhysicsRig()->Bounds();
    EXPECT_NEAR(applicator->transform()->position().y, rigBounds.center().y + rigBounds.extents().y, 1e-3f);
    // This is 3.5 s after the hit. The target fell to 0 at 2 s, which leaves about 75 frames for
    // alpha to sink to about 0.01.
    Seconds(2.0f);
    EXPECT_LT(group->alpha(), 0.05f);
    Hit(*rig->damagable, 1000.0f);
    EXPECT_FALSE(applicator->gameObject()->activeSelf());
}

TEST_F(FeedbacksTest, ARopeMarkIsScaledByItsBonesAnchorScaleAndASkinWithoutStaticMeshesSpawnsNone) {
    Ref<CharacterRopeFeedbacks> feedbacks;
    rig = std::make_unique<Testing::EnemyRig>([&](Testing::RagdollCharacter& c) {
        feedbacks = c.root->AddComponent<CharacterRopeFeedbacks>();
        using Config = CharacterRopeFeedbacks::AnchorPointsConfig;
        // Only the head has an override, so the spine below falls back to 1.0.
        feedbacks->set_AnchorScales(Config(1.0f, {Config::Override({HumanoidBone::Head}, 0.5f)}));
    });
    Ropes::Testing::RopeRig ropes(3);
    auto meshObject = GameObject::Create("Mark");
    meshObject->AddComponent<::Engine::MeshRenderer>();
    // The mark object keeps its own scale of 1, so the scale read from a spawned mesh is the
    // bone's factor itself.
    ropes.skin->set_SmallStaticMesh(meshObject->AddComponent<Ropes::StaticRopeMesh>());
    auto post = GameObject::Create("Post");
    // Ties another rope from the pool between the post and the bone, and returns the marks under
    // the anchor on the character's side. Looking only there keeps marks on other bones out of the
    // count.
    auto tie = [&](HumanoidBone bone) {
        auto rope = ropes.pool->Get();
        rope->MakeConnection(
            Ropes::ConnectionPoint::Static(post->transform(), Vector3(0, 1, -3), Vector3::forward()),
            Ropes::ConnectionPoint::FromObject(*rig->Bone(bone)), true);
        return rope->CurrentConnection()->B().ConnectedAnchor->GetComponentsInChildren<Ropes::StaticRopeMesh>(
            true);
    };
    const auto onHead = tie(HumanoidBone::Head);
    ASSERT_EQ(onHead.size(), 1u);
    EXPECT_NEAR(onHead[0]->transform()->localScale().x, 0.5f, 1e-5f);
    const auto onSpine = tie(HumanoidBone::Spine);
    ASSERT_EQ(onSpine.size(), 1u);
    EXPECT_NEAR(onSpine[0]->transform()->localScale().x, 1.0f, 1e-5f);
    // The ropes share this skin, so the next one tied finds no mesh to spawn.
    ropes.skin->set_SpawnStaticMeshes(false);
    EXPECT_TRUE(tie(HumanoidBone::Hips).empty());
}

// The particles taken from a pool of one template and playing, by position.
std::vector<Vector3> Playing() {
    // Pooled particles that have finished or were never started are not playing and drop out.
    std::vector<Vector3> at;
    for (const auto& fx :
         ::Engine::Object::FindObjectsOfType<::Tarnwick::Pooling::Runtime::PoolableParticle>())
        if (fx->ParticleSystem() && fx->ParticleSystem()->isPlaying())
            at.push_back(fx->transform()->position());
    return at;
}

TEST_F(FeedbacksTest, HitsPlayAnEffectWhereTheyLandAndDeathOneAboveTheBodyAtMostOncePerInterval) {
    auto templateObject = GameObject::Create("Spark");
    templateObject->SetActive(false);
    templateObject->AddComponent<::Engine::ParticleSystem>();
    auto particle = templateObject->AddComponent<::Tarnwick::Pooling::Runtime::PoolableParticle>();
    auto pool = ::Engine::ConfigAsset::CreateInstance<::Tarnwick::Pooling::Runtime::UniversalPoolObject>();
    pool->set_serializedTargetType(::Tarnwick::Core::Runtime::SerializableType(
        ::Engine::TypeOf<::Tarnwick::Pooling::Runtime::PoolableParticle>()));
    pool->set_elementPrefab(particle);
    // Init comes last, once the pool knows its element type and prefab.
    pool->Init();
    Ref<CharacterFeedbacks> feedbacks;
    rig = std::make_unique<Testing::EnemyRig>([&](Testing::RagdollCharacter& c) {
        feedbacks = c.root->AddComponent<CharacterFeedbacks>();
        feedbacks->set_DamageFx(CharacterFeedbacks::ParticlePool(pool));
        feedbacks->set_PowerfulDamageFx(CharacterFeedbacks::ParticlePool(pool));
    });
    (void)rig->damagable->TakeDamage(Damage(10.0f, true, Vector3(0.5f, 1.2f, 0.1f), {}, false));
    // The character survives this hit, so the hit effect is the only one playing.
    ASSERT_EQ(Playing().size(), 1u);
    EXPECT_LT((Playing()[0] - Vector3(0.5f, 1.2f, 0.1f)).magnitude(), 1e-4f);

    (void)rig->damagable->TakeDamage(Damage::Infinity());
    const auto bounds = rig->body->ragdoll->PhysicsRig()->Bounds();
    // The 1.0 is the module's default offset above the top of the body.
    const Vector3 above = bounds.center() + Vector3(0, bounds.extents().y + 1.0f, 0);
    bool deathFx = false;
    // The search goes by position, because the effect of the first hit may still be playing and
    // the order of the list is not fixed.
    for (const Vector3& p : Playing()) deathFx = deathFx || (p - above).magnitude() < 1e-3f;
    EXPECT_TRUE(deathFx);
    const std::size_t afterDeath = Playing().size();
    feedbacks->PlayPowerfulDamageFX();
    EXPECT_EQ(Playing().size(), afterDeath) << "within the minimum interval";
    // This passes the 0.5 s interval. The effects are counted again afterwards, since earlier ones
    // may have ended during the wait.
    Seconds(0.6f);
    const std::size_t later = Playing().size();
    feedbacks->PlayPowerfulDamageFX();
    EXPECT_EQ(Playing().size(), later + 1);
}

TEST_F(FeedbacksTest, DeathTriesTheKeyDropOnTheModulesObjectOnlyWhileTheModuleIsEnabled) {
    // Both characters count into this one property, so its total tells whose death dropped a key.
    auto keys = ::Engine::ConfigAsset::CreateInstance<::Tarnwick::MVVM::Runtime::Members::IntProperty>();
    const auto withKeyDrop = [&](bool enabled) {
        return [&keys, enabled](Testing::RagdollCharacter& c) {
            auto point = c.root->AddComponent<Level::KeyDropPoint>();
            point->set_LevelKeys(::Tarnwick::MVVM::Runtime::ValueProvider<int>(
                std::make_shared<::Tarnwick::MVVM::Runtime::Property<int>>(keys)));
            point->set_RawParams(::Tarnwick::MVVM::Runtime::ValueProvider<std::optional<std::string>>(
                std::optional<std::string>("0;-1;0")));
            c.root->AddComponent<CharacterKeyDrop>()->set_enabled(enabled);
        };
    };
    rig = std::make_unique<Testing::EnemyRig>(withKeyDrop(true));
    // This character dies first with its module disabled and must leave the count at 0; the
    // enabled one then raises it to 1.
    Testing::EnemyRig other(withKeyDrop(false));
    (void)other.damagable->TakeDamage(Damage::Infinity());
    EXPECT_EQ(keys->Value(), 0);
    (void)rig->damagable->TakeDamage(Damage::Infinity());
    EXPECT_EQ(keys->Value(), 1);
}

}  // namespace
}  // namespace Game::Scripts::Runtime::Characters
