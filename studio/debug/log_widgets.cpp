/*
 * Keeps counter texts and filter highlights in step with their properties, and runs the colour
 * flash of the notifier. Counter and button share one pattern: a weak subscription to the tracker
 * calls Follow, which holds the property subscription only while the tracker is on. The notifier
 * runs its flash as a coroutine on a host behaviour and keeps the handle so that a new flash can
 * replace the old.
 */
#include "studio/debug/log_widgets.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/core/waits.h"
#include "studio/debug/style_classes.h"

namespace Tarnwick::Core::Runtime::Debugging {

// 999 shows as "999", 1000 as "999+".
std::string LogsTypeCounter::CounterTextOf(int value) {
    return value < 1000 ? std::to_string(value) : "999+";
}

LogsTypeCounter::LogsTypeCounter(IChangableEnableState& tracker,
                                 ::Tarnwick::MVVM::Runtime::LocalProperty<int>& counter,
                                 const std::string& kindClass)
    : _counter(&counter), _label(Make<Label>("", "Counter")) {
    auto indicator = Make<Element>("TypeIndicator");
    indicator->AddToClassList(kindClass);
    Add(indicator);
    Add(_label);
    _tracking = WeakSubscription<bool>(tracker.EnableStateChanged(), [this](bool on) { Follow(on); });
    // The event reports only later changes, so the present state has to be applied by hand.
    Follow(tracker.EnableState());
    if (!tracker.EnableState()) Show();  // a first text before the tracker turns on
}

LogsTypeCounter::~LogsTypeCounter() = default;

// The property is held as a raw pointer; once both subscriptions are gone, no event handler here
// reads it any more.
void LogsTypeCounter::Detach() {
    _tracking.Reset();
    _counting.Reset();
}

void LogsTypeCounter::Follow(bool enabled) {
    // Dropped first in either case, so a repeated "on" leaves one handler, not two.
    _counting.Reset();
    if (!enabled) return;
    auto& e = _counter->VoidValueChanged();
    _counting = ::Engine::Subscription(e, e.Add([this] { Show(); }));
    // Catches up with changes made while nothing was subscribed.
    Show();
}

LogTypeFilterButton::LogTypeFilterButton(IChangableEnableState& tracker,
                                         ::Tarnwick::MVVM::Runtime::LocalProperty<bool>& filter,
                                         ::Tarnwick::MVVM::Runtime::LocalProperty<int>& counter,
                                         const std::string& kindClass)
    : _isSelected(&filter), _counterElement(Make<LogsTypeCounter>(tracker, counter, kindClass)) {
    AddToClassList(StyleClasses::headerButton);
    AddToClassList(kindClass);
    Add(_counterElement);
    _tracking = WeakSubscription<bool>(tracker.EnableStateChanged(), [this](bool on) { Follow(on); });
    Follow(tracker.EnableState());
    // Follow shows nothing when the tracker is off, so this sets the initial highlight in that
    // case.
    Show();
}

LogTypeFilterButton::~LogTypeFilterButton() = default;

void LogTypeFilterButton::Detach() {
    _tracking.Reset();
    _filtering.Reset();
    // The nested counter has its own subscriptions, which must be cut along with the button's.
    _counterElement->Detach();
}

void LogTypeFilterButton::Follow(bool enabled) {
    _filtering.Reset();
    if (!enabled) return;
    auto& e = _isSelected->VoidValueChanged();
    _filtering = ::Engine::Subscription(e, e.Add([this] { Show(); }));
    Show();
}

void LogTypeFilterButton::Show() {
    EnableInClassList(StyleClasses::selected, _isSelected->Value());
}

LogNotifierWidget::LogNotifierWidget() : WidgetElement("LogNotifier") {
    pickingMode = PickingMode::Ignore;
}

LogNotifierWidget::~LogNotifierWidget() {
    if (_lastEngine.IsAlive() && _animation.IsRunning()) _lastEngine->StopCoroutine(_animation);
}

void LogNotifierWidget::Notify(::Engine::ScriptBehaviour& engine,
                               const NotifierAnimationData& animationData) {
    // The host may have been destroyed since the last flash, so it is checked before the handle is
    // used on it.
    if (_lastEngine.IsAlive() && _animation.IsRunning()) _lastEngine->StopCoroutine(_animation);
    _lastEngine = ::Engine::Ref<::Engine::ScriptBehaviour>(&engine);
    // shared_from_this() needs the widget to be owned by a shared_ptr already. Animate takes a
    // weak pointer and a copy of the data, because it outlives this call and must not keep the
    // widget alive.
    _animation = engine.StartCoroutine(
        Animate(std::static_pointer_cast<LogNotifierWidget>(shared_from_this()), animationData));
}

void LogNotifierWidget::Step(const NotifierAnimationData& data, float progress) {
    // Clamped, so a curve that overshoots cannot push the tint past either colour. An eased 0.5
    // between alpha 0 and 0.5 gives 0.25.
    const float t = std::clamp(data.Ease.Evaluate(progress), 0.0f, 1.0f);
    const auto& a = data.FromColor;
    const auto& b = data.TargetColor;
    style().backgroundTint = ::Engine::Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t,
                                             a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t);
}

::Engine::Routine LogNotifierWidget::Animate(std::weak_ptr<LogNotifierWidget> self,
                                             NotifierAnimationData data) {
    float elapsed = 0.0f;
    if (auto w = self.lock()) w->Step(data, 0.0f);
    // A duration of 0 or less skips the loop and leaves the start colour.
    while (elapsed < data.Duration) {
        co_await ::Engine::WaitForEndOfFrame{};
        elapsed += ::Engine::Time::deltaTime();
        // Locked anew after each wait and released before the next, so the widget can be destroyed
        // in mid-flash; the routine then ends.
        auto w = self.lock();
        if (!w) co_return;
        // The last step can go past 1: an elapsed 1.02 s of 1 s evaluates the curve at 1.02.
        w->Step(data, data.Duration > 0.0f ? elapsed / data.Duration : 1.0f);
    }
    if (auto w = self.lock()) {
        w->_lastEngine = nullptr;
        w->_animation = {};
    }
}

}  // namespace Tarnwick::Core::Runtime::Debugging
