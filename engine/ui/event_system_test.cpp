/*
 * Drives the event system with simulated touches and compares what buttons, toggles, sliders,
 * scroll rects and a recording component received. The fixture's tests set input through Input,
 * run a frame with Step and check the outcome. Recorder writes into one log shared by all its
 * instances, so the order of events across objects can be compared. The last test plays an input
 * script through AppRunner instead and checks the frame on which the click arrives.
 */
#include "engine/ui/event_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/app_runner.h"
#include "engine/core/frame_loop.h"
#include "engine/core/input.h"
#include "engine/core/script_behaviour.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/storage/test_temp_dir.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_test_support.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace Engine {
namespace {

// Input set before this call is dispatched within it, so a test sets the pointer first and then
// steps.
void Frame() {
    Step(1.0 / 60.0);
}

// Records the pointer events it gets, as "name:event".
class Recorder : public ScriptBehaviour,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
    ENGINE_TYPE_PLAIN(Recorder, ScriptBehaviour, "Tests.PointerRecorder", "Tests")

public:
    // One log serves all recorders; SetUp empties it, and a test that compares twice clears it in
    // between.
    static std::vector<std::string>& Log() {
        static std::vector<std::string> log;
        return log;
    }
    void Note(const char* what) { Log().push_back(gameObject()->name() + ":" + what); }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    void OnDrag(PointerEventData& e) override {
        Note("drag");
        lastDelta = e.delta;
    }
    void OnEndDrag(PointerEventData&) override { Note("end"); }
    Vector2 lastDelta;
};

// An overlay canvas on the default 1080 x 1920 screen: local (0, 0) is the screen point (540, 960).
struct CanvasFixture : ::testing::Test {
    Ref<GameObject> canvasObject;
    void SetUp() override {
        Recorder::Log().clear();
        canvasObject = MakeCanvas("canvas", 0);
    }

    // The raycaster is required: RaycastAll passes over a canvas without one.
    static Ref<GameObject> MakeCanvas(const std::string& name, int order) {
        Ref<GameObject> g = GameObject::Create(name);
        g->AddComponent<RectTransform>();
        Ref<Canvas> canvas = g->AddComponent<Canvas>();
        canvas->set_sortingOrder(order);
        g->AddComponent<GraphicRaycaster>();
        return g;
    }

    // A raycast-target image of the size, centred at the canvas-local point.
    static Ref<GameObject> Element(const std::string& name, Transform* parent, Vector2 at,
                                   Vector2 size = {200, 100}) {
        Ref<GameObject> g = GameObject::Create(name, parent);
        g->AddComponent<RectTransform>()->set_sizeDelta(size);
        g->AddComponent<Image>();
        g->transform()->set_localPosition(Vector3(at.x, at.y, 0));
        return g;
    }

    // Press and lift fall on separate frames. The point is in screen pixels, while Element takes
    // canvas-local ones: an element at local (0, 400) is tapped at (540, 1360).
    static void Tap(Vector2 screen, int finger = 0) {
        Input::Touch(finger, TouchPhase::Began, screen);
        Frame();
        Input::Touch(finger, TouchPhase::Ended, screen);
        Frame();
    }
};

