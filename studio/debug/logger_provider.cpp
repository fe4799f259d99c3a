/*
 * Stores captured log messages and keeps the counters, the viewer and the notifier in step with
 * that store. OnEnable and OnDisable switch the capture, while OnPanelEnabled and OnPanelDisabled
 * only attach and detach the header controls and filter subscriptions, so messages are collected
 * whether or not the page is displayed. The viewer holds the messages that pass the filters:
 * Capture adds to it one by one, and RefreshViewer rebuilds it from the store when the panel is
 * enabled or a filter changes.
 */
#include "studio/debug/logger_provider.h"

#include "studio/core/coroutine_ext.h"
#include "studio/debug/debug_panel.h"
#include "studio/debug/style_classes.h"

namespace Tarnwick::Core::Runtime::Debugging {

using ::Engine::LogType;

void LoggerProvider::Describe(::Engine::TypeBuilder<LoggerProvider>& t) {
    t.Field("_maxLogsCount", &LoggerProvider::_maxLogsCount).SerializeField();
}

LoggerProvider::LoggerProvider() {
    _errorNotifyAnimationData.FromColor = ::Engine::Color(1, 0, 0, 0);
    _errorNotifyAnimationData.TargetColor = ::Engine::Color(1, 0, 0, 0.5f);
    _errorNotifyAnimationData.Duration = 1.0f;
    // Two pulses: the tint peaks at a quarter and at three quarters of the duration and is back at
    // the transparent start colour at the end.
    _errorNotifyAnimationData.Ease =
        ::Engine::AnimationCurve{{0.0f, 0.0f}, {0.25f, 1.0f}, {0.5f, 0.0f}, {0.75f, 1.0f}, {1.0f, 0.0f}};
}

LoggerProvider::~LoggerProvider() {
    // The tab and header elements outlive this component in the panel's tree: cut their links here.
    for (auto& c : _tabCounters) c->Detach();
    // The list also holds the split lines between the buttons, which have nothing to detach; the
    // cast passes over them.
    for (auto& e : _headerLogFilterElements)
        if (auto* b = dynamic_cast<LogTypeFilterButton*>(e.get())) b->Detach();
}

void LoggerProvider::OnEnable() {
    auto& e = ::Engine::LogEvents::MessageReceived();
    _capture = ::Engine::Subscription(
        e, e.Add([this](const std::string& m, const std::string& s, LogType t) { Capture(m, s, t); }));
}

void LoggerProvider::OnDisable() {
    _capture.Reset();
}

::Tarnwick::MVVM::Runtime::LocalProperty<int>* LoggerProvider::CounterOf(LogType type) {
    switch (KindGroupOf(type)) {
        case LogKindGroup::Error:
            return &ErrorCount;
        case LogKindGroup::Warning:
            return &WarningCount;
        case LogKindGroup::Info:
            return &InfoCount;
        default:
            // Kinds outside the three groups are stored but not counted, so callers must check for
            // null.
            return nullptr;
    }
}

bool LoggerProvider::Passes(LogType type) const {
    switch (KindGroupOf(type)) {
        case LogKindGroup::Error:
            return ErrorFilterEnabled.Value();
        case LogKindGroup::Warning:
            return WarningFilterEnabled.Value();
        case LogKindGroup::Info:
            return InfoFilterEnabled.Value();
        default:
            // A kind without a filter of its own cannot be hidden.
            return true;
    }
}

void LoggerProvider::Capture(const std::string& message, const std::string& stackTrace, LogType type) {
    if (auto* c = CounterOf(type)) c->set_Value(c->Value() + 1);
    auto entry = std::make_shared<const ConsoleMessage>(now(), type, message, stackTrace);
    // A loop, because the limit can be lowered at run time: with 5 stored and a limit of 3, three
    // go, and the new message makes 3 again. With a limit of 0 or less the store empties first and
    // then holds just the new message.
    while (!_allConsoleMessages.empty() && static_cast<int>(_allConsoleMessages.size()) >= _maxLogsCount) {
        // This copy of the shared pointer keeps the message alive after the pop, since its id and
        // type are still needed below.
        auto oldest = _allConsoleMessages.front();
        _allConsoleMessages.pop_front();
        // Removal goes by id because the oldest stored message may be filtered out and so not be
        // the first one in the viewer.
        if (_logsViewer) _logsViewer->TryRemoveFirstLog(oldest->Id());
        // The counters follow the store, so they give the messages kept, not all those ever
        // received.
        if (auto* c = CounterOf(oldest->LogType())) c->set_Value(c->Value() - 1);
    }
    _allConsoleMessages.push_back(entry);
    if (_logsViewer && Passes(type)) _logsViewer->AddLastMessage(entry);
    // Independent of the error filter: a hidden error still flashes. The notifier is null until
    // PopulateContent has run.
    if (KindGroupOf(type) == LogKindGroup::Error && _logNotifierWidget)
        _logNotifierWidget->Notify(*this, _errorNotifyAnimationData);
    // Raised last, so listeners find the store, counters and viewer already updated.
    _onLogUpdate.Raise();
}

void LoggerProvider::Clear() {
    _allConsoleMessages.clear();
    if (_logsViewer) _logsViewer->ClearAllLogs();
    InfoCount.set_Value(0);
    WarningCount.set_Value(0);
    ErrorCount.set_Value(0);
    _onLogUpdate.Raise();
}

std::shared_ptr<GroupElement> LoggerProvider::CreteMainGroupElement() {
    return Make<GroupElement>(GroupOptions::Vertical | GroupOptions::Borderless);
}

void LoggerProvider::StyleWith(Element& element) const {
    if (!additionalProviderStyle().empty()) element.styleSheets().push_back(additionalProviderStyle());
}

void LoggerProvider::CreatingTabElement(TabElement& tabElement) {
    auto counters = Make<Element>("LogsCountersContent");
    StyleWith(*counters);
    DebugPanel& panel = *LinkedDebugPanel();
    // These counters track the panel's enable state, while the header buttons made in
    // OnPanelEnabled track this provider's. The members keep them reachable for Detach in the
    // destructor.
    _tabCounters = {Make<LogsTypeCounter>(panel, InfoCount, StyleClasses::infoLogType),
                    Make<LogsTypeCounter>(panel, WarningCount, StyleClasses::warningLogType),
                    Make<LogsTypeCounter>(panel, ErrorCount, StyleClasses::errorLogType)};
    for (auto& c : _tabCounters) counters->Add(c);
    tabElement.Add(counters);
}

void LoggerProvider::PopulateContent() {
    MainGroupElement()->GroupContentContainer().AddToClassList(StyleClasses::fullFlex);
    _logNotifierWidget = Make<LogNotifierWidget>();
    if (Element* widgets = LinkedDebugPanel()->WidgetsContent()) widgets->Add(_logNotifierWidget);
    _logsViewer = Make<LogsViewerElement>();
    AddElement(_logsViewer);
    // Passes this provider's on and off state to the viewer; the handler checks the viewer each
    // time it runs.
    _stateFollow = ::Engine::Subscription(onEnableStateChanged(), onEnableStateChanged().Add([this](bool on) {
        if (_logsViewer) _logsViewer->SetUpdatingVisual(on);
    }));
}

std::vector<MessagePtr> LoggerProvider::Filtered() const {
    std::vector<MessagePtr> out;
    for (auto& m : _allConsoleMessages)
        if (Passes(m->LogType())) out.push_back(m);
    return out;
}

void LoggerProvider::RefreshViewer() {
    if (_logsViewer) _logsViewer->Refresh(Filtered());
}

void LoggerProvider::OnPanelEnabled() {
    DebugPanel* panel = LinkedDebugPanel();
    auto* header = panel ? panel->contentsHeader() : nullptr;
    // The header controls are built once and kept. Later calls only attach them again, so their
    // subscriptions carry over.
    if (!_clearHeaderButton) {
        _clearHeaderButton = Make<Button>("", ClearButtonName);
        _clearHeaderButton->AddToClassList(StyleClasses::headerButton);
        StyleWith(*_clearHeaderButton);
        auto& click = _clearHeaderButton->onClick();
        _clearClick = ::Engine::Subscription(click, click.Add([this] { Clear(); }));
        struct Kind {
            ::Tarnwick::MVVM::Runtime::LocalProperty<bool>* filter;
            ::Tarnwick::MVVM::Runtime::LocalProperty<int>* counter;
            const char* cls;
        };
        const Kind kinds[] = {{&InfoFilterEnabled, &InfoCount, StyleClasses::infoLogType},
                              {&WarningFilterEnabled, &WarningCount, StyleClasses::warningLogType},
                              {&ErrorFilterEnabled, &ErrorCount, StyleClasses::errorLogType}};
        for (std::size_t i = 0; i < 3; ++i) {
            // A split goes before each button but the first: button, split, button, split, button.
            if (i > 0) {
                auto split = Make<Element>();
                split->AddToClassList(StyleClasses::verticallSplitLineAlternative);
                StyleWith(*split);
                _headerLogFilterElements.push_back(split);
            }
            auto button = Make<LogTypeFilterButton>(*this, *kinds[i].filter, *kinds[i].counter, kinds[i].cls);
            StyleWith(*button);
            _headerLogFilterElements.push_back(button);
        }
    }
    if (header) {
        header->RightContainer().Add(_clearHeaderButton);
        for (auto& e : _headerLogFilterElements) header->RightContainer().Add(e);
    }
    // Brings in what the viewer lacks: messages captured before it existed and filter changes made
    // while the panel was disabled.
    RefreshViewer();
    // Emptied before refilling, so that a second call without OnPanelDisabled in between does not
    // leave two refreshes per filter.
    _filterRefresh.clear();
    for (auto* f : {&InfoFilterEnabled, &WarningFilterEnabled, &ErrorFilterEnabled}) {
        auto& e = f->VoidValueChanged();
        _filterRefresh.emplace_back(e, e.Add([this] { RefreshViewer(); }));
    }
    _scrollLater = ::Tarnwick::Core::Runtime::CoroutineExt::WaitForFrame(
        ::Engine::Ref<::Engine::ScriptBehaviour>(this), [this] {
            if (_logsViewer) _logsViewer->ScrollToBottomRequest();
        });
}

void LoggerProvider::OnPanelDisabled() {
    // Filter changes no longer rebuild the viewer from here on; the refresh in OnPanelEnabled
    // makes up for them.
    _filterRefresh.clear();
    // Only the tree link is removed. The shared pointers held here keep the elements for the next
    // time the panel is enabled.
    for (auto& e : _headerLogFilterElements) e->RemoveFromHierarchy();
    if (_clearHeaderButton) _clearHeaderButton->RemoveFromHierarchy();
}

}  // namespace Tarnwick::Core::Runtime::Debugging
