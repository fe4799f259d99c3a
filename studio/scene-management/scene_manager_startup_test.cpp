// The scene manager's start-up: module calls, preloading, start scenes, shut-down.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/waits.h"
#include "studio/scene-management/liner_preloading_constructor.h"
#include "studio/scene-management/preloading_modules_manager.h"
#include "studio/scene-management/scene_flow_test_support.h"
#include "studio/scene-management/scene_management_messages.h"

namespace SceneManagementTest {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Manager = SM::SceneManager;

// A preloading step that records its calls and, in Load, waits some frames.
class RecordingStep final : public SM::PreloadingModule {
    ENGINE_TYPE(RecordingStep, SM::PreloadingModule, "Tests.RecordingStep", "Tests")

public:
    void Init() override {
        // Noted before the throw, so the trace shows that a failing Init was reached.
        Note("Init");
        if (_failInit) throw ::Engine::Exception("step failed");
    }
    void LateInit() override { Note("LateInit"); }
    void DelayedInit() override { Note("DelayedInit"); }
    ::Engine::Routine Load() override {
        Note("Load");
        ::Engine::WaitForFrames wait{_frames};
        co_await wait;
        // Noted only after _frames frames, which lets the tests place the end of Load relative to
        // DelayedInit and the next step.
        Note("Loaded");
    }
    void set_Purpose(std::string purpose) { _purpose = std::move(purpose); }
    std::string _label;
    int _frames = 1;
    bool _failInit = false;

private:
    void Note(const std::string& call) {
        // The pointer is null outside a running test, and calls made then are dropped.
        if (gModuleTrace) gModuleTrace->push_back(_label + "." + call);
    }
};

void RecordingStep::Describe(::Engine::TypeBuilder<RecordingStep>& t) {
    t.Field("_label", &RecordingStep::_label).SerializeField();
    t.Field("_frames", &RecordingStep::_frames).SerializeField();
    t.Field("_failInit", &RecordingStep::_failInit).SerializeField();
}

// Modules, preloading steps and purpose changes all write to the one trace list, so a single
// ElementsAre checks the order across all of them. Tests clear the trace between frames to see
// what each frame adds.
class StartupTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // The global points into this fixture and must be reset in TearDown, before the trace is
        // destroyed.
        gModuleTrace = &trace;
        a = Handle("levels/L1", "A");
        b = Handle("levels/L2", "B");
        menu = Handle("scenes/Menu", "Menu");
        preload = Handle("scenes/Preload", "Preload");
        // The default graph for Recorder, leading from levels/L1 to levels/L2.
        graph = Chain({a, b});
    }
    void TearDown() override { gModuleTrace = nullptr; }

    // A step template kept out of every scene load.
    Ref<SM::PreloadingModule> Step(const std::string& label, int frames = 1, bool failInit = false) {
        // Without DontDestroyOnLoad the single-mode load of the preloading scene would destroy the
        // templates before the chain could use them.
        auto go = ::Engine::GameObject::Create("template " + label);
        ::Engine::Object::DontDestroyOnLoad(go);
        auto step = go->AddComponent<RecordingStep>();
        step->_label = label;
        step->_frames = frames;
        step->_failInit = failInit;
        // Derived from the label, so step "s1" announces "s1 purpose".
        step->set_Purpose(label + " purpose");
        return step;
    }
    Ref<::Tarnwick::Scripts::Runtime::LinerPreloadingConstructor> Chainer(
        std::vector<Ref<SM::PreloadingModule>> steps,
        ::Tarnwick::Core::Runtime::Optional<std::string> finish = {}) {
        auto c =
            ::Engine::ConfigAsset::CreateInstance<::Tarnwick::Scripts::Runtime::LinerPreloadingConstructor>();
        // The name matters: the first test looks for the running chain's object as
        // "Chain[preloader]".
        c->set_name("Chain");
        // The chain gets the fixture's own purpose property, so tests can read or watch what is
        // written to it.
        c->Setup(MVVM::ValueProvider<std::optional<std::string>>(
                     std::make_shared<MVVM::Property<std::optional<std::string>>>(purpose)),
                 "default purpose", std::move(finish), std::move(steps));
        return c;
    }
    // Has to be called before Manager::Init, which already writes the default purpose.
    void WatchPurpose() {
        purpose->ValueChanged().Add(
            [this](const std::optional<std::string>&, const std::optional<std::string>& now) {
                trace.push_back("purpose " + now.value_or("<none>"));
            });
    }
    Ref<RecordingManager> Recorder(const std::string& name, Ref<SM::WorldGraph> g = {}) {
        // An empty graph falls back to the default one, so a manager without a graph has to be
        // made by clearing it afterwards.
        return MakeManager<RecordingManager>(name, g ? g : graph, progress, false);
    }

    static Ref<::Engine::GameObject> FindRoot(const std::string& name) {
        for (int i = 0; i < ::Engine::SceneManager::sceneCount(); ++i)
            for (const auto& root : ::Engine::SceneManager::GetSceneAt(i).GetRootGameObjects())
                if (root->name() == name) return root;
        return {};
    }
    std::vector<std::string> Purposes() const {
        std::vector<std::string> out;
        // rfind with position 0 tests for a prefix: "purpose done" is kept, "s1.Init" is not.
        for (const auto& t : trace)
            if (t.rfind("purpose ", 0) == 0) out.push_back(t);
        return out;
    }

    std::vector<std::string> trace;
    Progress progress;
    Ref<MVVM::Members::StringProperty> purpose =
        ::Engine::ConfigAsset::CreateInstance<MVVM::Members::StringProperty>();
    Ref<SM::SceneHandle> a, b, menu, preload;
    Ref<SM::WorldGraph> graph;
};

