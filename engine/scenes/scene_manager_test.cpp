/*
 * Drives SceneManager through whole frames and checks the exact order of callbacks and events. The
 * fixture replaces the scene file reader with a loader that builds objects from recipes, each with
 * a Probe; probes and event handlers append to gTrace, which the tests compare as one list. Tests
 * clear the trace before the step they examine, so earlier callbacks don't count. Step runs one
 * frame, which is what carries queued operations and pending Starts.
 */
#include "engine/scenes/scene_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/build_list.h"
#include "engine/core/base/exceptions.h"
#include "engine/core/debug.h"
#include "engine/core/frame_loop.h"
#include "engine/core/lifecycle.h"
#include "engine/core/routine.h"
#include "engine/core/script_behaviour.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace Engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Global because probes, created by the loader, and the event lambdas write to it without a link
// to the fixture. SetUp empties it, since it outlives each test.
std::vector<std::string> gTrace;

// Records its callbacks as "<id>.<Hook>".
class Probe : public ScriptBehaviour {
public:
    std::string id;
    std::function<void()> onAwake;

    void Awake() override {
        gTrace.push_back(id + ".Awake");
        if (onAwake) onAwake();
    }
    void OnEnable() override { gTrace.push_back(id + ".OnEnable"); }
    void Start() override { gTrace.push_back(id + ".Start"); }
    void OnDisable() override { gTrace.push_back(id + ".OnDisable"); }
    void OnDestroy() override { gTrace.push_back(id + ".OnDestroy"); }
};

// An invalid scene prints as "-", so a trace shows a previous scene that was unloaded, or the lack
// of one.
std::string Label(Scene s) {
    return s.IsValid() ? s.name() : std::string("-");
}

class SceneManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        gTrace.clear();
        // Build indices follow this order: Boot 0, Menu 1, Level_01 2, Broken 3. Broken has no
        // recipe, so it resolves but its loader call throws.
        BuildList::Set({"scenes/Boot", "scenes/Menu", "levels/Level_01", "scenes/Broken"});
        // Each scene: its objects by name; a probe per object, id "<object>".
        recipes = {{"scenes/Boot", {"b1"}}, {"scenes/Menu", {"m1", "m2"}}, {"levels/Level_01", {"l1"}}};
        SceneManager::SetObjectLoader([this](const std::string& path, Scene target) {
            auto it = recipes.find(path);
            if (it == recipes.end()) throw Exception("no scene file for this path");
            // Holds back Awake and OnEnable until the lambda's scope ends. So id and onAwake are
            // set before Awake reads them, and all Awakes of a scene come before its first
            // OnEnable.
            Lifecycle::ActivationBatch batch;
            for (const auto& name : it->second) {
                auto go = GameObject::Create(name, target);
                auto probe = go->AddComponent<Probe>();
                probe->id = name;
                if (auto hook = awakeHooks.find(name); hook != awakeHooks.end())
                    probe->onAwake = hook->second;
            }
        });
        SceneManager::sceneLoaded() +=
            [](Scene s, LoadSceneMode m) { gTrace.push_back("loaded " + Label(s) + " " + ToString(m)); };
        SceneManager::sceneUnloaded() +=
            [](Scene s) { gTrace.push_back("unloaded " + s.name() + " " + s.path()); };
        SceneManager::activeSceneChanged() +=
            [](Scene from, Scene to) { gTrace.push_back("active " + Label(from) + " -> " + Label(to)); };
    }

    static void Frame() { Step(1.0 / 60.0); }
    static std::string RootName(Scene s, int i = 0) { return s.GetRootGameObjects().at(i)->name(); }

    std::map<std::string, std::vector<std::string>> recipes;
    std::map<std::string, std::function<void()>> awakeHooks;
};

