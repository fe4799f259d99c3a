/*
 * Passes one outcome (a value, an exception or a cancellation) from a producer to its readers
 * through a mutex-guarded block that both sides hold by shared_ptr. The source creates the block
 * as pending and hands out futures on it; the first transition stores the payload, sets the status
 * and takes over the waiting continuations, all under the lock. The continuations are then called
 * with the lock released, and they post the user's functions to the main-thread queue. Copies of a
 * future share the block and so see the same outcome.
 */
#pragma once
// Future<T>: the result of work that ends later, possibly on another thread. FutureSource<T> is
// the producing side. A routine may co_await a future (it has IsDone()); continuations asked for
// with ContinueOnMainThread run through the main-thread queue.
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/base/exceptions.h"
#include "engine/core/main_thread_queue.h"

namespace Engine {

template <class T>
class FutureSource;

// A default-constructed future has no block: it reads as pending, while Result, Exception and
// ContinueOnMainThread throw. For void, std::monostate stands in as the stored type, because
// std::optional<void> is not allowed.
template <class T>
class Future {
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

public:
    Future() = default;

    bool IsValid() const { return static_cast<bool>(_s); }
    // Ended in any way: with a result, a failure or a cancellation.
    bool IsCompleted() const { return State() != Status::Pending; }
    bool IsCompletedSuccessfully() const { return State() == Status::Succeeded; }
    bool IsFaulted() const { return State() == Status::Faulted; }
    bool IsCanceled() const { return State() == Status::Canceled; }
    bool IsDone() const { return IsCompleted(); }

    // The result; rethrows the failure; OperationCanceledException when canceled;
    // InvalidOperationException while pending.
    decltype(auto) Result() const {
        std::lock_guard lock(Checked().mutex);
        switch (_s->status) {
            case Status::Pending:
                throw InvalidOperationException("The operation has not completed yet.");
            case Status::Faulted:
                std::rethrow_exception(_s->error);
            case Status::Canceled:
                throw OperationCanceledException("The operation was canceled.");
            case Status::Succeeded:
                break;
        }
        // The reference points into the shared block, so it lasts as long as some future or source
        // holds that block; copy the value to keep it longer.
        if constexpr (std::is_void_v<T>)
            return;
        else
            return static_cast<const T&>(*_s->value);
    }
    // The failure, or null.
    std::exception_ptr Exception() const {
        std::lock_guard lock(Checked().mutex);
        return _s->error;
    }

    // fn(future) runs on the main thread (posted) once the future has ended, also when it already has.
    void ContinueOnMainThread(std::function<void(Future<T>)> fn) const {
        auto& s = Checked();
        Future self = *this;
        // Two layers: the outer function runs on whichever thread ends the future and just posts
        // the inner one, which calls fn. Both carry a copy of the future, so fn gets a valid one
        // even if the caller has dropped its own.
        std::function<void()> post = [self, fn = std::move(fn)] {
            MainThread::Post([self, fn] { fn(self); });
        };
        {
            // Finish changes the status and takes the list under this same mutex. A continuation
            // is therefore either in the list by then or sees the ended status here and is posted
            // below; it cannot be lost or posted twice.
            std::lock_guard lock(s.mutex);
            if (s.status == Status::Pending) {
                s.continuations.push_back(std::move(post));
                return;
            }
        }
        post();
    }

    // Already-ended futures.
    template <class U = T, class = std::enable_if_t<!std::is_void_v<U>>>
    static Future FromResult(U value) {
        // The local source dies on return, but the returned future keeps the block alive.
        FutureSource<T> src;
        src.SetResult(std::move(value));
        return src.GetFuture();
    }
    static Future FromException(std::exception_ptr error) {
        FutureSource<T> src;
        src.SetException(std::move(error));
        return src.GetFuture();
    }

private:
    friend class FutureSource<T>;
    enum class Status { Pending, Succeeded, Faulted, Canceled };
    // status leaves Pending at most once. value is filled for Succeeded and error for Faulted; on
    // cancellation both stay empty.
    struct Shared {
        mutable std::mutex mutex;
        Status status = Status::Pending;
        std::optional<Stored> value;
        std::exception_ptr error;
        std::vector<std::function<void()>> continuations;
    };
    explicit Future(std::shared_ptr<Shared> s) : _s(std::move(s)) {}
    Shared& Checked() const {
        if (!_s) throw InvalidOperationException("The future has no source.");
        return *_s;
    }
    // An ended status is final, but Pending may already be outdated when the caller looks at it.
    Status State() const {
        if (!_s) return Status::Pending;
        std::lock_guard lock(_s->mutex);
        return _s->status;
    }

    std::shared_ptr<Shared> _s;
};

// Producing side; any thread. The first Set wins; the Try forms report whether they did.
template <class T>
class FutureSource {
    using F = Future<T>;
    using Stored = typename std::conditional_t<std::is_void_v<T>, std::monostate, T>;

public:
    FutureSource() : _s(std::make_shared<typename F::Shared>()) {}

    F GetFuture() const { return F(_s); }

    // The arguments construct T in place. The lambda runs just for the winning call, so after a
    // false return the caller's arguments have not been moved from.
    template <class... V>
    bool TrySetResult(V&&... value) {
        return Finish(F::Status::Succeeded,
                      [&](typename F::Shared& s) { s.value.emplace(std::forward<V>(value)...); });
    }
    bool TrySetException(std::exception_ptr error) {
        return Finish(F::Status::Faulted, [&](typename F::Shared& s) { s.error = std::move(error); });
    }
    bool TrySetCanceled() {
        return Finish(F::Status::Canceled, [](typename F::Shared&) {});
    }
    template <class... V>
    void SetResult(V&&... value) {
        if (!TrySetResult(std::forward<V>(value)...)) throw InvalidOperationException(AlreadyDone);
    }
    void SetException(std::exception_ptr error) {
        if (!TrySetException(std::move(error))) throw InvalidOperationException(AlreadyDone);
    }
    void SetCanceled() {
        if (!TrySetCanceled()) throw InvalidOperationException(AlreadyDone);
    }

private:
    static constexpr const char* AlreadyDone =
        "An attempt was made to transition a task to a final state when it had already completed.";

    template <class Fill>
    bool Finish(typename F::Status status, Fill&& fill) {
        std::vector<std::function<void()>> continuations;
        {
            std::lock_guard lock(_s->mutex);
            if (_s->status != F::Status::Pending) return false;
            // Filled before the status changes: if constructing the value throws, the future stays
            // pending and can still be ended by a later call.
            fill(*_s);
            _s->status = status;
            continuations.swap(_s->continuations);
        }
        // Called after the lock is released, since the mutex is not recursive and code reached
        // from here may read this future.
        for (auto& c : continuations) c();
        return true;
    }

    std::shared_ptr<typename F::Shared> _s;
};

}  // namespace Engine