// Follows a whole start-up frame by frame: s1 loads for two frames and s2 for one, so each Frame
// call below has an exact set of expected entries.
TEST_F(StartupTest, PreloadingThenStartScenesThenTheModulesLastCall) {
    ::Engine::SceneManager::LoadScene("levels/L1");  // the run starts on a level
    auto settings = MakeSettings({Recorder("m1"), Recorder("m2")}, Chain({menu, b}));
    settings->SetPreloading(true, preload, Chainer({Step("s1", 2), Step("s2", 1)}));

    // Init runs the routine up to its first wait: both modules are initialised and the preloading
    // scene has replaced the level, but no step has started.
    Manager::Init();
    EXPECT_THAT(trace, ElementsAre("m1.Init", "m2.Init"));
    EXPECT_THAT(LoadedPaths(), ElementsAre("scenes/Preload")) << "single mode replaced the level";
    auto engine = Manager::Engine::Instance();
    ASSERT_NE(engine, nullptr);
    EXPECT_EQ(engine->gameObject()->name(), "scene_manager_engine");
    // Being in the persistent scene is what let the engine object, and the routine on it, outlive
    // the single-mode load.
    EXPECT_EQ(engine->gameObject()->scene(), ::Engine::SceneRegistry::PersistentScene());

    trace.clear();
    Frame();  // the frame after the preloading scene's load: the chain starts
    EXPECT_THAT(trace, ElementsAre("s1.Init", "s1.LateInit", "s1.Load"));
    auto preloader = FindRoot("Chain[preloader]");
    ASSERT_NE(preloader, nullptr);
    EXPECT_EQ(preloader->scene().path(), "scenes/Preload");

    trace.clear();
    // These two frames complete the Load of s1, and s2 starts in the same frame in which s1 ends.
    Frame(2);
    EXPECT_THAT(trace, ElementsAre("s1.DelayedInit", "s1.Loaded", "s2.Init", "s2.LateInit", "s2.Load"));
    trace.clear();
    // The one frame of s2 ends the chain. Within that same frame the modules get their second call
    // and the start scenes are added, with nothing waiting in between.
    Frame();
    EXPECT_THAT(trace,
                ElementsAre("s2.DelayedInit", "s2.Loaded", "m1.Before[levels/L1]", "m2.Before[levels/L1]"))
        << "the level that started the run is among the initially loaded paths";
    EXPECT_THAT(LoadedPaths(), ElementsAre("scenes/Preload", "scenes/Menu", "levels/L2"));
    EXPECT_EQ(preloader->transform()->childCount(), 2) << "the steps stay behind";

    trace.clear();
    Frame();
    EXPECT_THAT(trace, ElementsAre("m1.After", "m2.After"));
    trace.clear();
    // Extra frames with an empty trace show that no call is repeated once start-up is over.
    Frame(3);
    EXPECT_THAT(trace, IsEmpty());
    EXPECT_THAT(Logs(::Engine::LogType::Error), IsEmpty());
    // The managers still find the level although it is no longer loaded, because the paths were
    // recorded before preloading.
    EXPECT_THAT(Logs(), ElementsAre("RecordingManager (m1): Entry level found: \"levels/L1\"",
                                    "RecordingManager (m2): Entry level found: \"levels/L1\""));
}

