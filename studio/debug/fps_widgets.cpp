/*
 * Keeps label texts in step with the frame-rate properties by subscribing when a widget is
 * attached and unsubscribing when it is detached. Each widget writes its text in Show, which runs
 * once on attachment to catch up with changes missed while detached, and then on every change
 * event. The handlers capture the widget itself, so the stored tokens are needed to remove them
 * before it goes away.
 */
#include "studio/debug/fps_widgets.h"

#include "studio/debug/fps_statistics.h"

namespace Tarnwick::Core::Runtime::Debugging {

namespace {
constexpr float kCornerInset = 20.0f;

// Called from the constructors only, so attaching a widget again does not move it back to the
// corner.
void PlaceAtCorner(Element& widget) {
    widget.style().top = kCornerInset;
    widget.style().left = kCornerInset;
}
}  // namespace

MinimalisticFPSWidget::MinimalisticFPSWidget(FpsProperty& fpsProperty)
    : DragableWidgetElement("MinimalisticFPSWidget"),
      _fpsLabel(Make<LabelAutoFit>("", "FPS")),
      _fpsProperty(&fpsProperty) {
    AddToClassList("fps-widget");
    Add(_fpsLabel);
    PlaceAtCorner(*this);
}

void MinimalisticFPSWidget::Show() {
    const int fps = _fpsProperty->Value();
    // The rate is passed twice, once to choose between dashes and a number and once as the number.
    _fpsLabel->set_text(FpsStatistics::WidgetText(fps, fps));
}

void MinimalisticFPSWidget::OnAttached() {
    Show();
    // A second subscription would overwrite _token and leave the first handler impossible to
    // remove.
    if (_subscribed) return;
    _token = _fpsProperty->ValueChanged().Add([this](const int&, const int&) { Show(); });
    _subscribed = true;
}

void MinimalisticFPSWidget::OnDetached() {
    if (!_subscribed) return;
    _fpsProperty->ValueChanged().Remove(_token);
    _subscribed = false;
}

// The order current, minimum, maximum, average is shared by _properties, _labels and the label
// accessors, so a change to one must be made in all.
ExtendedFPSWidget::ExtendedFPSWidget(FpsProperty& current, FpsProperty& min, FpsProperty& max,
                                     FpsProperty& average)
    : DragableWidgetElement("ExtendedFPSWidget"), _properties{&current, &min, &max, &average} {
    AddToClassList("fps-widget-extended");
    _labels[0] = Make<LabelAutoFit>("", "FPS");
    Add(_labels[0]);
    auto split = Make<Element>();
    split->AddToClassList("debug-panel-vertical-split-line");
    Add(split);
    auto additional = Make<Element>("AdditionalContent");
    Add(additional);
    const char* titles[3] = {"min: ", "max: ", "avg: "};
    const char* names[3] = {"MinFPS", "MaxFPS", "AvgFPS"};
    for (int i = 0; i < 3; ++i) {
        auto content = Make<Element>("ExtendedContent");
        content->Add(Make<Label>(titles[i], "ExtendedTitle"));
        // Index 0 is the current rate, so the loop fills 1 to 3: i = 2 pairs "avg: " with
        // _labels[3].
        _labels[i + 1] = Make<LabelAutoFit>("", names[i]);
        content->Add(_labels[i + 1]);
        additional->Add(content);
    }
    PlaceAtCorner(*this);
}

void ExtendedFPSWidget::Show() {
    // The current rate decides for all four labels, so a change in any property refreshes them
    // all.
    const int current = _properties[0]->Value();
    for (int i = 0; i < 4; ++i)
        _labels[i]->set_text(FpsStatistics::WidgetText(current, _properties[i]->Value()));
}

void ExtendedFPSWidget::OnAttached() {
    Show();
    // A non-empty token list doubles as the mark that the widget is already subscribed.
    if (!_tokens.empty()) return;
    for (auto* p : _properties)
        _tokens.push_back(p->ValueChanged().Add([this](const int&, const int&) { Show(); }));
}

void ExtendedFPSWidget::OnDetached() {
    // Tokens were stored in property order, so index i matches each with its own event. Without a
    // subscription the loop does nothing.
    for (std::size_t i = 0; i < _tokens.size(); ++i) _properties[i]->ValueChanged().Remove(_tokens[i]);
    _tokens.clear();
}

}  // namespace Tarnwick::Core::Runtime::Debugging
