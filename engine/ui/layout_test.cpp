/*
 * Builds small object trees, lays them out and compares the resulting rectangles with numbers
 * worked out by hand: anchors, stacking groups, the grid, size queries and content fitters. Most
 * tests follow one path: Box makes the objects, Sizes gives them layout sizes, a forced rebuild of
 * the root places them, and ExpectPlaced checks them in top-left coordinates. The canvas tests at
 * the end run whole frames instead, so they also cover when a rebuild happens and where touches
 * land. Tests share no objects, and each one destroys its root at the end, which takes the
 * children along.
 */
#include "engine/ui/layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/script_behaviour.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_test_support.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/text.h"

namespace Engine {
namespace {

// The child's rectangle in its parent's rectangle, as {left, top, width, height} (top counts down).
Rect Placed(const Ref<GameObject>& child) {
    // A rect is measured from its object's own pivot with y upwards, so the child's edges need its
    // local position added before they compare with the parent's. For a 100 x 50 child centred in
    // a 400 x 200 parent, both pivots in the middle: left is 0 - 50 + 200 = 150, top is 100 - (0 +
    // 25) = 75. Rotation and scale are not taken into account.
    Ref<RectTransform> rect = child->GetComponent<RectTransform>();
    const Rect parent = rect->parentRect()->rect();
    const Rect own = rect->rect();
    const Vector3 at = child->transform()->localPosition();
    return {at.x + own.x - parent.x, parent.yMax() - (at.y + own.yMax()), own.width, own.height};
}

// The tolerance absorbs float rounding in positions built from thirds, such as the 140 / 3 shares
// of the force expand case. `what` names the table row, since many rows run through the same four
// checks.
void ExpectPlaced(const Ref<GameObject>& child, Rect expected, const std::string& what) {
    const Rect r = Placed(child);
    EXPECT_NEAR(r.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(r.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(r.width, expected.width, 1e-3f) << what;
    EXPECT_NEAR(r.height, expected.height, 1e-3f) << what;
}

// The size given is a sizeDelta, so it equals the real size only while both anchors sit on one
// point; stretched anchors add their span of the parent to it. A null parent makes a root, which
// the test has to destroy itself.
Ref<GameObject> Box(const std::string& name, Transform* parent, Vector2 size) {
    Ref<GameObject> g = GameObject::Create(name, parent);
    g->AddComponent<RectTransform>()->set_sizeDelta(size);
    return g;
}

// A negative value leaves that size unset, while 0 is a real answer that takes part in the layout.
// Each call adds another LayoutElement, so calling it twice on one object makes two elements that
// compete by priority.
Ref<LayoutElement> Sizes(const Ref<GameObject>& g, Vector2 min, Vector2 preferred, Vector2 flexible) {
    Ref<LayoutElement> e = g->AddComponent<LayoutElement>();
    e->set_minWidth(min.x);
    e->set_minHeight(min.y);
    e->set_preferredWidth(preferred.x);
    e->set_preferredHeight(preferred.y);
    e->set_flexibleWidth(flexible.x);
    e->set_flexibleHeight(flexible.y);
    return e;
}

// Size is the anchors' span of the parent plus sizeDelta. In the last row the width is 0.5 * 400 +
// 10 = 210, and the extra 10 is split by the centred pivot, so the left edge is 100 - 5 = 95.
TEST(RectAnchorsTest, StretchedAnchorsFollowTheParentsSize) {
    struct Case {
        Vector2 anchorMin, anchorMax, sizeDelta, pivot;
        Rect expected;  // placed in a 400 x 200 parent
    } cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0.5f, 0.5f}, {150, 75, 100, 50}},
        {{0, 0}, {1, 1}, {0, 0}, {0.5f, 0.5f}, {0, 0, 400, 200}},
        {{0, 0}, {1, 1}, {-20, -40}, {0.5f, 0.5f}, {10, 20, 380, 160}},
        {{0, 0}, {0, 1}, {50, 0}, {0, 0.5f}, {0, 0, 50, 200}},
        {{0.25f, 0}, {0.75f, 0.5f}, {10, 0}, {0.5f, 0.5f}, {95, 100, 210, 100}},
    };
    for (const Case& c : cases) {
        Ref<GameObject> parent = Box("parent", nullptr, {400, 200});
        Ref<GameObject> child = Box("child", parent->transform().Get(), c.sizeDelta);
        Ref<RectTransform> rect = child->GetComponent<RectTransform>();
        rect->set_pivot(c.pivot);
        rect->set_anchorMin(c.anchorMin);
        rect->set_anchorMax(c.anchorMax);
        // With a zero anchored position the pivot sits at its own fraction between the anchors, so
        // the expected rectangles depend on anchors, pivot and sizeDelta alone.
        rect->set_anchoredPosition(Vector2::zero());
        ExpectPlaced(child, c.expected, c.anchorMin.ToString() + c.anchorMax.ToString());
        // The parent grows by 100 x 100: the rectangle keeps its anchored place and stretch.
        parent->GetComponent<RectTransform>()->set_sizeDelta({500, 300});
        LayoutRebuilder::ForceRebuildLayoutImmediate(parent->GetComponent<RectTransform>());
        // Anchors count y from the bottom and Placed counts from the top, hence 1 - anchorMax.y
        // for the top edge. In the last row: left 95 + 25 = 120, top 100 + 50 = 150, width 210 +
        // 50 = 260, height 100 + 50 = 150.
        const Vector2 span = c.anchorMax - c.anchorMin;
        const Rect grown{c.expected.x + 100 * c.anchorMin.x, c.expected.y + 100 * (1 - c.anchorMax.y),
                         c.expected.width + 100 * span.x, c.expected.height + 100 * span.y};
        ExpectPlaced(child, grown, "grown " + c.anchorMin.ToString() + c.anchorMax.ToString());
        GameObject::DestroyImmediate(parent);
    }
}

TEST(RectAnchorsTest, SizeWithCurrentAnchorsAndEdgeInsets) {
    Ref<GameObject> parent = Box("parent", nullptr, {400, 200});
    Ref<GameObject> child = Box("child", parent->transform().Get(), {0, 0});
    Ref<RectTransform> rect = child->GetComponent<RectTransform>();
    rect->set_anchorMin({0, 0});
    rect->set_anchorMax({1, 1});
    // The anchors stay stretched, so the size has to come from sizeDelta: 50 - 200 = -150. The
    // centred pivot then leaves (200 - 50) / 2 = 75 above the child.
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 50);
    EXPECT_EQ(rect->anchorMin(), Vector2(0, 0));
    EXPECT_EQ(rect->anchorMax(), Vector2(1, 1));
    EXPECT_FLOAT_EQ(rect->sizeDelta().y, -150.0f);
    ExpectPlaced(child, {0, 75, 400, 50}, "vertical size 50, centred");

