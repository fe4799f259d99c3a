/*
 * Runs coroutines in steps, resuming each one when the wait it recorded has been met. Starting a
 * routine gives its stack of frames a RoutineCore and queues it by kind of wait; RunPass then
 * walks the queue of that pass and resumes what is due, and each new suspension queues the core
 * again. Queue entries carry a serial number and are not removed when a routine ends, but skipped
 * once the serial no longer matches. Finalize ends a started routine, whether finished, stopped or
 * faulted, and passes the result on to the routines awaiting it.
 */
#include "engine/core/routine.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/base/exceptions.h"
#include "engine/core/base/tagged_static.h"
#include "engine/core/debug.h"
#include "engine/core/object.h"
#include "engine/core/routine_host.h"
#include "engine/core/time.h"

namespace Engine {
namespace detail {

struct RoutineCore {
    std::uint64_t waitSerial = 0;  // bumps with every wait and at the end: older queue entries are stale
    bool live = false;
    bool running = false;
    bool stopRequested = false;  // stopped during its own step
    bool chainFault = false;     // a routine it awaited failed
    // The outermost frame, which is destroyed at the end; leaf is the innermost one, which is
    // resumed. They are the same frame while no child is being awaited.
    RoutineFrame top;
    RoutineFrame leaf;
    RoutineWait wait;
    std::exception_ptr error;  // to log with the host as context
    // Tells a detached routine from one whose host has been destroyed, since the host handle reads
    // as null in both cases.
    bool hasHost = false;
    Ref<Behaviour> host;
    // Kept apart from host because host.Get() returns null once the object is destroyed, and the
    // entry in byHost must still be found then. It serves as a key and is not dereferenced.
    const Behaviour* hostKey = nullptr;
    std::shared_ptr<RoutineRecord> record;
    // The serial is that of the awaiting core's wait, so an awaiter stopped in the meantime is
    // recognised as stale when the target ends.
    struct Waiter {
        RoutineCore* core;
        std::uint64_t serial;
    };
    std::vector<Waiter> awaiters;
};

}  // namespace detail

namespace {

using detail::RoutineCore;
using detail::RoutineFrame;
using detail::RoutineRecord;
using detail::RoutineState;
using detail::RoutineWait;
using Kind = RoutineWait::Kind;

constexpr double kTimeTolerance = 1e-9;

struct Entry {
    RoutineCore* core;
    std::uint64_t serial;
};

struct Scheduler {
    std::vector<std::unique_ptr<RoutineCore>> cores;  // stable addresses; recycled, freed on reset
    std::vector<RoutineCore*> freeList;
    std::vector<Entry> frameWaits;
    std::vector<Entry> frameSpare;  // the frame pass walks this while new waits fill frameWaits
    std::vector<Entry> fixedWaits;
    std::vector<Entry> endWaits;
    std::vector<Entry> ready;  // awaiters of ended routines
    std::unordered_map<const Behaviour*, std::vector<RoutineCore*>> byHost;
    bool passActive[3] = {false, false, false};
    bool draining = false;
    int running = 0;
};

void ResetScheduler(Scheduler& s);

Scheduler& S() {
    struct StateTag;
    return ::Engine::TaggedStatic<Scheduler, StateTag>([](Scheduler& v) { ResetScheduler(v); });
}

// Unlike Finalize, this logs no pending error and wakes no awaiter. Records are set to Stopped and
// lose their core pointer, because handles can outlive the cores freed here.
void ResetScheduler(Scheduler& s) {
    std::vector<std::unique_ptr<RoutineCore>> cores;
    cores.swap(s.cores);
    s.freeList.clear();
    s.frameWaits.clear();
    s.frameSpare.clear();
    s.fixedWaits.clear();
    s.endWaits.clear();
    s.ready.clear();
    s.byHost.clear();
    s.draining = false;
    s.running = 0;
    for (auto& p : s.passActive) p = false;
    // Frames are destroyed after the scheduler is empty, so their destructors find nothing to touch.
    for (auto& c : cores) {
        if (!c->live) continue;
        c->live = false;
        if (c->record) {
            c->record->state = RoutineState::Stopped;
            c->record->core = nullptr;
        }
        if (c->top) std::exchange(c->top, {}).destroy();
    }
}

// A thrown value that is not a std::exception has no message, so a general one is logged in its
// place.
void LogFault(const std::exception_ptr& error, const Object* context) {
    if (!error) return;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Debug::LogException(e, context);
    } catch (...) {
        Debug::LogException(Exception("Unknown exception in a routine"), context);
    }
}

const Object* HostObject(const RoutineCore* c) {
    return c->hasHost ? c->host.GetObject() : nullptr;
}

// Follows the child links downwards and returns the innermost frame, the one to resume. Frames of
// an unstarted stack have no core until this runs.
RoutineFrame SetCore(RoutineFrame top, RoutineCore* core) {
    RoutineFrame leaf = top;
    for (RoutineFrame f = top; f; f = f.promise().child) {
        f.promise().core = core;
        leaf = f;
    }
    return leaf;
}

RoutineFrame TopOf(RoutineFrame f) {
    while (f.promise().parent) f = f.promise().parent;
    return f;
}

RoutineCore* AllocCore() {
    auto& s = S();
    RoutineCore* c;
    if (!s.freeList.empty()) {
        c = s.freeList.back();
        s.freeList.pop_back();
    } else {
        s.cores.push_back(std::make_unique<RoutineCore>());
        c = s.cores.back().get();
    }
    c->live = true;
    ++s.running;
    return c;
}

// waitSerial is left alone on purpose of reuse: if an old entry holds 4 and ending raised the
// serial to 5, the next routine on this core queues with 6, and the old entry still fails IsValid.
// Resetting it to 0 could make old entries match again.
void FreeCore(RoutineCore* c) {
    c->running = false;
    c->stopRequested = false;
    c->chainFault = false;
    c->leaf = {};
    c->wait = {};
    c->error = nullptr;
    c->hasHost = false;
    c->host.Reset();
    c->hostKey = nullptr;
    c->awaiters.clear();
    S().freeList.push_back(c);
}

void Finalize(RoutineCore* c, RoutineState state);

// Queues the core on the wait its leaf frame recorded.
void Enqueue(RoutineCore* c, RoutineFrame leaf) {
    auto& s = S();
    c->leaf = leaf;
    c->wait = leaf.promise().wait;
    // Raising the serial makes an earlier entry of this core stale, so one wait at most is valid
    // per core.
    std::uint64_t serial = ++c->waitSerial;
    switch (c->wait.kind) {
        case Kind::FixedUpdate:
            s.fixedWaits.push_back({c, serial});
            break;
        case Kind::EndOfFrame:
            s.endWaits.push_back({c, serial});
            break;
        case Kind::Handle: {
            auto* target = static_cast<const RoutineRecord*>(c->wait.subject);
            // A running target keeps the entry until it ends. A faulted one faults this routine
            // too. A finished, stopped or null target leaves nothing to wait for, so the core goes
            // straight to the ready list.
            if (target && target->state == RoutineState::Running && target->core) {
                target->core->awaiters.push_back({c, serial});
            } else if (target && target->state == RoutineState::Faulted) {
                Finalize(c, RoutineState::Faulted);
            } else {
                s.ready.push_back({c, serial});
            }
            break;
        }
        default:
            s.frameWaits.push_back({c, serial});
            break;
    }
}

bool IsValid(const Entry& e) {
    return e.core->live && e.core->waitSerial == e.serial;
}

// Does nothing for a core that has already ended. While a step is executing its frame cannot be
// destroyed, so the request is only noted and AfterStep calls again.
void Finalize(RoutineCore* c, RoutineState state) {
    if (!c->live) return;
    if (c->running) {
        // Ends when its current step returns.
        if (state == RoutineState::Faulted)
            c->chainFault = true;
        else
            c->stopRequested = true;
        return;
    }
    auto& s = S();
    // Cleared before any frame is destroyed: destructors of locals may call back into the
    // scheduler, and must find this routine already ended.
    c->live = false;
    ++c->waitSerial;
    --s.running;
    auto record = std::move(c->record);
    record->state = state;
    record->core = nullptr;
    RoutineFrame top = std::exchange(c->top, {});
    auto awaiters = std::move(c->awaiters);
    c->awaiters.clear();
    std::exception_ptr error = std::exchange(c->error, nullptr);
    const Object* context = HostObject(c);
    if (c->hasHost) {
        auto it = s.byHost.find(c->hostKey);
        if (it != s.byHost.end()) {
            auto& list = it->second;
            for (std::size_t i = 0; i < list.size(); ++i)
                if (list[i] == c) {
                    // Removal by swapping with the last element, so the order of a host's routines
                    // is not kept.
                    list[i] = list.back();
                    list.pop_back();
                    break;
                }
            if (list.empty()) s.byHost.erase(it);
        }
    }
    // From here AllocCore may hand the core out again. That is why the error, context, frame and
    // awaiters were moved into locals first.
    FreeCore(c);
    if (error) LogFault(error, context);
    if (top) top.destroy();  // locals of every frame of the stack are released here
    // A fault spreads at once: if B awaits A and C awaits B, a fault in A ends all three as
    // Faulted, but only A has an error to log. After a finish or a stop the awaiters go on,
    // through the ready list.
    for (auto& w : awaiters) {
        Entry e{w.core, w.serial};
        if (!IsValid(e)) continue;
        if (state == RoutineState::Faulted)
            Finalize(w.core, RoutineState::Faulted);
        else
            s.ready.push_back(e);
    }
}

// The order decides the outcome: an error wins over completion, and a routine that asked to stop
// but ran to its end in the same step counts as Finished. If the step also queued a new wait,
// Finalize makes that entry stale.
void AfterStep(RoutineCore* c) {
    if (!c->live) return;
    if (c->error || c->chainFault)
        Finalize(c, RoutineState::Faulted);
    else if (c->top.done())
        Finalize(c, RoutineState::Finished);
    else if (c->stopRequested)
        Finalize(c, RoutineState::Stopped);
}

// The host is checked when the wait is over, so a routine with an inactive host ends here instead
// of taking its step.
void Resume(RoutineCore* c) {
    if (c->hasHost && !RoutineHostActive(c->host)) {
        Finalize(c, RoutineState::Stopped);
        return;
    }
    c->running = true;
    // One call can run several frames: when a child ends, control passes directly to its parent,
    // until something suspends.
    c->leaf.resume();
    c->running = false;
    AfterStep(c);
}

void DrainReady() {
    auto& s = S();
    if (s.draining || s.ready.empty()) return;
    s.draining = true;
    // The size is read again on each turn, so awaiters added by a step are served in the same
    // drain. The entry is copied because a step can grow the vector and move its storage.
    for (std::size_t i = 0; i < s.ready.size(); ++i) {
        Entry e = s.ready[i];
        if (IsValid(e)) Resume(e.core);
    }
    s.ready.clear();
    s.draining = false;
}

// Wait lengths are floats: the elapsed time is compared at float precision (plus a hair), so
// 0.1f seconds are reached after two 0.05 frames.
bool Reached(double elapsed, double seconds) {
    return static_cast<float>(elapsed + kTimeTolerance) >= static_cast<float>(seconds);
}

bool IsDue(const RoutineCore& c, int now) {
    const RoutineWait& w = c.wait;
    switch (w.kind) {
        case Kind::NextFrame:
            return now > w.frame;
        case Kind::Frames:
            // A wait of 3 frames recorded in frame 10 is due in frame 13.
            return now >= w.frame + w.count;
        case Kind::Seconds:
            // The frame test comes first, so even a wait of 0 seconds lasts until a later frame.
            return now > w.frame && Reached(Time::timeAsDouble() - w.start, w.seconds);
        case Kind::SecondsRealtime:
            return now > w.frame && Reached(Time::realtimeSinceStartupAsDouble() - w.start, w.seconds);
        case Kind::Condition:
            return now > w.frame && w.test(w.subject);
        default:
            return true;
    }
}

// The waits of the pass move to the spare list first, so routines resumed here queue their next
// waits into an empty list instead of behind the ones being walked; the waits not yet due go back
// in front of them at the end.
void RunFramePass(Scheduler& s) {
    DrainReady();
    std::vector<Entry>& v = s.frameSpare;
    v.clear();
    v.swap(s.frameWaits);
    int now = Time::frameCount();
    std::size_t n = v.size(), kept = 0;
    for (std::size_t i = 0; i < n && i < v.size(); ++i) {  // a reset during a step empties the lists
        Entry e = v[i];
        if (!IsValid(e)) continue;
        RoutineCore* c = e.core;
        bool due;
        try {
            // The condition of a wait is caller code and may throw; that faults this routine alone
            // and the pass goes on.
            due = IsDue(*c, now);
        } catch (...) {
            c->error = std::current_exception();
            Finalize(c, RoutineState::Faulted);
            continue;
        }
        if (!due) {
            // Packs the undue entries to the front. Since kept never exceeds i, no unread entry is
            // overwritten. With A due and B and C not, the list ends as B, C, and a new wait of A
            // goes behind them.
            v[kept++] = e;
            continue;
        }
        Resume(c);
        // Lets awaiters of a routine that has just ended go on in this same pass, before the next
        // entry is looked at.
        if (!s.ready.empty()) DrainReady();
    }
    if (kept > v.size()) kept = v.size();
    v.resize(kept);
    // With nothing carried over, frameWaits already holds exactly the new waits.
    if (kept == 0) return;
    v.insert(v.end(), s.frameWaits.begin(), s.frameWaits.end());
    v.swap(s.frameWaits);
}

void RunAllPass(std::vector<Entry>& v) {
    // The count is fixed up front because steps that wait again append to this same list. With 2
    // entries that both wait again the list grows to 4; the first 2 are erased and the others run
    // in the next pass.
    std::size_t n = v.size();
    for (std::size_t i = 0; i < n; ++i) {
        Entry e = v[i];
        if (!IsValid(e)) continue;
        Resume(e.core);
        DrainReady();
    }
    v.erase(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(n));
}

// A failure found while suspending: the running routine ends after this step, an unstarted stack
// keeps the error on its top frame for whoever starts or awaits it.
void FaultFrom(RoutineFrame frame, std::exception_ptr error) {
    if (auto* core = frame.promise().core)
        core->error = std::move(error);
    else
        TopOf(frame).promise().error = std::move(error);
}

RoutineHandle StartImpl(bool hasHost, Ref<Behaviour> host, Routine r) {
    auto record = std::make_shared<RoutineRecord>();
    RoutineHandle handle(record);
    const Object* context = hasHost ? host.GetObject() : nullptr;
    // Tested before Materialize, so a deferred factory is not even called for an inactive host.
    if (hasHost && !RoutineHostActive(host)) {
        record->state = RoutineState::Stopped;
        if (context)
            Debug::LogError("Routine couldn't be started because its host '" + context->name() +
                                "' is inactive or disabled",
                            context);
        else
            Debug::LogError("Routine couldn't be started because its host is destroyed");
        return handle;  // r is destroyed unstarted
    }
    if (auto error = r.Materialize()) {
        record->state = RoutineState::Faulted;
        LogFault(error, context);
        return handle;
    }
    RoutineFrame top = r.Release();
    if (!top) {
        record->state = RoutineState::Finished;
        return handle;
    }
    // A frame may have run up to its first wait before being started, so it can already have
    // failed or finished here. The error is checked first, as a failed frame may also be done.
    if (auto error = std::exchange(top.promise().error, nullptr)) {
        record->state = RoutineState::Faulted;
        top.destroy();
        LogFault(error, context);
        return handle;
    }
    if (top.done()) {
        record->state = RoutineState::Finished;
        top.destroy();
        return handle;
    }
    RoutineCore* c = AllocCore();
    c->top = top;
    c->record = record;
    record->core = c;
    c->hasHost = hasHost;
    if (hasHost) {
        c->host = host;
        c->hostKey = host.Get();
        S().byHost[c->hostKey].push_back(c);
    }
    RoutineFrame leaf = SetCore(top, c);
    if (!leaf.promise().hasWait) leaf.promise().wait = RoutineWait{};  // a frame always records its wait
    Enqueue(c, leaf);
    return handle;
}

}  // namespace

