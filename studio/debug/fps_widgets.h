#pragma once
// The floating frame-rate widgets of the analysis tab. MinimalisticFPSWidget shows the current rate,
// ExtendedFPSWidget the current rate with minimum, maximum and average. Both show "---" while the
// current rate is below 0 (no sample yet), follow the properties' changes while attached and stop
// following when detached. The properties must outlive the widget's attachment.
#include <memory>
#include <vector>

#include "engine/core/base/event.h"
#include "studio/debug/label_auto_fit.h"
#include "studio/debug/widget_element.h"
#include "studio/mvvm/local_property.h"

namespace Tarnwick::Core::Runtime::Debugging {

using FpsProperty = ::Tarnwick::MVVM::Runtime::LocalProperty<int>;

class MinimalisticFPSWidget : public DragableWidgetElement {
public:
    explicit MinimalisticFPSWidget(FpsProperty& fpsProperty);
    LabelAutoFit& fpsLabel() { return *_fpsLabel; }

protected:
    void OnAttached() override;
    void OnDetached() override;

private:
    void Show();
    std::shared_ptr<LabelAutoFit> _fpsLabel;
    FpsProperty* _fpsProperty;
    ::Engine::EventToken _token = 0;
    bool _subscribed = false;
};

class ExtendedFPSWidget : public DragableWidgetElement {
public:
    ExtendedFPSWidget(FpsProperty& current, FpsProperty& min, FpsProperty& max, FpsProperty& average);
    LabelAutoFit& fpsLabel() { return *_labels[0]; }
    LabelAutoFit& minLabel() { return *_labels[1]; }
    LabelAutoFit& maxLabel() { return *_labels[2]; }
    LabelAutoFit& avgLabel() { return *_labels[3]; }

protected:
    void OnAttached() override;
    void OnDetached() override;

private:
    void Show();
    FpsProperty* _properties[4];
    std::shared_ptr<LabelAutoFit> _labels[4];
    std::vector<::Engine::EventToken> _tokens;
};

}  // namespace Tarnwick::Core::Runtime::Debugging
