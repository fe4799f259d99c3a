/*
 * Pins down how Input behaves from frame to frame. Each test queues simulator calls, runs frames
 * with Step, and reads the state back through the public getters. Calls queued between two frames
 * are applied together at the next one, so where the Frame() calls stand decides which changes
 * merge and how long an edge such as a down or an up is seen.
 */
#include "engine/core/input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/base/exceptions.h"
#include "engine/core/debug.h"
#include "engine/core/frame_loop.h"

namespace Engine {
namespace {

// One engine step; queued input is applied at its begin, so checks on new input belong after this
// call.
void Frame() {
    Step(1.0 / 60.0);
}

// What a reader sees of the pointer and the first touch in one frame.
struct PointerView {
    bool down, held, up;
    float mouseX, mouseY;
    int touches;
    TouchPhase phase;  // of touch 0, when there is one
    Vector2 delta;

    // GetTouch throws when the index has no touch, so without touches phase and delta keep their
    // defaults, Began and zero.
    static PointerView Now() {
        PointerView v{Input::GetMouseButtonDown(0),
                      Input::GetMouseButton(0),
                      Input::GetMouseButtonUp(0),
                      Input::mousePosition().x,
                      Input::mousePosition().y,
                      Input::touchCount(),
                      TouchPhase::Began,
                      Vector2::zero()};
        if (v.touches > 0) {
            v.phase = Input::GetTouch(0).phase;
            v.delta = Input::GetTouch(0).deltaPosition;
        }
        return v;
    }
};

// The touch count is asserted: on a mismatch the helper returns before comparing phase and delta,
// but the calling test goes on. Phase and delta are not compared when no touch is wanted.
void ExpectView(const PointerView& got, const PointerView& want, const char* when) {
    EXPECT_EQ(got.down, want.down) << when;
    EXPECT_EQ(got.held, want.held) << when;
    EXPECT_EQ(got.up, want.up) << when;
    EXPECT_FLOAT_EQ(got.mouseX, want.mouseX) << when;
    EXPECT_FLOAT_EQ(got.mouseY, want.mouseY) << when;
    ASSERT_EQ(got.touches, want.touches) << when;
    if (want.touches > 0) {
        EXPECT_EQ(got.phase, want.phase) << when;
        EXPECT_TRUE(got.delta.Equals(want.delta)) << when << ": delta " << got.delta.x << ", " << got.delta.y;
    }
}

TEST(InputTest, PointerChangesApplyAtTheNextFrameAndDownUpLastOneFrame) {
    using P = TouchPhase;
    Input::PointerDown({10, 20});
    // The wanted mouse position of 0, 0 also requires that no earlier input has moved the pointer.
    ExpectView(PointerView::Now(), {false, false, false, 0, 0, 0, P::Began, {}}, "queued, not yet applied");
    Frame();
    ExpectView(PointerView::Now(), {true, true, false, 10, 20, 1, P::Began, {0, 0}}, "frame of the press");
    Frame();
    ExpectView(PointerView::Now(), {false, true, false, 10, 20, 1, P::Stationary, {0, 0}}, "held, still");
    // From (10, 20) the moves are (5, 0) and (3, 6), so the frame's delta is (8, 6) and only the
    // last position is seen.
    Input::PointerMove({15, 20});
    Input::PointerMove({18, 26});
    Frame();
    ExpectView(PointerView::Now(), {false, true, false, 18, 26, 1, P::Moved, {8, 6}}, "two moves add up");
    // The lift position counts as movement too: x goes from 18 to 19, which gives the delta (1,
    // 0).
    Input::PointerUp({19, 26});
    Frame();
    ExpectView(PointerView::Now(), {false, false, true, 19, 26, 1, P::Ended, {1, 0}},
               "ended touch still listed");
    Frame();
    ExpectView(PointerView::Now(), {false, false, false, 19, 26, 0, P::Began, {}}, "after: mouse stays put");

    // A tap inside one frame: both edges hold, the touch reads Ended.
    Input::PointerDown({5, 5});
    Input::PointerUp({5, 5});
    Frame();
    // Down holds while held does not, because the button is already released when the frame is
    // read.
    ExpectView(PointerView::Now(), {true, false, true, 5, 5, 1, P::Ended, {0, 0}}, "tap in one frame");
}

TEST(InputTest, OnlyThePrimaryFingerDrivesTheMouseAndMultiTouchCanBeOff) {
    // Finger 3 touches the empty screen first and so becomes the primary one; a primary finger
    // need not have id 0.
    Input::Touch(3, TouchPhase::Began, {100, 100});
    Input::Touch(7, TouchPhase::Began, {500, 500});
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 7);
    Input::Touch(7, TouchPhase::Moved, {600, 600});
    Input::Touch(3, TouchPhase::Ended, {110, 100});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0)) << "the primary finger lifted";
    EXPECT_FLOAT_EQ(Input::mousePosition().x, 110) << "the second finger never moves the mouse";
    Frame();
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_FALSE(Input::GetMouseButton(0)) << "a remaining finger does not become the mouse";

    // The screen must be empty before multi-touch goes off, or finger 1 would be the one refused.
    Input::Touch(7, TouchPhase::Ended, {600, 600});
    Frame();
    Input::set_multiTouchEnabled(false);
    Input::Touch(1, TouchPhase::Began, {1, 1});
    Input::Touch(2, TouchPhase::Began, {2, 2});
    // The refused finger goes on sending changes; they must be dropped without the warning that an
    // unknown finger gets.
    Input::Touch(2, TouchPhase::Moved, {3, 3});
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    // The order matters: finger 2 lifts, finger 1 frees the screen, and only then does finger 2
    // begin again. The count is 2 because finger 1 is still listed in the frame it ended.
    Input::Touch(2, TouchPhase::Ended, {3, 3});
    Input::Touch(1, TouchPhase::Ended, {1, 1});
    Input::Touch(2, TouchPhase::Began, {4, 4});
    Frame();
    EXPECT_EQ(Input::touchCount(), 2) << "finger 1 ended, finger 2 is accepted once the screen is free";
    EXPECT_TRUE(Debug::CapturedMessages(LogType::Warning).empty()) << "a refused finger is dropped silently";
}

