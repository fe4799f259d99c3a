// The world graph manager: loading from the save, completing, advancing, going back, reloading.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/asset_database.h"
#include "engine/assets/project_settings_loader.h"
#include "engine/core/base/exceptions.h"
#include "engine/core/base/statics.h"
#include "engine/storage/test_temp_dir.h"
#include "studio/scene-management/scene_flow_test_support.h"
#include "studio/scene-management/scene_management_messages.h"

namespace SceneManagementTest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using WGM = SM::WorldGraphManager;

// A null handle becomes "-", which lets the journal record an event raised while no level is
// loaded.
std::string Name(const Ref<SM::SceneHandle>& h) {
    return h != nullptr ? h->name() : "-";
}

// Runs a three-level chain A, B, C through one manager and writes the events it watches into
// journal, so a test can compare both the events and their order. SetUp only prepares; no level
// load starts until a test calls Start, which leaves room to change the saved progress or the
// manager first.
class WorldGraphManagerTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        ::Engine::SceneManager::LoadScene("scenes/Boot");
        env = Handle("levels/Env", "Env");
        a = Handle("levels/L1", "A");
        b = Handle("levels/L2", "B");
        c = Handle("levels/L3", "C");
        // A and C share one environment and B has none, so a step between neighbours either drops
        // or loads it.
        a->set_Environment(env);
        c->set_Environment(env);
        graph = Chain({a, b, c});
        manager = MakeManager("Main", graph, progress);
        // Subscribing before Start is needed to catch the first load events, which are raised
        // during start-up.
        Watch();
    }

    void Watch() {
        // kind is captured by value because the reference parameter ends with this call, while the
        // handlers run later. The manager's name opens each entry to show on whose behalf the
        // event was raised.
        auto workflow = [this](WGM::SceneWorkflow& w, const std::string& kind) {
            w.BeforeUnload().Add([this, kind](Ref<WGM> m, Ref<SM::SceneHandle> h) {
                journal.push_back(m->name() + " " + kind + ".BeforeUnload " + Name(h));
            });
            w.BeforeLoad().Add([this, kind](Ref<WGM> m, Ref<SM::SceneHandle> h) {
                journal.push_back(m->name() + " " + kind + ".BeforeLoad " + Name(h));
            });
            w.AfterLoad().Add([this, kind](Ref<WGM> m, Ref<SM::SceneHandle> h, ::Engine::Scene s) {
                journal.push_back(m->name() + " " + kind + ".AfterLoad " + Name(h) + " " + s.path());
            });
        };
        workflow(WGM::Level(), "L");
        workflow(WGM::Environment(), "E");
        auto level = [this](WGM::HandleAndSceneEventCallback& e, const std::string& what) {
            e.Add([this, what](Ref<WGM> m, Ref<SM::SceneHandle> h, ::Engine::Scene s) {
                // Gives, for example, "Main AfterCompletion A levels/L1"; an invalid scene is
                // written as "-".
                journal.push_back(m->name() + " " + what + " " + Name(h) +
                                  (s.IsValid() ? " " + s.path() : " -"));
            });
        };
        level(WGM::BeforeLevelCompletion(), "BeforeCompletion");
        level(WGM::AfterLevelCompletion(), "AfterCompletion");
        level(WGM::BeforeLevelReload(), "BeforeReload");
    }

    // An empty list stands for the fixture's own manager alone. The settings must be in place
    // before Init, which starts the managers as modules.
    void Start(std::vector<Ref<WGM>> managers = {}) {
        MakeSettings(managers.empty() ? std::vector<Ref<WGM>>{manager} : managers);
        SM::SceneManager::Init();
        Frame();  // the modules' last start-up call
    }
    // Six frames are enough for a whole change of level here, unloads and environment included.
    static void Settle() { Frame(6); }
    // An absent value reads as a marker of its own, so it cannot be mistaken for a stored text.
    std::string Saved() const { return progress.nextGuid->Value().value_or("<none>"); }
    // Takes a plain function pointer, so the static Try calls can be passed by address. The result
    // is empty when nothing is thrown, and exceptions of other types pass through.
    static std::string ErrorOf(void (*f)()) {
        try {
            f();
        } catch (const ::Engine::Exception& e) {
            return e.what();
        }
        return "";
    }

    Progress progress;
    Ref<SM::SceneHandle> env, a, b, c;
    Ref<SM::WorldGraph> graph;
    Ref<WGM> manager;
    std::vector<std::string> journal;
};

