/*
 * Keeps the virtual time and the local offset as two atomic tick counts in one shared state. Reads
 * build a DateTime or TimeSpan from them; the setters validate or convert first and then store.
 * DateTime's own UtcNow, Now and Today are defined here too, each resting on that state.
 */
#include "engine/core/text/clock.h"

#include <atomic>
#include <chrono>

#include "engine/core/base/exceptions.h"
#include "engine/core/base/tagged_static.h"

namespace Engine {
namespace {

struct ClockState {
    std::atomic<int64_t> utcTicks{WallClock::DefaultStart().Ticks()};
    std::atomic<int64_t> offsetTicks{0};
};

struct StateTag;
ClockState& State() {
    // Atomics make ClockState non-assignable, so its starting values are written back field by
    // field.
    return TaggedStatic<ClockState, StateTag>([](ClockState& s) {
        s.utcTicks = WallClock::DefaultStart().Ticks();
        s.offsetTicks = 0;
    });
}

}  // namespace

DateTime WallClock::UtcNow() {
    return DateTime(State().utcTicks.load(), DateTimeKind::Utc);
}

void WallClock::Set(DateTime utc) {
    if (utc.Kind() == DateTimeKind::Local) utc = utc.ToUniversalTime();
    State().utcTicks = utc.Ticks();
}

void WallClock::SetToSystemTime() {
    using namespace std::chrono;
    // One microsecond is ten ticks, so one second since the epoch becomes 10,000,000.
    int64_t sinceEpoch = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count() * 10;
    Set(DateTime::UnixEpoch().AddTicks(sinceEpoch));
}

void WallClock::Advance(TimeSpan dt) {
    if (dt.Ticks() < 0) throw ArgumentOutOfRangeException(WallClockText::NegativeStep, "dt");
    auto& s = State();
    int64_t current = s.utcTicks.load();
    // AddTicks checks the calendar's end.
    while (!s.utcTicks.compare_exchange_weak(current, DateTime(current).AddTicks(dt.Ticks()).Ticks())) {
    }
}

TimeSpan WallClock::LocalOffset() {
    return TimeSpan(State().offsetTicks.load());
}

void WallClock::SetLocalOffset(TimeSpan offset) {
    // Exactly 14 hours is allowed in either direction.
    if (offset.Ticks() % TimeSpan::TicksPerMinute != 0 || offset > TimeSpan(14, 0, 0) ||
        offset < TimeSpan(-14, 0, 0))
        throw ArgumentOutOfRangeException(WallClockText::BadOffset, "offset");
    State().offsetTicks = offset.Ticks();
}

DateTime DateTime::UtcNow() {
    return WallClock::UtcNow();
}

DateTime DateTime::Now() {
    return WallClock::UtcNow().ToLocalTime();
}

DateTime DateTime::Today() {
    return Now().Date();
}

}  // namespace Engine
