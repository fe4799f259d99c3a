#pragma once
// Routines: C++20 coroutines advanced by the frame loop. The body runs at once up to its first
// suspension; the scheduler owns started routines and resumes each at the step of the frame its
// wait names. A RoutineHandle is weak and outlives the routine.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/ref.h"

namespace Engine {

class Behaviour;
class Routine;
class RoutineHandle;

namespace detail {

struct RoutineCore;
struct RoutinePromise;
using RoutineFrame = std::coroutine_handle<RoutinePromise>;

enum class RoutineState : std::uint8_t { Running, Finished, Stopped, Faulted };

// Shared between the scheduler and every handle of one started routine.
struct RoutineRecord {
    RoutineState state = RoutineState::Running;
    RoutineCore* core = nullptr;
};

// What a suspended frame waits for.
struct RoutineWait {
    enum class Kind : std::uint8_t {
        NextFrame,
        Frames,
        Seconds,
        SecondsRealtime,
        Condition,
        FixedUpdate,
        EndOfFrame,
        Handle,
    };
    Kind kind = Kind::NextFrame;
    int count = 0;       // frames to wait (Frames)
    double seconds = 0;  // Seconds, SecondsRealtime
    // Condition: resumes when test(subject) is true. Handle: subject is the target's RoutineRecord.
    bool (*test)(const void*) = nullptr;
    const void* subject = nullptr;
    // Filled in at suspension.
    int frame = 0;
    double start = 0;
};

// Records the wait of the suspending frame and queues it when the routine is started.
void SuspendOn(RoutineFrame frame, const RoutineWait& wait);
// A child frame is awaited by parent: links it into the parent's stack. False when the parent
// goes on at once.
bool AwaitChild(RoutineFrame parent, RoutineFrame child);
// The frame's stack has failed (its exception is logged by whoever starts or runs it).
bool IsFaulted(RoutineFrame frame);

struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(RoutineFrame frame) noexcept;
    void await_resume() const noexcept {}
};

struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(RoutineFrame frame) { SuspendOn(frame, wait); }
    void await_resume() const noexcept {}
};

// A condition held in the suspended frame; `until` false inverts it (WaitWhile).
struct ConditionAwaiter {
    std::function<bool()> predicate;
    bool until = true;
    static bool Test(const void* self) {
        auto* a = static_cast<const ConditionAwaiter*>(self);
        return a->predicate() == a->until;
    }
    bool await_ready() const noexcept { return false; }
    void await_suspend(RoutineFrame frame) {
        RoutineWait w;
        w.kind = RoutineWait::Kind::Condition;
        w.test = &Test;
        w.subject = this;
        SuspendOn(frame, w);
    }
    void await_resume() const noexcept {}
};

template <class T>
concept HasIsDoneUpper = requires(const T& t) {
    { t.IsDone() } -> std::convertible_to<bool>;
};
template <class T>
concept HasIsDoneLower = requires(const T& t) {
    { t.isDone() } -> std::convertible_to<bool>;
};
template <class T>
concept DoneQueryable = HasIsDoneUpper<T> || HasIsDoneLower<T>;

template <class T>
bool QueryDone(const T& t) {
    if constexpr (HasIsDoneUpper<T>)
        return t.IsDone();
    else
        return t.isDone();
}

template <class A>
struct DoneSubject {
    static constexpr bool value = false;
};
template <DoneQueryable T>
struct DoneSubject<T> {
    static constexpr bool value = true;
};
template <DoneQueryable T>
struct DoneSubject<T*> {
    static constexpr bool value = true;
};
template <DoneQueryable T>
struct DoneSubject<std::shared_ptr<T>> {
    static constexpr bool value = true;
};

}  // namespace detail

// The coroutine type. A default Routine is empty (ends at once). Move-only.
class Routine {
public:
    using promise_type = detail::RoutinePromise;

    Routine() = default;
    explicit Routine(detail::RoutineFrame frame) : _frame(frame) {}
    Routine(Routine&& o) noexcept
        : _frame(std::exchange(o._frame, {})), _factory(std::exchange(o._factory, {})) {}
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // An unstarted value: fn runs (and the body's first step with it) when started or awaited.
    // fn is kept alive as long as the routine it made, so it may itself be a capturing coroutine.
    static Routine Deferred(std::function<Routine()> fn);

    bool IsDeferred() const { return static_cast<bool>(_factory); }
    bool IsEmpty() const { return !_frame && !_factory; }

    // Runs a deferred factory, leaving a plain frame (or a faulted one). Returns the exception the
    // factory itself threw, if any.
    std::exception_ptr Materialize();
    // Gives up the frame (for the scheduler).
    detail::RoutineFrame Release() { return std::exchange(_frame, {}); }
    detail::RoutineFrame Frame() const { return _frame; }