TEST_F(WorldGraphManagerTest, TheFirstRunLoadsTheEntryLevelAfterItsEnvironment) {
    Start();
    EXPECT_EQ(Saved(), "A") << "stored as soon as the load starts";
    // At this point the environment has begun to load, while A itself waits for it.
    EXPECT_THAT(journal, ElementsAre("Main E.BeforeLoad Env"));
    EXPECT_EQ(WGM::CurrentManager(), nullptr);
    Frame();
    EXPECT_EQ(WGM::CurrentManager(), manager) << "set once the environment has loaded";
    EXPECT_TRUE(WGM::Environment().Loaded());
    Settle();
    EXPECT_THAT(journal, ElementsAre("Main E.BeforeLoad Env", "Main E.AfterLoad Env levels/Env",
                                     "Main L.BeforeLoad A", "Main L.AfterLoad A levels/L1"));
    EXPECT_THAT(LoadedPaths(), ElementsAre("scenes/Boot", "levels/Env", "levels/L1"));
    // The level number is taken from the completed count, which is 0 on a first run.
    EXPECT_EQ(progress.current->Value(), 0);
    EXPECT_TRUE(WGM::Level().Loaded());
    EXPECT_EQ(SM::SceneManager::GetActiveScene().path(), "levels/Env")
        << "the environment's lighting applies";
    EXPECT_EQ(SM::SceneManager::ActiveHandle(), env);
}

// A GUID that the graph knows picks its level, and an absent or unknown one falls back to the
// entry level. The count is independent of that choice: "gone" with 5 completed loads levels/L1 as
// level number 5.
TEST_F(WorldGraphManagerTest, ASavedGuidResumesItsLevel) {
    struct Case {
        std::optional<std::string> saved;
        int completed;
        const char* level;
    } cases[] = {{std::nullopt, 0, "levels/L1"},
                 {"", 0, "levels/L1"},
                 {"B", 1, "levels/L2"},
                 {"C", 2, "levels/L3"},
                 {"gone", 5, "levels/L1"}};
    for (const auto& k : cases) {
        ::Engine::Statics::ResetAll();  // a fresh run with the saved values below
        journal.clear();
        // Progress is replaced before SetUp, as SetUp hands it to the new manager; the saved
        // values are then set before Start, which loads from them.
        progress = Progress{};
        SetUp();
        progress.nextGuid->set_Value(k.saved);
        progress.completed->set_Value(k.completed);
        Start();
        Settle();
        const std::string what = "saved '" + k.saved.value_or("<none>") + "'";
        EXPECT_EQ(WGM::Level().SceneOrDefault().path(), k.level) << what;
        EXPECT_EQ(progress.current->Value(), k.completed)
            << what << ": the level number is the completed count";
        // Loading overwrites the saved value, so "gone" ends as "A".
        EXPECT_EQ(Saved(), WGM::Level().Handle()->GUID()) << what;
    }
}

TEST_F(WorldGraphManagerTest, CompleteThenAdvanceThenGoBack) {
    Start();
    Settle();
    journal.clear();
    // No frame runs before the checks: both events, the count and the next GUID are done by the
    // time the call returns.
    WGM::TryCompleteLevel();
    EXPECT_THAT(journal,
                ElementsAre("Main BeforeCompletion A levels/L1", "Main AfterCompletion A levels/L1"));
    EXPECT_EQ(progress.completed->Value(), 1);
    EXPECT_EQ(Saved(), "B");
    EXPECT_EQ(progress.current->Value(), 0) << "constant for the life of the level scene";
    Settle();
    EXPECT_THAT(LoadedPaths(), ElementsAre("scenes/Boot", "levels/Env", "levels/L1"))
        << "completion loads nothing";

    journal.clear();
    WGM::TryLoadNextLevel();
    // The window between the unloads and the new level's load has no current manager.
    while (!WGM::Level().Loading()) Frame();
    EXPECT_EQ(WGM::CurrentManager(), nullptr);
    // The static Try calls act on the current manager, so here they throw.
    EXPECT_EQ(ErrorOf(&WGM::TryCompleteLevel), SM::SceneManagementText::NoCurrentManager);
    Settle();
    // The level goes before its environment, and the new load begins only after both BeforeUnload
    // events. B has no environment, hence no E.BeforeLoad entry.
    EXPECT_THAT(journal, ElementsAre("Main L.BeforeUnload A", "Main E.BeforeUnload Env",
                                     "Main L.BeforeLoad B", "Main L.AfterLoad B levels/L2"))
        << "the old environment goes with its level";
    EXPECT_THAT(LoadedPaths(), ElementsAre("scenes/Boot", "levels/L2"));
    EXPECT_EQ(SM::SceneManager::GetActiveScene().path(), "levels/L2")
        << "no environment: the level is active";
    EXPECT_EQ(progress.current->Value(), 1);
    EXPECT_FALSE(WGM::Environment().Scene().has_value());

    journal.clear();
    WGM::TryLoadPreviousLevel();
    Settle();
    // B had no environment to unload, so the environment of A starts loading right after the
    // level's unload event.
    EXPECT_THAT(journal, ElementsAre("Main L.BeforeUnload B", "Main E.BeforeLoad Env",
                                     "Main E.AfterLoad Env levels/Env", "Main L.BeforeLoad A",
                                     "Main L.AfterLoad A levels/L1"));
    EXPECT_EQ(Saved(), "A");
    EXPECT_EQ(progress.completed->Value(), 1) << "going back keeps the count";

    ::Engine::Debug::ClearCaptured();
    // A is the first level of the chain, so the request ends in a log line and no exception.
    manager->LoadPreviousLevel();
    EXPECT_THAT(Logs(), ElementsAre("WorldGraphManager (Main): Previous level not found"));
}

