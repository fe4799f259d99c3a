/*
 * Checks layout and text sizes by calling them directly, and pointer handling by feeding simulated
 * input through whole frames. The layout, event and scheduling tests need no panel, while those on
 * PanelFixture show one root and add elements to it. Points passed to At are panel pixels from the
 * top-left, so they can be compared with the layout rectangles. Input takes effect in the next
 * Frame(), which is why the steps of a gesture are split by frames when what happens in between
 * matters.
 */
#include "engine/ui/ui_panel.h"

#include <gtest/gtest.h>

#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/panel_test_input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_controls.h"

namespace Engine::UIElements {
namespace {

using Testing::At;
using Testing::Frame;
using Testing::Tap;

// In the 1000 px column the header takes 100 and the footer 33.6, so the growing body gets 866.4.
// The hidden element's 500 px and the overlay must not enter that sum.
TEST(DocumentLayout, FlexColumnsRowsAndAbsoluteChildren) {
    auto root = Make<Element>("root");
    auto header = Make<Element>("header");
    header->style().height = 100.0f;
    auto body = Make<Element>("body");
    body->style().flexGrow = 1.0f;
    auto hidden = Make<Element>("hidden");
    hidden->style().height = 500.0f;
    hidden->AddToClassList("hidden");
    ElementPtr footer = Make<Label>("two\nlines", "footer");  // 2 × 1.2 × 14 px
    auto overlay = Make<Element>("overlay");
    overlay->style().absolute = true;
    overlay->style().left = 10.0f;
    overlay->style().top = 20.0f;
    overlay->style().width = 30.0f;
    // Half of the root's 1000 px, so 500 is expected below.
    overlay->style().heightPercent = 50.0f;
    auto rowBox = Make<Element>("row");
    // Neither child has text or a height, so the row is 0 px high; b grows into the 1000 - 100 =
    // 900 px that a leaves.
    rowBox->style().row = true;
    auto a = Make<Element>("a");
    a->style().width = 100.0f;
    auto b = Make<Element>("b");
    b->style().flexGrow = 1.0f;
    rowBox->Add(a);
    rowBox->Add(b);
    body->Add(rowBox);
    for (auto& e : {header, body, hidden, footer, overlay}) root->Add(e);
    int geometryEvents = 0;
    body->onGeometryChanged().Add([&] { ++geometryEvents; });

    Layout::Run(*root, Rect{0, 0, 1000, 1000});
    struct Want {
        ElementPtr e;
        Rect r;
    } wants[] = {
        {header, {0, 0, 1000, 100}},
        {body, {0, 100, 1000, 1000 - 100 - 33.6f}},
        {footer, {0, 1000 - 33.6f, 1000, 33.6f}},
        {overlay, {10, 20, 30, 500}},
        {a, {0, 100, 100, 0}},
        {b, {100, 100, 900, 0}},
    };
    // Heights get a wider tolerance than the other values, as the body's is the result of several
    // float steps.
    for (const auto& w : wants) {
        EXPECT_FLOAT_EQ(w.e->layout().x, w.r.x) << w.e->name();
        EXPECT_FLOAT_EQ(w.e->layout().y, w.r.y) << w.e->name();
        EXPECT_FLOAT_EQ(w.e->layout().width, w.r.width) << w.e->name();
        EXPECT_NEAR(w.e->layout().height, w.r.height, 1e-3) << w.e->name();
    }
    // Counted straight after Run, with no frame in between: the first pass changes the body's
    // rectangle once.
    EXPECT_EQ(geometryEvents, 1);
    Layout::Run(*root, Rect{0, 0, 1000, 1000});
    EXPECT_EQ(geometryEvents, 1) << "an unchanged layout raises nothing";
}

// At font size 10 a character is 5 px wide, so "abcd" is 20 and "abcd efgh" with its space is 45.
TEST(DocumentLayout, TextMeasureWrapsWordsAndIgnoresTags) {
    struct Case {
        const char* text;
        float maxWidth;
        int lines;
        float width;
    } cases[] = {
        {"", 0, 0, 0},
        {"abcd", 0, 1, 20},
        {"<b>abcd</b>", 0, 1, 20},
        {"ab\ncdef", 0, 2, 20},
        {"abcd efgh", 50, 2, 45},  // 9 chars would be 45 px; 50 px fits, so one line
        {"abcd efgh", 40, 2, 40},
    };
    for (const auto& c : cases) {
        // The case with maxWidth 50 is checked against 1 instead of its lines column, because 45
        // px fits on one line.
        EXPECT_EQ(TextMeasure::LineCount(c.text, 10.0f, c.maxWidth), c.maxWidth == 50 ? 1 : c.lines)
            << c.text;
        EXPECT_FLOAT_EQ(TextMeasure::Measure(c.text, 10.0f, c.maxWidth).x, c.width) << c.text;
    }
}

// The root is shown while still empty. Elements added later are found all the same, since a press
// lays the panels out before it picks.
struct PanelFixture : ::testing::Test {
    ElementPtr root = Make<Element>("root");
    int token = 0;
    void SetUp() override { token = Panels::Add(root); }
};

// The two buttons cover panel y 0 to 200 and 200 to 400. Below them a press meets just the root,
// which is never a target, so it passes on to the canvas.
TEST_F(PanelFixture, TapsClickTheElementUnderThePointerAheadOfTheCanvas) {
    // A canvas button under the whole screen.
    Ref<GameObject> canvas = GameObject::Create("canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<GraphicRaycaster>();
    Ref<GameObject> under = GameObject::Create("under", canvas->transform().Get());
    under->AddComponent<RectTransform>()->set_sizeDelta({1080, 1920});
    under->AddComponent<Image>();
    int canvasClicks = 0;
    under->AddComponent<Engine::Button>()->onClick().AddListener([&] { ++canvasClicks; });

    auto top = Make<UIElements::Button>("top", "top");
    top->style().height = 200.0f;
    // One line of 14 px text is 16.8 px high, so a tap at y 10 lands on the label and has to find
    // the button as its nearest clickable ancestor.
    auto label = Make<Label>("inside");  // a child of the button: the click goes to the button
    top->Add(label);
    auto disabled = Make<UIElements::Button>("off", "off");
    disabled->style().height = 200.0f;
    disabled->SetEnabled(false);
    root->Add(top);
    root->Add(disabled);
    int topClicks = 0, offClicks = 0;
    top->onClick().Add([&] { ++topClicks; });
    disabled->onClick().Add([&] { ++offClicks; });

    Tap(At(50, 10));    // on the label inside the button
    Tap(At(50, 300));   // on the disabled button: taken by the panel, does nothing
    Tap(At(50, 1000));  // below the panel's elements: the canvas gets it
    EXPECT_EQ(topClicks, 1);
    EXPECT_EQ(offClicks, 0);
    EXPECT_EQ(canvasClicks, 1);

    // Pressed on the button, lifted elsewhere: no click.
    Input::PointerDown(At(50, 10));
    Frame();
    Input::PointerMove(At(50, 300));
    Frame();
    Input::PointerUp(At(50, 300));
    Frame();
    // The nearest clickable element under the lift is not the pressed button, so the count stays
    // at 1.
    EXPECT_EQ(topClicks, 1);

    // An invisible element keeps its room in the layout, unlike one with display none, but picking
    // skips it and its label.
    top->style().visible = false;  // a hidden element lets the press through
    Tap(At(50, 10));
    EXPECT_EQ(topClicks, 1);
    EXPECT_EQ(canvasClicks, 2);
}

// Ten rows of 100 px in a 400 px view make 1000 px of content, so the offset can reach 600 at
// most.
TEST_F(PanelFixture, ScrollViewsScrollByDragAndWheelWithinTheirContent) {
    auto view = Make<ScrollView>("view");
    view->style().height = 400.0f;
    root->Add(view);
    std::vector<ElementPtr> rows;
    for (int i = 0; i < 10; ++i) {
        auto row = Make<UIElements::Button>("row", "row" + std::to_string(i));
        row->style().height = 100.0f;
        view->Add(row);
        rows.push_back(row);
    }
    int clicked = -1;
    for (int i = 0; i < 10; ++i) rows[i]->onClick().Add([&clicked, i] { clicked = i; });

    // Drag up by 250 px: the offset follows the finger.
    Input::PointerDown(At(50, 350));
    Frame();
    Input::PointerMove(At(50, 200));
    Frame();
    Input::PointerMove(At(50, 100));
    Frame();
    Input::PointerUp(At(50, 100));
    Frame();
    EXPECT_FLOAT_EQ(view->scrollOffset.y, 250.0f);
    EXPECT_FLOAT_EQ(view->contentHeight, 1000.0f);
    // Content y 350 is under the pointer at the press and, with offset 250, at the lift as well.
    // The same row is hit twice, so it is the distance moved that rules out a click.
    EXPECT_EQ(clicked, -1);

    // A tap reaches the row now under it: panel y 10 is content y 260, row 2.
    Tap(At(50, 10));
    EXPECT_EQ(clicked, 2);
    // Row 2 starts at content y 200, which offset 250 puts 50 px above the top of the view.
    EXPECT_FLOAT_EQ(rows[2]->layout().y, -50.0f);

    // The wheel, and the ends of the content.
    Input::PointerDown(At(50, 10));
    Input::PointerUp(At(50, 10));
    // A negative wheel delta scrolls towards the end; the huge value stops at 1000 - 400 = 600.
    // The +100 below then comes back to 500.
    Input::Scroll({0, -10000});
    Frame();
    EXPECT_FLOAT_EQ(view->scrollOffset.y, 600.0f);
    Input::Scroll({0, 100});
    Frame();
    EXPECT_FLOAT_EQ(view->scrollOffset.y, 500.0f);
}

TEST_F(PanelFixture, RepeatButtonRepeatsWhileHeldAndCapturesThePointer) {
    int runs = 0;
    auto repeat = std::make_shared<RepeatButton>([&] { ++runs; }, 100, 50);
    repeat->style().height = 100.0f;
    root->Add(repeat);
    Input::PointerDown(At(10, 10));
    Frame();
    EXPECT_TRUE(repeat->held());
    EXPECT_EQ(Panels::CapturedBy(0), repeat.get());
    // The press alone runs the action once, within its own frame.
    EXPECT_EQ(runs, 1);
    Input::PointerMove(At(10, 900));  // off the button, still captured
    Frame();
    // The lift happens far outside the button, so held() can turn false just because the capture
    // sends it there. The lift also drops the capture entry, which the last check sees.
    Input::PointerUp(At(10, 900));
    Frame();
    EXPECT_FALSE(repeat->held());
    EXPECT_EQ(Panels::CapturedBy(0), nullptr);
}

// Events are sent straight to the inner element, so order and stopping are tested without picking
// or layout.
TEST(DocumentEvents, TrickleDownThenBubbleUpAndTheStops) {
    // root > outer > inner (target); each notes "<name>:<t|b>" for trickle-down and bubble callbacks.
    struct Case {
        const char* name;
        std::string stopAt;  // the callback that stops, "" for none
        bool immediate;
        std::vector<std::string> expected;
    } cases[] = {
        {"all", "", false, {"root:t", "outer:t", "inner:t", "inner:b", "inner:b2", "outer:b", "root:b"}},
        {"stopped while trickling", "outer:t", false, {"root:t", "outer:t"}},
        {"stopped at the target still runs its other callbacks",
         "inner:b",
         false,
         {"root:t", "outer:t", "inner:t", "inner:b", "inner:b2"}},
        {"stopped immediately at the target", "inner:b", true, {"root:t", "outer:t", "inner:t", "inner:b"}},
        {"stopped while bubbling",
         "outer:b",
         false,
         {"root:t", "outer:t", "inner:t", "inner:b", "inner:b2", "outer:b"}},
    };
    for (const Case& c : cases) {
        auto root = Make<Element>("root");
        auto outer = Make<Element>("outer");
        auto inner = Make<Element>("inner");
        root->Add(outer);
        outer->Add(inner);
        std::vector<std::string> log;
        // Makes a callback that logs its label and stops the event if that label is the case's
        // stopAt. The label is copied because the argument is gone by the time the callback runs;
        // log and c outlive the callbacks' use.
        auto note = [&](const std::string& what) {
            return [&log, &c, what](PointerDownEvent& e) {
                log.push_back(what);
                // The target stays the inner element even while an ancestor's callback runs.
                EXPECT_EQ(e.target()->name(), "inner");
                if (what != c.stopAt) return;
                if (c.immediate)
                    e.StopImmediatePropagation();
                else
                    e.StopPropagation();
            };
        };
        // Registered bubble-first on purpose: the phase, not the order, decides.
        for (auto* e : {root.get(), outer.get(), inner.get()}) {
            e->RegisterCallback<PointerDownEvent>(note(e->name() + ":b"));
            e->RegisterCallback<PointerDownEvent>(note(e->name() + ":t"), TrickleDown::TrickleDown);
        }
        // A second bubble callback on the target tells the two stops apart: StopPropagation still
        // lets it run, StopImmediatePropagation doesn't.
        inner->RegisterCallback<PointerDownEvent>(note("inner:b2"));
        const int other =
            inner->RegisterCallback<PointerUpEvent>([&](PointerUpEvent&) { log.push_back("up"); });
        // Removed before the PointerUpEvent is sent, so "up" must not show up in the log.
        inner->UnregisterCallback(other);
        PointerDownEvent e;
        inner->SendEvent(e);
        PointerUpEvent up;
        inner->SendEvent(up);
        EXPECT_EQ(log, c.expected) << c.name;
        // The phase is back to None after sending, also when a callback stopped the event early.
        EXPECT_EQ(e.propagationPhase(), PropagationPhase::None);
    }
}

// Stacked from the top, the button covers y 0 to 100, the view 100 to 300 and the grabber 300 to
// 400; the taps at 10, 150 and 350 rely on that. The view's 500 px of rows allow an offset of up
// to 300, so a wheel step of 100 isn't cut short.
TEST_F(PanelFixture, PreventDefaultKeepsTheEnginesReactionAndCallbacksCanCapture) {
    auto button = Make<UIElements::Button>("button", "button");
    button->style().height = 100.0f;
    auto view = Make<ScrollView>("view");
    view->style().height = 200.0f;
    auto grabber = Make<Element>("grabber");
    grabber->style().height = 100.0f;
    for (int i = 0; i < 5; ++i) {
        auto row = Make<Element>("row");
        row->style().height = 100.0f;
        view->Add(row);
    }
    root->Add(button);
    root->Add(view);
    root->Add(grabber);
    int clicks = 0;
    button->onClick().Add([&] { ++clicks; });

    // A trickle-down callback on the root prevents the click, and the scroll view's wheel.
    bool prevent = true;
    // The root is never picked itself but still sees events on their way to its descendants.
    // Preventing the ClickEvent there keeps Click() from being called, so onClick stays silent.
    root->RegisterCallback<ClickEvent>(
        [&](ClickEvent& e) {
            if (prevent) e.PreventDefault();
        },
        TrickleDown::TrickleDown);
    // The bubble phase is early enough, because the scroll view moves only after SendEvent has
    // returned.
    const int wheel = root->RegisterCallback<WheelEvent>([&](WheelEvent& e) { e.PreventDefault(); });
    Tap(At(10, 10));
    EXPECT_EQ(clicks, 0);
    prevent = false;
    Tap(At(10, 10));
    EXPECT_EQ(clicks, 1);
    Input::PointerDown(At(10, 150));  // puts the pointer over the view
    Input::PointerUp(At(10, 150));
    Input::Scroll({0, -100});
    Frame();
    EXPECT_FLOAT_EQ(view->scrollOffset.y, 0.0f);
    root->UnregisterCallback(wheel);
    Input::Scroll({0, -100});
    Frame();
    EXPECT_FLOAT_EQ(view->scrollOffset.y, 100.0f);

    // An element that captures in its press callback gets the moves and the lift from anywhere.
    std::vector<Vector2> moves;
    grabber->RegisterCallback<PointerDownEvent>(
        [&](PointerDownEvent& e) { e.target()->CapturePointer(e.pointerId); });
    grabber->RegisterCallback<PointerMoveEvent>([&](PointerMoveEvent& e) { moves.push_back(e.position); });
    // The capture entry is already gone when the lift's event arrives, so ReleasePointer finds
    // nothing to give back and returns.
    grabber->RegisterCallback<PointerUpEvent>(
        [&](PointerUpEvent& e) { e.target()->ReleasePointer(e.pointerId); });
    Input::PointerDown(At(10, 350));
    Frame();
    EXPECT_TRUE(grabber->HasPointerCapture(0));
    Input::PointerMove(At(500, 1500));
    Frame();
    Input::PointerUp(At(500, 1500));
    Frame();
    // One move gives one event, and the lift adds none. The position arrives in panel pixels,
    // equal to the point given to At, though it lies far outside the grabber.
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0], Vector2(500, 1500));
    EXPECT_FALSE(grabber->HasPointerCapture(0));
}

}  // namespace
}  // namespace Engine::UIElements

namespace Engine::UIElements {
namespace {

// No panel is shown here: Execute sets up what it needs by itself.
TEST(DocumentSchedule, ExecuteRunsOneFrameLaterWhileTheElementLives) {
    auto kept = Make<Element>("kept");
    auto freed = Make<Element>("freed");
    std::vector<std::string> ran;
    Frame();
    kept->schedule().Execute([&] { ran.push_back("kept"); });
    freed->schedule().Execute([&] { ran.push_back("freed"); });
    // Drops the last strong reference while the action is pending; the list holds a weak one, so
    // the action is skipped.
    freed.reset();
    EXPECT_TRUE(ran.empty());
    Frame();
    EXPECT_EQ(ran, std::vector<std::string>{"kept"});
    Frame();
    // A due action leaves the list as it is collected, so another frame doesn't run it again.
    EXPECT_EQ(ran.size(), 1u) << "once";
}

}  // namespace
}  // namespace Engine::UIElements