    // Each call pins one axis to the named edge by moving both of its anchors there, and leaves
    // the other axis alone. Left becomes 400 - 30 - 100 = 270 and top 200 - 10 - 20 = 170.
    rect->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Right, 30, 100);
    rect->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Bottom, 10, 20);
    ExpectPlaced(child, {270, 170, 100, 20}, "right and bottom insets");
    EXPECT_EQ(rect->anchorMin(), Vector2(1, 0));
    EXPECT_EQ(rect->anchorMax(), Vector2(1, 0));

    // Offsets from stretched anchors: left 10, bottom 20, right 30, top 40 inside the parent.
    rect->set_anchorMin({0, 0});
    rect->set_anchorMax({1, 1});
    // offsetMin runs from the lower left anchor to the lower left corner and offsetMax from the
    // upper right anchor to the upper right corner, so a positive min and a negative max both
    // shrink the child: 400 - 10 - 30 = 360 wide, 200 - 20 - 40 = 140 high.
    rect->set_offsetMin({10, 20});
    rect->set_offsetMax({-30, -40});
    ExpectPlaced(child, {10, 40, 360, 140}, "offsets");
    EXPECT_EQ(rect->offsetMin(), Vector2(10, 20));
    EXPECT_EQ(rect->offsetMax(), Vector2(-30, -40));
    GameObject::DestroyImmediate(parent);
}