TEST_F(WorldGraphManagerTest, CompletingTheLastLevelStoresNoNextLevel) {
    Start();
    Settle();
    // Jumps straight to C without completing A or B, so the count below goes from 0 to 1, not to
    // 3.
    ASSERT_TRUE(manager->LoadLevel(c));
    Settle();
    manager->CompleteLevel();
    EXPECT_EQ(Saved(), "") << "the next run begins at the entry level";
    EXPECT_EQ(progress.completed->Value(), 1);
    ::Engine::Debug::ClearCaptured();
    WGM::TryLoadNextLevel();
    Settle();
    EXPECT_THAT(Logs(), ElementsAre("WorldGraphManager (Main): Next level not found"));
    // With no next level the request leaves the loaded one in place.
    EXPECT_EQ(WGM::Level().Handle(), c);
}

TEST_F(WorldGraphManagerTest, ReloadOnlyALoadedLevelAndOneLoadAtATime) {
    Start();
    EXPECT_TRUE(WGM::Environment().Loading());
    // Called on the manager itself, since no manager is current yet and the static TryReloadLevel
    // would throw.
    manager->ReloadLevel();
    ::Engine::Debug::ClearCaptured();
    // The refusal is reported twice, by the false result and by a log line naming the scene path
    // of the refused level.
    EXPECT_FALSE(manager->LoadLevel(b));
    EXPECT_THAT(Logs(),
                ElementsAre("WorldGraphManager (Main): Level levels/L2 cannot be loaded, due to another "
                            "loading operation"));
    Settle();
    EXPECT_THAT(journal, ElementsAre("Main E.BeforeLoad Env", "Main E.AfterLoad Env levels/Env",
                                     "Main L.BeforeLoad A", "Main L.AfterLoad A levels/L1"))
        << "neither the reload nor the refused request did anything";

    // Changing the count while A is loaded shows that a reload takes the level number anew: it
    // goes from 0 to 4 although the level stays the same.
    progress.completed->set_Value(4);
    journal.clear();
    WGM::TryReloadLevel();
    Settle();
    // A reload also unloads and loads the environment again, even though the same one is needed,
    // and the order is that of a normal level change.
    EXPECT_THAT(journal, ElementsAre("Main BeforeReload A levels/L1", "Main L.BeforeUnload A",
                                     "Main E.BeforeUnload Env", "Main E.BeforeLoad Env",
                                     "Main E.AfterLoad Env levels/Env", "Main L.BeforeLoad A",
                                     "Main L.AfterLoad A levels/L1"));
    EXPECT_EQ(progress.completed->Value(), 4);
    EXPECT_EQ(progress.current->Value(), 4);
    EXPECT_THAT(LoadedPaths(), ElementsAre("scenes/Boot", "levels/Env", "levels/L1"));
}

TEST_F(WorldGraphManagerTest, ASecondManagerTakesOver) {
    auto other = Handle("scenes/Menu", "Hub");
    auto second = MakeManager("Second", Chain({other}), progress, false);
    Start({manager, second});
    Settle();
    journal.clear();
    ASSERT_TRUE(second->LoadLevel(other));
    Settle();
    // The unload events carry the name of the manager that takes over, although Main loaded A and
    // its environment. A handler therefore cannot tell from the name who loaded the scene.
    EXPECT_THAT(journal, ElementsAre("Second L.BeforeUnload A", "Second E.BeforeUnload Env",
                                     "Second L.BeforeLoad Hub", "Second L.AfterLoad Hub scenes/Menu"));
    EXPECT_EQ(WGM::CurrentManager(), second);
    EXPECT_THAT(LoadedPaths(), ElementsAre("scenes/Boot", "scenes/Menu"));
    ::Engine::Debug::ClearCaptured();
    // The static call now reaches Second, whose chain has a single level.
    WGM::TryLoadNextLevel();
    EXPECT_THAT(Logs(), ElementsAre("WorldGraphManager (Second): Next level not found"));
}

