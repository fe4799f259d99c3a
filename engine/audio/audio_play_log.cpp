#include "engine/audio/audio_play_log.h"

#include "engine/core/base/statics.h"

namespace Engine {
namespace {

std::deque<AudioPlayRecord>& Log() {
    static std::deque<AudioPlayRecord>* log = [] {
        auto* l = new std::deque<AudioPlayRecord>();  // never destroyed: sources may log from destructors
        Statics::Register([l] { l->clear(); });
        return l;
    }();
    return *log;
}

}  // namespace

const std::deque<AudioPlayRecord>& AudioPlayLog::Records() { return Log(); }

void AudioPlayLog::Clear() { Log().clear(); }

void AudioPlayLog::Append(AudioPlayRecord record) {
    auto& log = Log();
    if (log.size() >= Capacity) log.pop_front();
    log.push_back(std::move(record));
}

}  // namespace Engine