TEST_F(StartupTest, ARunThatStartsInThePreloadingSceneRunsTheChainAtOnce) {
    ::Engine::Scene first = ::Engine::SceneManager::LoadScene("scenes/Preload");
    auto settings = MakeSettings({Recorder("m1")});
    settings->SetPreloading(true, preload, Chainer({Step("s1")}));
    // No Frame call follows: with the scene already loaded, the chain reaches the Load of s1
    // inside Init.
    Manager::Init();
    EXPECT_THAT(trace, ElementsAre("m1.Init", "s1.Init", "s1.LateInit", "s1.Load"));
    // Equality with the scene from the first load shows it is the same instance; a second load
    // would pass a mere path check.
    EXPECT_EQ(::Engine::SceneManager::GetSceneAt(0), first) << "not loaded again";
}

TEST_F(StartupTest, WithoutPreloadingTheStartScenesFollowTheModulesInit) {
    ::Engine::SceneManager::LoadScene("scenes/Menu");
    // The menu is both the first scene and the end of a loop. Index 0 is skipped as loaded,
    // levels/L2 is added, and the closing menu entry is not collected, or a second menu would
    // appear below.
    MakeSettings({Recorder("m1"), Recorder("m2")}, Chain({menu, b, menu}));
    Manager::Init();
    // Everything up to the second module call happens inside Init, because without preloading
    // nothing waits before it.
    EXPECT_THAT(trace, ElementsAre("m1.Init", "m2.Init", "m1.Before[scenes/Menu]", "m2.Before[scenes/Menu]"));
    EXPECT_THAT(LoadedPaths(), ElementsAre("scenes/Menu", "levels/L2"))
        << "a loaded first start scene is skipped; the chain stops back at its entry";
    trace.clear();
    Frame();
    EXPECT_THAT(trace, ElementsAre("m1.After", "m2.After"));
}

TEST_F(StartupTest, OnlyTheFirstStartSceneIsSkippedWhenLoaded) {
    ::Engine::SceneManager::LoadScene("scenes/Menu");
    ::Engine::SceneManager::LoadScene("levels/L2", ::Engine::LoadSceneMode::Additive);
    auto l3 = Handle("levels/L3", "C");
    MakeSettings({}, Chain({menu, b, l3}));
    Manager::Init();
    // Index 0 (menu) is loaded and skipped. Index 1 (levels/L2) is loaded again despite the copy
    // already there, which gives it two entries, and levels/L3 follows.
    EXPECT_THAT(LoadedPaths(), ElementsAre("scenes/Menu", "levels/L2", "levels/L2", "levels/L3"));
}

