#pragma once
// The canvas layout system: layout elements report min / preferred / flexible sizes, layout
// controllers (groups for their children, self-controllers for their own rectangle) set sizes and
// positions.
//
// LayoutRebuilder::Update runs once a frame, before pointer hit testing and in the canvas update:
// when something marked the layout dirty (a rectangle's size, anchors or pivot, a label's text, a
// layout component's values or enabling) or the active tree under a root canvas changed shape, every
// active root canvas's tree is rebuilt: horizontal inputs bottom-up, horizontal controllers
// top-down (on each object its self-controllers first, then its group), then the same vertically.
// A frame with nothing dirty touches nothing, so a child moved by hand keeps its place until then.
//
// LayoutUtility reads one property across an object's enabled layout elements: the highest
// layoutPriority wins, values below 0 count as unset, equal priorities take the largest value.
// Unset min and preferred sizes are 0 (preferred is at least min), unset flexible sizes 0.
// An object without enabled layout elements reports 0 everywhere.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/enum_type.h"
#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8
};
ENGINE_ENUM(TextAnchor, "Engine.TextAnchor", "Engine", UpperLeft, UpperCenter, UpperRight, MiddleLeft,
            MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight)

class ILayoutElement {
    ENGINE_INTERFACE(ILayoutElement, "Engine.UI.ILayoutElement", "Engine.UI")

public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const = 0;
    virtual float preferredWidth() const = 0;
    virtual float flexibleWidth() const = 0;
    virtual float minHeight() const = 0;
    virtual float preferredHeight() const = 0;
    virtual float flexibleHeight() const = 0;
    virtual int layoutPriority() const = 0;
};

class ILayoutController {
    ENGINE_INTERFACE(ILayoutController, "Engine.UI.ILayoutController", "Engine.UI")

public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// Controls its children's rectangles.
class ILayoutGroup : public ILayoutController {
    ENGINE_INTERFACE(ILayoutGroup, "Engine.UI.ILayoutGroup", "Engine.UI", ILayoutController)
};

// Controls its own rectangle.
class ILayoutSelfController : public ILayoutController {
    ENGINE_INTERFACE(ILayoutSelfController, "Engine.UI.ILayoutSelfController", "Engine.UI", ILayoutController)
};

// An object whose enabled ignorer says so takes no part in its parent's group.
class ILayoutIgnorer {
    ENGINE_INTERFACE(ILayoutIgnorer, "Engine.UI.ILayoutIgnorer", "Engine.UI")

public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

class LayoutUtility {
public:
    static float GetMinSize(const Ref<RectTransform>& rect, int axis);
    static float GetPreferredSize(const Ref<RectTransform>& rect, int axis);
    static float GetFlexibleSize(const Ref<RectTransform>& rect, int axis);
    static float GetMinWidth(const Ref<RectTransform>& rect) { return GetMinSize(rect, 0); }
    static float GetPreferredWidth(const Ref<RectTransform>& rect) { return GetPreferredSize(rect, 0); }
    static float GetFlexibleWidth(const Ref<RectTransform>& rect) { return GetFlexibleSize(rect, 0); }
    static float GetMinHeight(const Ref<RectTransform>& rect) { return GetMinSize(rect, 1); }
    static float GetPreferredHeight(const Ref<RectTransform>& rect) { return GetPreferredSize(rect, 1); }
    static float GetFlexibleHeight(const Ref<RectTransform>& rect) { return GetFlexibleSize(rect, 1); }
};

class LayoutRebuilder {
public:
    // Marks the layout dirty; the next Update rebuilds it.
    static void MarkLayoutForRebuild(const RectTransform* rect = nullptr);
    // Rebuilds the tree under the rectangle now (active objects only).
    static void ForceRebuildLayoutImmediate(const Ref<RectTransform>& rect);
    // The frame's pass: fits overlay canvases to the screen, then rebuilds when dirty.
    static void Update();
    static bool IsDirty();
};

// Sizes given by hand; -1 leaves a size unset.
class LayoutElement : public Behaviour, public ILayoutElement, public ILayoutIgnorer {
    ENGINE_TYPE(LayoutElement, Behaviour, "Engine.UI.LayoutElement", "Engine.UI")

public:
    bool ignoreLayout() const override { return _ignoreLayout; }
    void set_ignoreLayout(bool value);
    float minWidth() const override { return _minWidth; }
    void set_minWidth(float value) { Set(_minWidth, value); }
    float minHeight() const override { return _minHeight; }
    void set_minHeight(float value) { Set(_minHeight, value); }
    float preferredWidth() const override { return _preferredWidth; }
    void set_preferredWidth(float value) { Set(_preferredWidth, value); }
    float preferredHeight() const override { return _preferredHeight; }
    void set_preferredHeight(float value) { Set(_preferredHeight, value); }
    float flexibleWidth() const override { return _flexibleWidth; }
    void set_flexibleWidth(float value) { Set(_flexibleWidth, value); }
    float flexibleHeight() const override { return _flexibleHeight; }
    void set_flexibleHeight(float value) { Set(_flexibleHeight, value); }
    int layoutPriority() const override { return _layoutPriority; }
    void set_layoutPriority(int value);

protected:
    void LifecycleEnable() override { LayoutRebuilder::MarkLayoutForRebuild(); }
    void LifecycleDisable() override { LayoutRebuilder::MarkLayoutForRebuild(); }

private:
    void Set(float& field, float value);

    bool _ignoreLayout = false;
    float _minWidth = -1.0f, _minHeight = -1.0f;
    float _preferredWidth = -1.0f, _preferredHeight = -1.0f;
    float _flexibleWidth = -1.0f, _flexibleHeight = -1.0f;
    int _layoutPriority = 1;
};

// Sizes its own rectangle (keeping the anchors) to its min or preferred size, per axis. A group that
// does not control a fitted child's size reads and places it at the size its fitter will give, so
// fitters nested in groups settle in one pass.
class ContentSizeFitter : public Behaviour, public ILayoutSelfController {
    ENGINE_TYPE(ContentSizeFitter, Behaviour, "Engine.UI.ContentSizeFitter", "Engine.UI")

public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode horizontalFit() const { return _horizontalFit; }
    void set_horizontalFit(FitMode value);
    FitMode verticalFit() const { return _verticalFit; }
    void set_verticalFit(FitMode value);

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

    // The size an enabled fitter on the rectangle's object gives the axis; false when none fits it.
    static bool FittedSize(const Ref<RectTransform>& rect, int axis, float& size);

protected:
    void LifecycleEnable() override { LayoutRebuilder::MarkLayoutForRebuild(); }
    void LifecycleDisable() override { LayoutRebuilder::MarkLayoutForRebuild(); }

private:
    void Fit(int axis);

    FitMode _horizontalFit = FitMode::Unconstrained;
    FitMode _verticalFit = FitMode::Unconstrained;
};
ENGINE_ENUM(ContentSizeFitter::FitMode, "Engine.UI.ContentSizeFitter+FitMode", "Engine.UI", Unconstrained,
            MinSize, PreferredSize)

}  // namespace Engine
