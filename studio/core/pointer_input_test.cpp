#include "studio/core/pointer_input.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/input_script.h"
#include "engine/core/scene.h"

namespace Tarnwick::Common::Runtime {
namespace {

using ::Engine::Vector2;
using ::Engine::Vector3;

constexpr float kW = 1080.0f;
constexpr float kH = 1920.0f;
constexpr double kDt = 1.0 / 60.0;

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
}

struct Seen {
    bool vertical, bottom, up, horizontal;
};

// Reads the swipe tests in its update, before the "input" object (created after it) updates.
class SwipeReader final : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE_PLAIN(SwipeReader, ::Engine::ScriptBehaviour, "Tests.SwipeReader", "Tests")

public:
    std::vector<Seen> seen;

private:
    void Update() override {
        seen.push_back(
            {Input::VerticalSwipe(), Input::BottomSwipe(), Input::UpSwipe(), Input::HorizontalSwipe()});
    }
};

void Play(const ::Engine::InputScript& script, int frames) {
    for (int frame = 1; frame <= frames; ++frame) {
        script.QueueFrame(frame);
        ::Engine::Step(kDt);
    }
}

TEST(PointerInputTest, FirstUseSetsTheThresholdAndMakesThePersistentHost) {
    auto host = Input::Host();
    ASSERT_TRUE(host);
    EXPECT_EQ(host->name(), "input");
    EXPECT_EQ(host->gameObject()->scene(), ::Engine::SceneRegistry::PersistentScene());
    EXPECT_FLOAT_EQ(Input::swipeThreshold(), 0.01f);
    Input::set_swipeThreshold(0.2f);
    ::Engine::Object::DestroyImmediate(host->gameObject());
    EXPECT_FLOAT_EQ(Input::swipeThreshold(), 0.2f);  // set-up runs once
    EXPECT_TRUE(Input::Host());
    EXPECT_NE(Input::Host(), host);
}

// Swipes are read by a component that updates before the input picture does, as game code does.
TEST(PointerInputTest, SwipesOverScriptedFramesSeeTheLastUpdate) {
    auto reader = ::Engine::GameObject::Create("reader")->AddComponent<SwipeReader>();
    (void)Input::swipeThreshold();  // the host comes after the reader
    const auto script = ::Engine::InputScript::Parse(
        "1 down 540 960\n"      // pressed far from the last position
        "2 move 540 921.6\n"    // 0.02 of the height downwards
        "4 move 540 912\n"      // 0.005 downwards
        "6 move 540 950.4\n"    // 0.02 upwards
        "8 move 572.4 950.4\n"  // 0.03 of the width to the right
        "10 up 572.4 950.4\n");
    Play(script, 11);
    const std::vector<Seen> expected{
        {false, false, false, false},  // 1: pressed this frame
        {true, false, true, true},     // 2: the press frame jumped from the origin to the centre
        {true, true, false, false},    // 3: moved down 0.02 in frame 2
        {false, false, false, false},  // 4: held still in frame 3
        {false, false, false, false},  // 5: 0.005 is below the threshold
        {false, false, false, false},  // 6
        {true, false, true, false},    // 7: moved up 0.02 in frame 6
        {false, false, false, false},  // 8
        {false, false, false, true},   // 9: moved right in frame 8
        {false, false, false, false},  // 10: released
        {false, false, false, false},  // 11
    };
    ASSERT_EQ(reader->seen.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(reader->seen[i].vertical, expected[i].vertical);
        EXPECT_EQ(reader->seen[i].bottom, expected[i].bottom);
        EXPECT_EQ(reader->seen[i].up, expected[i].up);
        EXPECT_EQ(reader->seen[i].horizontal, expected[i].horizontal);
    }
}

