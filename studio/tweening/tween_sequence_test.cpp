/*
 * Checks sequences through their handles, with time advanced by explicit Tick calls. Named tweens
 * write their start and completion to a log, so one comparison shows both the order of events and
 * that none came twice. The tests cover both modes, early completion, pausing, refused pushes and
 * appends, and handles that are empty or dead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/base/exceptions.h"
#include "studio/tweening/tween_handle.h"
#include "studio/tweening/tween_sequence.h"
#include "studio/tweening/tween_sequence_handle.h"
#include "studio/tweening/tweening_messages.h"
#include "studio/tweening/tweening_test_support.h"

namespace Tarnwick::Tweening::Runtime {
namespace {

using Testing::EnginesTest;

class Sequences : public EnginesTest {
protected:
    // A tween that logs its events under a name.
    TweenHandle Named(const std::string& name, float duration) {
        TweenHandle h = Tween::Create(duration);
        // The name is captured by value, because the callbacks run after this method has returned.
        // The log is reached through the fixture.
        h.AddOnStart([this, name] { log.push_back(name + " start"); }).AddOnComplete([this, name] {
            log.push_back(name + " complete");
        });
        return h;
    }
    std::vector<std::string> log;
};

TEST_F(Sequences, SequentialRunsOneAfterAnotherWithoutCarryOver) {
    TweenHandle a = Named("a", 1.0f);
    TweenHandle b = Named("b", 2.0f);
    TweenSequenceHandle s = TweenSequence::Create(SequenceMode::Sequential);
    s.Append(a);
    s.Append(b);
    s.AddOnComplete([this] { log.push_back("seq complete"); });
    EXPECT_FALSE(a.strongReferenceExist()) << "the sequence owns appended tweens";
    s.Push();
    Tick(1.5f);  // a completes; b gets its first update next time
    // The 0.5 left over from a is not carried on, so b needs two further steps of 1 to reach its
    // length of 2.
    EXPECT_FLOAT_EQ(b.GetValue()->Time(), 0.0f);
    Tick(1.0f);
    EXPECT_FLOAT_EQ(b.GetValue()->Time(), 1.0f);
    Tick(1.0f);
    EXPECT_EQ(log,
              (std::vector<std::string>{"a start", "a complete", "b start", "b complete", "seq complete"}));
    EXPECT_FALSE(s.IsAlive());
    EXPECT_FALSE(a.IsAlive());
}

TEST_F(Sequences, ParallelEndsWithLongestAndStopsTheRestOnce) {
    TweenHandle shortOne = Named("short", 0.5f);
    TweenHandle longOne = Named("long", 2.0f);
    TweenHandle unbounded = Named("loop", 0.25f);
    // One loop lasts only 0.25, but the rule compares the duration of the whole run, so this tween
    // outranks the one of length 2.
    unbounded.SetLoopType(LoopType::Repeat);
    auto s = TweenSequence::Create({shortOne, longOne, unbounded}, SequenceMode::Parallel);
    EXPECT_EQ(s.GetValue()->LongestTweenIndex(), 2) << "an unbounded loop is the longest";

    TweenHandle x = Named("x", 0.5f);
    TweenHandle y = Named("y", 2.0f);
    TweenHandle z = Named("z", 2.0f);
    // y replaces x because 2 is greater than 0.5; z does not replace y, because equal is not
    // greater.
    auto p = TweenSequence::Create(SequenceMode::Parallel, {x, y, z});
    EXPECT_EQ(p.GetValue()->LongestTweenIndex(), 1) << "the earlier tween wins a tie";
    p.AddOnComplete([this] { log.push_back("seq complete"); });
    p.Push();
    // The start entries are written before the first tick; clearing them leaves only what the
    // ticks add.
    log.clear();
    Tick(1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"x complete"}));
    Tick(1.0f);
    // At a total of 2, y and z end in the same tick, and the sequence reports only after its
    // members. x is not logged again, because stopped members are skipped.
    EXPECT_EQ(log, (std::vector<std::string>{"x complete", "y complete", "z complete", "seq complete"}));
}

TEST_F(Sequences, CompleteSettlesAtTheNextUpdate) {
    TweenHandle a = Named("a", 1.0f);
    TweenHandle b = Named("b", 1.0f);
    auto s = TweenSequence::Create({a, b}, SequenceMode::Parallel);
    s.AddOnComplete([this] { log.push_back("seq complete"); });
    s.Push();
    s.CompleteIfAlive();
    // The members report at once, but the sequence does not yet.
    EXPECT_EQ(log, (std::vector<std::string>{"a start", "b start", "a complete", "b complete"}));
    // A step of zero is enough, since the update only has to find the longest member stopped.
    Tick(0.0f);
    EXPECT_EQ(log.back(), "seq complete");
    EXPECT_FALSE(s.IsAlive());

    // Sequential with the first tween running: removed as completed, without its completion event.
    log.clear();
    TweenHandle c = Named("c", 1.0f);
    TweenHandle d = Named("d", 1.0f);
    // Without a mode this is sequential, where IsCompleted asks the last tween, here d, although c
    // is the current one.
    auto q = TweenSequence::Create({c, d});
    q.AddOnComplete([this] { log.push_back("seq complete"); });
    q.Push();
    q.CompleteIfAlive();
    Tick(0.0f);
    EXPECT_FALSE(q.IsAlive());
    EXPECT_EQ(std::count(log.begin(), log.end(), "seq complete"), 0);
}

TEST_F(Sequences, PushAndAppendMisuse) {
    auto empty = TweenSequence::Create();
    // Caught by hand instead of with EXPECT_THROW, because the message is compared too; FAIL
    // covers the case where nothing is thrown.
    try {
        empty.Push();
        FAIL();
    } catch (const ::Engine::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), Messages::SequenceWithoutTweens);
    }
    // The push threw before giving the sequence away, so the handle still owns it and could append
    // and push again.
    EXPECT_TRUE(empty.strongReferenceExist());

    TweenHandle a = Tween::Create(1.0f);
    auto s = TweenSequence::Create({a});
    s.Push();
    try {
        s.Push();
        FAIL();
    } catch (const ::Engine::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), Messages::SequenceAlreadyPushed);
    }
    TweenHandle late = Tween::Create(1.0f);
    // This misuse is logged and not thrown, so it is checked through the recorded errors, the
    // handle and the member count.
    s.Append(late);
    EXPECT_EQ(Errors(),
              (std::vector<std::string>{"TWEENING: Cannot Append Tween if TweenSequence already pushed."}));
    EXPECT_TRUE(late.strongReferenceExist());
    EXPECT_EQ(s.GetValue()->Tweens().size(), 1u);
}

// An engine that refuses the sequence (full) leaves it and its members unpushed; they push later.
TEST_F(Sequences, RefusedPushLeavesTheMembersUnpushed) {
    // Leaves room for one tween, which the filler takes, so the push of the sequence is refused.
    Slots().Init(1);
    TweenHandle filler = Tween::Create(10.0f);
    filler.Push();
    TweenHandle a = Tween::Create(1.0f);
    TweenHandle b = Tween::Create(1.0f);
    auto s = TweenSequence::Create({a, b});
    s.Push();
    EXPECT_EQ(Errors().size(), 1u) << "the engine reports its capacity";
    EXPECT_FALSE(s.GetValue()->Pushed());
    // Push marks the members before it asks the engine, so this checks that the marks were taken
    // back.
    for (const auto& t : s.GetValue()->Tweens()) EXPECT_FALSE(t->Pushed());
    filler.StopIfAlive();
    // The stop and one zero step make room again; the same sequence can then be pushed without
    // being rebuilt.
    Tick(0.0f);
    s.Push();
    EXPECT_TRUE(s.GetValue()->Pushed());
    for (const auto& t : s.GetValue()->Tweens()) EXPECT_TRUE(t->Pushed());
}

// A handle that no longer holds its tween is refused before anything changes.
TEST_F(Sequences, AppendChecksBeforeChangingTheSequence) {
    TweenHandle pushed = Tween::Create(1.0f);
    // The push takes the strong reference from the handle, which is the first thing Append checks
    // for.
    pushed.Push();
    auto s = TweenSequence::Create();
    try {
        s.Append(pushed);
        FAIL();
    } catch (const ::Engine::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), Messages::StrongReferenceDisposed);
    }
    EXPECT_TRUE(s.GetValue()->Tweens().empty());
    // Still -1, so the refused tween did not reach the longest rule either.
    EXPECT_EQ(s.GetValue()->LongestTweenIndex(), -1);

    TweenHandle once = Tween::Create(1.0f);
    s.Append(once);
    // The first append took the handle's strong reference, so the same tween cannot enter the list
    // twice this way.
    EXPECT_THROW(s.Append(once), ::Engine::InvalidOperationException);
    EXPECT_EQ(s.GetValue()->Tweens().size(), 1u);
}

TEST_F(Sequences, PauseFreezesMembersWithoutTheirEvents) {
    TweenHandle a = Tween::Create(1.0f);
    int memberPauses = 0;
    a.AddOnPauseChanged([&](ITween&, bool) { ++memberPauses; });
    auto s = TweenSequence::Create({a});
    s.Push();
    s.SetPauseIfAlive(true);
    Tick(0.5f);
    // The 0.5 that passed during the pause is not made up later: after resuming, another 0.5
    // brings the time to 0.5, not 1.
    EXPECT_FLOAT_EQ(a.GetValue()->Time(), 0.0f);
    s.SetPauseIfAlive(false);
    Tick(0.5f);
    EXPECT_FLOAT_EQ(a.GetValue()->Time(), 0.5f);
    // The pause belongs to the sequence alone; the member's time stood still without its own event
    // being raised.
    EXPECT_EQ(memberPauses, 0);
    EXPECT_TRUE(a.GetValue()->Pushed()) << "members refuse modules and pushes of their own";
}

TEST_F(Sequences, IfAliveOperationsOnEmptyAndDeadHandlesDoNothing) {
    TweenHandle empty = TweenHandle::Empty();
    int calls = 0;
    // An empty handle has no tween behind it, so these calls must return quietly where others
    // would throw or dereference null.
    empty.StopIfAlive(true);
    empty.CompleteIfAlive();
    empty.SetPauseIfAlive(true);
    empty.ResetValuesIfAlive();
    empty.AddOnCompleteIfAlive([&](ITween&) { ++calls; });
    EXPECT_FALSE(empty.IsAlive());
    EXPECT_EQ(empty.Value(), nullptr);

    TweenHandle h = Tween::Create(0.5f);
    h.Push();
    h.AddOnUpdate([&] { ++calls; });  // a fluent call still reaches a running tween
    Tick(0.5f);
    // The single step both updates and ends the tween, so the callback added after the push has
    // run exactly once.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(h.IsAlive());
    h.AddOnCompleteIfAlive([&](ITween&) { ++calls; });
    h.CompleteIfAlive();
    // Still 1, so neither the callback offered to the dead handle nor the late completion had an
    // effect.
    EXPECT_EQ(calls, 1);

    TweenHandle zero = Tween::Create(0.0f);
    // Starts at -1, so that reading 0 afterwards shows the callback really ran, and that a tween
    // of length zero passes 0 even for a step of 1.
    float raw = -1.0f;
    zero.AddOnUpdate([&](float, float r) { raw = r; }).Push();
    Tick(1.0f);
    EXPECT_FLOAT_EQ(raw, 0.0f);
}

}  // namespace
}  // namespace Tarnwick::Tweening::Runtime
