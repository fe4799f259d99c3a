/*
 * Lays out the document UI's element trees, routes pointer input to them and runs actions put off
 * to a later frame. Preferred works sizes out from the leaves up, then Run hands out rectangles
 * from the root down. Panels, pending actions and the per-pointer captures sit in one PanelState
 * reached through S(). Adding a panel or scheduling an action first makes sure RoutePointer is
 * registered with the event system. A press or a wheel step lays the panels out and then picks
 * against the fresh rectangles. A press leaves a capture entry that later moves and the lift look
 * up, and the lift erases it.
 */
#include "engine/ui/ui_panel.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "engine/core/base/statics.h"
#include "engine/core/debug.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/ui/canvas_update_registry.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_controls.h"

namespace Engine::UIElements {

namespace {

// A font size of zero or less counts as unset and gives the 14 px default.
float FontSize(const Element& e) {
    return e.style().fontSize > 0.0f ? e.style().fontSize : TextMeasure::kDefaultFontSize;
}

// A '<' opens a tag wherever it stands, so "a<b" measures as "a"; a '>' outside a tag is kept as
// text.
std::string StripTags(const std::string& text) {
    std::string out;
    bool inTag = false;
    for (char c : text) {
        if (c == '<')
            inTag = true;
        else if (c == '>' && inTag)
            inTag = false;
        else if (!inTag)
            out += c;
    }
    return out;
}

bool Hidden(const Element& e) {
    return e.ResolvedDisplayNone();
}

}  // namespace

// Wraps greedily, one newline-separated piece at a time. Each piece counts at least one line, even
// when empty, while a text that is empty once its tags are gone has none.
int TextMeasure::LineCount(const std::string& text, float fontSize, float maxWidth) {
    const std::string plain = StripTags(text);
    if (plain.empty()) return 0;
    const float charWidth = 0.5f * fontSize;
    int lines = 0;
    std::size_t start = 0;
    // The <= lets a trailing newline open one more, empty line: "ab\n" gives 2.
    while (start <= plain.size()) {
        std::size_t nl = plain.find('\n', start);
        const std::string line =
            plain.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        ++lines;
        if (maxWidth > 0.0f) {
            float width = 0.0f;
            std::size_t i = 0;
            while (i < line.size()) {
                std::size_t space = line.find(' ', i);
                const std::size_t end = space == std::string::npos ? line.size() : space;
                const float word = static_cast<float>(end - i) * charWidth;
                const float needed = width > 0.0f ? width + charWidth + word : word;
                // The first word on a line is never wrapped, so a word wider than maxWidth takes
                // one line and the loop still advances. At 10 px "abcd efgh" needs 20 + 5 + 20 =
                // 45: one line at 50, two at 40.
                if (width > 0.0f && needed > maxWidth) {
                    ++lines;
                    width = word;
                } else {
                    width = needed;
                }
                i = end + 1;
            }
        }
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return lines;
}

// The width is that of the longest line before wrapping, cut to maxWidth. A wrapped text can
// therefore report more than its widest word: "abcd efgh" at 10 px and maxWidth 40 gives 40,
// though each wrapped line is 20.
Vector2 TextMeasure::Measure(const std::string& text, float fontSize, float maxWidth) {
    const std::string plain = StripTags(text);
    std::size_t longest = 0, start = 0;
    while (true) {
        std::size_t nl = plain.find('\n', start);
        longest = std::max(longest, (nl == std::string::npos ? plain.size() : nl) - start);
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    float width = static_cast<float>(longest) * 0.5f * fontSize;
    if (maxWidth > 0.0f) width = std::min(width, maxWidth);
    return Vector2(width, static_cast<float>(LineCount(text, fontSize, maxWidth)) * 1.2f * fontSize);
}

// Later steps override earlier ones: children, then text if no child is in the flow, then a
// virtualised list's viewport, then explicit pixel sizes. A percentage height is left to Run,
// since it needs the parent's height.
Vector2 Layout::Preferred(const Element& e) {
    if (Hidden(e)) return Vector2::zero();
    Vector2 size = Vector2::zero();
    bool anyChild = false;
    for (const auto& c : e.children()) {
        if (Hidden(*c) || c->style().absolute) continue;
        anyChild = true;
        Vector2 p = Preferred(*c);
        if (e.style().row) {
            size.x += p.x;
            size.y = std::max(size.y, p.y);
        } else {
            size.x = std::max(size.x, p.x);
            size.y += p.y;
        }
    }
    if (!anyChild && !e.text().empty()) size = TextMeasure::Measure(e.text(), FontSize(e));
    // The children of a virtualised list don't add up to its height, so the viewport height it
    // holds stands in for their sum.
    if (const auto* list = dynamic_cast<const ScrollView*>(&e); list && list->virtualItemHeight > 0.0f)
        size.y = list->viewportHeight;
    if (e.style().width) size.x = *e.style().width;
    if (e.style().height) size.y = *e.style().height;
    return size;
}

// Sets the element's own rectangle, measures the children along the main axis, shares out the free
// or missing space, then places them by recursion. Nothing is read from the last pass except
// scroll state.
void Layout::Run(Element& e, const Rect& area) {
    e.SetLayout(area);
    const bool row = e.style().row;
    auto* scroll = dynamic_cast<ScrollView*>(&e);
    struct Item {
        Element* element;
        float main, cross;
    };
    std::vector<Item> flow;
    float used = 0.0f, grow = 0.0f, shrinkWeight = 0.0f;
    const float contentMain = row ? area.width : area.height;
    const float contentCross = row ? area.height : area.width;
    for (const auto& c : e.children()) {
        if (Hidden(*c)) continue;
        const InlineStyle& s = c->style();
        const Vector2 pref = Preferred(*c);
        // An absolute child without a width of its own or a preferred one fills the parent's
        // width, while its height may stay 0. Leaving the loop step here keeps it out of the sums
        // that share out space.
        if (s.absolute) {
            const float w = s.width.value_or(pref.x > 0.0f ? pref.x : area.width);
            float h = s.height.value_or(pref.y);
            if (s.heightPercent) h = area.height * *s.heightPercent / 100.0f;
            Run(*c, Rect{area.x + s.left.value_or(0.0f), area.y + s.top.value_or(0.0f), w, h});
            continue;
        }
        float main = row ? pref.x : pref.y;
        // A percentage replaces the pixel height as main size, and just in a column, because a
        // row's main size is a width.
        if (!row && s.heightPercent) main = area.height * *s.heightPercent / 100.0f;
        float cross = row ? (s.height ? *s.height : contentCross) : (s.width ? *s.width : contentCross);
        flow.push_back({c.get(), main, cross});
        used += main;
        grow += s.flexGrow;
        shrinkWeight += s.flexShrink * main;
    }
    if (!scroll) {
        // Growing: 1000 px with 133.6 used leaves 866.4 for a single growing child. Shrinking:
        // children of 600 and 300 with equal flexShrink in 600 px lose 200 and 100, as the loss
        // follows shrink × size. Dividing by the sums makes the shares add up to the whole.
        const float free = contentMain - used;
        for (auto& item : flow) {
            const InlineStyle& s = item.element->style();
            if (free > 0.0f && grow > 0.0f) item.main += free * s.flexGrow / grow;
            if (free < 0.0f && shrinkWeight > 0.0f)
                item.main = std::max(0.0f, item.main + free * s.flexShrink * item.main / shrinkWeight);
        }
    } else if (scroll->virtualItemHeight > 0.0f) {
        for (auto& item : flow) item.main = scroll->virtualItemHeight;
    } else {
        // Both sizes must be stored before ScrollBy(0), so that it works with this pass's numbers,
        // and the cursor below must read the offset after it.
        scroll->contentHeight = used;
        scroll->viewportHeight = area.height;
        scroll->ScrollBy(0.0f);
    }
    float cursor = row ? area.x : area.y;
    // A virtualised list is moved just by the part of an item that is scrolled off: offset 130
    // with 50 px items starts 30 px above the top.
    if (scroll && scroll->virtualItemHeight > 0.0f)
        cursor -= std::fmod(scroll->scrollOffset.y, scroll->virtualItemHeight);
    else if (scroll)
        cursor -= scroll->scrollOffset.y;
    for (const auto& item : flow) {
        const InlineStyle& s = item.element->style();
        // left and top move the child alone; the cursor ignores them, so its siblings stay in
        // place.
        const float dx = s.left.value_or(0.0f), dy = s.top.value_or(0.0f);
        Rect r = row ? Rect{cursor + dx, area.y + dy, item.main, item.cross}
                     : Rect{area.x + dx, cursor + dy, item.cross, item.main};
        Run(*item.element, r);
        cursor += item.main;
    }
}

namespace {

// One pointer's state from press to lift. The weak pointers let elements be freed in between.
struct Capture {
    std::weak_ptr<Element> pressed;   // the press's target
    std::weak_ptr<Element> captured;  // where moves and the lift go
    Vector2 pressAt;
    bool dragged = false;          // moved past the drag threshold: no click
    bool explicitCapture = false;  // taken by CapturePointer
};

// Owns a share of the root, so a shown tree lives at least until its token is removed.
struct PanelEntry {
    int token;
    int sortingOrder;
    std::shared_ptr<Element> root;
};

// The frame is the one the action was scheduled in, not the one it is due in.
struct Scheduled {
    std::weak_ptr<Element> element;
    int frame;
    std::function<void()> action;
};

struct PanelState {
    std::vector<PanelEntry> panels;
    std::vector<Scheduled> scheduled;
    int nextToken = 1;
    int routerToken = 0;
    std::map<int, Capture> captures;
};

PanelState& S() {
    return Statics::Instance<PanelState>();
}

// Children are tried before their parent and later siblings before earlier ones, so the last one
// added wins where they overlap. A hidden or invisible element takes its whole subtree out.
Element* PickIn(Element& e, Vector2 p, bool isRoot) {
    if (Hidden(e) || !e.style().visible) return nullptr;
    const auto& kids = e.children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        if (Element* hit = PickIn(**it, p, false)) return hit;
    if (!isRoot && e.pickingMode == PickingMode::Position && e.layout().Contains(p)) return &e;
    return nullptr;
}

// The element must already be owned by a shared_ptr, or shared_from_this throws.
std::shared_ptr<Element> Shared(Element* e) {
    return e ? e->shared_from_this() : nullptr;
}

Element* NearestClickable(Element* e) {
    for (; e; e = e->parent())
        if (e->IsClickable()) return e;
    return nullptr;
}

// Returns whether the built-in reaction may go ahead. A null or disabled target gets no event and
// counts as not prevented.
template <class E>
bool Dispatch(Element* target, int pointerId, Vector2 p, Vector2 delta = Vector2::zero()) {
    if (!target || !target->enabledInHierarchy()) return true;
    E e;
    e.pointerId = pointerId;
    e.position = p;
    e.deltaPosition = delta;
    target->SendEvent(e);
    return !e.isDefaultPrevented();
}

// Returns true when the panels took the input. Moves and lifts are taken only for a pointer that
// has a capture entry, so a press begun elsewhere stays elsewhere.
bool RoutePointer(int pointerId, EventSystem::PointerPhase phase, Vector2 screen, Vector2 delta) {
    auto& s = S();
    const Vector2 p = Panels::ScreenToPanel(screen);
    using Phase = EventSystem::PointerPhase;
    if (phase == Phase::Down) {
        Panels::LayoutAll();
        Element* target = Panels::Pick(p);
        if (!target) return false;
        // The entry must exist before the event goes out, so that a callback's CapturePointer
        // marks it and the walk below leaves that choice alone.
        s.captures[pointerId] = Capture{Shared(target), Shared(target), p, false, false};
        if (Dispatch<PointerDownEvent>(target, pointerId, p)) {
            Element* captured = target;
            for (Element* e = target; e; e = e->parent()) {
                e->PointerDown(p);
                if (e->TakesPointerDown()) {
                    captured = e;
                    break;
                }
            }
            // Looked up afresh, because callbacks have run since the entry was stored.
            auto it = s.captures.find(pointerId);
            if (it != s.captures.end() && !it->second.explicitCapture) it->second.captured = Shared(captured);
        }
        return true;
    }
    if (phase == Phase::Scroll) {
        Panels::LayoutAll();
        Element* target = Panels::Pick(p);
        if (!target) return false;
        if (target->enabledInHierarchy()) {
            WheelEvent e;
            e.pointerId = pointerId;
            e.position = p;
            // The sign flips because panel y grows downwards: a wheel delta of -100 scrolls the
            // content on by 100.
            e.delta = Vector2(0.0f, -delta.y);
            target->SendEvent(e);
            if (e.isDefaultPrevented()) return true;
        }
        for (Element* e = target; e; e = e->parent())
            if (auto* view = dynamic_cast<ScrollView*>(e)) {
                view->ScrollBy(-delta.y);
                break;
            }
        return true;
    }
    auto it = s.captures.find(pointerId);
    if (it == s.captures.end()) return false;
    std::shared_ptr<Element> captured = it->second.captured.lock();
    const float threshold = static_cast<float>(EventSystem::current()->pixelDragThreshold());
    // Once set, the flag stays set: moving back to the start doesn't make it a click again. The
    // lift's own position is tested too.
    if (Vector2::Distance(p, it->second.pressAt) >= threshold) it->second.dragged = true;
    if (phase == Phase::Move) {
        if (captured && captured->attached() &&
            Dispatch<PointerMoveEvent>(captured.get(), pointerId, p, delta))
            captured->PointerMove(p);
        return true;
    }
    std::shared_ptr<Element> pressed = it->second.pressed.lock();
    const bool dragged = it->second.dragged;
    // Erased before the callbacks run, so they already find the pointer free; what is still needed
    // was copied out above.
    s.captures.erase(it);
    if (captured && Dispatch<PointerUpEvent>(captured.get(), pointerId, p)) captured->PointerUp(p);
    Element* upTarget = Panels::Pick(p);
    Element* clickable = NearestClickable(pressed.get());
    // Comparing the nearest clickable elements lets a press on a button's label and a lift on its
    // bare area count as one click.
    if (!dragged && clickable && clickable == NearestClickable(upTarget) && clickable->attached() &&
        Dispatch<ClickEvent>(upTarget, pointerId, p))
        clickable->Click();
    return true;
}

// A routerToken of 0 means not yet registered, so repeated calls do nothing. Install comes first
// because current() is dereferenced right after.
void EnsureRouter() {
    auto& s = S();
    if (s.routerToken != 0) return;
    EventSystem::Install();
    CanvasUpdateRegistry::Install();
    s.routerToken = EventSystem::current()->AddPanelRouter(&RoutePointer);
}

}  // namespace

// The root must not be null. Tokens start at 1, which leaves 0 free to mean no panel.
int Panels::Add(std::shared_ptr<Element> root, int sortingOrder) {
    EnsureRouter();
    auto& s = S();
    const int token = s.nextToken++;
    if (!root->attached()) root->MakePanelRoot();
    s.panels.push_back({token, sortingOrder, std::move(root)});
    return token;
}

void Panels::Remove(int token) {
    std::erase_if(S().panels, [token](const PanelEntry& p) { return p.token == token; });
}

// Due actions are moved out of the list before any runs, since an action may schedule another.
// That one carries the current frame and waits: scheduled in frame 7, it runs in frame 8 at the
// earliest. Actions whose element is gone are dropped.
void Panels::RunScheduled() {
    auto& s = S();
    const int frame = Time::frameCount();
    std::vector<Scheduled> due;
    std::erase_if(s.scheduled, [&](Scheduled& item) {
        if (item.frame >= frame) return false;
        due.push_back(std::move(item));
        return true;
    });
    for (auto& item : due)
        if (auto alive = item.element.lock()) Debug::Guarded(item.action);
}

void Panels::LayoutAll() {
    const Rect screen{0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    const auto panels = S().panels;  // a geometry handler may add or remove panels
    for (const auto& p : panels) Layout::Run(*p.root, screen);
}

// The sort must be stable, as the backward walk then tries the later of two equal panels first:
// A(0), B(1), C(0) are tried as B, C, A.
Element* Panels::Pick(Vector2 panelPoint) {
    auto panels = S().panels;
    std::stable_sort(panels.begin(), panels.end(), [](const PanelEntry& a, const PanelEntry& b) {
        return a.sortingOrder < b.sortingOrder;
    });
    for (auto it = panels.rbegin(); it != panels.rend(); ++it)
        if (Element* hit = PickIn(*it->root, panelPoint, true)) return hit;
    return nullptr;
}

Vector2 Panels::ScreenToPanel(Vector2 screenPoint) {
    return Vector2(screenPoint.x, static_cast<float>(Screen::height()) - screenPoint.y);
}

void Element::Scheduler::Execute(std::function<void()> action) const {
    EnsureRouter();
    S().scheduled.push_back({owner->weak_from_this(), Time::frameCount(), std::move(action)});
}

void Element::CapturePointer(int pointerId) {
    auto& capture = S().captures[pointerId];
    capture.captured = weak_from_this();
    capture.explicitCapture = true;
}

// Only the element holding the pointer can release it. The capture falls back to the pressed
// element, since the entry itself lasts until the lift.
void Element::ReleasePointer(int pointerId) {
    auto& captures = S().captures;
    auto it = captures.find(pointerId);
    if (it == captures.end() || it->second.captured.lock().get() != this) return;
    it->second.captured = it->second.pressed;
    it->second.explicitCapture = false;
}

bool Element::HasPointerCapture(int pointerId) const {
    return Panels::CapturedBy(pointerId) == this;
}

// Gives nullptr both for a pointer without an entry and for a captured element that has been
// freed.
Element* Panels::CapturedBy(int pointerId) {
    auto it = S().captures.find(pointerId);
    return it == S().captures.end() ? nullptr : it->second.captured.lock().get();
}

}  // namespace Engine::UIElements
