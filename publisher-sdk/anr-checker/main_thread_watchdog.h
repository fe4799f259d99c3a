#pragma once
// MainThreadWatchdog: decides, one check at a time, whether the main thread still answers. Each check
// that finds no question outstanding hands a ping to the main thread; a ping unanswered for the check
// timeout is a possible unresponsive frame, and its late answer a false alarm. The clock and the way
// to reach the main thread are given, so tests drive it without real time. Check() is called from one
// thread at a time; the pings may run on any other.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

namespace QuenloSDK::Module::AnrChecker {

class MainThreadWatchdog {
public:
    using Clock = std::function<std::int64_t()>;              // milliseconds, never going back
    using Post = std::function<void(std::function<void()>)>;  // runs the action on the main thread

    enum class Outcome { Healthy, Waiting, PossibleAnr, StillUnresponsive, FalseAnr };

    MainThreadWatchdog(int checkTimeoutMs, Clock clock, Post post);

    Outcome Check();
    // Forgets the outstanding ping (an answer that still arrives is ignored).
    void Reset();
    // Milliseconds since the outstanding ping was sent; 0 without one.
    std::int64_t SilentFor() const;
    void SetCheckTimeout(int checkTimeoutMs) { _checkTimeout = checkTimeoutMs; }

private:
    enum class State { Idle, Waiting, Suspected };
    void SendPing();

    std::atomic<int> _checkTimeout;
    Clock _clock;
    Post _post;
    State _state = State::Idle;
    std::int64_t _sentAt = 0;
    std::uint64_t _sequence = 0;
    // Shared with the pings, which may outlive the watchdog.
    std::shared_ptr<std::atomic<std::uint64_t>> _answered = std::make_shared<std::atomic<std::uint64_t>>(0);
};

}  // namespace QuenloSDK::Module::AnrChecker
