/*
 * Checks when the dispatcher wraps an action in the runtime hooks and when it runs it directly.
 * The fixture installs hooks that write "attach" and "detach" to a journal, and the actions write
 * to the same journal, so one ordered list shows what ran around what. Each test then compares
 * that list, or the persistent scene's objects, with what it expects.
 */
#include "publisher-sdk/anr-checker/android_callback_dispatcher.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "publisher-sdk/anr-checker/anr_checker_types.h"

namespace QuenloSDK::Module::AnrChecker {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class AndroidCallbackDispatcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTypes();
        AndroidCallbackDispatcher::SetRuntimeHooks(
            {[this] { Record("attach"); }, [this] { Record("detach"); }});
    }
    // Hooks and actions also run on the helper thread, hence the lock.
    void Record(const std::string& what) {
        std::lock_guard lock(_mutex);
        journal.push_back(what);
    }
    // Runs CheckThreadAttach on another thread, recording the action; `fail` makes it throw.
    void AttachFromOtherThread(bool fail) {
        // The exception is caught inside the thread, since one that leaves a thread's function
        // ends the process. The join makes the journal complete before the caller reads it.
        std::thread other([&] {
            try {
                AndroidCallbackDispatcher::CheckThreadAttach([&] {
                    Record("action");
                    if (fail) throw std::runtime_error("failed");
                });
            } catch (const std::runtime_error&) {
                Record("thrown");
            }
        });
        other.join();
    }
    static int PersistentObjectsNamed(const std::string& name) {
        int n = 0;
        for (const auto& go : ::Engine::SceneRegistry::PersistentScene().GetRootGameObjects())
            n += go->name() == name;
        return n;
    }

    std::mutex _mutex;
    std::vector<std::string> journal;
};

TEST_F(AndroidCallbackDispatcherTest, OnePersistentDispatcherRecordsTheMainThread) {
    AndroidCallbackDispatcher::Initialize();
    // The second call finds the instance and returns early, so the count below is 1, not 2.
    AndroidCallbackDispatcher::Initialize();
    EXPECT_EQ(PersistentObjectsNamed(AndroidCallbackDispatcher::ObjectName), 1);
    ASSERT_TRUE(AndroidCallbackDispatcher::Instance());
    EXPECT_EQ(AndroidCallbackDispatcher::Instance()->MainThread(), std::this_thread::get_id());
}

TEST_F(AndroidCallbackDispatcherTest, OnlyOtherThreadsAreAttachedAroundTheAction) {
    AndroidCallbackDispatcher::Initialize();
    AndroidCallbackDispatcher::CheckThreadAttach([&] { Record("main action"); });
    AttachFromOtherThread(false);
    AttachFromOtherThread(true);
    // The main thread's action has no hooks around it. In the failing run "detach" comes before
    // "thrown", because unwinding destroys the detach guard before the catch block runs.
    EXPECT_THAT(journal, ElementsAre("main action", "attach", "action", "detach", "attach", "action",
                                     "detach", "thrown"));
}

TEST_F(AndroidCallbackDispatcherTest, WithoutADispatcherEveryThreadRunsAtOnce) {
    // The hooks are set but no main thread is recorded yet, so neither is called.
    AttachFromOtherThread(false);
    AndroidCallbackDispatcher::Initialize();
    ::Engine::Object::DestroyImmediate(AndroidCallbackDispatcher::Instance()->gameObject());
    // Destroying the dispatcher cleared the recorded thread through OnDestroy, which brings back
    // the at-once path.
    AttachFromOtherThread(false);
    EXPECT_THAT(journal, ElementsAre("action", "action"));
}

}  // namespace
}  // namespace QuenloSDK::Module::AnrChecker