TEST_F(StartupTest, NoInitGraphStillGivesTheModulesTheirThreeCalls) {
    ::Engine::SceneManager::LoadScene("scenes/Boot");
    // No second argument means no init graph, so the list of start scenes stays empty.
    MakeSettings({Recorder("m1")});
    Manager::Init();
    Frame();
    EXPECT_THAT(trace, ElementsAre("m1.Init", "m1.Before[scenes/Boot]", "m1.After"));
    EXPECT_THAT(LoadedPaths(), ElementsAre("scenes/Boot"));
}

TEST_F(StartupTest, TryGetModuleFindsTheFirstOfItsClassInSettingsOrder) {
    auto plain = MakeManager("plain", graph, progress, false);
    auto r1 = Recorder("r1");
    auto r2 = Recorder("r2");
    MakeSettings({plain, r1, r2});
    Ref<RecordingManager> found;
    // The failed search also leaves the reference empty, as TryGetModule resets it.
    EXPECT_FALSE(Manager::TryGetModule(found)) << "no modules before the init sequence";
    Manager::Init();
    ASSERT_TRUE(Manager::TryGetModule(found));
    // The first module, plain, is not a RecordingManager and is passed over; r1 comes before r2 in
    // the settings.
    EXPECT_EQ(found, r1);
    Ref<SM::WorldGraphManager> any;
    ASSERT_TRUE(Manager::TryGetModule(any));
    // Asked for the base class, the same search stops at plain, the first entry.
    EXPECT_EQ(any, plain);
}

TEST_F(StartupTest, AManagerWithoutGraphStopsTheStartUp) {
    ::Engine::SceneManager::LoadScene("scenes/Boot");
    auto broken = Recorder("broken");
    // Cleared after creation, since Recorder replaces an empty graph with the default one.
    broken->set_WorldGraph({});
    auto settings = MakeSettings({Recorder("m1"), broken, Recorder("m3")}, Chain({menu}));
    // Preloading and a start scene are set up so that their absence below shows how early the
    // start-up ended.
    settings->SetPreloading(true, preload, Chainer({Step("s1")}));
    Manager::Init();
    Frame(3);
    // The exception from the second module ends the routine: m3 gets no Init, and m1 gets none of
    // its later calls.
    EXPECT_THAT(trace, ElementsAre("m1.Init", "broken.Init"));
    EXPECT_THAT(Logs(::Engine::LogType::Exception),
                ElementsAre(HasSubstr(SM::SceneManagementText::GraphNotAssigned)));
    EXPECT_THAT(LoadedPaths(), ElementsAre("scenes/Boot")) << "no preloading, no start scene";
}

TEST_F(StartupTest, WithTheInitSequenceOffNothingStarts) {
    auto settings = MakeSettings({Recorder("m1")}, Chain({menu}));
    // Preloading stays on, which separates the two flags: the purpose is still written, but no
    // module, step or engine object appears.
    settings->set_ExecuteInitSequence(false);
    settings->SetPreloading(true, preload, Chainer({Step("s1")}));
    Manager::Init();
    Frame(2);
    EXPECT_THAT(trace, IsEmpty());
    EXPECT_EQ(Manager::Engine::Instance(), nullptr);
    EXPECT_THAT(Manager::Modules(), IsEmpty());
    EXPECT_EQ(purpose->Value(), "default purpose")
        << "the default purpose is written whenever preloading is on";
}

TEST_F(StartupTest, DestroyingTheEngineObjectShutsTheModulesDown) {
    MakeSettings({Recorder("m1"), Recorder("m2")});
    Manager::Init();
    Frame();
    trace.clear();
    int calls = 0;
    // The load is started but no frame passes before the engine object is destroyed, so its
    // callback is still queued when the handlers are removed.
    Manager::Engine::Run(Manager::LoadSceneAsync(a, ::Engine::LoadSceneMode::Additive,
                                                 [&](::Engine::Scene, ::Engine::LoadSceneMode) { ++calls; }));
    ::Engine::Object::DestroyImmediate(Manager::Engine::Instance()->gameObject());
    EXPECT_THAT(trace, ElementsAre("m1.Destruct", "m2.Destruct"));
    Frame();
    EXPECT_EQ(calls, 0) << "the scene-loaded handler is gone";
}

