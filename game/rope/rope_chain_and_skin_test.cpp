// Chain configuration errors, the lattice fit and the skin's per-rope behaviour.
#include <gtest/gtest.h>

#include "engine/core/base/exceptions.h"
#include "engine/core/base/statics.h"
#include "engine/core/frame_loop.h"
#include "engine/haptics/haptics.h"
#include "game/rope/gameplay_extensions.h"
#include "game/rope/rope_custom_behaviour.h"
#include "game/rope/rope_lattice.h"
#include "game/rope/rope_test_util.h"

namespace Game::Scripts::Runtime::Ropes {
namespace {

using ::Engine::GameObject;
using ::Engine::Ref;
using Testing::RopeRig;

// Counts how often the parameterless Init hook runs. The base's Init(rope) stores the rope first
// and then calls this hook, so a count of 1 shows that the clone went through that path exactly
// once.
class CountingBehaviour : public RopeCustomBehaviour {
    ENGINE_TYPE_PLAIN(CountingBehaviour, RopeCustomBehaviour,
                      "Game.Scripts.Runtime.Ropes.Testing.CountingBehaviour", "Game.Scripts")

public:
    int inits = 0;

protected:
    // By C++ name hiding, this override also hides the base's public Init(rope) overload, so the
    // rope has to be passed in through a RopeCustomBehaviour reference.
    void Init() override { ++inits; }
};

TEST(RopeChainTest, ARopeWithoutItsStartSegmentIsAConfigurationError) {
    RopeRig rig(3);
    auto object = GameObject::Create("Broken");
    auto rope = object->AddComponent<Rope>();
    rope->set_SegmentTemplate(rig.segmentTemplate);
    try {
        // Only the segment template is set before this call, so building a chain of 4 has no start
        // segment to begin from and must throw.
        rope->set_Length(4);
        // Reached only when set_Length returns normally; a different exception type would escape
        // the catch and fail the test as well.
        FAIL() << "expected an exception";
    } catch (const ::Engine::InvalidOperationException& e) {
        // Compares the text of the two C strings, not their addresses.
        EXPECT_STREQ(e.what(), Rope::NoStartSegmentMessage);
    }
}

TEST(RopeChainTest, TheLatticeIsFittedWhateverItsResolutionWas) {
    RopeRig rig(5);
    Ref<Rope> rope = rig.pool->Get();
    auto lattice = GameObject::Create("Lattice")->AddComponent<RopeLattice>();
    // With 5 segments the rope has 5 + 3 = 8 render points, so y already has the expected count,
    // while x is too large and z too small. Both must end at 2.
    lattice->set_Resolution(::Engine::Vector3Int(7, 8, 1));
    rope->set_Lattice(lattice);
    const ::Engine::Vector3Int fitted = lattice->Resolution();
    EXPECT_EQ(fitted.x, 2);
    EXPECT_EQ(fitted.y, 8);
    EXPECT_EQ(fitted.z, 2);
}

TEST(RopeSkinTest, EachSkinChangeReplacesTheSkinsBehaviour) {
    RopeRig rig(3);
    auto templateObject = GameObject::Create("MagnetTemplate");
    templateObject->SetActive(false);
    auto behaviourTemplate = templateObject->AddComponent<CountingBehaviour>();
    auto magnet = ::Engine::ConfigAsset::CreateInstance<RopeSkin>();
    // The skin holds the template; the rope is expected to carry a separate clone whose Rope() is
    // that rope.
    magnet->set_CustomBehaviour(true, behaviourTemplate);
    Ref<Rope> rope = rig.pool->Get();
    EXPECT_FALSE(rope->CustomBehaviour()) << "the default skin has none";

    rope->set_CurrentSkin(magnet);
    const Ref<RopeCustomBehaviour> first = rope->CustomBehaviour();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Rope(), rope);
    EXPECT_EQ(::Engine::RefCast<CountingBehaviour>(first)->inits, 1);
    // Applying the very same skin again still counts as a change, so a new clone must replace the
    // first one.
    rope->set_CurrentSkin(magnet);
    ::Engine::Step(0.02);
    // The Ref variable still exists here but tests false once its object is destroyed; the check
    // comes after a frame step.
    EXPECT_FALSE(first) << "the earlier one is destroyed";
    EXPECT_TRUE(rope->CustomBehaviour());
    rope->set_CurrentSkin(rig.skin);
    ::Engine::Step(0.02);
    EXPECT_FALSE(rope->CustomBehaviour());
}

TEST(GameplayExtensionsTest, PlayGoesThroughTheHapticsSwitch) {
    ::Engine::Statics::ResetAll();
    // Played while haptics are still active, so this one appears in both the requested and the
    // played list.
    GameplayExtensions::Play(::Engine::HapticTypes::LightImpact);
    ::Engine::Haptics::SetHapticsActive(false);
    GameplayExtensions::Play(::Engine::HapticTypes::HeavyImpact);
    // Two requests went in and one was played: the second is recorded as requested but dropped by
    // the switch.
    EXPECT_EQ(::Engine::Haptics::Played(),
              std::vector<::Engine::HapticTypes>{::Engine::HapticTypes::LightImpact});
    EXPECT_EQ(::Engine::Haptics::Requested().size(), 2u);
}

}  // namespace
}  // namespace Game::Scripts::Runtime::Ropes
