// Scene handles, build lists, world graphs and the linear resolver.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/asset_database.h"
#include "engine/core/base/exceptions.h"
#include "engine/storage/test_temp_dir.h"
#include "studio/scene-management/build_scenes_include.h"
#include "studio/scene-management/linear_resolver.h"
#include "studio/scene-management/scene_management_messages.h"
#include "studio/scene-management/scene_management_test_support.h"
#include "studio/scene-management/scene_manager.h"

namespace SceneManagementTest {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Two sibling property classes without data of their own: lookups by class must find this one and
// pass over the other.
class BossMarker final : public SM::SceneHandleProperty {
    ENGINE_TYPE_PLAIN(BossMarker, SM::SceneHandleProperty, "Tests.BossMarker", "Tests")
};
class OtherMarker final : public SM::SceneHandleProperty {
    ENGINE_TYPE_PLAIN(OtherMarker, SM::SceneHandleProperty, "Tests.OtherMarker", "Tests")
};

using HandleTest = SceneTest;

// Adds the unrelated property first, so a lookup that took the head of the list without checking
// its class would fail.
TEST_F(HandleTest, PropertiesAreFoundByClassInListOrder) {
    auto h = Handle("levels/L1", "A");
    auto boss1 = ::Engine::ConfigAsset::CreateInstance<BossMarker>();
    auto other = ::Engine::ConfigAsset::CreateInstance<OtherMarker>();
    auto boss2 = ::Engine::ConfigAsset::CreateInstance<BossMarker>();
    h->AddProperty(other);
    h->AddProperty(boss1);
    h->AddProperty(boss2);

    Ref<BossMarker> first;
    ASSERT_TRUE(h->TryGetProperty(first));
    EXPECT_EQ(first, boss1);
    // Starts with a leftover element: a call that appended would give boss2, boss1, boss2 instead
    // of the two expected.
    std::vector<Ref<BossMarker>> all{boss2};
    ASSERT_TRUE(h->TryGetProperties(all));
    EXPECT_THAT(all, ElementsAre(boss1, boss2)) << "the list is given fresh";

    auto plain = Handle("levels/L2", "B");
    std::vector<Ref<BossMarker>> none{boss1};
    EXPECT_FALSE(plain->TryGetProperties(none));
    EXPECT_THAT(none, IsEmpty());
    // The variable still holds boss1 from the earlier hit, so the null below proves that a miss
    // clears it.
    EXPECT_FALSE(plain->TryGetProperty(first));
    EXPECT_EQ(first, nullptr);

    // Preset to a real handle for the same reason: a failed lookup has to reset it to null.
    Ref<SM::SceneHandle> environment = h;
    EXPECT_FALSE(plain->TryGetEnvironment(environment));
    EXPECT_EQ(environment, nullptr);
    plain->set_Environment(h);
    EXPECT_TRUE(plain->TryGetEnvironment(environment));
    EXPECT_EQ(environment, h);
}

TEST_F(HandleTest, DefaultPassageAndIdentifiers) {
    auto h = ::Engine::ConfigAsset::CreateInstance<SM::SceneHandle>();
    EXPECT_EQ(h->GUID().size(), 36u) << "a fresh handle has a generated GUID";
    auto passage = SM::SceneHandlePassage::CreateDefault(h);
    EXPECT_EQ(passage->name(), "Entry");
    EXPECT_EQ(passage->Handle(), h);
    EXPECT_THAT(h->Passages(), IsEmpty()) << "creating a passage does not list it";
    // Setting a user-defined id is enough to switch GUID() from the generated value to the given
    // one.
    h->GUIDFieldValue().SetUserDefinedID("level-7");
    EXPECT_EQ(h->GUID(), "level-7");
}

TEST_F(HandleTest, ComparisonsNeedABuildReferenceAndIgnoreCase) {
    auto h = Handle("levels/L1", "A");
    // Same path as the other handle, so the missing build reference alone accounts for the
    // different outcome.
    auto unreferenced = Handle("levels/L1", "B", false);
    struct Case {
        const char* path;
        bool equal;
    } cases[] = {
        {"levels/L1", true}, {"LEVELS/l1", true}, {"levels/L1 ", false}, {"levels/L", false}, {"", false}};
    // Letter case is the one difference tolerated: a trailing blank, a shorter prefix and the
    // empty path must not match.
    for (const auto& c : cases) {
        EXPECT_EQ(SM::SceneManager::Compare(h, c.path), c.equal) << c.path;
        EXPECT_FALSE(SM::SceneManager::Compare(unreferenced, c.path))
            << "without a build reference: " << c.path;
    }
    // A null handle matches nothing, not even the empty path. The overload for two texts, tested
    // next, involves no handle and so no build reference.
    EXPECT_FALSE(SM::SceneManager::Compare(Ref<SM::SceneHandle>(), ""));
    EXPECT_TRUE(SM::SceneManager::Compare("Scenes/Menu", "scenes/menu"));
}

// Handles repeat when several graphs list them, while environments are gathered once and put after
// them. Here A is in both chains and appears twice, but Env, shared by A and B, appears once.
TEST_F(HandleTest, BuildIncludesListGraphHandlesThenEachEnvironmentOnce) {
    auto env = Handle("levels/Env", "Env");
    auto env2 = Handle("levels/Env2", "Env2");
    auto a = Handle("levels/L1", "A");
    auto b = Handle("levels/L2", "B");
    auto c = Handle("levels/L3", "C");
    a->set_Environment(env);
    c->set_Environment(env2);
    b->set_Environment(env);
    auto include = ::Engine::ConfigAsset::CreateInstance<SM::WorldGraphsBuildInclude>();
    // The null graph in the middle must be passed over without ending the listing.
    include->set_WorldGraphs({Chain({a, b}), Ref<SM::WorldGraph>(), Chain({c, a})});
    EXPECT_THAT(Names(include->GetHandles()), ElementsAre("A", "B", "C", "A", "Env", "Env2"));

    auto listed = ::Engine::ConfigAsset::CreateInstance<SM::SceneHandlersBuildInclude>();
    // An explicit handle list is returned as given, with its order and its repeated C.
    listed->set_Handles({c, a, c});
    EXPECT_THAT(Names(listed->GetHandles()), ElementsAre("C", "A", "C"));
}

using GraphTest = SceneTest;

// A is listed three times with different connections. Two errors are expected, one for each
// listing after the first, and A keeps its link to B from the first.
TEST_F(GraphTest, RepeatedNodesAreLoggedAndTheFirstListingWins) {
    auto a = Handle("levels/L1", "A");
    auto b = Handle("levels/L2", "B");
    auto c = Handle("levels/L3", "C");
    auto g = ::Engine::ConfigAsset::CreateInstance<SM::WorldGraph>();
    g->SetEntry(Entry(a));
    g->AddNode(a, {Link(a, b)});
    // The null node offers a link to C. If it were not skipped, C or its connections could show up
    // in the checks below.
    g->AddNode(Ref<SM::SceneHandle>(), {Link(a, c)});
    g->AddNode(b, {});
    g->AddNode(a, {Link(a, c)});
    g->AddNode(a, {});
    ::Engine::Debug::ClearCaptured();
    // The capture is cleared just before, so the two expected errors come from this call and not
    // from building the graph.
    g->OnEnable();  // as after a load
    EXPECT_THAT(Logs(::Engine::LogType::Error),
                ElementsAre(SM::SceneManagementText::DuplicateNodes, SM::SceneManagementText::DuplicateNodes))
        << "one line per extra listing; a node without a handle is skipped silently";
    EXPECT_THAT(Names(g->GetAllSceneHandles()), ElementsAre("A", "B"));
    ASSERT_EQ(g->GetConnections(a).size(), 1u);
    EXPECT_EQ(g->GetConnections(a)[0].To(), Entry(b));
    EXPECT_THAT(g->GetConnections(c), IsEmpty());
    // Being the target of a link does not make C a node; it would need a listing of its own.
    EXPECT_FALSE(g->ContainsNode(c));
    EXPECT_TRUE(g->ContainsNode(b));
}

// Expected outcome of one resolve: the connected handle and both passages by "<handle>.<passage>".
struct Resolved {
    // Texts instead of references, so a mismatch prints readable names. A dash stands for null,
    // which makes an absent passage differ from one with an empty name.
    bool ok;
    std::string handle, own, connected;
};
std::string PassageName(const Ref<SM::SceneHandlePassage>& p) {
    // The passage must have a handle, because its name is the first half of the text.
    return p != nullptr ? p->Handle()->name() + "." + p->name() : "-";
}
Resolved Describe(const SM::ResolveResult& r) {
    return {r.status, r.connectedHandle != nullptr ? r.connectedHandle->name() : "-",
            PassageName(r.ownPassage), PassageName(r.connectedPassage)};
}
// Compares the four parts separately, so one wrong passage is reported by itself; the label tells
// which resolve of a long test it came from.
void ExpectResolved(const SM::ResolveResult& r, const Resolved& want, const std::string& what) {
    Resolved got = Describe(r);
    EXPECT_EQ(got.ok, want.ok) << what;
    EXPECT_EQ(got.handle, want.handle) << what;
    EXPECT_EQ(got.own, want.own) << what;
    EXPECT_EQ(got.connected, want.connected) << what;
}

// Runs the same handles as an open chain, as a loop back to the entry, and as a single node linked
// to itself. The own passage belongs to the start handle and the connected one to the handle
// reached, so going back from B gives B.Entry and A.Exit.
TEST_F(GraphTest, LinearResolverOverChainsWithAndWithoutLoops) {
    auto a = Handle("levels/L1", "A");
    auto b = Handle("levels/L2", "B");
    auto c = Handle("levels/L3", "C");
    // A failure must carry no handle or passage, not just a false status.
    const Resolved fail{false, "-", "-", "-"};

    SM::LinearResolver open(Chain({a, b, c}));
    ExpectResolved(open.ResolveEntryPoint(), {true, "A", "-", "A.Entry"}, "entry");
    ExpectResolved(open.ResolveNext(a), {true, "B", "A.Exit", "B.Entry"}, "next of A");
    ExpectResolved(open.ResolveNext(c), fail, "next of the last");
    ExpectResolved(open.ResolvePrevious(a), fail, "previous of the entry without a loop");
    ExpectResolved(open.ResolvePrevious(b), {true, "A", "B.Entry", "A.Exit"}, "previous of B");
    ExpectResolved(open.ResolvePrevious(c), {true, "B", "C.Entry", "B.Exit"}, "previous of C");
    ExpectResolved(open.ResolveNext(Ref<SM::SceneHandle>()), fail, "no start");
    // The flag asks for looping. On an open chain both settings give A, B, C, since nothing leads
    // on from C.
    EXPECT_THAT(Take(open.CollectScenes(false), 10), ElementsAre("A", "B", "C"));
    EXPECT_THAT(Take(open.CollectScenes(true), 10), ElementsAre("A", "B", "C")) << "a chain that ends, ends";

    // The second argument of Chain links the last handle back, here C to A.
    SM::LinearResolver loop(Chain({a, b, c}, a));
    EXPECT_THAT(Take(loop.CollectScenes(false), 10), ElementsAre("A", "B", "C"));
    // The limit of 7 stops a walk that goes on round the loop: two rounds of three, then the A
    // that begins the third.
    EXPECT_THAT(Take(loop.CollectScenes(true), 7), ElementsAre("A", "B", "C", "A", "B", "C", "A"));
    // The entry has a predecessor only when the chain loops back to it; in the open chain the same
    // question failed.
    ExpectResolved(loop.ResolvePrevious(a), {true, "C", "A.Entry", "C.Exit"}, "previous of a looped entry");
    ExpectResolved(loop.ResolveNext(c), {true, "A", "C.Exit", "A.Entry"}, "next of the looping last");

    SM::LinearResolver self(Chain({a}, a));
    // With looping off, a node linked to itself is listed twice, whereas the loop of three stops
    // after C.
    EXPECT_THAT(Take(self.CollectScenes(false), 10), ElementsAre("A", "A"));
    ExpectResolved(self.ResolvePrevious(a), {true, "A", "A.Entry", "A.Exit"}, "an entry leading to itself");

    // The static form takes a graph directly. The chain starts at C, so the order follows the
    // links and not the names or paths.
    EXPECT_THAT(Take(SM::LinearResolver::CollectScenes(Chain({c, a}), false), 10), ElementsAre("C", "A"));
    // Loops back to the entry are legitimate and must not be logged as errors.
    EXPECT_THAT(Logs(::Engine::LogType::Error), IsEmpty());
}

// C leads back to B instead of the entry A, so a walk that waited to meet A again would circle
// between B and C. It must stop after C and name B in the error.
TEST_F(GraphTest, AChainLoopingPastItsEntryIsCutAndReported) {
    auto a = Handle("levels/L1", "A");
    auto b = Handle("levels/L2", "B");
    auto c = Handle("levels/L3", "C");
    // Shares its path with C, which is allowed: the resolver's index is keyed by GUID, and those
    // differ.
    auto d = Handle("levels/L3", "D");
    auto g = Chain({a, b, c}, b);
    // Added before the resolver is built, since that is when GUIDs are indexed.
    g->AddNode(d, {Link(d, a)});  // not reachable from the entry
    SM::LinearResolver resolver(g);
    EXPECT_THAT(Take(resolver.CollectScenes(false), 10), ElementsAre("A", "B", "C"));
    EXPECT_THAT(Logs(::Engine::LogType::Error), ElementsAre(HasSubstr("comes back to B")));
    // Both A and C lead to B. The expected answer is A, the one met first from the entry.
    ExpectResolved(resolver.ResolvePrevious(b), {true, "A", "B.Entry", "A.Exit"}, "on the chain");
    // D has a node but no predecessor, and the search for one must end in spite of the loop
    // between B and C.
    ExpectResolved(resolver.ResolvePrevious(d), {false, "-", "-", "-"}, "off the chain: the walk ends");
}

// GUID lookup is exact and falls back to the entry, while path lookup ignores case and reports a
// miss.
TEST_F(GraphTest, HandlesByGuidAndPath) {
    auto a = Handle("levels/L1", "A");
    auto b = Handle("levels/L2", "B");
    auto hidden = Handle("levels/L3", "H", false);
    auto g = Chain({a, b, hidden});
    SM::LinearResolver resolver(g);
    EXPECT_THAT(Names(resolver.AllSceneHandles()), ElementsAre("A", "B", "H"));

    // B is the row that proves a direct hit, because A is also the entry. The lower-case b is an
    // unknown GUID and therefore gives A.
    struct Case {
        const char* guid;
        const char* handle;
    } guids[] = {{"B", "B"}, {"A", "A"}, {"", "A"}, {"unknown", "A"}, {"b", "A"}};
    for (const auto& c : guids) {
        auto r = resolver.ResolveGUID(c.guid);
        EXPECT_TRUE(r.status) << c.guid;
        EXPECT_EQ(r.connectedHandle->name(), c.handle) << "guid '" << c.guid << "'";
    }

    Ref<SM::SceneHandle> found;
    EXPECT_TRUE(resolver.TryGetHandleFromScenePath("LEVELS/L2", found));
    EXPECT_EQ(found, b);
    // The variable holds B from the previous hit and must come back null.
    EXPECT_FALSE(resolver.TryGetHandleFromScenePath("levels/L3", found)) << "no build reference";
    EXPECT_EQ(found, nullptr);

    // Another asset with a node's GUID stands for that node.
    auto twin = Handle("elsewhere/X", "A");
    auto next = resolver.ResolveNext(twin);
    ASSERT_TRUE(next.status);
    EXPECT_EQ(next.connectedHandle, b);
    EXPECT_EQ(next.ownPassage, Exit(a)) << "the graph's own handle is used";
}

// Without an entry, whatever starts there fails or is empty, but a known GUID and a step from a
// known node still work.
TEST_F(GraphTest, GraphsWithoutEntryOrWithRepeatedGuids) {
    auto a = Handle("levels/L1", "A");
    auto b = Handle("levels/L2", "B");
    auto noEntry = ::Engine::ConfigAsset::CreateInstance<SM::WorldGraph>();
    noEntry->AddNode(a, {Link(a, b)});
    noEntry->AddNode(b, {});
    SM::LinearResolver resolver(noEntry);
    EXPECT_FALSE(resolver.ResolveEntryPoint().status);
    // The empty GUID is unknown here, so it falls back to an entry that does not exist.
    EXPECT_FALSE(resolver.ResolveGUID("").status);
    EXPECT_TRUE(resolver.ResolveGUID("B").status);
    EXPECT_THAT(Take(resolver.CollectScenes(false), 10), IsEmpty());
    EXPECT_TRUE(resolver.ResolveNext(a).status);

    // A different handle with a different path but the GUID of the first, which is what the index
    // refuses.
    auto twin = Handle("levels/L3", "A");
    EXPECT_THROW(SM::LinearResolver(Chain({a, twin})), ::Engine::DuplicateKeyException);
}

// Designer data: handles, their passages in files of their own, and a graph between them.
TEST_F(GraphTest, LoadsFromContent) {
    ::Engine::Testing::TempDir dir;
    ::Engine::AssetDatabase::SetContentRoot(dir.path());
    // Files go under the directory just set as content root, so an asset path such as handles/A is
    // the file name without .asset.json.
    auto write = [&](const std::string& file, const std::string& text) {
        ::Engine::Testing::WriteFile(dir / file, text);
    };
    write("handles/A.asset.json", R"({"$type": "Tarnwick.SceneManagement.Runtime.SceneHandle",
        "_guid": {"_guid": "11111111-1111-4111-8111-111111111111", "_usingUserDefinedId": false},
        "_buildPath": "levels/L1", "_buildHasRefernece": true,
        "_passages": [{"asset": "handles/A_Entry"}, {"asset": "handles/A_Exit"}]})");
    write("handles/A_Entry.asset.json",
          R"({"$type": "Tarnwick.SceneManagement.Runtime.SceneHandlePassage"})");
    // This passage names its handle while the handle lists the passage, so loading has to cope
    // with the cycle. The two entry passages leave _handle out.
    write(
        "handles/A_Exit.asset.json",
        R"({"$type": "Tarnwick.SceneManagement.Runtime.SceneHandlePassage", "_handle": {"asset": "handles/A"}})");
    // Has the user-defined id switched on and no generated GUID in the file.
    write("handles/B.asset.json", R"({"$type": "Tarnwick.SceneManagement.Runtime.SceneHandle",
        "_guid": {"_usingUserDefinedId": true, "_userDefinedId": "NO_ID"},
        "_buildPath": "levels/L2", "_buildHasRefernece": true, "_passages": [{"asset": "handles/B_Entry"}]})");
    write("handles/B_Entry.asset.json",
          R"({"$type": "Tarnwick.SceneManagement.Runtime.SceneHandlePassage"})");
    // B is listed twice to provoke the duplicate check during loading. The graph must still report
    // B once, or building the resolver would throw for a repeated GUID.
    write("graphs/Main.asset.json", R"({"$type": "Tarnwick.SceneManagement.Runtime.WorldGraph",
        "_entryNode": {"_connection": {"asset": "handles/A_Entry"}},
        "_nodes": [
          {"_sceneHandle": {"asset": "handles/A"},
           "_connections": [{"_from": {"asset": "handles/A_Exit"}, "_to": {"asset": "handles/B_Entry"}}]},
          {"_sceneHandle": {"asset": "handles/B"}, "_connections": []},
          {"_sceneHandle": {"asset": "handles/B"}, "_connections": []}]})");

    auto graph = ::Engine::RefCast<SM::WorldGraph>(::Engine::AssetDatabase::Load("graphs/Main"));
    ASSERT_NE(graph, nullptr);
    // The file has no such setting, so this checks the default.
    EXPECT_TRUE(graph->ForceIncludeScenesToBuild());
    EXPECT_THAT(Logs(::Engine::LogType::Error), ElementsAre(SM::SceneManagementText::DuplicateNodes));
    SM::LinearResolver resolver(graph);
    EXPECT_THAT(Take(resolver.CollectScenes(false), 10), ElementsAre("A", "B"));
    // Works only if the entry passage knows its handle, although its file does not name one: a
    // null start would fail and leave b null.
    auto b = resolver.ResolveNext(resolver.ResolveEntryPoint().connectedHandle).connectedHandle;
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->GUID(), "NO_ID") << "switched to a user id that was never entered";
    EXPECT_EQ(resolver.ResolveGUID("11111111-1111-4111-8111-111111111111").connectedHandle->Path(),
              "levels/L1");
}

}  // namespace
}  // namespace SceneManagementTest
