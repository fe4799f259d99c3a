/*
 * Arranges the children of a group in a row or a column, one axis at a time. The input step adds
 * up the children's min, preferred and flexible sizes into totals for the group; the control step
 * compares those totals with the group's rectangle and gives each child a position and, if the
 * group controls it, a size. The horizontal input step has to come first, since it fills the child
 * list that the other steps use. GetChildSizes serves both steps, so children are measured and
 * placed by the same rules.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace Engine {

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& t) {
    t.Field("m_Padding", &LayoutGroup::_padding).SerializeField();
    t.Field("m_ChildAlignment", &LayoutGroup::_childAlignment).SerializeField();
    t.Implements<ILayoutElement>();
    t.Implements<ILayoutGroup>();
}

void LayoutGroup::set_padding(RectOffset value) {
    const RectOffset& p = _padding;
    if (p.left == value.left && p.right == value.right && p.top == value.top && p.bottom == value.bottom)
        return;
    _padding = value;
    LayoutRebuilder::MarkLayoutForRebuild();
}

void LayoutGroup::set_childAlignment(TextAnchor value) {
    SetProperty(_childAlignment, value);
}

// Adds the rectangle if the object has none, so calling this getter can change the object.
Ref<RectTransform> LayoutGroup::rectTransform() {
    Ref<RectTransform> rect = GetComponent<RectTransform>();
    if (rect == nullptr) rect = gameObject()->AddComponent<RectTransform>();
    return rect;
}

// Rebuilds the list from nothing in child order, leaving out inactive children, those without a
// RectTransform and ignored ones. The vertical steps reuse it, so a child added in between waits
// for the next horizontal step.
void LayoutGroup::CalculateLayoutInputHorizontal() {
    _rectChildren.clear();
    Ref<Transform> t = transform();
    for (int i = 0; i < t->childCount(); ++i) {
        Ref<GameObject> child = t->GetChild(i)->gameObject();
        if (!child->activeInHierarchy()) continue;
        Ref<RectTransform> rect = child->GetComponent<RectTransform>();
        if (!rect) continue;
        bool ignored = false;
        for (const auto& ignorer : child->GetComponents<ILayoutIgnorer>()) {
            const auto* b = dynamic_cast<const Behaviour*>(ignorer.GetObject());
            // One ignorer that says yes is enough. A disabled Behaviour has no say, while an
            // ignorer that is no Behaviour always has one.
            if ((!b || b->isActiveAndEnabled()) && ignorer->ignoreLayout()) ignored = true;
        }
        if (!ignored) _rectChildren.push_back(rect);
    }
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const int a = static_cast<int>(_childAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

// Returns the distance from the left or top edge, padding included. With a width of 300, padding
// of 10 on both sides and content of 180, the surplus is 100, so centred content starts at 10 + 50
// = 60. Content that does not fit makes the surplus negative, which moves centred content back
// past the padding.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) {
    const float required = requiredSpaceWithoutPadding +
                           static_cast<float>(axis == 0 ? _padding.horizontal() : _padding.vertical());
    const Rect r = rectTransform()->rect();
    const float available = axis == 0 ? r.width : r.height;
    const float surplus = available - required;
    return static_cast<float>(axis == 0 ? _padding.left : _padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    _totalMin[axis] = totalMin;
    _totalPreferred[axis] = totalPreferred;
    _totalFlexible[axis] = totalFlexible;
}

// The group places a child before the child's own fitter runs, so it asks for the size the fitter
// is going to set; the current size would be out of date.
float LayoutGroup::OwnSize(const Ref<RectTransform>& child, int axis) {
    float fitted = 0.0f;
    if (ContentSizeFitter::FittedSize(child, axis, fitted)) return fitted;
    const Vector2 size = child->sizeDelta();
    return axis == 0 ? size.x : size.y;
}

// For children whose size the group does not control: the size written is the one they have or are
// about to be fitted to.
void LayoutGroup::SetChildAlongAxis(const Ref<RectTransform>& child, int axis, float pos) {
    if (!child) return;
    SetChildAlongAxis(child, axis, pos, OwnSize(child, axis));
}

void LayoutGroup::SetChildAlongAxis(const Ref<RectTransform>& child, int axis, float pos, float size) {
    if (!child) return;
    child->SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top,
                                         pos, size);
}

void HorizontalOrVerticalLayoutGroup::Describe(TypeBuilder<HorizontalOrVerticalLayoutGroup>& t) {
    t.Field("m_Spacing", &HorizontalOrVerticalLayoutGroup::_spacing).SerializeField();
    t.Field("m_ChildForceExpandWidth", &HorizontalOrVerticalLayoutGroup::_childForceExpandWidth)
        .SerializeField();
    t.Field("m_ChildForceExpandHeight", &HorizontalOrVerticalLayoutGroup::_childForceExpandHeight)
        .SerializeField();
    t.Field("m_ChildControlWidth", &HorizontalOrVerticalLayoutGroup::_childControlWidth).SerializeField();
    t.Field("m_ChildControlHeight", &HorizontalOrVerticalLayoutGroup::_childControlHeight).SerializeField();
    t.Field("m_ReverseArrangement", &HorizontalOrVerticalLayoutGroup::_reverseArrangement).SerializeField();
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const Ref<RectTransform>& child, int axis,
                                                    bool controlSize, bool forceExpand, float& min,
                                                    float& preferred, float& flexible) const {
    // Min equal to preferred keeps the slot from shrinking or growing with the space, as the
    // child's own size will not follow it.
    if (!controlSize) {
        min = OwnSize(child, axis);
        preferred = min;
        flexible = 0.0f;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Gives each child a weight of at least 1; a larger weight stays as it is. A child the group
    // does not control gets a wider slot from this, not a new size.
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

// Along the layout direction sizes add up: three children of 50 with spacing 10 and padding 20 in
// total need 20 + 3 * 60 - 10 = 190. Across it the largest child decides, here 50 + 20 = 70.
void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float combinedPadding =
        static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
    const bool controlSize = axis == 0 ? _childControlWidth : _childControlHeight;
    const bool forceExpand = axis == 0 ? _childForceExpandWidth : _childForceExpandHeight;
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0.0f;
    // True when the axis runs across the layout: width in a column, height in a row.
    const bool alongOtherAxis = isVertical != (axis == 1);
    const auto& children = rectChildren();
    for (const auto& child : children) {
        float min = 0.0f, preferred = 0.0f, flexible = 0.0f;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + _spacing;
            totalPreferred += preferred + _spacing;
            totalFlexible += flexible;
        }
    }
    // The loop adds a spacing after each child, one more than there are gaps. An empty group added
    // none, so nothing may come off.
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= _spacing;
        totalPreferred -= _spacing;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const Rect r = rectTransform()->rect();
    const float size = axis == 0 ? r.width : r.height;
    const bool controlSize = axis == 0 ? _childControlWidth : _childControlHeight;
    const bool forceExpand = axis == 0 ? _childForceExpandWidth : _childForceExpandHeight;
    const float alignment = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical != (axis == 1);
    const auto& children = rectChildren();
    const int count = static_cast<int>(children.size());
    // Reversing walks the list from its end while positions still grow from the left or top. An
    // empty list starts at -1 or 0, and the loop bounds reject both.
    const int first = _reverseArrangement ? count - 1 : 0;
    const int step = _reverseArrangement ? -1 : 1;
    if (alongOtherAxis) {
        const float inner =
            size - static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
        for (int i = first; i >= 0 && i < count; i += step) {
            const auto& child = children[i];
            float min = 0.0f, preferred = 0.0f, flexible = 0.0f;
            GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
            // A flexible child fills the inner space, another stops at its preferred size, and
            // neither goes below min even if it then overflows. With inner 180, min 40 and
            // preferred 100 the result is 100, or 180 when flexible. The inner max keeps the upper
            // bound at or above the lower one, as std::clamp requires.
            const float required = std::clamp(inner, min, std::max(min, flexible > 0.0f ? size : preferred));
            const float start = GetStartOffset(axis, required);
            if (controlSize) {
                SetChildAlongAxis(child, axis, start, required);
            } else {
                // The child keeps its size and is aligned inside the slot: a 100 wide child in a
                // slot of 180 moves by 40 when centred.
                SetChildAlongAxis(child, axis, start + (required - OwnSize(child, axis)) * alignment);
            }
        }
        return;
    }
    const float combinedPadding =
        static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
    float pos = static_cast<float>(axis == 0 ? padding().left : padding().top);
    float flexibleMultiplier = 0.0f;
    const float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0.0f) {
        // With no flexible weight the children move together by the alignment; GetStartOffset adds
        // the padding itself, so it is taken out of the total first. Otherwise the surplus is
        // shared by weight: 60 left over for weights 1 and 2 gives 20 and 40.
        if (GetTotalFlexibleSize(axis) == 0.0f)
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - combinedPadding);
        else if (GetTotalFlexibleSize(axis) > 0.0f)
            flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
    // Says how far children get from min to preferred. A size of 150 between totals of 100 and 200
    // gives 0.5, so a child with min 40 and preferred 80 gets 60. Equal totals keep 0, which
    // avoids a division by zero and changes nothing, as min and preferred then match for each
    // child.
    float minMaxLerp = 0.0f;
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minMaxLerp =
            std::clamp((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)),
                       0.0f, 1.0f);
    for (int i = first; i >= 0 && i < count; i += step) {
        const auto& child = children[i];
        float min = 0.0f, preferred = 0.0f, flexible = 0.0f;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        const float childSize = min + (preferred - min) * minMaxLerp + flexible * flexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(child, axis, pos, childSize);
        } else {
            SetChildAlongAxis(child, axis, pos + (childSize - OwnSize(child, axis)) * alignment);
        }
        // Advances by the slot and not by the child's own size, so an uncontrolled child that
        // differs from its slot does not shift the ones after it.
        pos += childSize + _spacing;
    }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    // Must come before CalcAlongAxis, which reads the child list this call fills.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    // Width runs across a column, so the widest child sets the totals and spacing plays no part.
    CalcAlongAxis(0, true);
}

}  // namespace Engine
