/*
 * Formats and logs the library's messages, and answers the editor-playback query with no data.
 */
#include "studio/tweening/tweening_util.h"

#include <string>

#include "engine/core/text/format.h"
#include "studio/tweening/tweening_messages.h"

namespace Tarnwick::Tweening::Runtime {

// Reads the wall clock, so a change of system time shifts the result; a default dateStarted counts
// from the clock's epoch.
float EditorPlaybackTweenData::elapsedTime() const {
    return std::chrono::duration<float>(std::chrono::system_clock::now() - dateStarted).count();
}

void TweeningUtil::Log(std::string_view message, ::Engine::LogType level) {
    std::string text = ::Engine::Format(Messages::LogFormat, Messages::Tag, std::string(message));
    ::Engine::Debug::LogMessage(level, ::Engine::LogOption::None, text, nullptr);
}

void TweeningUtil::LogExceptionWithMessage(const std::exception* exception, std::string_view message) {
    std::string text(message);
    if (exception) text += exception->what();
    // Goes out at Log's default level, not as an error.
    Log(text);
}

bool TweeningUtil::GetEditorPlaybackData(const ITweenHandlePtr&, EditorPlaybackTweenData& data) {
    // Reset first, so a reused data object keeps nothing from earlier.
    data = EditorPlaybackTweenData{};
    return false;
}

}  // namespace Tarnwick::Tweening::Runtime