TEST_F(StartupTest, HandlesOutsideTheBuildAreReported) {
    auto stray = Handle("levels/Missing", "Stray");
    auto unreferenced = Handle("levels/AlsoMissing", "NoRef", false);
    // The chain reaches the check through the manager's default graph, not through an init graph.
    // It mixes a scene in the build, a referenced path outside it and an unreferenced one.
    MakeSettings({Recorder("m1", Chain({a, stray, unreferenced}))});
    Manager::Init();
    // Exactly one error: the handle without a build reference is outside the build too, but is not
    // reported.
    EXPECT_THAT(Logs(::Engine::LogType::Error), ElementsAre(HasSubstr("'levels/Missing'")));
}

TEST_F(StartupTest, ThePurposePassesThroughEachStepAndTheFinishText) {
    ::Engine::SceneManager::LoadScene("scenes/Preload");
    auto settings = MakeSettings({});
    settings->SetPreloading(
        true, preload,
        Chainer({Step("s1", 1), Step("s2", 1)}, ::Tarnwick::Core::Runtime::Optional<std::string>("done")));
    WatchPurpose();
    Manager::Init();
    Frame(4);
    // The first entry comes from Manager::Init and the rest from the chain, which writes the
    // finish text after the last step as well.
    EXPECT_THAT(Purposes(), ElementsAre("purpose default purpose", "purpose s1 purpose", "purpose done",
                                        "purpose s2 purpose", "purpose done"))
        << "each boundary writes the finish text, then the next step's purpose";
}

TEST_F(StartupTest, ADelayStepHoldsTheChainForItsScaledTime) {
    ::Engine::SceneManager::LoadScene("scenes/Preload");
    auto go = ::Engine::GameObject::Create("delay template");
    ::Engine::Object::DontDestroyOnLoad(go);
    auto delay = go->AddComponent<SM::PreloadingDelayModule>();
    auto settings = MakeSettings({Recorder("m1")});
    settings->SetPreloading(true, preload, Chainer({delay}));
    ::Engine::Time::set_timeScale(0.0f);
    Manager::Init();
    // 600 steps of 0.1 s make 60 s of unscaled time, far beyond the delay, so a timer that ignored
    // the time scale would have run out.
    for (int i = 0; i < 60 * 10; ++i) ::Engine::Step(0.1);
    EXPECT_THAT(trace, ElementsAre("m1.Init")) << "frozen at time scale zero";
    ::Engine::Time::set_timeScale(1.0f);
    // The wait starts counting only now: 49 steps of 0.1 s give 4.9 s of scaled time.
    for (int i = 0; i < 49; ++i) ::Engine::Step(0.1);
    EXPECT_THAT(trace, ElementsAre("m1.Init")) << "4.9 s of 5";
    ::Engine::Step(0.2);
    // The 0.2 s step brings the total to 5.1 s, clear of the 5 s limit, so rounding in the summed
    // steps cannot decide the result.
    EXPECT_THAT(trace, ElementsAre("m1.Init", "m1.Before[scenes/Preload]"));
}

TEST_F(StartupTest, AStepFailingItsInitEndsTheChain) {
    ::Engine::SceneManager::LoadScene("scenes/Preload");
    auto settings = MakeSettings({Recorder("m1")});
    // The third argument makes s1 throw from Init, right after it has noted the call.
    settings->SetPreloading(true, preload, Chainer({Step("s1", 1, true), Step("s2")}));
    Manager::Init();
    Frame(3);
    // There is no LateInit, no s2 and no m1.Before: the start-up routine waits for the preloading
    // step, and a chain that failed does not let it go on.
    EXPECT_THAT(trace, ElementsAre("m1.Init", "s1.Init"));
    EXPECT_THAT(Logs(::Engine::LogType::Exception), ElementsAre(HasSubstr("step failed")));
}

}  // namespace
}  // namespace SceneManagementTest
