/*
 * Checks the button attribute's path handling and the binder's way from settings entries to cached
 * buttons. A small record with marked, unmarked and non-static methods serves as the target. The
 * fixture's List puts entries into a fresh settings asset, Init_Build or FindAllMethods_Build
 * reads them from there, and the tests look at the resulting lists by method name. Invoked buttons
 * leave a word in a shared call log, which SetUp empties before each test.
 */
#include "studio/debug/debug_panel_static_binder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/base/exceptions.h"
#include "engine/core/config_asset.h"
#include "engine/core/run_on_load.h"
#include "studio/debug/debug_panel_project_settings.h"

namespace Tarnwick::Core::Runtime::Debugging {
namespace {

using Path = std::vector<std::string>;

// A function-local static, because the target methods are static and take no arguments, so they
// have no other place to report to.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// AddMoney, KillAll and MainOnly are valid targets; Unmarked and Instance each break one rule of
// Resolve.
struct CheatButtons {
    ENGINE_RECORD(CheatButtons, void, "DebugTest.CheatButtons", "Tests.Debug")

    static void AddMoney() { Calls().push_back("money"); }
    static void KillAll() { Calls().push_back("kill"); }
    static void MainOnly() { Calls().push_back("main"); }
    static void Unmarked() {}
    int Instance() { return 0; }
};

void CheatButtons::Describe(::Engine::TypeBuilder<CheatButtons>& t) {
    t.Method("AddMoney", &CheatButtons::AddMoney)
        .Attribute(DebugPanelButtonAttribute(Path{"Cheats", "Money"}, "Add 100"));
    t.Method("KillAll", &CheatButtons::KillAll).Attribute(DebugPanelButtonAttribute("Enemies/Kill all"));
    // With three strings the first is the panel name, so this button belongs to panel Main, tab
    // Cheats. The two methods above have an empty panel name.
    t.Method("MainOnly", &CheatButtons::MainOnly)
        .Attribute(DebugPanelButtonAttribute("Main", "Cheats", "Main/Only"));
    t.Method("Unmarked", &CheatButtons::Unmarked);
    // Carries the attribute on purpose, so that being non-static is the one thing that can make it
    // fail.
    t.Method("Instance", &CheatButtons::Instance).Attribute(DebugPanelButtonAttribute("x"));
}

// Takes the method first, so most tests can name just that; the record itself is filled in the
// order assembly, type, method.
SerializableMethodInfo Entry(const std::string& method, const std::string& type = "DebugTest.CheatButtons",
                             const std::string& assembly = "Tests.Debug") {
    return SerializableMethodInfo{assembly, type, method};
}

class StaticBinderTest : public ::testing::Test {
protected:
    void SetUp() override {
        (void)::Engine::TypeOf<CheatButtons>();
        // The log outlives a single test, so leftovers from an earlier one have to go.
        Calls().clear();
    }
    void List(std::vector<SerializableMethodInfo> entries) {
        settings = ::Engine::ConfigAsset::CreateInstance<DebugPanelProjectSettings>();
        ASSERT_TRUE(settings);
        settings->set_StaticBindedMethods(std::move(entries));
        // The binder finds its settings through Get, so the asset just created must be the one Get
        // returns, also when a test calls List repeatedly.
        ASSERT_EQ(DebugPanelProjectSettings::Get().Get(), settings.Get());
    }
    // Reads info without a null check, so it is meant for lists of resolved buttons.
    static std::vector<std::string> MethodsOf(const std::vector<StaticBindedButton>& list) {
        std::vector<std::string> names;
        for (const auto& b : list) names.push_back(b.info->Name());
        return names;
    }

    ::Engine::Ref<DebugPanelProjectSettings> settings;
};

TEST(DebugPanelButtonAttribute, PathsSplitDropEmptyPiecesAndGroupFormsJoin) {
    struct Case {
        DebugPanelButtonAttribute attribute;
        std::string panel, tab;
        Path path;
    };
    // Covers empty pieces at the start, in the middle and at the end, and pairs the group-list
    // form with its slash form: both spellings of Cheats, Money, Add 100 must give the same three
    // pieces.
    const std::vector<Case> cases = {
        {DebugPanelButtonAttribute(), "", "", {}},
        {DebugPanelButtonAttribute("a//b/"), "", "", {"a", "b"}},
        {DebugPanelButtonAttribute("/lead"), "", "", {"lead"}},
        {DebugPanelButtonAttribute("T", "x/y"), "", "T", {"x", "y"}},
        {DebugPanelButtonAttribute("P", "T", "x"), "P", "T", {"x"}},
        {DebugPanelButtonAttribute(Path{"Cheats", "Money"}, "Add 100"),
         "",
         "",
         {"Cheats", "Money", "Add 100"}},
        {DebugPanelButtonAttribute("Cheats/Money/Add 100"), "", "", {"Cheats", "Money", "Add 100"}},
        {DebugPanelButtonAttribute("T", Path{}, "Go"), "", "T", {"Go"}},
        {DebugPanelButtonAttribute("P", "T", Path{"g"}, "Go"), "P", "T", {"g", "Go"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.attribute.debugPanelName, c.panel);
        EXPECT_EQ(c.attribute.tab, c.tab);
        EXPECT_EQ(c.attribute.path, c.path);
        EXPECT_TRUE(c.attribute.AllowToCreateGroups);
        EXPECT_FALSE(c.attribute.PreferHorizontalGroups);
    }
}

TEST_F(StaticBinderTest, CachesByPanelAndFallsBackToTheAnyPanelListWithoutMerging) {
    // MainOnly sits between the two buttons without a panel name, so the lists below also show
    // that grouping keeps the settings order within a panel.
    List({Entry("AddMoney"), Entry("MainOnly"), Entry("KillAll")});
    DebugPanelStaticBinder::Init_Build();

    EXPECT_EQ(MethodsOf(DebugPanelStaticBinder::GetBindingsForPanel("Main")),
              (std::vector<std::string>{"MainOnly"}));
    // Other has no list and falls back to the unnamed one, whereas Main above got its own button
    // alone.
    EXPECT_EQ(MethodsOf(DebugPanelStaticBinder::GetBindingsForPanel("Other")),
              (std::vector<std::string>{"AddMoney", "KillAll"}));
    EXPECT_EQ(MethodsOf(DebugPanelStaticBinder::GetBindingsForPanel("")),
              (std::vector<std::string>{"AddMoney", "KillAll"}));

    const auto& any = DebugPanelStaticBinder::GetBindingsForPanel("x");
    EXPECT_EQ(any[0].attribute.path, (Path{"Cheats", "Money", "Add 100"}));
    // Index 0 is AddMoney and index 1 KillAll, so the log must read money, then kill.
    any[0].Invoke();
    any[1].Invoke();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"money", "kill"}));

