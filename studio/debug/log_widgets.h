#pragma once
// Pieces of the Logs tab: the per-kind counter, the filter button that holds one, and the error
// notifier that flashes on the widget layer.
#include <memory>
#include <string>

#include "engine/core/math/animation_curve.h"
#include "engine/core/math/color.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/script_behaviour.h"
#include "studio/debug/ichangable_enable_state.h"
#include "studio/debug/ui_elements.h"
#include "studio/debug/widget_element.h"
#include "studio/mvvm/local_property.h"

namespace Tarnwick::Core::Runtime::Debugging {

// Shows its counter ("999+" from 1000 on) while its tracker is enabled; keeps its last text otherwise.
class LogsTypeCounter : public Element {
public:
    LogsTypeCounter(IChangableEnableState& tracker, ::Tarnwick::MVVM::Runtime::LocalProperty<int>& counter,
                    const std::string& kindClass);
    ~LogsTypeCounter() override;
    const std::string& CounterText() const { return _label->text(); }
    // Drops every subscription (the owner of the tracker or counter is going away).
    void Detach();

    static std::string CounterTextOf(int value);

private:
    void Follow(bool enabled);
    void Show() { _label->set_text(CounterTextOf(_counter->Value())); }

    ::Tarnwick::MVVM::Runtime::LocalProperty<int>* _counter;
    std::shared_ptr<Label> _label;
    WeakSubscription<bool> _tracking;
    ::Engine::Subscription _counting;
};

// A click flips its filter; while its tracker is enabled it carries "debug-panel-selected" exactly
// while the filter is on.
class LogTypeFilterButton : public Button {
public:
    LogTypeFilterButton(IChangableEnableState& tracker,
                        ::Tarnwick::MVVM::Runtime::LocalProperty<bool>& filter,
                        ::Tarnwick::MVVM::Runtime::LocalProperty<int>& counter, const std::string& kindClass);
    ~LogTypeFilterButton() override;
    LogsTypeCounter& counter() { return *_counterElement; }
    void Detach();

protected:
    void OnClicked() override { _isSelected->set_Value(!_isSelected->Value()); }

private:
    void Follow(bool enabled);
    void Show();

    ::Tarnwick::MVVM::Runtime::LocalProperty<bool>* _isSelected;
    std::shared_ptr<LogsTypeCounter> _counterElement;
    WeakSubscription<bool> _tracking;
    ::Engine::Subscription _filtering;
};

struct NotifierAnimationData {
    ::Engine::Color FromColor;
    ::Engine::Color TargetColor;
    float Duration = 1.0f;
    ::Engine::AnimationCurve Ease;
};

class LogNotifierWidget : public WidgetElement {
public:
    LogNotifierWidget();
    ~LogNotifierWidget() override;
    // Restarts the flash on engine, stopping the one the last host runs.
    void Notify(::Engine::ScriptBehaviour& engine, const NotifierAnimationData& animationData);
    bool IsAnimating() const { return _animation.IsRunning(); }
    ::Engine::Color Tint() const { return style().backgroundTint; }

private:
    static ::Engine::Routine Animate(std::weak_ptr<LogNotifierWidget> self, NotifierAnimationData data);
    void Step(const NotifierAnimationData& data, float progress);

    ::Engine::Ref<::Engine::ScriptBehaviour> _lastEngine;
    ::Engine::RoutineHandle _animation;
};

}  // namespace Tarnwick::Core::Runtime::Debugging