// One row of the vertical group table. The three vectors run in parallel, one entry per child, and
// must have the same length because the test indexes them together.
struct GroupCase {
    const char* name;
    // Each of controlSize and forceExpand is applied to both width and height.
    bool controlSize, forceExpand, reverse;
    TextAnchor alignment;
    float height;
    // x is the child's min height and y its preferred height; they are not a width and a height.
    std::vector<Vector2> minPrefHeight;
    std::vector<float> flexibleHeight;
    std::vector<Rect> expected;
};

// At height 400 the inner height is 400 - 30 - 40 = 330 and the children prefer 50 + 60 + 70 + 2 *
// 5 = 190, so 140 is spare: it goes to the flexible child (60 + 140 = 200), to all three as 140 /
// 3 each, or above the stack when aligned to the bottom (30 + 140 = 170). At height 200 the inner
// 130 lies halfway between the min total 70 and the preferred 190, so each child gets the midpoint
// of its own range, such as 35 for 20 to 50.
TEST(LayoutGroupTest, VerticalGroupSharesItsHeight) {
    // 300 wide, padding left 10 right 20 top 30 bottom 40, spacing 5; children 100 wide by preference.
    const GroupCase cases[] = {
        {"flexible child takes the surplus",
         true,
         false,
         false,
         TextAnchor::UpperLeft,
         400,
         {{0, 50}, {0, 60}, {0, 70}},
         {0, 1, 0},
         {{10, 30, 100, 50}, {10, 85, 100, 200}, {10, 290, 100, 70}}},
        {"no flexible: aligned bottom centre",
         true,
         false,
         false,
         TextAnchor::LowerCenter,
         400,
         {{0, 50}, {0, 60}, {0, 70}},
         {0, 0, 0},
         {{95, 170, 100, 50}, {95, 225, 100, 60}, {95, 290, 100, 70}}},
        {"too small: between min and preferred",
         true,
         false,
         false,
         TextAnchor::UpperLeft,
         200,
         {{20, 50}, {20, 60}, {20, 70}},
         {0, 0, 0},
         {{10, 30, 100, 35}, {10, 70, 100, 40}, {10, 115, 100, 45}}},
        {"force expand shares the surplus evenly",
         true,
         true,
         false,
         TextAnchor::UpperLeft,
         400,
         {{0, 50}, {0, 60}, {0, 70}},
         {0, 0, 0},
         {{10, 30, 270, 50 + 140 / 3.0f},
          {10, 85 + 140 / 3.0f, 270, 60 + 140 / 3.0f},
          {10, 150 + 280 / 3.0f, 270, 70 + 140 / 3.0f}}},
        {"sizes not controlled, reversed",
         false,
         false,
         true,
         TextAnchor::UpperLeft,
         400,
         {{0, 50}, {0, 60}, {0, 70}},
         {0, 0, 0},
         {{10, 170, 100, 50}, {10, 105, 100, 60}, {10, 30, 100, 70}}},
    };
    // Across the stack the inner width is 300 - 10 - 20 = 270. Children that are not flexible stay
    // 100 wide, and centring puts them at 10 + (270 - 100) / 2 = 95; force expand widens them to
    // the full 270.
    for (const GroupCase& c : cases) {
        Ref<GameObject> parent = Box("group", nullptr, {300, c.height});
        auto group = parent->AddComponent<VerticalLayoutGroup>();
        group->set_padding({10, 20, 30, 40});
        group->set_spacing(5);
        group->set_childAlignment(c.alignment);
        group->set_childControlWidth(c.controlSize);
        group->set_childControlHeight(c.controlSize);
        group->set_childForceExpandWidth(c.forceExpand);
        group->set_childForceExpandHeight(c.forceExpand);
        group->set_reverseArrangement(c.reverse);
        std::vector<Ref<GameObject>> children;
        for (std::size_t i = 0; i < c.minPrefHeight.size(); ++i) {
            // Uncontrolled children keep their sizeDelta, which matches the preferred size here.
            children.push_back(Box("child", parent->transform().Get(), {100, c.minPrefHeight[i].y}));
            Sizes(children.back(), {0, c.minPrefHeight[i].x}, {100, c.minPrefHeight[i].y},
                  {0, c.flexibleHeight[i]});
        }
        // Two extra children that must not count: the ignored one prefers a height of 500, so
        // including it would visibly change every size and position expected above.
        Ref<GameObject> ignored = Box("ignored", parent->transform().Get(), {10, 10});
        Sizes(ignored, {0, 0}, {0, 500}, {0, 0})->set_ignoreLayout(true);
        Ref<GameObject> inactive = Box("inactive", parent->transform().Get(), {10, 10});
        inactive->SetActive(false);
        LayoutRebuilder::ForceRebuildLayoutImmediate(parent->GetComponent<RectTransform>());
        for (std::size_t i = 0; i < children.size(); ++i)
            ExpectPlaced(children[i], c.expected[i], std::string(c.name) + " #" + std::to_string(i));
        // The group leaves the ignored child where its own centred anchors put it: (300 - 10) / 2
        // = 145 from the left, and half the height less 5 from the top.
        ExpectPlaced(ignored, {145, c.height / 2 - 5, 10, 10}, std::string(c.name) + " ignored child");
        GameObject::DestroyImmediate(parent);
    }
}