namespace detail {

// Stamps the frame and clock at the moment of suspension, so a routine started later has its wait
// counted from here, not from the start. Without a core the wait is just recorded, and StartImpl
// or AwaitChild queues it.
void SuspendOn(RoutineFrame frame, const RoutineWait& wait) {
    auto& p = frame.promise();
    p.wait = wait;
    p.wait.frame = Time::frameCount();
    if (wait.kind == Kind::SecondsRealtime)
        p.wait.start = Time::realtimeSinceStartupAsDouble();
    else if (wait.kind == Kind::Seconds)
        p.wait.start = Time::timeAsDouble();
    p.hasWait = true;
    if (p.core) Enqueue(p.core, frame);
}

bool AwaitChild(RoutineFrame parent, RoutineFrame child) {
    auto& pp = parent.promise();
    auto& cp = child.promise();
    pp.child = child;
    cp.parent = parent;
    if (pp.core) {
        // The child suspended before it had a core, so its wait has not been queued yet; the
        // deepest frame's wait now stands for the whole stack.
        RoutineFrame leaf = SetCore(child, pp.core);
        Enqueue(pp.core, leaf);
    }
    return true;
}

bool IsFaulted(RoutineFrame frame) {
    return frame && frame.promise().error != nullptr;
}

// On an error the parent is not resumed, so it cannot catch the exception: the whole stack is
// ended by AfterStep. Without a core the error stays on the frame for whoever starts or awaits it.
std::coroutine_handle<> FinalAwaiter::await_suspend(RoutineFrame frame) noexcept {
    auto& p = frame.promise();
    if (p.error) {
        if (p.core) p.core->error = std::exchange(p.error, nullptr);
        return std::noop_coroutine();
    }
    if (RoutineFrame parent = p.parent) {
        // Both links are cut so that the parent is the leaf again and later walks do not reach the
        // finished frame.
        parent.promise().child = {};
        p.parent = {};
        return parent;  // the parent goes on in the same pass
    }
    return std::noop_coroutine();
}

}  // namespace detail

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        // Holds the former contents until the new ones are in place; they are destroyed on leaving
        // the block.
        Routine old(std::move(*this));
        _frame = std::exchange(o._frame, {});
        _factory = std::exchange(o._factory, {});
    }
    return *this;
}

