/*
 * Runs the canvas layout pass and answers the size queries it depends on. LayoutRebuilder::Update
 * rebuilds when the dirty flag is set, which the component setters do, or when a hash of the
 * active tree differs from the stored one. A rebuild settles width completely before height, and
 * on each axis calculates inputs before it applies controllers, because ContentSizeFitter and the
 * size queries read those inputs. The flag, the hash and a guard against nested rebuilds sit in
 * one shared LayoutState.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>

#include "engine/core/base/statics.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"

namespace Engine {

namespace {

struct LayoutState {
    // Starts true so that the first Update builds the layout whatever the hash says.
    bool dirty = true;
    // True while trees are being rebuilt; a controller that calls back into the rebuilder then
    // returns at once instead of recursing.
    bool rebuilding = false;
    std::uint64_t shape = 0;
};

LayoutState& State() {
    return Statics::Instance<LayoutState>();
}

// A Behaviour counts only while active and enabled, a component of another kind counts whenever it
// exists, and null never does.
bool Runs(const Object* component) {
    if (const auto* b = dynamic_cast<const Behaviour*>(component)) return b->isActiveAndEnabled();
    return component != nullptr;
}

// Takes the getter as a member pointer so that one loop serves all six sizes. Elements with
// (priority, value) of (1, 50), (1, 80) and (2, -1) give 80: the second wins the tie by size, and
// the third is skipped before its higher priority can count.
float Property(const Ref<RectTransform>& rect, float (ILayoutElement::*get)() const, float fallback) {
    if (!rect) return fallback;
    float value = fallback;
    int priority = INT_MIN;
    for (const auto& element : rect->gameObject()->GetComponents<ILayoutElement>()) {
        if (!Runs(element.GetObject())) continue;
        const int p = element->layoutPriority();
        if (p < priority) continue;
        const float v = ((*element).*get)();
        if (v < 0.0f) continue;
        if (p > priority) {
            value = v;
            priority = p;
        } else if (v > value) {
            value = v;
        }
    }
    return value;
}

}  // namespace

// Axis 0 reads widths, and any other value reads heights; the same holds for the two queries
// below.
float LayoutUtility::GetMinSize(const Ref<RectTransform>& rect, int axis) {
    return Property(rect, axis == 0 ? &ILayoutElement::minWidth : &ILayoutElement::minHeight, 0.0f);
}

float LayoutUtility::GetPreferredSize(const Ref<RectTransform>& rect, int axis) {
    const float preferred =
        Property(rect, axis == 0 ? &ILayoutElement::preferredWidth : &ILayoutElement::preferredHeight, 0.0f);
    // A min of 100 with a preferred size of 60 gives 100, so callers can rely on preferred never
    // being below min.
    return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const Ref<RectTransform>& rect, int axis) {
    return Property(rect, axis == 0 ? &ILayoutElement::flexibleWidth : &ILayoutElement::flexibleHeight, 0.0f);
}

namespace {

using Visit = std::function<void(const Ref<GameObject>&)>;

// Visits children before their parent, so a group adds up child inputs that are already
// calculated. An inactive object hides its whole subtree.
void PostOrder(const Ref<Transform>& t, const Visit& visit) {
    Ref<GameObject> g = t->gameObject();
    if (!g->activeInHierarchy()) return;
    for (int i = 0; i < t->childCount(); ++i) PostOrder(t->GetChild(i), visit);
    visit(g);
}

// Visits a parent before its children, so each object has the rectangle its parent's group gave it
// before it arranges its own content.
void PreOrder(const Ref<Transform>& t, const Visit& visit) {
    Ref<GameObject> g = t->gameObject();
    if (!g->activeInHierarchy()) return;
    visit(g);
    for (int i = 0; i < t->childCount(); ++i) PreOrder(t->GetChild(i), visit);
}

void Reconcile(const Ref<GameObject>& g) {
    if (Ref<RectTransform> rect = g->GetComponent<RectTransform>()) rect->ReconcileAnchors();
}

void CalculateInputs(const Ref<Transform>& root, int axis) {
    PostOrder(root, [axis](const Ref<GameObject>& g) {
        for (const auto& element : g->GetComponents<ILayoutElement>()) {
            if (!Runs(element.GetObject())) continue;
            if (axis == 0)
                element->CalculateLayoutInputHorizontal();
            else
                element->CalculateLayoutInputVertical();
        }
    });
}

void Control(const Ref<Transform>& root, int axis) {
    PreOrder(root, [axis](const Ref<GameObject>& g) {
        Reconcile(g);
        if (!g->GetComponent<RectTransform>()) return;
        const auto controllers = g->GetComponents<ILayoutController>();
        auto apply = [axis](const Ref<ILayoutController>& c) {
            if (!Runs(c.GetObject())) return;
            Debug::Guarded(
                [&] {
                    if (axis == 0)
                        c->SetLayoutHorizontal();
                    else
                        c->SetLayoutVertical();
                },
                c.GetObject());
        };
        // A fitter changes the object's own rectangle, so it goes before the group that places
        // children inside that rectangle.
        for (const auto& c : controllers)
            if (dynamic_cast<ILayoutSelfController*>(c.Get())) apply(c);
        for (const auto& c : controllers)
            if (!dynamic_cast<ILayoutSelfController*>(c.Get())) apply(c);
    });
}

// Height inputs are calculated only after all widths are set, so an element whose height depends
// on its width reads the new width. Control reconciles an object before its own controllers run,
// so the closing pass covers what they changed.
void Rebuild(const Ref<Transform>& root) {
    PreOrder(root, &Reconcile);
    CalculateInputs(root, 0);
    Control(root, 0);
    CalculateInputs(root, 1);
    Control(root, 1);
    PreOrder(root, &Reconcile);
}

// Nested canvases are left out because the walk from their root reaches them; listing them too
// would lay them out twice.
std::vector<Ref<Canvas>> RootCanvases() {
    std::vector<Ref<Canvas>> roots;
    for (const auto& canvas : Object::FindObjectsOfType<Canvas>())
        if (canvas && canvas->isActiveAndEnabled() && canvas->isRootCanvas()) roots.push_back(canvas);
    return roots;
}

// What the layout reads of the tree's shape: which objects are active, in what order.
std::uint64_t Shape(const std::vector<Ref<Canvas>>& roots) {
    std::uint64_t h = 1469598103934665603ull;
    // Each value is mixed into the running result, so the order of siblings counts. Unsigned
    // arithmetic wraps, so overflow is harmless.
    auto mix = [&h](std::uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    std::function<void(const Ref<Transform>&)> walk = [&](const Ref<Transform>& t) {
        mix(reinterpret_cast<std::uintptr_t>(t.Get()));
        const bool active = t->gameObject()->activeSelf();
        mix(active ? 1 : 2);
        // Nothing below an inactive object is hashed, so changes there cause no rebuild until it
        // is activated.
        if (!active) return;
        // The child count keeps nestings apart: without it, B as a child of A and B as the next
        // sibling of A would hash the same.
        mix(static_cast<std::uint64_t>(t->childCount()));
        for (int i = 0; i < t->childCount(); ++i) walk(t->GetChild(i));
    };
    for (const auto& canvas : roots) walk(canvas->transform());
    return h;
}

}  // namespace

// The rectangle is ignored: there is one flag for the whole layout, so marking one object rebuilds
// every active root canvas.
void LayoutRebuilder::MarkLayoutForRebuild(const RectTransform*) {
    State().dirty = true;
}

bool LayoutRebuilder::IsDirty() {
    return State().dirty;
}

// Does nothing for a null rectangle or during a rebuild. It leaves the dirty flag and the stored
// hash alone, so a pending full pass still runs in the next Update.
void LayoutRebuilder::ForceRebuildLayoutImmediate(const Ref<RectTransform>& rect) {
    if (!rect || State().rebuilding) return;
    State().rebuilding = true;
    Rebuild(rect->transform());
    State().rebuilding = false;
}

void LayoutRebuilder::Update() {
    auto& s = State();
    if (s.rebuilding) return;
    // Comes before the dirty check, so a canvas size changed here is laid out in this same frame.
    Canvas::FitCanvasesToScreen();
    const auto roots = RootCanvases();
    const std::uint64_t shape = Shape(roots);
    if (!s.dirty && shape == s.shape) return;
    s.rebuilding = true;
    for (const auto& canvas : roots) Rebuild(canvas->transform());
    s.rebuilding = false;
    // Cleared after the rebuild because controllers resize rectangles, which marks the layout
    // dirty again; clearing it earlier would cause another rebuild next frame.
    s.dirty = false;
    // This is the hash from before the rebuild, so if a controller changes the tree, the next
    // Update sees a difference and runs again.
    s.shape = shape;
}

void LayoutElement::Describe(TypeBuilder<LayoutElement>& t) {
    t.Field("m_IgnoreLayout", &LayoutElement::_ignoreLayout).SerializeField();
    t.Field("m_MinWidth", &LayoutElement::_minWidth).SerializeField();
    t.Field("m_MinHeight", &LayoutElement::_minHeight).SerializeField();
    t.Field("m_PreferredWidth", &LayoutElement::_preferredWidth).SerializeField();
    t.Field("m_PreferredHeight", &LayoutElement::_preferredHeight).SerializeField();
    t.Field("m_FlexibleWidth", &LayoutElement::_flexibleWidth).SerializeField();
    t.Field("m_FlexibleHeight", &LayoutElement::_flexibleHeight).SerializeField();
    t.Field("m_LayoutPriority", &LayoutElement::_layoutPriority).SerializeField();
    t.Implements<ILayoutElement>();
    t.Implements<ILayoutIgnorer>();
}

// Writing an equal value marks nothing, so a caller may set the same size each frame without
// causing rebuilds.
void LayoutElement::Set(float& field, float value) {
    if (field == value) return;
    field = value;
    LayoutRebuilder::MarkLayoutForRebuild();
}

void LayoutElement::set_ignoreLayout(bool value) {
    if (_ignoreLayout == value) return;
    _ignoreLayout = value;
    LayoutRebuilder::MarkLayoutForRebuild();
}

void LayoutElement::set_layoutPriority(int value) {
    if (_layoutPriority == value) return;
    _layoutPriority = value;
    LayoutRebuilder::MarkLayoutForRebuild();
}

void ContentSizeFitter::Describe(TypeBuilder<ContentSizeFitter>& t) {
    t.Field("m_HorizontalFit", &ContentSizeFitter::_horizontalFit).SerializeField();
    t.Field("m_VerticalFit", &ContentSizeFitter::_verticalFit).SerializeField();
    t.Implements<ILayoutSelfController>();
}

void ContentSizeFitter::set_horizontalFit(FitMode value) {
    if (_horizontalFit == value) return;
    _horizontalFit = value;
    LayoutRebuilder::MarkLayoutForRebuild();
}

void ContentSizeFitter::set_verticalFit(FitMode value) {
    if (_verticalFit == value) return;
    _verticalFit = value;
    LayoutRebuilder::MarkLayoutForRebuild();
}

namespace {

// Any mode other than MinSize is read as preferred, so callers must rule out Unconstrained first.
float FitSize(const Ref<RectTransform>& rect, ContentSizeFitter::FitMode mode, int axis) {
    return mode == ContentSizeFitter::FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis)
                                                       : LayoutUtility::GetPreferredSize(rect, axis);
}

}  // namespace

// Works out the size with the same FitSize that Fit uses, so a parent group can place a child
// before the child's fitter has run. The first enabled fitter that constrains the axis decides;
// when it returns false, size is left as it was.
bool ContentSizeFitter::FittedSize(const Ref<RectTransform>& rect, int axis, float& size) {
    if (!rect) return false;
    for (const auto& fitter : rect->gameObject()->GetComponents<ContentSizeFitter>()) {
        if (!fitter->isActiveAndEnabled()) continue;
        const FitMode mode = axis == 0 ? fitter->_horizontalFit : fitter->_verticalFit;
        if (mode == FitMode::Unconstrained) continue;
        size = FitSize(rect, mode, axis);
        return true;
    }
    return false;
}

void ContentSizeFitter::Fit(int axis) {
    const FitMode mode = axis == 0 ? _horizontalFit : _verticalFit;
    if (mode == FitMode::Unconstrained) return;
    Ref<RectTransform> rect = GetComponent<RectTransform>();
    if (!rect) return;
    rect->SetSizeWithCurrentAnchors(
        axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
        FitSize(rect, mode, axis));
}

}  // namespace Engine