// The inner width is 300 - 4 - 6 = 290 and the preferred total 40 + 10 + 60 = 110. Each child adds
// 90 to its preferred width, giving 130 and 150, and b starts at 4 + 130 + 10 = 144.
TEST(LayoutGroupTest, HorizontalGroupReportsWhatItsChildrenNeed) {
    Ref<GameObject> parent = Box("group", nullptr, {300, 80});
    auto group = parent->AddComponent<HorizontalLayoutGroup>();
    group->set_spacing(10);
    group->set_padding({4, 6, 0, 0});
    Ref<GameObject> a = Box("a", parent->transform().Get(), {0, 0});
    Ref<GameObject> b = Box("b", parent->transform().Get(), {0, 0});
    // Flexible is left unset on both children, so the share they get comes from the group's force
    // expand, which counts each as 1; that is also why the group reports a flexible width of 2
    // below.
    Sizes(a, {20, 10}, {40, 30}, {-1, -1});
    Sizes(b, {30, 15}, {60, 20}, {-1, -1});
    LayoutRebuilder::ForceRebuildLayoutImmediate(parent->GetComponent<RectTransform>());
    // Both expand by default: the 180 spare pixels are shared evenly; heights fill the group.
    ExpectPlaced(a, {4, 0, 130, 80}, "a");
    ExpectPlaced(b, {144, 0, 150, 80}, "b");
    Ref<RectTransform> rect = parent->GetComponent<RectTransform>();
    EXPECT_FLOAT_EQ(LayoutUtility::GetMinWidth(rect), 4 + 20 + 10 + 30 + 6);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rect), 4 + 40 + 10 + 60 + 6);
    EXPECT_FLOAT_EQ(LayoutUtility::GetFlexibleWidth(rect), 2);
    // Across the stacking axis the group reports the largest child instead of the sum: max(10, 15)
    // = 15 for min and max(30, 20) = 30 for preferred, with no vertical padding to add.
    EXPECT_FLOAT_EQ(LayoutUtility::GetMinHeight(rect), 15);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(rect), 30);
    GameObject::DestroyImmediate(parent);
}

TEST(LayoutUtilityTest, HighestPriorityWinsAndUnsetValuesFallBack) {
    Ref<GameObject> g = Box("g", nullptr, {0, 0});
    Ref<RectTransform> rect = g->GetComponent<RectTransform>();
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rect), 0);
    // Two layout elements on the same object. `low` keeps the default priority, and each size is
    // looked up on its own, so one element may answer for the width and the other for the height.
    auto low = Sizes(g, {-1, -1}, {80, -1}, {-1, -1});
    auto high = Sizes(g, {-1, -1}, {50, -1}, {-1, 2});
    high->set_layoutPriority(2);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rect), 50);
    EXPECT_FLOAT_EQ(LayoutUtility::GetFlexibleHeight(rect), 2);
    high->set_preferredWidth(-1);  // unset at the top priority: the lower one answers
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rect), 80);
    low->set_minWidth(120);  // preferred is never below min
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rect), 120);
    // A disabled element drops out of the lookup with both its min and its preferred width. `high`
    // is still enabled but its width is unset, so the result falls back to 0.
    low->set_enabled(false);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rect), 0);
    GameObject::DestroyImmediate(g);
}