Routine::~Routine() {
    if (!_frame) return;
    // A value that failed in its first step and was never started: report it rather than lose it.
    if (auto error = std::exchange(_frame.promise().error, nullptr)) LogFault(error, nullptr);
    std::exchange(_frame, {}).destroy();
}

// The function is called on start or await, not here. An empty function gives an empty routine,
// which StartImpl reports as Finished.
Routine Routine::Deferred(std::function<Routine()> fn) {
    Routine r;
    if (fn) r._factory = std::make_shared<std::function<Routine()>>(std::move(fn));
    return r;
}

// Turns a deferred routine into a real frame, also when the factory returns another deferred
// routine. An exception is returned, not thrown, and a routine without a factory is left as it is.
std::exception_ptr Routine::Materialize() {
    if (!_factory) return nullptr;
    auto factory = std::exchange(_factory, {});
    try {
        Routine made = (*factory)();
        if (auto error = made.Materialize()) return error;
        _frame = made.Release();
        if (_frame) {
            // A coroutine lambda reads its captures from the closure object, so the frame must
            // keep the factory alive. With nested factories the inner one is already stored, and
            // the pair holds both.
            auto& keep = _frame.promise().keepAlive;
            keep = keep ? std::make_shared<std::pair<std::shared_ptr<void>, std::shared_ptr<void>>>(keep,
                                                                                                    factory)
                        : std::shared_ptr<void>(factory);
        }
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

// Returns true on each path, so the parent stays suspended. After a fault it is never resumed:
// AfterStep ends a running one, and an unstarted stack carries the error on its top frame.
bool Routine::ChildAwaiter::await_suspend(detail::RoutineFrame parent) {
    if (factoryError) {
        FaultFrom(parent, std::exchange(factoryError, nullptr));
        return true;
    }
    detail::RoutineFrame f = child.Frame();
    // Taking the error out of the child keeps its destructor from logging it a second time.
    if (auto error = std::exchange(f.promise().error, nullptr)) {
        FaultFrom(parent, std::move(error));
        return true;
    }
    return detail::AwaitChild(parent, f);
}

RoutineHandle RoutineScheduler::Start(Ref<Behaviour> host, Routine r) {
    return StartImpl(true, std::move(host), std::move(r));
}

RoutineHandle RoutineScheduler::StartDetached(Routine r) {
    return StartImpl(false, Ref<Behaviour>(), std::move(r));
}

// A handle that is empty or whose routine has ended is ignored. A routine that stops itself runs
// on to its next suspension first.
void RoutineScheduler::Stop(const RoutineHandle& handle) {
    auto& record = handle.Record();
    if (!record || record->state != RoutineState::Running || !record->core) return;
    Finalize(record->core, RoutineState::Stopped);
}

void RoutineScheduler::StopAll(const Behaviour* host) {
    if (!host) return;
    auto& s = S();
    auto it = s.byHost.find(host);
    if (it == s.byHost.end()) return;
    auto list = it->second;  // Finalize edits the map
    for (RoutineCore* c : list) Finalize(c, RoutineState::Stopped);
}

void RoutineScheduler::RunPass(RoutinePass pass) {
    auto& s = S();
    int idx = static_cast<int>(pass);
    if (s.passActive[idx]) return;  // a step cannot run its own pass again
    s.passActive[idx] = true;
    // Clears the flag on leaving the function, also by an exception; otherwise this pass would be
    // skipped from then on.
    struct Clear {
        bool& flag;
        ~Clear() { flag = false; }
    } clear{s.passActive[idx]};
    switch (pass) {
        case RoutinePass::Frame:
            RunFramePass(s);
            break;
        case RoutinePass::FixedUpdate:
            RunAllPass(s.fixedWaits);
            break;
        case RoutinePass::EndOfFrame:
            RunAllPass(s.endWaits);
            break;
    }
}

// Counts started routines, including those waiting for another. An awaited child shares its
// parent's core and is not counted separately.
int RoutineScheduler::RunningCount() {
    return S().running;
}

}  // namespace Engine
