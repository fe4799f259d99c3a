/*
 * Drives sub-system start-up, the relay and teardown, and compares the calls that arrive with an
 * expected log. RecordingSubSystem writes "id.call" lines into the fixture's log, and the fixture
 * builds settings assets around such objects. Some tests call the two start-up steps directly;
 * others register them and run the engine's phases, which also covers how the start-up table
 * handles an exception. Frames are stepped by hand, so the number of updates is exact.
 */
#include "studio/core/sub_systems_initializer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/base/exceptions.h"
#include "engine/core/debug.h"
#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/run_on_load.h"
#include "engine/core/scene.h"
#include "engine/core/text/format.h"
#include "studio/core/sub_system.h"
#include "studio/core/sub_systems_messages.h"
#include "studio/core/sub_systems_project_settings.h"
#include "studio/core/sub_systems_startup.h"
#include "studio/core/sub_systems_updater.h"

namespace Tarnwick::Common::Runtime {
namespace {

using Log = std::vector<std::string>;

// Records every call; subscribes to the relay's start and update when asked to.
class RecordingSubSystem final : public SubSystem {
    ENGINE_TYPE_PLAIN(RecordingSubSystem, SubSystem, "Tests.RecordingSubSystem", "Tests")

public:
    RecordingSubSystem(std::string id, Log* log, bool subscribe)
        : _id(std::move(id)), _log(log), _subscribe(subscribe) {}
    // An instance made this way has no log, so Add does nothing for it.
    RecordingSubSystem() = default;

    void Init() override { Add("Init"); }
    void SetupRefrences(SubSystemsInitializer::IUpdater& updater) override {
        // Logged before the subscribe check, so a sub-system that does not subscribe still shows
        // that it was set up.
        Add("Setup");
        if (!_subscribe) return;
        // Both handlers capture a raw this, so the sub-system has to be alive whenever the relay
        // raises; the fixture keeps its objects until the test ends.
        updater.onStart().Add([this] { Add("Start"); });
        updater.onUpdate().Add([this] { Add("Update"); });
    }
    void Destory() override { Add("Destory"); }

private:
    void Add(const std::string& what) {
        if (_log) _log->push_back(_id + "." + what);
    }
    std::string _id;
    // Borrowed from the fixture, which has to outlive this object.
    Log* _log = nullptr;
    bool _subscribe = false;
};

// Owns the assets a test makes and the log they write to.
class SubSystemsTest : public ::testing::Test {
protected:
    // Ownership goes to _owned; the Ref handed back is for listing the sub-system in settings and
    // for comparing.
    Engine::Ref<SubSystem> Make(const std::string& id, bool subscribe = true) {
        auto* s = new RecordingSubSystem(id, &log, subscribe);
        _owned.emplace_back(s);
        return Engine::Ref<SubSystem>(s);
    }
    // Loads a settings asset holding list (through its serialized field).
    Engine::Ref<SubSystemsProjectSettings> LoadSettings(const std::vector<Engine::Ref<SubSystem>>& list) {
        auto* settings = new SubSystemsProjectSettings();
        _owned.emplace_back(settings);
        // Goes through the type description because the list is private and the class has no
        // setter. It is filled before RunEnable, so whatever enabling sets off sees the finished
        // list.
        Engine::TypeOf<SubSystemsProjectSettings>()
            ->FindField("_subSystems")
            ->Set(*settings, Engine::Boxed::From(list));
        settings->RunEnable();
        return settings;
    }
    // Exceptions come first and plain errors after them, whatever order they were logged in.
    static std::vector<std::string> Errors() {
        auto errors = Engine::Debug::CapturedMessages(Engine::LogType::Exception);
        auto more = Engine::Debug::CapturedMessages(Engine::LogType::Error);
        errors.insert(errors.end(), more.begin(), more.end());
        return errors;
    }