// Cells of 100 x 50 with a spacing of 10 repeat every 110 across and 60 down. Starting at the
// upper right mirrors the filling order inside the block, while the block itself stays at the left
// by the alignment. In the centred row two columns fit in 300, the block is 210 x 110, and it
// starts at (300 - 210) / 2 = 45 and (300 - 110) / 2 = 95.
TEST(LayoutGroupTest, GridPlacesCellsFromItsCorner) {
    struct Case {
        const char* name;
        GridLayoutConstraint constraint;
        GridLayoutCorner corner;
        GridLayoutAxis axis;
        TextAnchor alignment;
        std::vector<Vector2> expected;  // left, top of each of three children
    } cases[] = {
        {"two columns",
         GridLayoutConstraint::FixedColumnCount,
         GridLayoutCorner::UpperLeft,
         GridLayoutAxis::Horizontal,
         TextAnchor::UpperLeft,
         {{0, 0}, {110, 0}, {0, 60}}},
        {"from the upper right",
         GridLayoutConstraint::FixedColumnCount,
         GridLayoutCorner::UpperRight,
         GridLayoutAxis::Horizontal,
         TextAnchor::UpperLeft,
         {{110, 0}, {0, 0}, {110, 60}}},
        {"two rows, vertical first",
         GridLayoutConstraint::FixedRowCount,
         GridLayoutCorner::UpperLeft,
         GridLayoutAxis::Vertical,
         TextAnchor::UpperLeft,
         {{0, 0}, {0, 60}, {110, 0}}},
        {"flexible, centred",
         GridLayoutConstraint::Flexible,
         GridLayoutCorner::UpperLeft,
         GridLayoutAxis::Horizontal,
         TextAnchor::MiddleCenter,
         {{45, 95}, {155, 95}, {45, 155}}},
    };
    for (const Case& c : cases) {
        Ref<GameObject> parent = Box("grid", nullptr, {300, 300});
        auto grid = parent->AddComponent<GridLayoutGroup>();
        grid->set_cellSize({100, 50});
        grid->set_spacing({10, 10});
        grid->set_constraint(c.constraint);
        grid->set_constraintCount(2);
        grid->set_startCorner(c.corner);
        grid->set_startAxis(c.axis);
        grid->set_childAlignment(c.alignment);
        std::vector<Ref<GameObject>> children;
        // The 7 x 7 size differs from the cell size on purpose of the check: the grid has to
        // replace it with 100 x 50.
        for (int i = 0; i < 3; ++i) children.push_back(Box("cell", parent->transform().Get(), {7, 7}));
        LayoutRebuilder::ForceRebuildLayoutImmediate(parent->GetComponent<RectTransform>());
        for (std::size_t i = 0; i < children.size(); ++i)
            ExpectPlaced(children[i], {c.expected[i].x, c.expected[i].y, 100, 50},
                         std::string(c.name) + " #" + std::to_string(i));
        GameObject::DestroyImmediate(parent);
    }
}

