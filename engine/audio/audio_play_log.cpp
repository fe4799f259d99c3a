/*
 * Keeps the play records in one list shared by the whole program, oldest first.
 */
#include "engine/audio/audio_play_log.h"

#include "engine/core/base/tagged_static.h"

namespace Engine {
namespace {

std::deque<AudioPlayRecord>& Log() {
    // never destroyed: sources may log from destructors
    struct LogTag;
    return ::Engine::TaggedStatic<std::deque<AudioPlayRecord>, LogTag>();
}

}  // namespace

const std::deque<AudioPlayRecord>& AudioPlayLog::Records() {
    return Log();
}

void AudioPlayLog::Clear() {
    Log().clear();
}

void AudioPlayLog::Append(AudioPlayRecord record) {
    auto& log = Log();
    // At 4096 records the oldest leaves before the new one enters, so the size never exceeds
    // Capacity.
    if (log.size() >= Capacity) log.pop_front();
    log.push_back(std::move(record));
}

}  // namespace Engine