// The second Began of finger 0 must not overwrite the first, hence the position stays at 1. The
// exact warning list also checks that warnings come in call order.
TEST(InputTest, MisusedFingersAreIgnoredWithAWarning) {
    Input::Touch(4, TouchPhase::Moved, {1, 1});
    Input::Touch(0, TouchPhase::Began, {1, 1});
    Input::Touch(0, TouchPhase::Began, {9, 9});
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_FLOAT_EQ(Input::GetTouch(0).position.x, 1);
    EXPECT_EQ(Debug::CapturedMessages(LogType::Warning),
              (std::vector<std::string>{"Input: finger 4 is not down; Moved ignored",
                                        "Input: finger 0 began while already down; ignored"}));
    // With one touch only index 0 is valid, so 1 and -1 are the nearest indexes outside.
    EXPECT_THROW(Input::GetTouch(1), ArgumentOutOfRangeException);
    EXPECT_THROW(Input::GetTouch(-1), ArgumentOutOfRangeException);
}

TEST(InputTest, KeysHoldBetweenDownAndUpAndBackIsAOneFrameEscape) {
    Input::KeyDown(KeyCode::Space);
    // No KeyUp for Escape follows in this test; the release seen in the next frame comes from Back
    // itself.
    Input::Back();
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
    Input::KeyDown(KeyCode::Space);  // already held: no second edge
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    // Space was held and gets only an up edge, while Return goes down and up within one frame and
    // shows both. Nothing is held afterwards, so anyKey is false.
    Input::KeyUp(KeyCode::Space);
    Input::KeyDown(KeyCode::Return);
    Input::KeyUp(KeyCode::Return);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Return) && Input::GetKeyUp(KeyCode::Return));
    EXPECT_FALSE(Input::anyKey());
    Frame();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::anyKeyDown());

    Input::PointerDown({0, 0});
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Mouse0)) << "Mouse0 reads mouse button 0";
    EXPECT_FALSE(Input::GetMouseButton(1));
}

}  // namespace
}  // namespace Engine