// The list is stretched over its parent, so the fitter has to reach the wanted size through
// sizeDelta and leave the anchors as they are. The expected numbers come from the group's padding
// of 5 above and below, the child "a" (min 20, preferred 50) and the label, whose text at font
// size 20 measures 40 x 24 and adds nothing to the min height.
TEST(ContentSizeFitterTest, FitsTheRectangleToItsContentKeepingAnchors) {
    Ref<GameObject> root = Box("root", nullptr, {300, 400});
    Ref<GameObject> list = Box("list", root->transform().Get(), {0, 0});
    Ref<RectTransform> rect = list->GetComponent<RectTransform>();
    rect->set_anchorMin({0, 0});
    rect->set_anchorMax({1, 1});
    auto group = list->AddComponent<VerticalLayoutGroup>();
    group->set_padding({0, 0, 5, 5});
    group->set_childForceExpandHeight(false);
    Sizes(Box("a", list->transform().Get(), {0, 0}), {0, 20}, {0, 50}, {-1, -1});
    Ref<GameObject> label = Box("label", list->transform().Get(), {0, 0});
    label->AddComponent<Text>()->set_fontSize(20);
    label->GetComponent<Text>()->set_text("abcd");
    auto fitter = list->AddComponent<ContentSizeFitter>();

    struct Case {
        ContentSizeFitter::FitMode horizontal, vertical;
        Vector2 size;
    } cases[] = {
        {ContentSizeFitter::FitMode::Unconstrained, ContentSizeFitter::FitMode::Unconstrained, {300, 400}},
        {ContentSizeFitter::FitMode::Unconstrained,
         ContentSizeFitter::FitMode::PreferredSize,
         {300, 5 + 50 + 24 + 5}},
        {ContentSizeFitter::FitMode::PreferredSize, ContentSizeFitter::FitMode::MinSize, {40, 5 + 20 + 5}},
    };
    // The rows share one list and their order matters: the unconstrained row expects the untouched
    // 300 x 400, and the second row still expects the full width because no earlier row has fitted
    // it.
    for (const Case& c : cases) {
        fitter->set_horizontalFit(c.horizontal);
        fitter->set_verticalFit(c.vertical);
        LayoutRebuilder::ForceRebuildLayoutImmediate(root->GetComponent<RectTransform>());
        EXPECT_FLOAT_EQ(rect->rect().width, c.size.x);
        EXPECT_FLOAT_EQ(rect->rect().height, c.size.y);
        EXPECT_EQ(rect->anchorMax(), Vector2(1, 1));
    }
    GameObject::DestroyImmediate(root);
}

// A fitted child of a group that keeps its children's sizes: the group stacks it at the size its
// fitter gives it in the same pass, and at its own size once the fitter is off.
TEST(ContentSizeFitterTest, AFittedChildOfAGroupSettlesInOnePass) {
    Ref<GameObject> column = Box("column", nullptr, {300, 1000});
    auto group = column->AddComponent<VerticalLayoutGroup>();
    // With height control off the column stacks children at their own heights, which for `list`
    // means the height from its fitter.
    group->set_childControlHeight(false);
    group->set_childForceExpandHeight(false);
    group->set_spacing(10);
    Ref<GameObject> header = Box("header", column->transform().Get(), {300, 40});
    Ref<GameObject> list = Box("list", column->transform().Get(), {300, 500});
    auto inner = list->AddComponent<VerticalLayoutGroup>();
    inner->set_childForceExpandHeight(false);
    for (float h : {30.0f, 50.0f})
        Sizes(Box("item", list->transform().Get(), {0, 0}), {-1, -1}, {-1, h}, {-1, -1});
    auto fitter = list->AddComponent<ContentSizeFitter>();
    fitter->set_verticalFit(ContentSizeFitter::FitMode::PreferredSize);
    Ref<GameObject> after = Box("after", column->transform().Get(), {300, 20});
    auto rebuild = [&] {
        LayoutRebuilder::ForceRebuildLayoutImmediate(column->GetComponent<RectTransform>());
    };

    // The fitted list is 30 + 50 = 80 high, not its initial 500, so `after` starts at 40 + 10 + 80
    // + 10 = 140. A single rebuild must get there; stacking with the old height would put it at
    // 560.
    rebuild();
    ExpectPlaced(header, {0, 0, 300, 40}, "header");
    ExpectPlaced(list, {0, 50, 300, 80}, "fitted list");
    ExpectPlaced(after, {0, 140, 300, 20}, "below the fitted list");
    EXPECT_FLOAT_EQ(group->preferredHeight(), 40 + 10 + 80 + 10 + 20);

    fitter->set_enabled(false);
    // The height has to be set by hand once the fitter is off, to give the list a known size of
    // its own: `after` then starts at 50 + 200 + 10 = 260.
    list->GetComponent<RectTransform>()->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 200);
    rebuild();
    ExpectPlaced(list, {0, 50, 300, 200}, "own size without its fitter");
    ExpectPlaced(after, {0, 260, 300, 20}, "below the unfitted list");
    GameObject::DestroyImmediate(column);
}