TEST_F(SceneManagerTest, SingleLoadReplacesEveryLoadedSceneInsideTheCallButKeepsThePersistentOne) {
    Scene boot = SceneManager::LoadScene("scenes/Boot");
    EXPECT_THAT(gTrace, ElementsAre("b1.Awake", "b1.OnEnable", "active - -> Boot", "loaded Boot Single"))
        << "the stand-in scene of an empty world goes silently";
    auto keeper = GameObject::Create("keeper");
    keeper->AddComponent<Probe>()->id = "keep";
    Object::DontDestroyOnLoad(keeper);
    SceneManager::LoadScene("Menu", LoadSceneMode::Additive);
    // These frames use up the Starts of b1, keep, m1 and m2, so the last trace of this test holds
    // only l1.Start. They also move the level clock off 0, so the 0 after the load proves a reset.
    Frame();
    Frame();
    EXPECT_GT(Time::timeSinceLevelLoad(), 0.0f);

    gTrace.clear();
    // Index 2 is levels/Level_01. Boot and Menu go in load order, and "keep" stays out of the
    // trace because its scene isn't unloaded.
    Scene level = SceneManager::LoadScene(2);
    EXPECT_THAT(gTrace,
                ElementsAre("b1.OnDisable", "b1.OnDestroy", "unloaded Boot scenes/Boot", "m1.OnDisable",
                            "m1.OnDestroy", "m2.OnDisable", "m2.OnDestroy", "unloaded Menu scenes/Menu",
                            "l1.Awake", "l1.OnEnable", "active - -> Level_01", "loaded Level_01 Single"))
        << "an unloaded previous scene reads as invalid";
    EXPECT_FALSE(boot.IsValid());
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetSceneAt(0), level);
    EXPECT_EQ(SceneManager::GetActiveScene(), level);
    EXPECT_EQ(level.path(), "levels/Level_01");
    EXPECT_EQ(level.buildIndex(), 2);
    EXPECT_EQ(Time::timeSinceLevelLoad(), 0.0f) << "a Single load restarts the level clock";
    EXPECT_TRUE(keeper != nullptr);

    gTrace.clear();
    Frame();
    EXPECT_THAT(gTrace, ElementsAre("l1.Start")) << "Start comes with the next frame";
}

TEST_F(SceneManagerTest, AdditiveLoadsKeepTheActiveSceneAndEachLoadMakesNewCopies) {
    Scene first = SceneManager::LoadScene("scenes/Menu", LoadSceneMode::Additive);
    EXPECT_EQ(SceneManager::GetActiveScene(), first) << "the first scene becomes active even when additive";
    gTrace.clear();
    // No "active" entry follows: the first Menu is a real active scene and keeps its role.
    Scene second = SceneManager::LoadScene("scenes/Menu", LoadSceneMode::Additive);
    EXPECT_THAT(gTrace,
                ElementsAre("m1.Awake", "m2.Awake", "m1.OnEnable", "m2.OnEnable", "loaded Menu Additive"));
    EXPECT_NE(first, second);
    EXPECT_EQ(SceneManager::GetActiveScene(), first);
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_NE(first.GetRootGameObjects()[0], second.GetRootGameObjects()[0]);
    // Both copies match these lookups, and the first loaded wins. The path is compared after its
    // extension is cut off.
    EXPECT_EQ(SceneManager::GetSceneByPath("scenes/Menu.scene.json"), first);
    EXPECT_EQ(SceneManager::GetSceneByName("Menu"), first);
    EXPECT_EQ(SceneManager::GetSceneByBuildIndex(1), first);
    EXPECT_FALSE(SceneManager::GetSceneByPath("scenes/Boot").IsValid());
}