TEST_F(WorldGraphManagerTest, WithoutLoadFromSaveNothingLoadsAndNoManagerIsCurrent) {
    manager->set_LoadFromSave(false);
    Start();
    Settle();
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_EQ(WGM::CurrentManager(), nullptr);
    EXPECT_EQ(ErrorOf(&WGM::TryCompleteLevel), SM::SceneManagementText::NoCurrentManager);
    EXPECT_EQ(ErrorOf(&WGM::TryReloadLevel), SM::SceneManagementText::NoCurrentManager);

    // Completing with no level raises the first event only and changes nothing.
    progress.nextGuid->set_Value("B");
    // The instance method is called because the static one stops earlier, at the check for a
    // current manager. The event is raised with a null handle and an invalid scene, so its entry
    // ends in "- -".
    EXPECT_THROW(manager->CompleteLevel(), ::Engine::InvalidOperationException);
    EXPECT_THAT(journal, ElementsAre("Main BeforeCompletion - -"));
    EXPECT_EQ(Saved(), "B");
    EXPECT_EQ(progress.completed->Value(), 0);
}

TEST_F(WorldGraphManagerTest, AFailedLoadDoesNotBlockTheNextOne) {
    auto unset = ::Engine::ConfigAsset::CreateInstance<WGM>();  // progress values point nowhere
    unset->set_name("Unset");
    unset->set_WorldGraph(graph);
    manager->set_LoadFromSave(false);
    Start({manager, unset});
    // The load is accepted, hence true; the failure comes up inside the routine and is logged, not
    // thrown to the caller.
    EXPECT_TRUE(unset->LoadLevel(b));
    EXPECT_THAT(Logs(::Engine::LogType::Exception), ElementsAre(::testing::HasSubstr("NullReference")));
    EXPECT_TRUE(manager->LoadLevel(b)) << "the failed routine no longer counts as running";
    Settle();
    EXPECT_EQ(WGM::Level().Handle(), b);
}

TEST_F(WorldGraphManagerTest, TheDataCopyAndTheCurrentContext) {
    Start();
    EXPECT_EQ(manager->CurrentGraph(), graph);
    EXPECT_EQ(manager->DefaultGraph(), graph);
    ASSERT_NE(manager->CurrentResolver(), nullptr);
    EXPECT_EQ(manager->GraphSelector()->graphManager(), manager);
    EXPECT_EQ(manager->ToString(), "Main");
    manager->Data().CompletedLevelsCount.set_Value(9);
    EXPECT_EQ(progress.completed->Value(), 9) << "copies share the providers' properties";
}

}  // namespace
}  // namespace SceneManagementTest

