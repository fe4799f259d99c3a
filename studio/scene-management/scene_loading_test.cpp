// Scene loads and unloads by handle, one-shot callbacks, the active handle, paths and filters.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/base/exceptions.h"
#include "engine/core/waits.h"
#include "studio/scene-management/scene_management_messages.h"
#include "studio/scene-management/scene_management_test_support.h"
#include "studio/scene-management/scene_manager.h"
#include "studio/scene-management/world_graph_project_settings.h"

namespace SceneManagementTest {
namespace {

using ::Engine::LoadSceneMode;
using ::Engine::Scene;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Manager = SM::SceneManager;

// The scene manager started with settings that only switch the init sequence on.
class SceneLoadingTest : public SceneTest {
protected:
    // The order matters: the base registers the types and sets the build list before anything
    // loads, and Boot is loaded before the manager starts, so it comes first in LoadedPaths. The
    // frame after Init lets start-up work run before the test body counts its own frames.
    void SetUp() override {
        SceneTest::SetUp();
        ::Engine::SceneManager::LoadScene("scenes/Boot");
        auto settings = ::Engine::ConfigAsset::CreateInstance<SM::WorldGraphProjectSettings>();
        settings->set_ExecuteInitSequence(true);
        Manager::Init();
        Frame();
    }
    // Starts a routine on the scene manager's engine object.
    static ::Engine::RoutineHandle Run(::Engine::Routine r) { return Manager::Engine::Run(std::move(r)); }
    // The callback keeps a pointer to the fixture and a copy of the id. For id "first" it writes
    // "first levels/L1 additive"; a mode other than Additive is written as single.
    Manager::SceneLoadCallback Record(const std::string& id) {
        return [this, id](Scene s, LoadSceneMode mode) {
            trace.push_back(id + " " + s.path() +
                            (mode == LoadSceneMode::Additive ? " additive" : " single"));
        };
    }
    std::vector<std::string> trace;
};

TEST_F(SceneLoadingTest, TheFirstCompletedLoadOfAPathCallsEveryCallbackOnce) {
    auto l1 = Handle("levels/L1", "L1");
    // Same path, different GUID: callbacks wait under the path, so both handles share one list.
    auto handleTwin = Handle("levels/L1", "L1-twin");
    auto first = Run(Manager::LoadSceneAsync(l1, LoadSceneMode::Additive, Record("first")));
    auto second = Run(Manager::LoadSceneAsync(handleTwin, LoadSceneMode::Additive, Record("second")));
    // Loads a further copy of the scene but leaves no callback, so it adds nothing to the trace.
    auto silent = Run(Manager::LoadSceneAsync(l1, LoadSceneMode::Additive));
    EXPECT_THAT(trace, IsEmpty());
    EXPECT_TRUE(first.IsRunning());

    // The routine sees the callbacks done when it resumes.
    std::vector<std::string> seenAfter;
    // The lambda is handed over, not called here: a coroutine reaches its captures through the
    // lambda object, and a temporary one called in place would be gone by the first resume.
    Run(::Engine::Routine::Deferred([&]() -> ::Engine::Routine {
        ::Engine::Routine load = Manager::LoadSceneAsync(l1, LoadSceneMode::Additive, Record("third"));
        co_await load;
        seenAfter = trace;
    }));
    // All four loads complete in this frame. The first one uses up the list, so three callbacks
    // give three entries, not three for each load.
    Frame();
    EXPECT_THAT(trace, ElementsAre("first levels/L1 additive", "second levels/L1 additive",
                                   "third levels/L1 additive"))
        << "the first load calls every callback registered for its path, in request order";
    EXPECT_EQ(seenAfter, trace) << "callbacks run before the waiting routine resumes";
    EXPECT_TRUE(first.IsFinished());
    EXPECT_TRUE(second.IsFinished());
    EXPECT_TRUE(silent.IsFinished());
    // Requests for one path are not merged: four additive loads leave four copies beside Boot.
    EXPECT_THAT(LoadedPaths(),
                ElementsAre("scenes/Boot", "levels/L1", "levels/L1", "levels/L1", "levels/L1"));

    trace.clear();
    // Single mode replaces all five loaded scenes with one new copy of levels/L1.
    auto again = Run(Manager::LoadSceneAsync(l1, LoadSceneMode::Single));
    Frame();
    EXPECT_THAT(trace, IsEmpty()) << "callbacks are one-shot";
    EXPECT_THAT(LoadedPaths(), ElementsAre("levels/L1"));
    EXPECT_TRUE(::Engine::Object::FindObjectOfType<Manager::Engine>() != nullptr)
        << "the engine object survives";
}

TEST_F(SceneLoadingTest, CallbacksAreKeyedByExactPath) {
    auto lower = Handle("levels/l1", "lower");  // not in the build: its load fails
    auto failed = Run(Manager::LoadSceneAsync(lower, LoadSceneMode::Additive, Record("lower")));
    // The error is logged during the request itself, before any frame, while the routine still
    // needs a frame to end.
    EXPECT_THAT(Logs(::Engine::LogType::Error), ElementsAre(HasSubstr("levels/l1")));
    EXPECT_TRUE(failed.IsRunning());
    Frame();
    EXPECT_TRUE(failed.IsFinished()) << "a path outside the build ends after one frame";

    // Differs from the failed request only in the case of one letter, so a lookup that ignored
    // case would call "lower" here as well.
    Run(Manager::LoadSceneAsync(Handle("levels/L1", "L1"), LoadSceneMode::Additive, Record("upper")));
    Frame();
    EXPECT_THAT(trace, ElementsAre("upper levels/L1 additive")) << "the lower-case request stays waiting";
}

TEST_F(SceneLoadingTest, AThrowingCallbackStopsTheRestAndKeepsThePathWaiting) {
    auto l2 = Handle("levels/L2", "L2");
    // Only the first run of b throws: the check sees 1, then 0.
    int throws = 1;
    Run(Manager::LoadSceneAsync(l2, LoadSceneMode::Additive, Record("a")));
    Run(Manager::LoadSceneAsync(l2, LoadSceneMode::Additive, [&](Scene, LoadSceneMode) {
        // Traced before the throw, so the failed run leaves its mark too.
        trace.push_back("b");
        if (throws-- > 0) throw std::runtime_error("callback failed");
    }));
    Run(Manager::LoadSceneAsync(l2, LoadSceneMode::Additive, Record("c")));
    Frame();
    // Three loads complete in this frame: the first stops at b and keeps the list, the second calls
    // the whole list again, the third finds none.
    EXPECT_THAT(
        trace, ElementsAre("a levels/L2 additive", "b", "a levels/L2 additive", "b", "c levels/L2 additive"));
    // The exception ends in the log and does not leave Frame, so the other two loads still
    // complete.
    EXPECT_THAT(Logs(::Engine::LogType::Exception), ElementsAre(HasSubstr("callback failed")));

    trace.clear();
    // One more load of the path traces nothing: the second run above went through the whole list
    // and used it up.
    Manager::LoadScene(l2, LoadSceneMode::Additive);
    EXPECT_THAT(trace, IsEmpty());
}

TEST_F(SceneLoadingTest, ACallbackMayRequestTheSamePathAgain) {
    auto l3 = Handle("levels/L3", "L3");
    // The inner request registers its callback while the list of the same path is being called.
    // Its own load completes one frame later, so the callback has to outlast the clean-up after
    // the outer call.
    Run(Manager::LoadSceneAsync(l3, LoadSceneMode::Additive, [&](Scene, LoadSceneMode) {
        trace.push_back("outer");
        Run(Manager::LoadSceneAsync(l3, LoadSceneMode::Additive, Record("inner")));
    }));
    Frame();
    EXPECT_THAT(trace, ElementsAre("outer"));
    Frame();
    EXPECT_THAT(trace, ElementsAre("outer", "inner levels/L3 additive"))
        << "a callback added during the calls is kept";
}

TEST_F(SceneLoadingTest, UnloadWaitsForTheEngine) {
    Scene menu = Manager::LoadScene(Handle("scenes/Menu", "Menu"), LoadSceneMode::Additive);
    // This only requests the unload; until the next frame the scene still counts as loaded.
    auto unload = Run(Manager::UnloadSceneAsync(menu));
    EXPECT_TRUE(unload.IsRunning());
    EXPECT_THAT(LoadedPaths(), ElementsAre("scenes/Boot", "scenes/Menu"));
    Frame();
    EXPECT_TRUE(unload.IsFinished());
    EXPECT_THAT(LoadedPaths(), ElementsAre("scenes/Boot"));
}

TEST_F(SceneLoadingTest, SetActiveSceneRecordsTheHandleUntilAnotherSceneBecomesActive) {
    auto menuHandle = Handle("scenes/Menu", "Menu");
    auto l1Handle = Handle("levels/L1", "L1");
    Scene menu = Manager::LoadScene(menuHandle, LoadSceneMode::Additive);
    Scene l1 = Manager::LoadScene(l1Handle, LoadSceneMode::Additive);

    EXPECT_TRUE(Manager::SetActiveScene(menu, menuHandle));
    EXPECT_EQ(Manager::GetActiveScene(), menu);
    EXPECT_EQ(Manager::ActiveHandle(), menuHandle);
    // The scene overload returns false when nothing changes, and the handle is recorded only on
    // true; otherwise ActiveHandle would now name l1Handle for the menu scene.
    EXPECT_FALSE(Manager::SetActiveScene(menu, l1Handle)) << "already active";
    EXPECT_EQ(Manager::ActiveHandle(), menuHandle) << "the previous handle is kept";
    // The handle overload answers whether a loaded scene was found for the handle, so an already
    // active scene gives true here and false in the overload above.
    EXPECT_TRUE(Manager::SetActiveScene(menuHandle)) << "true also when already active";
    EXPECT_FALSE(Manager::SetActiveScene(Scene{}, l1Handle)) << "the engine refuses an invalid scene";
    EXPECT_EQ(Manager::ActiveHandle(), menuHandle);

    // A second copy of the same path, made active by someone else, keeps the handle.
    Scene menu2 = ::Engine::SceneManager::LoadScene("scenes/Menu", LoadSceneMode::Additive);
    ::Engine::SceneManager::SetActiveScene(menu2);
    // The recorded handle is matched to the active scene by path: menu2 is a different scene, but
    // its path is still scenes/Menu.
    EXPECT_EQ(Manager::ActiveHandle(), menuHandle);
    ::Engine::SceneManager::SetActiveScene(l1);
    EXPECT_EQ(Manager::ActiveHandle(), nullptr) << "another scene active behind the manager's back";

    EXPECT_TRUE(Manager::SetActiveScene(l1Handle));
    EXPECT_EQ(Manager::ActiveHandle(), nullptr) << "the scene was active already: nothing recorded";
    // Two copies of scenes/Menu are loaded at this point, menu and menu2; the lookup takes the
    // earlier one.
    EXPECT_TRUE(Manager::SetActiveScene(menuHandle));
    EXPECT_EQ(Manager::GetActiveScene(), menu) << "the first loaded scene of the path";

    auto l3Handle = Handle("levels/L3", "L3");
    // levels/L3 is in the build list but has not been loaded, so the lookup finds no scene, logs
    // the text and leaves the active scene alone.
    EXPECT_FALSE(Manager::SetActiveScene(l3Handle));
    EXPECT_THAT(Logs(),
                ElementsAre(::Engine::Format(SM::SceneManagementText::HandleNotFound, l3Handle->ToString())));
    EXPECT_EQ(::Engine::Debug::Captured().back().contextInstanceId, Manager::logger()->GetInstanceID());
    EXPECT_EQ(Manager::logger()->ToString(), "SceneManager");
}

TEST_F(SceneLoadingTest, LoadedPathsAreReadStepByStep) {
    Manager::LoadScene(Handle("scenes/Menu", "Menu"), LoadSceneMode::Additive);
    std::vector<std::string> seen;
    // The paths are produced while the loop runs, not copied up front: levels/L2 is loaded during
    // the first step and still turns up as the third path. LoadScene needs no frame for this.
    for (const auto& path : Manager::GetLoadedScenesPaths()) {
        seen.push_back(path);
        if (seen.size() == 1) Manager::LoadScene(Handle("levels/L2", "L2"), LoadSceneMode::Additive);
    }
    EXPECT_THAT(seen, ElementsAre("scenes/Boot", "scenes/Menu", "levels/L2"));

    Manager::LoadScenesAdditive({Handle("levels/L3", "L3"), Handle("levels/L1", "L1")});
    EXPECT_THAT(LoadedPaths(),
                ElementsAre("scenes/Boot", "scenes/Menu", "levels/L2", "levels/L3", "levels/L1"));
    // The lookup goes by path, so a new handle with another GUID finds the scene, while a path in
    // different case does not.
    EXPECT_EQ(Manager::GetSceneFromHandle(Handle("levels/L3", "again")).path(), "levels/L3");
    EXPECT_FALSE(Manager::GetSceneFromHandle(Handle("LEVELS/L3", "case")).IsValid());
}

TEST_F(SceneLoadingTest, ExceptFiltersByExactPath) {
    auto menu = Handle("scenes/Menu", "Menu");
    auto l1 = Handle("levels/L1", "L1");
    auto upper = Handle("LEVELS/L1", "Upper");
    auto boot = Handle("scenes/Boot", "Boot");
    std::vector<Ref<SM::SceneHandle>> all{menu, l1, upper, boot};
    EXPECT_THAT(
        Names([&] {
            std::vector<Ref<SM::SceneHandle>> out;
            // Only l1 is dropped. "scenes/menu" differs from scenes/Menu in case and so does
            // levels/L1 from LEVELS/L1, which leaves Menu, Upper and Boot in their original order.
            for (const auto& h : Manager::Except(all, std::vector<std::string>{"levels/L1", "scenes/menu"}))
                out.push_back(h);
            return out;
        }()),
        ElementsAre("Menu", "Upper", "Boot"));
    Scene l1Scene = Manager::LoadScene(l1, LoadSceneMode::Additive);
    EXPECT_THAT(
        Names([&] {
            std::vector<Ref<SM::SceneHandle>> out;
            // The scene overload filters by the paths of the scenes. The additive load left Boot
            // active, so levels/L1 and scenes/Boot are removed.
            for (const auto& h : Manager::Except(all, std::vector<Scene>{l1Scene, Manager::GetActiveScene()}))
                out.push_back(h);
            return out;
        }()),
        ElementsAre("Menu", "Upper"));
}

TEST_F(SceneLoadingTest, LogLinesNameTheTypeAndTheObject) {
    auto handle = Handle("levels/L1", "Level one");
    // The object passed in gives the line its type and name, and becomes the context of the log
    // entry.
    Manager::Log("hello", handle.Get(), ::Engine::LogType::Warning);
    EXPECT_THAT(Logs(::Engine::LogType::Warning), ElementsAre("SceneHandle (Level one): hello"));
    EXPECT_EQ(::Engine::Debug::Captured().back().contextInstanceId, handle->GetInstanceID());
}

}  // namespace
}  // namespace SceneManagementTest
