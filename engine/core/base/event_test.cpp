/*
 * Checks what Event does when its handler list changes or a handler throws while a raise is under
 * way, then how Owner, sinks and subscriptions limit who may raise and clear. Handlers write to
 * local logs or counters, so each expected value shows both which handlers ran and in what order.
 */
#include "engine/core/base/event.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {
using Engine::Event;

struct Listener {
    std::vector<int>* log;
    int id;
    void On(int v) { log->push_back(id * 100 + v); }
};

TEST(Event, RaiseWalksSnapshotAndNestedAddsRunNextTime) {
    Event<int> e;
    std::vector<int> log;
    Engine::EventToken late = 0;
    e.Add([&](int v) {
        log.push_back(v);
        // The guard on late makes the handler subscribe once; without it the second raise would
        // add another -w handler for a third.
        if (!late) late = e.Add([&](int w) { log.push_back(-w); });
    });
    e.Raise(1);
    EXPECT_EQ(log, (std::vector<int>{1}));
    e.Raise(2);
    EXPECT_EQ(log, (std::vector<int>{1, 2, -2}));
}

TEST(Event, RemoveDropsLastEqualEntryAndIgnoresAbsent) {
    Event<int> e;
    std::vector<int> log;
    Listener a{&log, 1}, b{&log, 2};
    e.Add(&a, &Listener::On);
    e.Add(&b, &Listener::On);
    e.Add(&a, &Listener::On);
    EXPECT_TRUE(e.Remove(&a, &Listener::On));
    e.Raise(5);
    // The calls give 1 * 100 + 5 and 2 * 100 + 5. Dropping the first a entry instead would leave b
    // ahead of a and log 205, 105.
    EXPECT_EQ(log, (std::vector<int>{105, 205}));
    Listener c{&log, 3};
    EXPECT_FALSE(e.Remove(&c, &Listener::On));
    EXPECT_EQ(e.Count(), 2u);
}

TEST(Event, RemovedDuringRaiseStillRunsThisTime) {
    Event<> e;
    int second = 0;
    Engine::EventToken t2 = 0;
    // Captures t2 by reference because the token is assigned only after this handler is added.
    e.Add([&] { e.Remove(t2); });
    t2 = e.Add([&] { ++second; });
    e.Raise();
    e.Raise();
    EXPECT_EQ(second, 1);
}

TEST(Event, ThrowingHandlerStopsRaiseAndPropagates) {
    Event<> e;
    int after = 0;
    e.Add([] { throw std::runtime_error("boom"); });
    e.Add([&] { ++after; });
    EXPECT_THROW(e.Raise(), std::runtime_error);
    EXPECT_EQ(after, 0);
}

TEST(Event, RaiseThenClearSkipsHandlersAddedDuringRaise) {
    Event<> e;
    int added = 0, first = 0;
    e.Add([&] {
        ++first;
        e.Add([&] { ++added; });
    });
    e.RaiseThenClear();
    // Runs nothing: the clear took away the original handler and the one it had just added.
    e.Raise();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(added, 0);
    EXPECT_TRUE(e.IsEmpty());
}
template <class E>
concept Raisable = requires(E& e) {
    e.Raise(1);
};
template <class E>
concept Clearable = requires(E& e) {
    e.Clear();
};
// The concepts turn a call that does not compile into false, so the asserts below can prove an
// operation is unavailable.
template <class E>
concept Subscribable = requires(E& e) {
    e += [](int) {};
};

class Owner {
public:
    Engine::OwnedEvent<Owner, int> Changed;
    void Change(int v) { Changed.Raise(v); }
    void Reset() { Changed.Clear(); }
};

// Subscribers of an owned event or a sink add and remove; only the owner raises and clears.
static_assert(Raisable<Event<int>> && Clearable<Event<int>>);
static_assert(!Raisable<Engine::OwnedEvent<Owner, int>> && !Clearable<Engine::OwnedEvent<Owner, int>>);
static_assert(!Raisable<Engine::EventSink<int>> && Subscribable<Engine::EventSink<int>>);
static_assert(Subscribable<Engine::OwnedEvent<Owner, int>>);

TEST(Event, OwnerRaisesAndClearsItsOwnedEvent) {
    Owner owner;
    std::vector<int> seen;
    Engine::EventSink<int>& sink = owner.Changed;
    {
        Engine::Subscription sub(sink, sink.Add([&](int v) { seen.push_back(v); }));
        owner.Change(3);
    }
    owner.Change(4);  // the subscription ended
    sink += [&](int v) { seen.push_back(-v); };
    owner.Change(5);
    owner.Reset();
    owner.Change(6);
    // 4 falls between the two subscriptions and 6 comes after Reset, so neither is logged.
    EXPECT_EQ(seen, (std::vector<int>{3, -5}));
}
}  // namespace