TEST(PointerInputTest, ThePictureFollowsThePointerAndSwipeDeltasClearOnRelease) {
    (void)Input::Host();
    const auto script = ::Engine::InputScript::Parse(
        "1 down 540 960\n"
        "2 move 648 960\n"
        "3 up 756 1152\n");
    script.QueueFrame(1);
    ::Engine::Step(kDt);
    EXPECT_TRUE(Input::PointerPressed());
    ExpectNear(Input::pointerPosition(), {0.5f, 0.5f});
    ExpectNear(Input::pointerDelta(), {0.5f, 0.5f});  // from the origin
    ExpectNear(Input::lastPointerSwipedPosition(), {0.5f, 0.5f});
    ExpectNear(Input::lastPointerSwipedScreenPosition(), {540.0f, 960.0f});
    ExpectNear(Input::pointerSwipeDelta(), Vector2::zero());
    ExpectNear(Input::pointerOffsetFromCenter(), Vector2::zero());
    EXPECT_TRUE(Input::pointerPressedLastFrame());

    script.QueueFrame(2);
    ::Engine::Step(kDt);
    EXPECT_TRUE(Input::PointerPressing());
    ExpectNear(Input::pointerDelta(), {0.1f, 0.0f});
    ExpectNear(Input::pointerScreenDelta(), {108.0f, 0.0f});
    ExpectNear(Input::pointerSwipeDelta(), {0.1f, 0.0f});
    ExpectNear(Input::pointerSwipeScreenDelta(), {108.0f, 0.0f});
    ExpectNear(Input::lastPointerSwipedPosition(), {0.6f, 0.5f});
    ExpectNear(Input::lastPointerScreenPosition(), {648.0f, 960.0f});
    ExpectNear(Input::pointerOffsetFromCenter(), {0.2f, 0.0f});

    script.QueueFrame(3);
    ::Engine::Step(kDt);
    EXPECT_TRUE(Input::PointerUp());
    ExpectNear(Input::pointerSwipeDelta(), Vector2::zero());
    ExpectNear(Input::pointerSwipeScreenDelta(), Vector2::zero());
    ExpectNear(Input::pointerDelta(), {0.1f, 0.1f});
    ExpectNear(Input::lastPointerPosition(), {0.7f, 0.6f});
    EXPECT_FALSE(Input::pointerPressedLastFrame());
    EXPECT_FALSE(Input::VerticalSwipe());
    ExpectNear(Input::pointerScreenPosition(), {756.0f, 1152.0f});
}

TEST(PointerInputTest, SwipeThresholdsAreClampedForTheLengthTest) {
    (void)Input::Host();
    // Held, then one frame moving 1.5 heights upwards, then one frame held still.
    const auto script = ::Engine::InputScript::Parse("1 down 0 0\n2 move 0 2880\n");
    Play(script, 2);
    ASSERT_NEAR(Input::pointerDelta().y, 1.5f, 1e-5f);
    struct Case {
        float threshold;
        bool vertical;
    };
    for (const Case c : {Case{0.01f, true}, Case{5.0f, true} /* clamped to 1 */, Case{1.49f, true}}) {
        SCOPED_TRACE(c.threshold);
        EXPECT_EQ(Input::VerticalSwipe(c.threshold), c.vertical);
        EXPECT_FALSE(Input::HorizontalSwipe(c.threshold));
    }
    EXPECT_FALSE(Input::UpSwipe(5.0f));  // the direction test takes the threshold as given

    ::Engine::Step(kDt);  // held still: no movement
    ASSERT_NEAR(Input::pointerDelta().y, 0.0f, 1e-6f);
    EXPECT_FALSE(Input::VerticalSwipe(-0.5f));  // clamped to 0: zero length is no swipe
    EXPECT_FALSE(Input::Swipe(Vector3(1, 1, 0), -1.0f));
}

TEST(PointerInputTest, ConversionsAndKeysGoThroughTheEngine) {
    ExpectNear(Input::ScreenPointToViewport({270.0f, 480.0f}), {0.25f, 0.25f});
    ExpectNear(Input::ViewportPointToScreen({0.25f, 0.25f}), {270.0f, 480.0f});
    ::Engine::Input::KeyPress(::Engine::KeyCode::Space);
    ::Engine::Step(kDt);
    EXPECT_TRUE(Input::GetKeyDown(::Engine::KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(::Engine::KeyCode::Space));
    ::Engine::Step(kDt);
    EXPECT_TRUE(Input::GetKeyUp(::Engine::KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(::Engine::KeyCode::Space));
    (void)kW;
    (void)kH;
}

}  // namespace
}  // namespace Tarnwick::Common::Runtime