TEST_F(CanvasFixture, TapsClickTheTopmostInteractableButtonOnly) {
    struct Case {
        const char* name;
        void (*setup)(Ref<GameObject> button, Ref<GameObject> cover);
        bool clicks;
    } cases[] = {
        {"plain", [](Ref<GameObject>, Ref<GameObject>) {}, true},
        {"button disabled",
         [](Ref<GameObject> b, Ref<GameObject>) { b->GetComponent<Button>()->set_enabled(false); }, false},
        {"not interactable",
         [](Ref<GameObject> b, Ref<GameObject>) { b->GetComponent<Button>()->set_interactable(false); },
         false},
        {"group not interactable",
         [](Ref<GameObject> b, Ref<GameObject>) {
             // The group goes on the panel and not on the canvas object, so it is destroyed with
             // the panel and does not reach the next case.
             b->transform()->parent()->gameObject()->AddComponent<CanvasGroup>()->set_interactable(false);
         },
         false},
        {"covered by a later image", [](Ref<GameObject>, Ref<GameObject> c) { c->SetActive(true); }, false},
        {"cover lets raycasts through",
         [](Ref<GameObject>, Ref<GameObject> c) {
             c->SetActive(true);
             c->AddComponent<CanvasGroup>()->set_blocksRaycasts(false);
         },
         true},
        {"cover is no raycast target",
         [](Ref<GameObject>, Ref<GameObject> c) {
             c->SetActive(true);
             c->GetComponent<Image>()->set_raycastTarget(false);
         },
         true},
        {"canvas without raycaster",
         [](Ref<GameObject> b, Ref<GameObject>) {
             b->transform()->root()->gameObject()->GetComponent<GraphicRaycaster>()->set_enabled(false);
         },
         false},
    };
    for (const Case& c : cases) {
        Ref<GameObject> panel = Element("panel", canvasObject->transform().Get(), {0, 0}, {1000, 1000});
        Ref<GameObject> button = Element("button", panel->transform().Get(), {100, -200});
        int clicks = 0;
        button->AddComponent<Button>()->onClick().AddListener([&] { ++clicks; });
        Ref<GameObject> cover = Element("cover", canvasObject->transform().Get(), {100, -200}, {50, 50});
        // The cover is made after the panel, so it lies over the button once active. It starts
        // inactive, and only the cases that need it turn it on.
        cover->SetActive(false);
        c.setup(button, cover);
        // 540 + 100 and 960 - 200: the centre of both the button and the cover.
        Tap({640, 760});
        EXPECT_EQ(clicks, c.clicks ? 1 : 0) << c.name;
        // One case turns off the raycaster of the shared canvas, and the next case needs it on
        // again.
        canvasObject->GetComponent<GraphicRaycaster>()->set_enabled(true);
        Object::DestroyImmediate(panel.Get());
        Object::DestroyImmediate(cover.Get());
    }
}

TEST_F(CanvasFixture, ClickNeedsDownAndUpOnTheSameElementAndEnterExitFollowThePointer) {
    Ref<GameObject> a = Element("a", canvasObject->transform().Get(), {0, 0});
    a->AddComponent<Recorder>();
    // b covers screen y 1210 to 1310, so the move to y 1260 leaves a and lands on b.
    Ref<GameObject> b = Element("b", canvasObject->transform().Get(), {0, 300});
    b->AddComponent<Recorder>();
    EventSystem::current()->set_pixelDragThreshold(10000);  // no drag: only the click rule is tested

    Input::PointerDown({540, 960});
    Frame();
    Input::PointerMove({540, 1260});
    Frame();
    Input::PointerUp({540, 1260});
    Frame();
    // a gets the up although the pointer is over b, since a was pressed. Neither gets a click: the
    // click handler under the pointer is b, and the pressed object is a. b's exit comes from the
    // lift.
    EXPECT_EQ(Recorder::Log(),
              (std::vector<std::string>{"a:enter", "a:down", "a:exit", "b:enter", "a:up", "b:exit"}));

    Recorder::Log().clear();
    Tap({540, 960});
    EXPECT_EQ(Recorder::Log(), (std::vector<std::string>{"a:enter", "a:down", "a:up", "a:click", "a:exit"}));
}

TEST_F(CanvasFixture, DragStartsPastTheThresholdAndTakesTheClickAway) {
    Ref<GameObject> a = Element("a", canvasObject->transform().Get(), {0, 0}, {400, 400});
    a->AddComponent<Recorder>();
    Input::PointerDown({540, 960});
    Frame();
    Input::PointerMove({545, 960});  // under 10 px: no drag yet
    Frame();
    Input::PointerMove({560, 960});
    Frame();
    Input::PointerUp({560, 960});
    Frame();
    // The drag begins 20 px from the press (400 against 100 squared pixels), not at 5 px (25). a
    // handles both press and drag, so it keeps its press through the drag and gets the click on
    // the lift, between up and end.
    EXPECT_EQ(Recorder::Log(), (std::vector<std::string>{"a:enter", "a:down", "a:begin", "a:drag", "a:up",
                                                         "a:click", "a:end", "a:exit"}));
    // The delta counts from the last frame's position, 545 to 560, and not from the press at 540.
    // The lift does not move, so no further drag overwrites it.
    EXPECT_EQ(a->GetComponent<Recorder>()->lastDelta.x, 15.0f);
}

