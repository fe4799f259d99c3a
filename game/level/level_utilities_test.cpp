/*
 * Checks the three level helpers on real engine objects, moving time on with Step where delays or
 * physics matter. The collision fixture counts the invocations of one sound event and calls
 * OnCollisionEnter itself, so the timing and section rules are tested without physical contacts.
 * The other two tests build small scenes, enable the component and read back the local scales.
 */
#include "game/level/level_utilities.h"

#include <gtest/gtest.h>

#include "engine/core/base/exceptions.h"
#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_test_util.h"
#include "game/level/level_section.h"
#include "studio/audio/audio_event_data.h"
#include "studio/mvvm/data_model_event.h"
#include "studio/mvvm/mvvm_test_support.h"

namespace Game::Scripts::Runtime::Level {
namespace {

using ::Engine::GameObject;
using ::Engine::Ref;
using ::Engine::Vector3;
using SoundEvent =
    ::Tarnwick::MVVM::Runtime::DataModelEvent<::Tarnwick::Core::Runtime::Audio::AudioEventData>;

class CollisionSoundTest : public MVVMTest::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        thud = Add<SoundEvent>("thud");
        // Counts invocations of the event, so a play by either invoker raises the same number.
        thud->Invoked().Add([this] { ++plays; });
    }

    // Invokers share the thud event, and with it the shared delay, but each has its own body.
    // Gravity is off so that a body's speed is only what a test sets.
    Ref<CollisionSoundInvoker> MakeInvoker(const std::string& name) {
        auto object = GameObject::Create(name);
        auto body = object->AddComponent<::Engine::Rigidbody>();
        body->set_useGravity(false);
        auto invoker = object->AddComponent<CollisionSoundInvoker>();
        invoker->set_Body(body);
        invoker->set_Sound(AudioEventReference(thud));
        return invoker;
    }

    // A blank collision is enough because the handler ignores its argument.
    static void Hit(const Ref<CollisionSoundInvoker>& invoker) {
        ::Engine::Collision c;
        invoker->OnCollisionEnter(c);
    }

    Ref<SoundEvent> thud;
    int plays = 0;
};

TEST_F(CollisionSoundTest, PlaysOnlyInASectionAfterItsFirstFrameAndNotTooOftenForItselfOrItsSound) {
    auto a = MakeInvoker("a"), b = MakeInvoker("b");
    ::Engine::Step(0.02);
    Hit(a);  // its first frame
    ::Engine::Step(0.02);
    Hit(a);  // outside every section
    EXPECT_EQ(plays, 0);

    auto section = GameObject::Create("section")->AddComponent<LevelSection>();
    a->OnSectionEnter(*section);
    b->OnSectionEnter(*section);
    ::Engine::Step(0.2);
    // The 0.2 s step takes the clock past the default own delay of 0.1 s, which is first measured
    // from 0.
    Hit(a);
    Hit(b);  // the same sound in the same instant: one play
    EXPECT_EQ(plays, 1);
    ::Engine::Step(0.05);
    Hit(a);  // 0.05 s after its own play
    Hit(b);  // but b has not played yet and the sound last played 0.05 s ago
    // The default delays decide this: 0.05 s is within a's own 0.1 s but beyond the 0.01 s shared
    // by the sound, so just one play is added.
    EXPECT_EQ(plays, 2);
    ::Engine::Step(0.2);
    b->OnActorDeactivated();  // put to sleep: out of its section
    Hit(b);
    Hit(a);
    EXPECT_EQ(plays, 3);

    ::Engine::Step(0.2);
    a->set_MinSpeed(1.0f);
    // The body is at rest, so its speed of 0 is below the minimum of 1.
    Hit(a);
    EXPECT_EQ(plays, 3);
    // Speed is the length of the velocity, so vertical motion counts as well.
    a->GetComponent<::Engine::Rigidbody>()->set_velocity(Vector3(0, 2, 0));
    // This can play in the same instant because the hit refused for its speed recorded no time.
    Hit(a);
    EXPECT_EQ(plays, 4);
}

TEST(ObjectResizer, AppliesTheChosenSetAndRefusesAnIndexOutsideTheSets) {
    auto part = GameObject::Create("part");
    auto other = GameObject::Create("other");
    SizeData small{"small", {ResizeElement{part->transform(), Vector3(0.5f, 0.5f, 0.5f)}}};
    SizeData tall{"tall",
                  {ResizeElement{part->transform(), Vector3(1, 3, 1)},
                   ResizeElement{other->transform(), Vector3(2, 2, 2)}}};
    auto object = GameObject::Create("resizer");
    // Kept inactive while it is set up, since OnEnable resizes at once and would throw on the
    // still empty list of sets.
    object->SetActive(false);
    auto resizer = object->AddComponent<ObjectResizer>();
    resizer->set_Sizes({small, tall}, 1);
    object->SetActive(true);  // applied when enabled
    EXPECT_EQ(part->transform()->localScale(), Vector3(1, 3, 1));
    EXPECT_EQ(other->transform()->localScale(), Vector3(2, 2, 2));
    ASSERT_EQ(resizer->GetAllSizeVariables().size(), 2u);
    EXPECT_EQ(resizer->GetAllSizeVariables()[1].Value, 1);

    // 2 is one past the last set and -1 is below the first. The check comes before any element is
    // applied, so the scale from the tall set must survive.
    for (int bad : {2, -1}) {
        resizer->set_Sizes({small, tall}, bad);
        EXPECT_THROW(resizer->Resize(), ::Engine::ArgumentOutOfRangeException);
        EXPECT_EQ(part->transform()->localScale(), Vector3(1, 3, 1));
    }
}

TEST(RaycastLenghtAdapter, StretchesToTheNearestSurfaceAheadSkippingItsOwnerBody) {
    // The owner box spans z 1.5 to 2.5, nearer than the wall, so a result based on it would show
    // that the skip failed.
    auto owner = ::Engine::Testing::MakeBox("owner", Vector3(0, 0, 2), Vector3(1, 1, 1), true);
    owner->GetComponent<::Engine::Rigidbody>()->set_useGravity(false);
    // Centred at 6.5 with a depth of 1, the wall has its near face at z 6.
    auto wall = ::Engine::Testing::MakeBox("wall", Vector3(0, 0, 6.5f), Vector3(4, 4, 1));
    auto parent = GameObject::Create("parent");
    parent->transform()->set_localScale(Vector3(1, 1, 2));
    auto beam = GameObject::Create("beam", parent->transform().Get());
    beam->SetActive(false);
    auto adapter = beam->AddComponent<RaycastLenghtAdapter>();
    adapter->set_Owner(owner->GetComponent<::Engine::Rigidbody>());
    ::Engine::Step(0.02);
    // Enabling runs Adapt, so the owner has to be set before this.
    beam->SetActive(true);
    EXPECT_NEAR(beam->transform()->localScale().z, 3.0f, 1e-3f);  // 6 along the ray, parent z scale 2
    EXPECT_EQ(beam->transform()->localScale().x, 1.0f);

    ::Engine::Object::Destroy(wall);
    ::Engine::Step(0.02);
    // 7 differs from the earlier result of 3, so an unwanted write would show.
    beam->transform()->set_localScale(Vector3(1, 1, 7));
    adapter->Adapt();  // only the owner ahead: unchanged
    EXPECT_EQ(beam->transform()->localScale().z, 7.0f);
}

}  // namespace
}  // namespace Game::Scripts::Runtime::Level
