#pragma once
// Logging of the tweening library ("TWEENING: message") and the editor-playback query, which is
// inert in the game.
#include <chrono>
#include <exception>
#include <memory>
#include <string_view>

#include "engine/core/debug.h"
#include "studio/tweening/i_tween_handle.h"

namespace Tarnwick::Tweening::Runtime {

struct EditorPlaybackTweenData {
    ITweenHandlePtr handle;
    std::chrono::system_clock::time_point dateStarted{};
    float elapsedTime() const;
};

struct TweeningUtil {
    static constexpr bool isEditorPlayback = false;

    static void Log(std::string_view message, ::Engine::LogType level = ::Engine::LogType::Log);
    // The message followed directly by the exception's text (nothing for no exception).
    static void LogExceptionWithMessage(const std::exception* exception, std::string_view message);
    static bool GetEditorPlaybackData(const ITweenHandlePtr& handle, EditorPlaybackTweenData& data);
};

}  // namespace Tarnwick::Tweening::Runtime
