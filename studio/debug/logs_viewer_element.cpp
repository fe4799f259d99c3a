/*
 * Keeps a list of log messages and shows a window of it through a small pool of reusable rows.
 * Changes to the list go into the deque first and then through RefreshItems, which fits the scroll
 * range, works out the first visible index and binds each pooled row to a message or empties it.
 * While the viewer is hidden or not updating, the deque still changes but the rows don't, and
 * switching updating on rebuilds them. The selection is held as a message, with a separate pointer
 * to the row now showing it, because rows change their message as the list scrolls.
 */
#include "studio/debug/logs_viewer_element.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clipboard.h"
#include "engine/core/text/format.h"
#include "studio/debug/style_classes.h"

namespace Tarnwick::Core::Runtime::Debugging {

namespace {
constexpr float kDefaultViewportHeight = 900.0f;  // until the layout says otherwise
}

LogElement::LogElement()
    : Element("LogElement"),
      _typeIndicator(Make<Element>("TypeIndicator")),
      _messageLabel(Make<Label>("", "Message")),
      _stackTraceLabel(Make<Label>("", "StackTrace")) {
    Add(_typeIndicator);
    auto container = Make<Element>("MessagesContainer");
    container->Add(_messageLabel);
    container->Add(_stackTraceLabel);
    Add(container);
}

void LogElement::Bind(MessagePtr message, int index) {
    _message = std::move(message);
    // Rows are reused, so the class of the previous message's kind has to go before the new one is
    // added.
    for (const char* cls :
         {StyleClasses::errorLogType, StyleClasses::warningLogType, StyleClasses::infoLogType})
        _typeIndicator->RemoveFromClassList(cls);
    _typeIndicator->AddToClassList(KindClassOf(_message->LogType()));
    _messageLabel->set_text(_message->TimeMessage() + " " + _message->MessagePreview());
    _stackTraceLabel->set_text(_message->StackTracePreview());
    _stackTraceLabel->SetDisplayNone(_message->StackTracePreview().empty());
    // The index is the message's place in the list, not the row's place in the pool, so the
    // stripes move with the messages when scrolling.
    EnableInClassList(StyleClasses::divisible2Log, index % 2 == 0);
}

// The null message is what marks a row as unused: VisibleRows skips it and SelectRow ignores a
// click on it.
void LogElement::Unbind() {
    RemoveFromClassList(StyleClasses::selectedLog);
    _message.reset();
}

LogsViewerElement::LogsViewerElement()
    : Element("LogsViewer"),
      _logsView(Make<Element>("LogsView")),
      _logsViewScroll(Make<ScrollView>("LogsViewScroll")),
      _logDetails(Make<ScrollView>("LogDetails")),
      _logMessageDetailsLabel(Make<Label>("", "LogMessage")),
      _logStacktraceDetailsLabel(Make<Label>("", "LogStackTrace")),
      _copyClipboardLastButton(Make<Button>("", "CopyToClipboard")) {
    _logsViewScroll->viewportHeight = kDefaultViewportHeight;
    _logsViewScroll->virtualItemHeight = RowHeight;
    _logsViewScroll->onScrolled().Add([this] { RefreshItems(); });
    _logsView->Add(_logsViewScroll);
    Add(_logsView);
    _logDetails->Add(_logMessageDetailsLabel);
    _logDetails->Add(_logStacktraceDetailsLabel);
    _copyClipboardLastButton->AddToClassList(StyleClasses::button);
    _copyClipboardLastButton->AddToClassList(StyleClasses::overlayButton);
    _copyClipboardLastButton->SetEnabled(false);
    _copyClipboardLastButton->onClick().Add([this] { TryCopyLastSelectionToClipboard(); });
    _logDetails->Add(_copyClipboardLastButton);
    Add(_logDetails);
}

// Allows half a unit of rounding. Twelve messages are 1080 high; in a viewport of 900 the bottom
// is offset 180. Content that fits entirely counts as at the bottom.
bool LogsViewerElement::IsAtBottom() const {
    if (!_isCanUpdateVisual) return false;
    const float content = _logsViewScroll->contentHeight;
    const float viewport = _logsViewScroll->viewportHeight;
    return content <= viewport || std::fabs(_logsViewScroll->scrollOffset.y - (content - viewport)) <= 0.5f;
}

void LogsViewerElement::AddLastMessage(MessagePtr message) {
    // Must be read before the refresh, which grows the content by one row: the old offset would
    // then be 90 short of the bottom and the list would stop following.
    const bool atBottom = IsAtBottom();
    _messages.push_back(std::move(message));
    if (!CanRefresh()) return;
    RefreshItems();
    if (atBottom) ScrollToBottomRequest();
}

void LogsViewerElement::Refresh(const std::vector<MessagePtr>& messages) {
    _messages.assign(messages.begin(), messages.end());
    if (_lastSelectedMessage) {
        bool kept = false;
        // Compared by id, so a selection outlives a new list as long as its message is still in
        // it.
        for (auto& m : _messages) kept = kept || m->Id() == _lastSelectedMessage->Id();
        if (!kept) TryUnselectLastSelection();
    }
    RefreshItems();
}

// The id may belong to a message that a filter keeps out of this list, so the front is removed
// only on a match. The selection is checked separately.
void LogsViewerElement::TryRemoveFirstLog(const std::string& guid) {
    if (!_messages.empty() && _messages.front()->Id() == guid) _messages.pop_front();
    if (_lastSelectedMessage && _lastSelectedMessage->Id() == guid) TryUnselectLastSelection();
    RefreshItems();
}

void LogsViewerElement::ClearAllLogs() {
    TryUnselectLastSelection();
    _messages.clear();
    RefreshItems();
}

void LogsViewerElement::SetUpdatingVisual(bool isUpdating) {
    if (isUpdating == _isCanUpdateVisual) return;
    // Set before Rebuild, because RefreshItems does nothing while this flag is false.
    _isCanUpdateVisual = isUpdating;
    if (isUpdating) Rebuild();
}

void LogsViewerElement::ScrollToBottomRequest() {
    // The content's size is known at once here; a hidden list scrolls when it is next rebuilt.
    if (CanRefresh())
        ScrollToLast();
    else
        _scrollToBottomPending = true;
}

void LogsViewerElement::ScrollToLast() {
    _scrollToBottomPending = false;
    // Worked out again here because messages may have been added since the last refresh, and the
    // bottom offset depends on it.
    _logsViewScroll->contentHeight = RowHeight * static_cast<float>(_messages.size());
    _logsViewScroll->scrollOffset.y =
        std::max(0.0f, _logsViewScroll->contentHeight - _logsViewScroll->viewportHeight);
    RefreshItems();
}

bool LogsViewerElement::TryCopyLastSelectionToClipboard() {
    if (!_lastSelectedMessage) return false;
    const auto& m = *_lastSelectedMessage;
    ::Engine::Clipboard::SetText(
        ::Engine::Format(CopyFormat, m.TimeMessage(), KindName(m.LogType()), m.Message(), m.StackTrace()));
    _copyClipboardLastButton->SetEnabled(false);
    return true;
}

void LogsViewerElement::SelectRow(LogElement& row) {
    if (!row.Message()) return;
    TryUnselectLastSelection();
    _visibleSelectedLog = &row;
    row.AddToClassList(StyleClasses::selectedLog);
    // The row gives a raw pointer; finding it in the deque yields the shared one. That ownership
    // keeps the message alive after the deque drops it, which TryRemoveFirstLog needs when it
    // compares ids after the pop.
    for (auto& m : _messages)
        if (m.get() == row.Message()) _lastSelectedMessage = m;
    if (!_lastSelectedMessage) return;
    const auto& m = *_lastSelectedMessage;
    _copyClipboardLastButton->SetEnabled(true);
    _logMessageDetailsLabel->set_text(m.TimeMessage() + " " + m.TypeMessage() + "\n" + m.Message());
    _logStacktraceDetailsLabel->set_text(m.StackTrace());
    _logDetails->scrollOffset = ::Engine::Vector2(0.0f, 0.0f);
}

void LogsViewerElement::TryUnselectLastSelection() {
    // Null when the selected message is scrolled out of view; the details and the message below
    // are still cleared then.
    if (_visibleSelectedLog) _visibleSelectedLog->RemoveFromClassList(StyleClasses::selectedLog);
    _visibleSelectedLog = nullptr;
    if (!_lastSelectedMessage) return;
    _logMessageDetailsLabel->set_text("");
    _logStacktraceDetailsLabel->set_text("");
    _copyClipboardLastButton->SetEnabled(false);
    _lastSelectedMessage.reset();
}

std::vector<LogElement*> LogsViewerElement::VisibleRows() const {
    std::vector<LogElement*> rows;
    for (auto& r : _rows)
        if (r->Message()) rows.push_back(r.get());
    return rows;
}

void LogsViewerElement::Rebuild() {
    for (auto& r : _rows) r->RemoveFromHierarchy();
    _rows.clear();
    // The rows are destroyed above, so the pointer into them must not survive.
    _visibleSelectedLog = nullptr;
    if (_scrollToBottomPending)
        ScrollToLast();
    else
        RefreshItems();
}

// With a viewport of 900 and rows of 90 the pool has 11 rows. For 40 messages scrolled to the end,
// the offset is 2700 and the first index 30, so ten rows show 30 to 39 and the eleventh is
// unbound.
void LogsViewerElement::RefreshItems() {
    if (!CanRefresh()) return;
    auto& scroll = *_logsViewScroll;
    scroll.contentHeight = RowHeight * static_cast<float>(_messages.size());
    const float maxOffset = std::max(0.0f, scroll.contentHeight - scroll.viewportHeight);
    // Removing or filtering messages can leave the offset past the new end, so it is pulled back
    // before the first index is derived from it.
    scroll.scrollOffset.y = std::clamp(scroll.scrollOffset.y, 0.0f, maxOffset);
    const int first = static_cast<int>(scroll.scrollOffset.y / RowHeight);
    // The extra row covers a partial scroll: at offset 45, half of the first row and half of the
    // eleventh are visible.
    const int wanted = static_cast<int>(std::ceil(scroll.viewportHeight / RowHeight)) + 1;
    while (static_cast<int>(_rows.size()) < wanted) {
        auto row = Make<LogElement>();
        LogElement* raw = row.get();
        // Captures the raw pointer, since a shared one stored in the row's own handler would keep
        // the row alive for good.
        row->onClick().Add([this, raw] { SelectRow(*raw); });
        scroll.Add(row);
        _rows.push_back(row);
    }
    // Found anew on each pass, as the selected message may now sit in another row or in none.
    _visibleSelectedLog = nullptr;
    for (int i = 0; i < static_cast<int>(_rows.size()); ++i) {
        auto& row = *_rows[static_cast<std::size_t>(i)];
        const int index = first + i;
        if (index >= static_cast<int>(_messages.size())) {
            row.Unbind();
            continue;
        }
        row.Bind(_messages[static_cast<std::size_t>(index)], index);
        const bool selected = _lastSelectedMessage && row.Message()->Id() == _lastSelectedMessage->Id();
        row.EnableInClassList(StyleClasses::selectedLog, selected);
        if (selected) _visibleSelectedLog = &row;
    }
}

}  // namespace Tarnwick::Core::Runtime::Debugging