TEST_F(CanvasFixture, FingersArePointersOfTheirOwn) {
    int left = 0, right = 0;
    Element("left", canvasObject->transform().Get(), {-300, 0})
        ->AddComponent<Button>()
        ->onClick()
        .AddListener([&] { ++left; });
    Element("right", canvasObject->transform().Get(), {300, 0})
        ->AddComponent<Button>()
        ->onClick()
        .AddListener([&] { ++right; });
    // The buttons cover x 140 to 340 and 740 to 940, so each finger presses one of them.
    Input::Touch(3, TouchPhase::Began, {240, 960});
    Input::Touch(7, TouchPhase::Began, {840, 960});
    Frame();
    // Finger 3 stays down through this frame; lifting finger 7 must click its own button and leave
    // the other press pending.
    Input::Touch(7, TouchPhase::Ended, {840, 960});
    Frame();
    EXPECT_EQ(right, 1);
    EXPECT_EQ(left, 0);
    Input::Touch(3, TouchPhase::Ended, {240, 960});
    Frame();
    EXPECT_EQ(left, 1);
}

TEST_F(CanvasFixture, HigherSortingOrderIsOnTopWhateverTheCreationOrder) {
    Ref<GameObject> front = MakeCanvas("front", 5);
    int backClicks = 0, frontClicks = 0;
    // Made before the back canvas, which would be on top at equal orders.
    Ref<GameObject> back = MakeCanvas("back", 1);
    Element("b", back->transform().Get(), {0, 0})->AddComponent<Button>()->onClick().AddListener([&] {
        ++backClicks;
    });
    Element("f", front->transform().Get(), {0, 0})->AddComponent<Button>()->onClick().AddListener([&] {
        ++frontClicks;
    });
    Tap({540, 960});
    EXPECT_EQ(frontClicks, 1);
    EXPECT_EQ(backClicks, 0);
    // A disabled canvas starts no walk in RaycastAll, so a tap on the same point now reaches the
    // canvas of order 1.
    front->GetComponent<Canvas>()->set_enabled(false);
    Tap({540, 960});
    EXPECT_EQ(backClicks, 1);
}

TEST_F(CanvasFixture, PressSelectsAndAPressElsewhereDeselects) {
    Ref<GameObject> b = Element("b", canvasObject->transform().Get(), {0, 0});
    Ref<Button> button = b->AddComponent<Button>();
    Tap({540, 960});
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), b);
    EXPECT_TRUE(button->hasSelection());
    // No graphic lies here, so the press finds no select handler and clears the selection.
    Tap({10, 10});
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), nullptr);
    EXPECT_FALSE(button->hasSelection());
}

TEST_F(CanvasFixture, ToggleFlipsOnClickAndSliderFollowsThePointer) {
    Ref<Toggle> toggle = Element("t", canvasObject->transform().Get(), {0, 400})->AddComponent<Toggle>();
    std::vector<bool> changes;
    toggle->onValueChanged().AddListener([&](bool on) { changes.push_back(on); });
    // The toggle starts off: the first tap turns it on, the second off.
    Tap({540, 1360});
    Tap({540, 1360});
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));

    // 200 px wide from screen x 440 to 640.
    Ref<Slider> slider = Element("s", canvasObject->transform().Get(), {0, 0})->AddComponent<Slider>();
    slider->set_maxValue(10.0f);
    Input::PointerDown({490, 960});
    Frame();
    // (490 - 440) / 200 of the range 0 to 10 is 2.5, set by the press alone before any movement.
    EXPECT_FLOAT_EQ(slider->value(), 2.5f);
    Input::PointerMove({592, 960});  // under the drag threshold still moves a slider
    Frame();
    // (592 - 440) / 200 * 10 = 7.6.
    EXPECT_FLOAT_EQ(slider->value(), 7.6f);
    Input::PointerMove({900, 960});
    Frame();
    Input::PointerUp({900, 960});
    Frame();
    // x 900 is past the right end at 640, so the value stops at the maximum. The slider still
    // follows there because the drag stays with the object found at the press.
    EXPECT_FLOAT_EQ(slider->value(), 10.0f);
}