TEST_F(SceneManagerTest, FailedLoadsLogAClearErrorAndChangeNothingTheyCannotStart) {
    Scene boot = SceneManager::LoadScene("scenes/Boot");
    struct Case {
        const char* name;
        std::function<bool()> load;  // true when the call gave "none"
        const char* error;
    };
    // Broken has to be loaded additively: a Single load would unload Boot before the loader
    // throws, and the checks after the loop need Boot alive.
    const Case cases[] = {
        {"unknown path", [] { return !SceneManager::LoadScene("scenes/Nowhere").IsValid(); },
         "Scene 'scenes/Nowhere' couldn't be loaded because it is not in the build list"},
        {"unknown index", [] { return !SceneManager::LoadScene(9, LoadSceneMode::Additive).IsValid(); },
         "Scene with build index 9 couldn't be loaded because the build list has 4 scenes"},
        {"async unknown path", [] { return SceneManager::LoadSceneAsync("Nowhere") == nullptr; },
         "Scene 'Nowhere' couldn't be loaded because it is not in the build list"},
        {"async negative index", [] { return SceneManager::LoadSceneAsync(-1) == nullptr; },
         "Scene with build index -1 couldn't be loaded because the build list has 4 scenes"},
        {"missing file, additive",
         [] { return !SceneManager::LoadScene("scenes/Broken", LoadSceneMode::Additive).IsValid(); },
         "Scene 'scenes/Broken' couldn't be loaded: no scene file for this path"},
        {"unload of the persistent scene",
         [] { return SceneManager::UnloadSceneAsync(SceneRegistry::PersistentScene()) == nullptr; },
         "Scene to unload is invalid"},
        {"unload of no scene", [] { return SceneManager::UnloadSceneAsync(Scene{}) == nullptr; },
         "Scene to unload is invalid"},
    };
    gTrace.clear();
    for (const auto& c : cases) {
        Debug::ClearCaptured();
        EXPECT_TRUE(c.load()) << c.name;
        EXPECT_THAT(Debug::CapturedMessages(LogType::Error), ElementsAre(c.error)) << c.name;
    }
    Frame();
    // b1.Start was pending from the first load, as no frame had run yet. Being the sole entry, it
    // shows that the failed calls raised no event and left no operation that ran in this frame.
    EXPECT_THAT(gTrace, ElementsAre("b1.Start")) << "no scene event, no unload";
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene(), boot);
}

TEST_F(SceneManagerTest, AsyncLoadCompletesAfterLoadFramesBeforeTheAwaitingRoutineResumes) {
    SceneManager::LoadScene("scenes/Boot");
    auto host = GameObject::Create("host");
    Object::DontDestroyOnLoad(host);
    auto probe = host->AddComponent<Probe>();
    probe->id = "host";
    Frame();
    SceneManager::set_loadFrames(3);
    gTrace.clear();
    const int requested = Time::frameCount();
    auto op = SceneManager::LoadSceneAsync("Level_01", LoadSceneMode::Additive);
    ASSERT_NE(op, nullptr);
    // DoLoad is over when completed is raised, hence the entry after "loaded". std::to_string
    // prints a float 1 as "1.000000".
    op->completed() +=
        [](AsyncOperation& o) { gTrace.push_back("completed " + std::to_string(o.progress())); };
    int resumedAt = 0;
    // The routine takes op and resumedAt as parameters, not captures: parameters live in the
    // coroutine frame, while the lambda object, with any captures, is gone after this statement.
    // resumedAt is bound by reference and outlives the frames stepped here.
    probe->StartCoroutine([](std::shared_ptr<AsyncOperation> o, int& at) -> Routine {
        co_await o;
        gTrace.push_back("resumed");
        at = Time::frameCount();
    }(op, resumedAt));

    // The load is due at requested + 3. These two frames reach requested + 1 and + 2, so nothing
    // runs yet; the third one gets there.
    for (int i = 1; i <= 2; ++i) {
        Frame();
        EXPECT_FALSE(op->isDone()) << "frame " << i;
        EXPECT_EQ(op->progress(), 0.0f);
    }
    EXPECT_THAT(gTrace, ElementsAre());
    Frame();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(resumedAt, requested + 3);
    EXPECT_THAT(gTrace, ElementsAre("l1.Awake", "l1.OnEnable", "loaded Level_01 Additive",
                                    "completed 1.000000", "l1.Start", "resumed"));
}