    // co_await on a routine: an unstarted child runs inline; the parent goes on when it ends.
    struct ChildAwaiter;
    ChildAwaiter operator co_await() &&;
    ChildAwaiter operator co_await() &;

private:
    detail::RoutineFrame _frame;
    std::shared_ptr<std::function<Routine()>> _factory;
};

// Weak handle of a started routine. A null handle counts as finished.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<detail::RoutineRecord> record) : _record(std::move(record)) {}

    bool IsRunning() const { return _record && _record->state == detail::RoutineState::Running; }
    // Ended, stopped, failed, or null.
    bool IsFinished() const { return !IsRunning(); }
    bool IsStopped() const { return _record && _record->state == detail::RoutineState::Stopped; }
    bool IsFaulted() const { return _record && _record->state == detail::RoutineState::Faulted; }
    bool IsNull() const { return !_record; }
    explicit operator bool() const { return !IsNull(); }
    void Clear() { _record.reset(); }

    bool operator==(const RoutineHandle& o) const { return _record == o._record; }
    bool operator==(std::nullptr_t) const { return IsNull(); }

    const std::shared_ptr<detail::RoutineRecord>& Record() const { return _record; }

    // co_await on a handle: goes on when that routine ends (a stopped one counts as ended); a
    // failed one ends the awaiter too.
    struct Awaiter {
        std::shared_ptr<detail::RoutineRecord> record;
        bool await_ready() const noexcept {
            return !record || (record->state != detail::RoutineState::Running &&
                               record->state != detail::RoutineState::Faulted);
        }
        void await_suspend(detail::RoutineFrame frame) {
            detail::RoutineWait w;
            w.kind = detail::RoutineWait::Kind::Handle;
            w.subject = record.get();
            detail::SuspendOn(frame, w);
        }
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const { return Awaiter{_record}; }

private:
    std::shared_ptr<detail::RoutineRecord> _record;
};

enum class RoutinePass { FixedUpdate, Frame, EndOfFrame };

struct RoutineScheduler {
    // Starts r on host (its first step has run by now, or runs here for a deferred value).
    // A null, destroyed or inactive host starts nothing and gives a stopped handle.
    static RoutineHandle Start(Ref<Behaviour> host, Routine r);
    // A routine hosted by nothing: it ends only by itself or when stopped.
    static RoutineHandle StartDetached(Routine r);
    // Destroys the routine's frames at once; nothing for an ended routine or a null handle.
    static void Stop(const RoutineHandle& handle);
    static void StopAll(const Behaviour* host);
    // Frame loop: resumes the routines whose wait ends at this step.
    static void RunPass(RoutinePass pass);
    // Started routines not yet ended.
    static int RunningCount();
};

namespace detail {

struct RoutinePromise {
    RoutineCore* core = nullptr;  // set when the stack is started
    RoutineFrame parent;          // the frame awaiting this one inline
    RoutineFrame child;           // the frame this one awaits inline
    RoutineWait wait;             // last wait, kept for the start of the routine
    bool hasWait = false;
    std::shared_ptr<void> keepAlive;  // the factory of a deferred routine
    std::exception_ptr error;         // this frame threw, or the stack failed (kept on the top frame)

    Routine get_return_object() { return Routine(RoutineFrame::from_promise(*this)); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    // Anything with IsDone()/isDone() (held by reference, pointer or shared pointer) is awaited as
    // a condition tested once per frame pass; other awaitables pass through.
    template <class A>
    decltype(auto) await_transform(A&& a) {
        using D = std::remove_cvref_t<A>;
        if constexpr (DoneSubject<D>::value && !std::is_pointer_v<D> &&
                      !requires { typename D::element_type; }) {
            const D* p = &a;
            return ConditionAwaiter{[p] { return QueryDone(*p); }, true};
        } else if constexpr (DoneSubject<D>::value && std::is_pointer_v<D>) {
            auto* p = a;
            return ConditionAwaiter{[p] { return p == nullptr || QueryDone(*p); }, true};
        } else if constexpr (DoneSubject<D>::value) {
            auto p = a;
            return ConditionAwaiter{[p] { return p == nullptr || QueryDone(*p); }, true};
        } else {
            return std::forward<A>(a);
        }
    }
};

}  // namespace detail

struct Routine::ChildAwaiter {
    Routine child;
    std::exception_ptr factoryError;
    bool await_ready() {
        factoryError = child.Materialize();
        if (factoryError) return false;
        auto f = child.Frame();
        return !f || (f.done() && !f.promise().error);
    }
    bool await_suspend(detail::RoutineFrame parent);
    void await_resume() const noexcept {}
};

inline Routine::ChildAwaiter Routine::operator co_await() && {
    return ChildAwaiter{std::move(*this), nullptr};
}
inline Routine::ChildAwaiter Routine::operator co_await() & {
    return ChildAwaiter{std::move(*this), nullptr};
}

}  // namespace Engine
