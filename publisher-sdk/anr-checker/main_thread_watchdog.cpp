/*
 * Turns a series of Check() calls into outcomes with three states: Idle sends a ping, Waiting
 * renews an answered ping or becomes Suspected at the timeout, and Suspected ends in a false alarm
 * once the answer comes. A ping stores its sequence number in a shared counter when it runs, and
 * an answer counts only if that number is the current one.
 */
#include "publisher-sdk/anr-checker/main_thread_watchdog.h"

namespace QuenloSDK::Module::AnrChecker {

MainThreadWatchdog::MainThreadWatchdog(int checkTimeoutMs, Clock clock, Post post)
    : _checkTimeout(checkTimeoutMs), _clock(std::move(clock)), _post(std::move(post)) {}

void MainThreadWatchdog::SendPing() {
    const std::uint64_t sequence = ++_sequence;
    _sentAt = _clock();
    _state = State::Waiting;
    // The ping holds the counter itself and not the watchdog, so it may run after the watchdog is
    // gone.
    _post([answered = _answered, sequence] { answered->store(sequence); });
}

MainThreadWatchdog::Outcome MainThreadWatchdog::Check() {
    // Idle is excluded because both numbers start at 0 and would match before any ping was sent.
    const bool answered = _state != State::Idle && _answered->load() == _sequence;
    switch (_state) {
        case State::Idle:
            SendPing();
            return Outcome::Healthy;
        case State::Waiting:
            if (answered) {
                SendPing();
                return Outcome::Healthy;
            }
            if (_clock() - _sentAt >= _checkTimeout.load()) {
                _state = State::Suspected;
                return Outcome::PossibleAnr;
            }
            return Outcome::Waiting;
        case State::Suspected:
            if (!answered) return Outcome::StillUnresponsive;
            // No ping is sent here; the next Check() starts over from Idle.
            _state = State::Idle;
            return Outcome::FalseAnr;
    }
    return Outcome::Healthy;
}

void MainThreadWatchdog::Reset() {
    _state = State::Idle;
    ++_sequence;  // a late answer to the old ping no longer matches
}

std::int64_t MainThreadWatchdog::SilentFor() const {
    return _state == State::Idle ? 0 : _clock() - _sentAt;
}

}  // namespace QuenloSDK::Module::AnrChecker