    Log log;

private:
    // Declared after log, so it is destroyed first and no sub-system outlives the log it points
    // to.
    std::vector<std::unique_ptr<Engine::ConfigAsset>> _owned;
};

TEST_F(SubSystemsTest, InitRunsInListOrderAndStopsAtTheFirstNullEntry) {
    struct Case {
        const char* list;  // one letter per entry; '_' = null, 'x' = destroyed
        Log inits;
        int nullIndex;  // -1 = no exception
    };
    // In "A_B" the null sits at index 1, so A is initialised and B is not; in "_A" nothing is.
    // "AxB" expects the same result as "A_B", because a destroyed entry counts as null.
    const Case cases[] = {
        {"AB", {"A.Init", "B.Init"}, -1}, {"A_B", {"A.Init"}, 1}, {"_A", {}, 0},
        {"AxB", {"A.Init"}, 1},           {"", {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        // The log is shared by all cases, so each one has to start with an empty one.
        log.clear();
        std::vector<Engine::Ref<SubSystem>> list;
        for (const char* p = c.list; *p; ++p) {
            if (*p == '_') {
                list.emplace_back();
                continue;
            }
            auto s = Make(std::string(1, *p));
            // The Ref stays in the list but now refers to a destroyed object, unlike the '_'
            // entry, which never referred to one.
            if (*p == 'x') Engine::Object::DestroyImmediate(s);
            list.push_back(s);
        }
        // Settings from earlier cases are still owned by the fixture; this works because the
        // latest loaded asset is the one Get returns.
        LoadSettings(list);
        if (c.nullIndex < 0) {
            EXPECT_NO_THROW(SubSystemsInitializer::InitializeSubsystems());
        } else {
            try {
                SubSystemsInitializer::InitializeSubsystems();
                ADD_FAILURE() << "no exception";
            } catch (const Engine::Exception& e) {
                EXPECT_EQ(e.Message(), Engine::Format(SubSystemsText::NullEntry, c.nullIndex));
            }
        }
        // Checked on both paths, since the calls made before the exception matter as much as the
        // exception itself.
        EXPECT_EQ(log, c.inits);
    }
}

TEST_F(SubSystemsTest, SettingsGetIsNullUntilLoadedAndTheLatestLoadedWins) {
    // Needs a state in which no settings asset is left loaded by an earlier test.
    EXPECT_EQ(SubSystemsProjectSettings::Get(), nullptr);
    auto first = LoadSettings({});
    EXPECT_EQ(SubSystemsProjectSettings::Get(), first);
    auto second = LoadSettings({Make("A")});
    EXPECT_EQ(SubSystemsProjectSettings::Get(), second);
    EXPECT_EQ(second->SubSystems().size(), 1u);
}

// The whole road through the engine's phases: Init before the first scene, the relay after it,
// onStart once on the next frame (before its first update), onUpdate every frame, Destory at the end.
TEST_F(SubSystemsTest, RelayStartsUpdatesAndTearsDownThroughTheEnginePhases) {
    // B does not subscribe, so it should get Init, SetupRefrences and Destory but neither Start
    // nor Update.
    LoadSettings({Make("A"), Make("B", /*subscribe=*/false)});
    RegisterStartup();
    Engine::RunOnLoad::RunPhase(Engine::RunOnLoadPhase::AfterCodeLoad);
    Engine::RunOnLoad::RunPhase(Engine::RunOnLoadPhase::BeforeFirstSceneLoad);
    EXPECT_EQ(log, (Log{"A.Init", "B.Init"}));

    Engine::Scene first = Engine::SceneRegistry::Create("First");
    Engine::SceneRegistry::SetActiveScene(first);
    Engine::RunOnLoad::RunPhase(Engine::RunOnLoadPhase::AfterFirstSceneLoad);
    // No Start yet: the relay exists and has run its setup, but its start step waits for the next
    // frame.
    EXPECT_EQ(log, (Log{"A.Init", "B.Init", "A.Setup", "B.Setup"}));

    auto relay = Engine::Object::FindObjectOfType<SubSystemsInitializer::Updater>();
    ASSERT_NE(relay, nullptr);
    EXPECT_EQ(relay->name(), "subsystems_updater");
    // Living in the persistent scene is what lets the relay outlast the removal of First below.
    EXPECT_EQ(relay->gameObject()->scene(), Engine::SceneRegistry::PersistentScene());

    log.clear();
    Engine::Step(0.02);
    // Start and the first Update fall in the same frame, in that order.
    EXPECT_EQ(log, (Log{"A.Start", "A.Update"}));
    // A scene change leaves the relay running.
    Engine::SceneRegistry::Remove(first);
    log.clear();
    Engine::Step(0.02);
    // Only Update is left: the relay is the same object, so its start step does not run again.
    EXPECT_EQ(log, (Log{"A.Update"}));

    log.clear();
    Engine::Application::RunQuitSequence();
    // Destory is a direct call on each list entry, not an event, so B gets it without having
    // subscribed.
    EXPECT_EQ(log, (Log{"A.Destory", "B.Destory"}));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(SubSystemsTest, EmptyListStartsNothingAndTheRelayStillRaises) {
    LoadSettings({});
    EXPECT_NO_THROW(SubSystemsInitializer::InitializeSubsystems());
    SubSystemsInitializer::SpawnInstance();
    auto relay = Engine::Object::FindObjectOfType<SubSystemsInitializer::Updater>();
    ASSERT_NE(relay, nullptr);
    Log raised;
    // Subscribing after SpawnInstance is still early enough, because onStart is not raised before
    // the first stepped frame.
    relay->onStart().Add([&] { raised.push_back("start"); });
    relay->onUpdate().Add([&] { raised.push_back("update"); });
    Engine::StepFrames(2, 0.02);
    // Two frames give one start and two updates.
    EXPECT_EQ(raised, (Log{"start", "update", "update"}));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(SubSystemsTest, WithoutSettingsStartUpWarnsAndTheRelayHasAnEmptyList) {
    EXPECT_NO_THROW(SubSystemsInitializer::InitializeSubsystems());
    // Exactly one warning, taken before the relay is spawned.
    EXPECT_EQ(Engine::Debug::CapturedMessages(Engine::LogType::Warning),
              (std::vector<std::string>{SubSystemsText::NoSettings}));
    SubSystemsInitializer::SpawnInstance();
    auto relay = Engine::Object::FindObjectOfType<SubSystemsInitializer::Updater>();
    ASSERT_NE(relay, nullptr);
    EXPECT_TRUE(relay->SubSystems().empty());
    Engine::StepFrames(2, 0.02);
    Engine::Application::RunQuitSequence();
    EXPECT_TRUE(Errors().empty());
}

// A null entry is reported once, by start-up; the relay skips it for the rest of the run.
TEST_F(SubSystemsTest, RelaySkipsANullEntryThatStartUpReported) {
    // The middle {} is an empty Ref, so the null entry has index 1.
    LoadSettings({Make("A"), {}, Make("B")});
    RegisterStartup();
    Engine::RunOnLoad::RunPhase(Engine::RunOnLoadPhase::BeforeFirstSceneLoad);
    Engine::RunOnLoad::RunPhase(Engine::RunOnLoadPhase::AfterFirstSceneLoad);
    Engine::StepFrames(3, 0.02);
    Engine::Application::RunQuitSequence();
    // B never gets Init, because the exception at index 1 ended that loop, yet the relay still
    // sets it up, updates it and tears it down. A sub-system listed after a null entry therefore
    // sees those calls without a preceding Init.
    EXPECT_EQ(log, (Log{"A.Init", "A.Setup", "B.Setup", "A.Start", "B.Start", "A.Update", "B.Update",
                        "A.Update", "B.Update", "A.Update", "B.Update", "A.Destory", "B.Destory"}));
    // Logged once, by the start-up table, with the exception's kind.
    EXPECT_EQ(Errors(),
              (std::vector<std::string>{"Exception: " + Engine::Format(SubSystemsText::NullEntry, 1)}));
}

TEST_F(SubSystemsTest, TypesCarryTheirFullNames) {
    // Content refers to types by such full names in "$type", so changing one breaks the assets
    // that use it.
    EXPECT_EQ(Engine::TypeOf<SubSystem>()->FullName(), "Tarnwick.Common.Runtime.SubSystem");
    EXPECT_TRUE(Engine::TypeOf<SubSystem>()->IsAbstract());
    EXPECT_EQ(Engine::TypeOf<SubSystemsProjectSettings>()->FullName(),
              "Tarnwick.Common.Runtime.SubSystemsProjectSettings");
    EXPECT_TRUE(Engine::TypeOf<SubSystemsProjectSettings>()->IsAsset());
    // The list can be filled from an asset because its field is marked as serialized.
    EXPECT_TRUE(Engine::TypeOf<SubSystemsProjectSettings>()->FindField("_subSystems")->IsSerialized());
    const Engine::Type* updater = Engine::TypeOf<SubSystemsInitializer::Updater>();
    EXPECT_EQ(updater->FullName(), "Tarnwick.Common.Runtime.SubSystemsInitializer+Updater");
    // Holds through the Implements call in the relay's Describe.
    EXPECT_TRUE(Engine::TypeOf<SubSystemsInitializer::IUpdater>()->IsAssignableFrom(updater));
}

}  // namespace
}  // namespace Tarnwick::Common::Runtime