// An overlay canvas on the default 1080 x 1920 screen, laid out by the frame.
struct CanvasLayoutFixture : ::testing::Test {
    // Made anew for every test and destroyed after it; the tests parent their boxes to it, so they
    // need no cleanup of their own.
    Ref<GameObject> canvas;
    void SetUp() override { canvas = Testing::MakeOverlayCanvas(); }
    void TearDown() override { GameObject::DestroyImmediate(canvas); }
    static void Frame() { Step(1.0 / 60.0); }
};

TEST_F(CanvasLayoutFixture, TheFrameRebuildsOnlyWhatChanged) {
    Ref<GameObject> column = Box("column", canvas->transform().Get(), {200, 600});
    auto group = column->AddComponent<VerticalLayoutGroup>();
    // Without this the 450 spare pixels of the 600 high column would be shared out, and the
    // heights would not stay at 100 and 50.
    group->set_childForceExpandHeight(false);
    Ref<GameObject> a = Box("a", column->transform().Get(), {0, 0});
    Sizes(a, {-1, -1}, {-1, 100}, {-1, -1});
    Ref<GameObject> b = Box("b", column->transform().Get(), {0, 0});
    Sizes(b, {-1, -1}, {-1, 50}, {-1, -1});
    Frame();
    ExpectPlaced(a, {0, 0, 200, 100}, "a");
    ExpectPlaced(b, {0, 100, 200, 50}, "b");

    // The odd position acts as a marker: a frame that laid out the column again would move b back
    // below a, so finding it unchanged shows that no rebuild ran.
    b->transform()->set_localPosition(Vector3(999, 999, 0));  // by hand: nothing is dirty
    Frame();
    EXPECT_EQ(b->transform()->localPosition(), Vector3(999, 999, 0));

    // Deactivating a child must trigger a rebuild without an explicit mark from the test. It also
    // clears the marker position, as b is placed again, now at the top.
    a->SetActive(false);  // the tree's shape changed
    Frame();
    ExpectPlaced(b, {0, 0, 200, 50}, "b moves up");

    a->SetActive(true);
    a->GetComponent<LayoutElement>()->set_preferredHeight(30);
    Frame();
    ExpectPlaced(b, {0, 30, 200, 50}, "b follows a's new size");
}

// Counts the presses that reach its object. Events find it through the IPointerDownHandler
// interface, so adding the component is enough and nothing has to be registered.
class DownRecorder : public ScriptBehaviour, public IPointerDownHandler {
    ENGINE_TYPE_PLAIN(DownRecorder, ScriptBehaviour, "Tests.LayoutDownRecorder", "Tests")

public:
    int downs = 0;
    void OnPointerDown(PointerEventData&) override { ++downs; }
};

TEST_F(CanvasLayoutFixture, AFullScreenStretchedPanelTakesTapsAnywhere) {
    Ref<GameObject> panel = Box("panel", canvas->transform().Get(), {0, 0});
    Ref<RectTransform> rect = panel->GetComponent<RectTransform>();
    // Stretched anchors with the zero sizeDelta from Box make the panel exactly as large as the
    // canvas.
    rect->set_anchorMin({0, 0});
    rect->set_anchorMax({1, 1});
    panel->AddComponent<Image>();
    auto recorder = panel->AddComponent<DownRecorder>();
    int expected = 0;
    // Two points lie 2 pixels inside opposite corners, so a panel that is too small or shifted
    // would miss at least one of them; the third is the centre.
    for (Vector2 at : {Vector2(2, 2), Vector2(1078, 1918), Vector2(540, 960)}) {
        // Began and Ended get a frame each, so the press is handled and released before the same
        // finger touches the next point.
        Input::Touch(0, TouchPhase::Began, at);
        Frame();
        Input::Touch(0, TouchPhase::Ended, at);
        Frame();
        // Comparing with a running count catches a press delivered twice as well as one that was
        // missed.
        EXPECT_EQ(recorder->downs, ++expected) << at.ToString();
    }
    EXPECT_FLOAT_EQ(rect->rect().width, 1080);
    EXPECT_FLOAT_EQ(rect->rect().height, 1920);
}

}  // namespace
}  // namespace Engine
