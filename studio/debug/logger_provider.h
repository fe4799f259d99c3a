#pragma once
// LoggerProvider: the Logs tab ("Logs", priority 200). While the component is enabled it captures the
// engine's log messages into a capped store (oldest evicted first) with per-kind counters and
// filters; the viewer shows the filtered store and an error flashes the notifier widget.
// Messages that arrive before the panel has built the page are stored and counted; the page shows
// them when it is first displayed.
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "studio/debug/content_provider.h"
#include "studio/debug/log_widgets.h"
#include "studio/debug/logs_viewer_element.h"

namespace Tarnwick::Core::Runtime::Debugging {

class LoggerProvider : public ContentProvider {
    ENGINE_TYPE(LoggerProvider, ContentProvider, "Tarnwick.Core.Runtime.Debugging.LoggerProvider",
                "Tarnwick.Core.Runtime.Debugging")

public:
    using Clock = ConsoleMessage::Clock;
    static constexpr const char* ClearButtonName = "LogsHeader-Clear";

    LoggerProvider();
    ~LoggerProvider() override;

    int GetTabPriority() const override { return 200; }
    std::string GetTabName() const override { return "Logs"; }
    void PopulateContent() override;
    void Clear();

    int maxLogsCount() const { return _maxLogsCount; }
    void set_maxLogsCount(int value) { _maxLogsCount = value; }
    const std::list<MessagePtr>& AllConsoleMessages() const { return _allConsoleMessages; }
    LogsViewerElement* logsViewer() const { return _logsViewer.get(); }
    LogNotifierWidget* logNotifierWidget() const { return _logNotifierWidget.get(); }
    const NotifierAnimationData& errorNotifyAnimationData() const { return _errorNotifyAnimationData; }
    // Where message times come from: the engine's wall clock (virtual, so headless runs repeat)
    // unless a test sets another.
    std::function<Clock::time_point()> now = &ConsoleMessage::EngineNow;

    ::Tarnwick::MVVM::Runtime::LocalProperty<int> ErrorCount, WarningCount, InfoCount;
    ::Tarnwick::MVVM::Runtime::LocalProperty<bool> ErrorFilterEnabled{true}, WarningFilterEnabled{true},
        InfoFilterEnabled{true};
    ::Engine::EventSink<>& onLogUpdate() { return _onLogUpdate; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    std::shared_ptr<GroupElement> CreteMainGroupElement() override;
    void CreatingTabElement(TabElement& tabElement) override;
    void OnPanelEnabled() override;
    void OnPanelDisabled() override;

private:
    void Capture(const std::string& message, const std::string& stackTrace, ::Engine::LogType type);
    ::Tarnwick::MVVM::Runtime::LocalProperty<int>* CounterOf(::Engine::LogType type);
    bool Passes(::Engine::LogType type) const;
    std::vector<MessagePtr> Filtered() const;
    void RefreshViewer();
    void StyleWith(Element& element) const;

    int _maxLogsCount = 1500;
    std::list<MessagePtr> _allConsoleMessages;
    std::shared_ptr<LogsViewerElement> _logsViewer;
    std::shared_ptr<LogNotifierWidget> _logNotifierWidget;
    std::shared_ptr<Button> _clearHeaderButton;
    std::vector<ElementPtr> _headerLogFilterElements;
    std::vector<std::shared_ptr<LogsTypeCounter>> _tabCounters;
    NotifierAnimationData _errorNotifyAnimationData;
    ::Engine::Event<> _onLogUpdate;
    ::Engine::Subscription _capture;
    std::vector<::Engine::Subscription> _filterRefresh;
    ::Engine::Subscription _stateFollow, _clearClick;
    ::Engine::RoutineHandle _scrollLater;
};

}  // namespace Tarnwick::Core::Runtime::Debugging
