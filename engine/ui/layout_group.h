#pragma once
// LayoutGroup: base of the UI components that place their children inside their rectangle, with
// `padding` between the rectangle's edges and the children, and `childAlignment` placing children
// that do not fill it. Its children are the active child objects with a RectTransform that no
// enabled layout ignorer leaves out. A group is a layout element too: it reports the sizes its
// children need (see layout.h for when it runs).
//
// HorizontalLayoutGroup / VerticalLayoutGroup: children side by side or stacked, `spacing` apart
// (top to bottom, left to right; reverseArrangement flips the order). Per axis:
//   childControlWidth/Height: the group sets the child's size (from its min / preferred / flexible
//     sizes) instead of keeping its own (its sizeDelta, or what its content size fitter gives it);
//   childForceExpandWidth/Height: every child counts as flexible (at least 1) on that axis.
// Along the stacking axis, a group smaller than its children's preferred total shares sizes between
// min and preferred; spare room goes to flexible children in proportion, or, with none, moves them
// by the alignment. Across it, each child takes the inner size clamped to [min, preferred] (to the
// inner size when flexible), aligned in it.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_offset.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutGroup {
    ENGINE_TYPE(LayoutGroup, Behaviour, "Engine.UI.LayoutGroup", "Engine.UI")

public:
    const RectOffset& padding() const { return _padding; }
    void set_padding(RectOffset value);
    TextAnchor childAlignment() const { return _childAlignment; }
    void set_childAlignment(TextAnchor value);
    // The group's rectangle: the RectTransform on its object, added when missing.
    Ref<RectTransform> rectTransform();
    // The children it lays out, in sibling order (refreshed by CalculateLayoutInputHorizontal).
    const std::vector<Ref<RectTransform>>& rectChildren() const { return _rectChildren; }

    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return _totalMin[0]; }
    float preferredWidth() const override { return _totalPreferred[0]; }
    float flexibleWidth() const override { return _totalFlexible[0]; }
    float minHeight() const override { return _totalMin[1]; }
    float preferredHeight() const override { return _totalPreferred[1]; }
    float flexibleHeight() const override { return _totalFlexible[1]; }
    int layoutPriority() const override { return 0; }

protected:
    LayoutGroup() = default;
    void LifecycleEnable() override { LayoutRebuilder::MarkLayoutForRebuild(); }
    void LifecycleDisable() override { LayoutRebuilder::MarkLayoutForRebuild(); }

    // 0 left/top, 0.5 centre, 1 right/bottom.
    float GetAlignmentOnAxis(int axis) const;
    // Where children needing `requiredSpaceWithoutPadding` start, by the alignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding);
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float GetTotalMinSize(int axis) const { return _totalMin[axis]; }
    float GetTotalPreferredSize(int axis) const { return _totalPreferred[axis]; }
    float GetTotalFlexibleSize(int axis) const { return _totalFlexible[axis]; }
    // A child's own size on an axis the group does not control: what its fitter gives it, else its
    // sizeDelta.
    static float OwnSize(const Ref<RectTransform>& child, int axis);
    // Anchors the child to the top-left on the axis and places it `pos` in (y counts downwards), at
    // its own size.
    static void SetChildAlongAxis(const Ref<RectTransform>& child, int axis, float pos);
    static void SetChildAlongAxis(const Ref<RectTransform>& child, int axis, float pos, float size);
    template <class T>
    void SetProperty(T& field, T value) {
        if (field == value) return;
        field = value;
        LayoutRebuilder::MarkLayoutForRebuild();
    }

private:
    RectOffset _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    std::vector<Ref<RectTransform>> _rectChildren;
    float _totalMin[2]{}, _totalPreferred[2]{}, _totalFlexible[2]{};
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
    ENGINE_TYPE(HorizontalOrVerticalLayoutGroup, LayoutGroup, "Engine.UI.HorizontalOrVerticalLayoutGroup",
                "Engine.UI")

public:
    float spacing() const { return _spacing; }
    void set_spacing(float value) { SetProperty(_spacing, value); }
    bool childForceExpandWidth() const { return _childForceExpandWidth; }
    void set_childForceExpandWidth(bool value) { SetProperty(_childForceExpandWidth, value); }
    bool childForceExpandHeight() const { return _childForceExpandHeight; }
    void set_childForceExpandHeight(bool value) { SetProperty(_childForceExpandHeight, value); }
    bool childControlWidth() const { return _childControlWidth; }
    void set_childControlWidth(bool value) { SetProperty(_childControlWidth, value); }
    bool childControlHeight() const { return _childControlHeight; }
    void set_childControlHeight(bool value) { SetProperty(_childControlHeight, value); }
    bool reverseArrangement() const { return _reverseArrangement; }
    void set_reverseArrangement(bool value) { SetProperty(_reverseArrangement, value); }

protected:
    HorizontalOrVerticalLayoutGroup() = default;
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(const Ref<RectTransform>& child, int axis, bool controlSize, bool forceExpand,
                       float& min, float& preferred, float& flexible) const;

    float _spacing = 0.0f;
    bool _childForceExpandWidth = true;
    bool _childForceExpandHeight = true;
    bool _childControlWidth = true;
    bool _childControlHeight = true;
    bool _reverseArrangement = false;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    ENGINE_TYPE_PLAIN(HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup,
                      "Engine.UI.HorizontalLayoutGroup", "Engine.UI")

public:
    HorizontalLayoutGroup() = default;
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    ENGINE_TYPE_PLAIN(VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup, "Engine.UI.VerticalLayoutGroup",
                      "Engine.UI")

public:
    VerticalLayoutGroup() = default;
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

}  // namespace Engine
