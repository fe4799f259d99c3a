#pragma once
// LogsViewerElement: the Logs tab's list of messages with a details pane and a copy button. The list
// is virtualised: only the rows inside the viewport (fixed row height 90) are bound, and rows are
// refreshed only while the viewer is updating and visible.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "studio/debug/console_message.h"
#include "studio/debug/ui_elements.h"

namespace Tarnwick::Core::Runtime::Debugging {

using MessagePtr = std::shared_ptr<const ConsoleMessage>;

class LogElement : public Element {
public:
    LogElement();
    void Bind(MessagePtr message, int index);
    void Unbind();
    const ConsoleMessage* Message() const { return _message.get(); }
    Element& TypeIndicator() { return *_typeIndicator; }
    Label& MessageLabel() { return *_messageLabel; }
    Label& StackTraceLabel() { return *_stackTraceLabel; }

private:
    MessagePtr _message;
    ElementPtr _typeIndicator;
    std::shared_ptr<Label> _messageLabel, _stackTraceLabel;
};

class LogsViewerElement : public Element {
public:
    static constexpr float RowHeight = 90.0f;
    static constexpr const char* CopyFormat = "{0} [{1}] {2}\n\r\n\r{3}";

    LogsViewerElement();

    void AddLastMessage(MessagePtr message);
    void Refresh(const std::vector<MessagePtr>& messages);
    void TryRemoveFirstLog(const std::string& guid);
    void ClearAllLogs();
    void SetUpdatingVisual(bool isUpdating);
    void ScrollToBottomRequest();
    // False (and nothing copied) without a selection.
    bool TryCopyLastSelectionToClipboard();

    // A click on a bound row.
    void SelectRow(LogElement& row);
    const std::deque<MessagePtr>& Messages() const { return _messages; }
    const ConsoleMessage* LastSelectedMessage() const { return _lastSelectedMessage.get(); }
    // Bound rows, top to bottom.
    std::vector<LogElement*> VisibleRows() const;
    ScrollView& logsViewScroll() { return *_logsViewScroll; }
    Label& MessageDetails() { return *_logMessageDetailsLabel; }
    Label& StackTraceDetails() { return *_logStacktraceDetailsLabel; }
    ScrollView& LogDetails() { return *_logDetails; }
    Button& CopyButton() { return *_copyClipboardLastButton; }
    bool IsAtBottom() const;
    bool IsUpdatingVisual() const { return _isCanUpdateVisual; }

private:
    bool CanRefresh() const { return _isCanUpdateVisual && !ResolvedDisplayNone(); }
    void RefreshItems();
    void Rebuild();
    void ScrollToLast();
    void TryUnselectLastSelection();

    std::deque<MessagePtr> _messages;
    std::shared_ptr<Element> _logsView;
    std::shared_ptr<ScrollView> _logsViewScroll, _logDetails;
    std::vector<std::shared_ptr<LogElement>> _rows;
    std::shared_ptr<Label> _logMessageDetailsLabel, _logStacktraceDetailsLabel;
    std::shared_ptr<Button> _copyClipboardLastButton;
    LogElement* _visibleSelectedLog = nullptr;
    MessagePtr _lastSelectedMessage;
    bool _isCanUpdateVisual = false;
    bool _scrollToBottomPending = false;
};

}  // namespace Tarnwick::Core::Runtime::Debugging