    // Panels in first-use order, then list order; each entry finds its method again.
    const auto saved = DebugPanelStaticBinder::GetSerializableMethods();
    EXPECT_EQ(saved,
              (std::vector<SerializableMethodInfo>{Entry("AddMoney"), Entry("KillAll"), Entry("MainOnly")}));
    // The saved list is already grouped by panel, so building from it must give the same list
    // again.
    List(saved);
    DebugPanelStaticBinder::Init_Build();
    EXPECT_EQ(DebugPanelStaticBinder::GetSerializableMethods(), saved);
}

TEST_F(StaticBinderTest, EmptyOrMissingSettingsGiveAnEmptyCache) {
    // Seeds the cache with a button that has no method, so the empty result below proves that the
    // build clears old content even without settings.
    DebugPanelStaticBinder::Cache(std::vector<StaticBindedButton>{{DebugPanelButtonAttribute("x"), nullptr}});
    DebugPanelStaticBinder::Init_Build();  // no settings asset loaded
    EXPECT_TRUE(DebugPanelStaticBinder::panelToAttributes().empty());

    // An asset with an empty list must behave like no asset at all.
    List({});
    DebugPanelStaticBinder::Init_Build();
    EXPECT_TRUE(DebugPanelStaticBinder::panelToAttributes().empty());
    EXPECT_TRUE(DebugPanelStaticBinder::GetBindingsForPanel("Main").empty());
    EXPECT_TRUE(DebugPanelStaticBinder::GetBindingsForPanel("").empty());
}

TEST_F(StaticBinderTest, ABadEntryThrowsKeepingTheEntriesBeforeIt) {
    // In order: an unknown type, a known type under the wrong module, a method that does not
    // exist, one without the attribute, and one that is not static.
    const std::vector<SerializableMethodInfo> bad = {
        Entry("AddMoney", "DebugTest.Missing"),
        Entry("AddMoney", "DebugTest.CheatButtons", "Other.Module"),
        Entry("Nope"),
        Entry("Unmarked"),
        Entry("Instance"),
    };
    for (const auto& entry : bad) {
        // The bad entry stands between two good ones. KillAll must survive in the cache, and
        // AddMoney must be absent because resolving stopped before it.
        List({Entry("KillAll"), entry, Entry("AddMoney")});
        EXPECT_THROW(DebugPanelStaticBinder::Init_Build(), ::Engine::InvalidOperationException)
            << entry.method;
        EXPECT_EQ(MethodsOf(DebugPanelStaticBinder::GetBindingsForPanel("")),
                  (std::vector<std::string>{"KillAll"}))
            << entry.method;
    }
}

TEST_F(StaticBinderTest, SequenceResolvesLazilyAndStartUpHookIsRegistered) {
    // The second entry is bad, yet the first call must succeed; resolving everything up front
    // would already throw there or in FindAllMethods_Build.
    List({Entry("KillAll"), Entry("Nope")});
    auto sequence = DebugPanelStaticBinder::FindAllMethods_Build();
    auto first = sequence();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->info->Name(), "KillAll");
    EXPECT_THROW(sequence(), ::Engine::InvalidOperationException);

    DebugPanelStaticBinder::RegisterRunOnLoad();
    const auto names = ::Engine::RunOnLoad::Names(::Engine::RunOnLoadPhase::BeforeFirstSceneLoad);
    // Searches for the name instead of comparing the whole list, since other start-up steps may be
    // registered in the same phase.
    EXPECT_NE(std::find(names.begin(), names.end(), DebugPanelStaticBinder::RunOnLoadName), names.end());
}

}  // namespace
}  // namespace Tarnwick::Core::Runtime::Debugging