namespace SceneManagementTest {
namespace {

// Designer data: the settings, a manager with fixed progress values, its graph and handles.
TEST_F(WorldGraphManagerTest, SettingsAndManagerLoadFromContent) {
    ::Engine::Testing::TempDir dir;
    ::Engine::AssetDatabase::SetContentRoot(dir.path());
    auto write = [&](const std::string& file, const std::string& text) {
        ::Engine::Testing::WriteFile(dir / file, text);
    };
    // The assets form a chain of paths: this list names the settings, the settings name the
    // manager, and the manager names the graph, which names the handles and passages. Each path
    // must match a file written below.
    write("project-settings.json", R"({"assets": ["settings/WorldGraph"]})");
    write("settings/WorldGraph.asset.json",
          R"({"$type": "Tarnwick.SceneManagement.Runtime.WorldGraphProjectSettings",
        "_executeInitSequence": true, "_useGraphManagers": true, "_managers": [{"asset": "flow/Main"}]})");
    // The progress values are fixed in the asset: B is the saved level and 2 are completed, so the
    // run resumes at levels/L2 with level number 2.
    write("flow/Main.asset.json", R"({"$type": "Tarnwick.SceneManagement.Runtime.WorldGraphManager",
        "_worldGraph": {"asset": "graphs/Main"}, "_loadFromSave": true,
        "_references": {"NextLevelGUID": {"_mode": "Value", "_value": "B"},
                        "CompletedLevelsCount": {"_mode": "Value", "_value": 2},
                        "CurrentLevelNumber": {"_mode": "Value"}}})");
    write("handles/A.asset.json", R"({"$type": "Tarnwick.SceneManagement.Runtime.SceneHandle",
        "_guid": {"_userDefinedId": "A", "_usingUserDefinedId": true},
        "_buildPath": "levels/L1", "_buildHasRefernece": true, "_passages": [{"asset": "handles/A_Exit"}]})");
    write("handles/A_Exit.asset.json", R"({"$type": "Tarnwick.SceneManagement.Runtime.SceneHandlePassage"})");
    write("handles/B.asset.json", R"({"$type": "Tarnwick.SceneManagement.Runtime.SceneHandle",
        "_guid": {"_userDefinedId": "B", "_usingUserDefinedId": true},
        "_buildPath": "levels/L2", "_buildHasRefernece": true, "_passages": [{"asset": "handles/B_Entry"}]})");
    write("handles/B_Entry.asset.json",
          R"({"$type": "Tarnwick.SceneManagement.Runtime.SceneHandlePassage"})");
    // The entry names passage A_Exit, which belongs to A, so A is the entry level. One connection
    // leads from A_Exit to B_Entry, a passage of B, and so makes B the next level.
    write("graphs/Main.asset.json", R"({"$type": "Tarnwick.SceneManagement.Runtime.WorldGraph",
        "_entryNode": {"_connection": {"asset": "handles/A_Exit"}},
        "_nodes": [{"_sceneHandle": {"asset": "handles/A"},
                    "_connections": [{"_from": {"asset": "handles/A_Exit"}, "_to": {"asset": "handles/B_Entry"}}]},
                   {"_sceneHandle": {"asset": "handles/B"}}]})");
    ::Engine::ProjectSettingsLoader::LoadAll(dir.path());

    // Start is not used, since it would make settings from the fixture's manager in place of those
    // read from the files.
    SM::SceneManager::Init();
    Settle();
    ASSERT_NE(WGM::CurrentManager(), nullptr);
    EXPECT_EQ(WGM::CurrentManager()->name(), "Main");
    EXPECT_EQ(WGM::Level().SceneOrDefault().path(), "levels/L2");
    EXPECT_EQ(WGM::CurrentManager()->Data().CurrentLevelNumber.Value(), 2);
    EXPECT_THAT(Logs(::Engine::LogType::Error), IsEmpty());
}

}  // namespace
}  // namespace SceneManagementTest

namespace SceneManagementTest {
namespace {

// A selector that serves a graph of its own and counts its initialisations.
class FixedSelector final : public SM::WorldGraphSelector {
    ENGINE_RECORD_POLY(FixedSelector, SM::WorldGraphSelector, "Tests.FixedSelector", "Tests")

public:
    using SM::WorldGraphSelector::Init;
    // Null until the test sets context.
    std::shared_ptr<SM::GraphContext> CurrentContext() const override { return context; }
    // Only counts, so the test can tell a second initialisation from a new selector. Overriding it
    // hides the base's Init names, which the using declaration brings back.
    void Init() override { ++inits; }
    std::vector<Ref<SM::WorldGraph>> GetAdditionalGraphs() const override { return {}; }

    std::shared_ptr<SM::GraphContext> context;
    int inits = 0;
};

// No field is registered here, neither context nor inits.
void FixedSelector::Describe(::Engine::TypeBuilder<FixedSelector>&) {}

TEST_F(WorldGraphManagerTest, ACustomSelectorNeedsNoGraphOfItsOwn) {
    auto selector = std::make_shared<FixedSelector>();
    selector->context = std::make_shared<SM::GraphContext>(Chain({b, c}));
    // With its own graph cleared, the manager can get a graph only from the selector. That chain
    // starts at B, not A, so the loaded level shows which graph was used.
    manager->set_WorldGraph({});
    manager->set_CustomGraphSelector(selector);
    Start();
    Settle();
    EXPECT_EQ(selector->inits, 1);
    // FixedSelector::Init does not set this link, so it is set apart from that call.
    EXPECT_EQ(selector->graphManager(), manager);
    EXPECT_EQ(manager->CurrentGraph(), selector->context->graph);
    EXPECT_EQ(WGM::Level().Handle(), b) << "the selector's graph gives the entry level";
    manager->Init();
    EXPECT_EQ(selector->inits, 2) << "initialised again, not replaced";
    EXPECT_EQ(manager->GraphSelector(), selector);

    auto plain = MakeManager("Plain", graph, progress, false);
    plain->Init();
    // Holding the old selector keeps it alive, so the new one cannot be given the same address and
    // pass for it.
    auto first = plain->GraphSelector();
    plain->Init();
    EXPECT_NE(plain->GraphSelector(), first) << "a default selector is built anew";
}

}  // namespace
}  // namespace SceneManagementTest