TEST_F(SceneManagerTest, HeldActivationWaitsAndHoldsBackLaterOperations) {
    Scene boot = SceneManager::LoadScene("scenes/Boot");
    gTrace.clear();
    auto load = SceneManager::LoadSceneAsync("scenes/Menu", LoadSceneMode::Additive);
    // With the default of 1 frame, both operations are due in the next frame. The load is held, so
    // RunDueOperations sets its progress to 0.9 and stops before it gets to the unload.
    load->set_allowSceneActivation(false);
    auto unload = SceneManager::UnloadSceneAsync(boot);
    Frame();
    Frame();
    EXPECT_FALSE(load->isDone());
    EXPECT_FLOAT_EQ(load->progress(), 0.9f);
    EXPECT_FALSE(unload->isDone()) << "held back behind the waiting load";
    EXPECT_THAT(gTrace, ElementsAre("b1.Start"));
    load->set_allowSceneActivation(true);
    gTrace.clear();
    Frame();
    EXPECT_TRUE(load->isDone() && unload->isDone());
    // Both run in one frame, in request order. Menu doesn't take activity on loading, since Boot
    // is still active; it gets it when Boot goes.
    EXPECT_THAT(gTrace, ElementsAre("m1.Awake", "m2.Awake", "m1.OnEnable", "m2.OnEnable",
                                    "loaded Menu Additive", "b1.OnDisable", "b1.OnDestroy",
                                    "unloaded Boot scenes/Boot", "active - -> Menu", "m1.Start", "m2.Start"));
}

TEST_F(SceneManagerTest, UnloadingTheActiveSceneHandsActivityToTheFirstRemainingScene) {
    Scene boot = SceneManager::LoadScene("scenes/Boot");
    Scene menu = SceneManager::LoadScene("scenes/Menu", LoadSceneMode::Additive);
    Scene level = SceneManager::LoadScene("levels/Level_01", LoadSceneMode::Additive);
    // Level_01 is active and last, so Boot taking over shows that the first scene is picked, not
    // the neighbour.
    ASSERT_TRUE(SceneManager::SetActiveScene(level));
    gTrace.clear();
    // No loaded path equals "Level_01", so this overload falls back to the name.
    auto op = SceneManager::UnloadSceneAsync("Level_01");
    ASSERT_NE(op, nullptr);
    EXPECT_TRUE(level.isLoaded()) << "not before the next frame";
    Frame();
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(level.isLoaded());
    EXPECT_EQ(SceneManager::GetActiveScene(), boot);
    // l1.Start is missing: the object was destroyed at frame begin, before its first Start.
    EXPECT_THAT(gTrace, ElementsAre("l1.OnDisable", "l1.OnDestroy", "unloaded Level_01 levels/Level_01",
                                    "active - -> Boot", "b1.Start", "m1.Start", "m2.Start"));
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetSceneAt(1), menu);
}

TEST_F(SceneManagerTest, SetActiveSceneAndMovingObjectsBetweenScenes) {
    Scene boot = SceneManager::LoadScene("scenes/Boot");
    Scene menu = SceneManager::LoadScene("scenes/Menu", LoadSceneMode::Additive);
    gTrace.clear();
    EXPECT_TRUE(SceneManager::SetActiveScene(menu));
    EXPECT_TRUE(SceneManager::SetActiveScene(menu));
    EXPECT_FALSE(SceneManager::SetActiveScene(SceneRegistry::PersistentScene()));
    EXPECT_FALSE(SceneManager::SetActiveScene(Scene{}));
    EXPECT_THAT(gTrace, ElementsAre("active Boot -> Menu")) << "one event, for the one change";
    EXPECT_EQ(GameObject::Create("made after")->scene(), menu) << "new objects land in the active scene";

    auto b1 = boot.GetRootGameObjects()[0];
    auto child = GameObject::Create("child", b1->transform().Get());
    EXPECT_THROW(SceneManager::MoveGameObjectToScene(child, menu), ArgumentException);
    EXPECT_THROW(SceneManager::MoveGameObjectToScene(b1, Scene{}), ArgumentException);
    EXPECT_THROW(SceneManager::MoveGameObjectToScene(Ref<GameObject>(), menu), ArgumentException);
    SceneManager::MoveGameObjectToScene(b1, menu);
    EXPECT_EQ(b1->scene(), menu);
    EXPECT_EQ(child->scene(), menu) << "children move with their root";
    EXPECT_EQ(boot.rootCount(), 0);
    // Menu now has the roots m1, m2, "made after" and b1, so index 3 is the moved one.
    EXPECT_EQ(RootName(menu, menu.rootCount() - 1), "b1");
}