TEST_F(CanvasFixture, ScrollRectScrollsByDragAndWheelWithinItsContent) {
    // A 400 x 400 viewport with 1000 px of content, top-aligned; a button on the content.
    Ref<GameObject> view = Element("view", canvasObject->transform().Get(), {0, 0}, {400, 400});
    Ref<ScrollRect> scroll = view->AddComponent<ScrollRect>();
    Ref<GameObject> content = GameObject::Create("content", view->transform().Get());
    Ref<RectTransform> contentRect = content->AddComponent<RectTransform>();
    contentRect->set_sizeDelta({400, 1000});
    // With the pivot at its top edge, local y 200 puts the content's top on the viewport's top.
    // 1000 - 400 leaves 600 px to scroll, so y runs from 200 (position 1) to 800 (position 0).
    contentRect->set_pivot({0.5f, 1.0f});
    content->transform()->set_localPosition({0, 200, 0});
    scroll->set_content(contentRect);
    scroll->set_horizontal(false);
    int clicks = 0;
    Element("item", content->transform().Get(), {0, -100})
        ->AddComponent<Button>()
        ->onClick()
        .AddListener([&] { ++clicks; });
    std::vector<float> positions;
    scroll->onValueChanged().AddListener([&](Vector2 p) { positions.push_back(p.y); });
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);

    // Drag up by 300 px, starting on the button: content moves up, the button gets no click.
    Input::PointerDown({540, 1060});
    Frame();
    Input::PointerMove({540, 1160});
    Frame();
    Input::PointerMove({560, 1360});
    Frame();
    Input::PointerUp({560, 1360});
    Frame();
    // The first move of 100 px passes the threshold, and the drag handler is the scroll rect and
    // not the button, so the button loses its press.
    EXPECT_EQ(clicks, 0);
    // 200 + 300 = 500, half of the 600 px, hence the position 0.5 below.
    EXPECT_FLOAT_EQ(content->transform()->localPosition().y, 500.0f);
    EXPECT_FLOAT_EQ(content->transform()->localPosition().x, 0.0f);  // horizontal is off
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.5f);
    EXPECT_FALSE(positions.empty());

    // Dragging far past the end stops at the bottom of the content.
    Input::PointerDown({540, 960});
    Frame();
    Input::PointerMove({540, 1900});
    Frame();
    Input::PointerUp({540, 1900});
    Frame();
    // The drag of 940 px would give 1440, but the content stops at 200 + 600 = 800.
    EXPECT_FLOAT_EQ(content->transform()->localPosition().y, 800.0f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);

    // The wheel: up shows what is above.
    Input::PointerDown({540, 960});
    // The wheel goes to what lies under the mouse. The last drag left it at y 1900, outside the
    // viewport, so this tap brings it back.
    Input::PointerUp({540, 960});
    Input::Scroll({0, 50});
    Frame();
    EXPECT_FLOAT_EQ(content->transform()->localPosition().y, 750.0f);
}

TEST_F(CanvasFixture, AHandlerThatThrowsLeavesTheNextHandlerRunning) {
    Ref<GameObject> b = Element("b", canvasObject->transform().Get(), {0, 0});
    Ref<Button> button = b->AddComponent<Button>();
    button->onClick().AddListener([] { throw std::runtime_error("boom"); });
    // The recorder is a second click handler on the same object; its click in the log shows that
    // the exception from the button's listener did not end the dispatch.
    b->AddComponent<Recorder>();
    Tap({540, 960});
    EXPECT_NE(std::find(Recorder::Log().begin(), Recorder::Log().end(), "b:click"), Recorder::Log().end());
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

TEST(CanvasInHeadlessRun, AnInputScriptTapsAButtonOnItsFrame) {
    Testing::TempDir tmp;
    AppRunner runner(Testing::ScriptedRun(
        tmp, "# press on frame 3, lift on frame 4\n3 down 540 960\n4 up 540 960\n6 down 10 10\n7 up 10 10\n",
        8));
    std::vector<int> clickFrames;
    runner.loadFirstScene = [&] {
        Ref<GameObject> canvas = GameObject::Create("canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<GraphicRaycaster>();
        Ref<GameObject> button = GameObject::Create("button", canvas->transform().Get());
        button->AddComponent<RectTransform>();
        button->AddComponent<Image>();
        button->AddComponent<Button>()->onClick().AddListener(
            [&] { clickFrames.push_back(Time::frameCount()); });
    };
    std::ostringstream out, err;
    ASSERT_EQ(runner.Run(out, err), 0) << err.str();
    // The click comes with the lift on frame 4, not with the press on frame 3, and the tap at (10,
    // 10) adds none.
    EXPECT_EQ(clickFrames, (std::vector<int>{4}));
}

}  // namespace
}  // namespace Engine