TEST_F(SceneManagerTest, ALoadAskedForDuringAnAwakeRunsOnceTheCurrentLoadEnds) {
    // Set before the load, as the loader copies the hook into the probe. busy is 1 during Awake,
    // so LoadScene stores the request and returns an invalid scene.
    awakeHooks["b1"] = [] {
        EXPECT_FALSE(SceneManager::LoadScene("scenes/Menu", LoadSceneMode::Additive).IsValid());
    };
    SceneManager::sceneLoaded() += [](Scene s, LoadSceneMode) {
        if (s.name() == "Menu") throw std::runtime_error("handler failed");
    };
    Scene boot = SceneManager::LoadScene("scenes/Boot");
    // Menu starts only after Boot's sceneLoaded. It causes no "active" entry, as Boot was made
    // active first.
    EXPECT_THAT(gTrace,
                ElementsAre("b1.Awake", "b1.OnEnable", "active - -> Boot", "loaded Boot Single", "m1.Awake",
                            "m2.Awake", "m1.OnEnable", "m2.OnEnable", "loaded Menu Additive"));
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene(), boot);
    EXPECT_THAT(Debug::CapturedMessages(LogType::Exception), ElementsAre(HasSubstr("handler failed")))
        << "a throwing handler is logged; the load stands";

    // From an unload handler of a Single load: after that load's sceneLoaded.
    bool once = false;
    // The Single load below unloads Boot and Menu, so this handler runs twice. std::exchange
    // returns the old value and sets true, so only the first call asks for Level_01; without it
    // there would be two copies and a sceneCount of 3.
    SceneManager::sceneUnloaded() += [&once](Scene) {
        if (!std::exchange(once, true)) SceneManager::LoadScene("Level_01", LoadSceneMode::Additive);
    };
    gTrace.clear();
    SceneManager::LoadScene("scenes/Menu");
    EXPECT_THAT(gTrace,
                ElementsAre("b1.OnDisable", "b1.OnDestroy", "unloaded Boot scenes/Boot", "m1.OnDisable",
                            "m1.OnDestroy", "m2.OnDisable", "m2.OnDestroy", "unloaded Menu scenes/Menu",
                            "m1.Awake", "m2.Awake", "m1.OnEnable", "m2.OnEnable", "active - -> Menu",
                            "loaded Menu Single", "l1.Awake", "l1.OnEnable", "loaded Level_01 Additive"));
    EXPECT_EQ(SceneManager::sceneCount(), 2);
}

// The setters throw before they assign, so the defaults of 1 remain. The last two checks also need
// the 3 set in another test not to carry over.
TEST_F(SceneManagerTest, FrameCountsBelowOneAreRefused) {
    EXPECT_THROW(SceneManager::set_loadFrames(0), ArgumentOutOfRangeException);
    EXPECT_THROW(SceneManager::set_unloadFrames(-2), ArgumentOutOfRangeException);
    EXPECT_EQ(SceneManager::loadFrames(), 1);
    EXPECT_EQ(SceneManager::unloadFrames(), 1);
}

}  // namespace
}  // namespace Engine
