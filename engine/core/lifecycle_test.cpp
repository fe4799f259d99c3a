/*
 * Checks when and in what order component callbacks run, by letting probe components write to one
 * shared log and comparing it with an exact expected list. A test builds objects, drives the
 * lifecycle phases, either through Frame or one by one, and then reads the log with Take, which
 * also empties it for the next check. Hooks given to a probe act from inside a running callback,
 * which is how creation, deactivation, destruction and exceptions in the middle of a phase are
 * reached. The tests of inherited overrides and of coroutines count calls instead of logging them.
 */
#include "engine/core/lifecycle.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/script_behaviour.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/waits.h"

namespace Engine {
namespace {

// Shared by all probes, so the entries show the order across components and not just within one.
std::vector<std::string> gLog;

// Records every callback as "<id>.<Hook>"; hooks can be given extra actions.
class Probe : public ScriptBehaviour {
public:
    std::string id = "?";
    std::function<void(Probe&)> onAwake, onEnable, onStart, onUpdate, onFixed, onDestroy;

    void Awake() override { Hook("Awake", onAwake); }
    void OnEnable() override { Hook("OnEnable", onEnable); }
    void Start() override { Hook("Start", onStart); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Hook("OnDestroy", onDestroy); }
    void OnApplicationQuit() override { Log("Quit"); }
    void OnApplicationPause(bool p) override { Log(p ? "Pause" : "Resume"); }

protected:
    void Log(const char* what) { gLog.push_back(id + "." + what); }
    // Logs before running the action, so a hook that throws still leaves its entry, and callbacks
    // caused by the action appear after it. The test of f matters because calling an empty
    // std::function throws, which would show up as a logged exception.
    void Hook(const char* what, const std::function<void(Probe&)>& f) {
        Log(what);
        if (f) f(*this);
    }

private:
    // Private access does not keep these hooks from being dispatched; the expected logs below list
    // them.
    void FixedUpdate() override { Hook("FixedUpdate", onFixed); }
    void Update() override { Hook("Update", onUpdate); }
    void LateUpdate() override { Log("LateUpdate"); }
};

class EarlyProbe : public Probe {
    ENGINE_TYPE(EarlyProbe, Probe, "Tests.Lifecycle.EarlyProbe", "Tests")
};
void EarlyProbe::Describe(TypeBuilder<EarlyProbe>& t) {
    // Puts these probes ahead of plain Probes, and LateProbe's 50 puts those behind, whatever
    // order they were added in.
    t.ExecutionOrder(-10);
}

class LateProbe : public Probe {
    ENGINE_TYPE(LateProbe, Probe, "Tests.Lifecycle.LateProbe", "Tests")
};
void LateProbe::Describe(TypeBuilder<LateProbe>& t) {
    t.ExecutionOrder(50);
}

// Overrides only LateUpdate; inherits an Update override from nothing.
class LateOnly : public ScriptBehaviour {
public:
    int late = 0;

private:
    void LateUpdate() override { ++late; }
};

// Inherits Update from a base that overrides it.
class CountingBase : public ScriptBehaviour {
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
};
// Declares no hook itself, so its counter moves only if the override inherited from CountingBase
// is found.
class CountingDerived : public CountingBase {};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { gLog.clear(); }

    // T must derive from Probe, since the id is set here.
    template <class T = Probe>
    Ref<T> Add(const Ref<GameObject>& go, std::string id) {
        // Awake/OnEnable run inside AddComponent; name the probe first through a batch.
        Ref<T> p;
        {
            Lifecycle::ActivationBatch batch;
            p = go->AddComponent<T>();
            p->id = std::move(id);
        }
        // The inner block has already closed the batch. If no outer batch is open and the object
        // is active, Awake and OnEnable are in the log under the right id by now; on an inactive
        // object nothing has run yet.
        return p;
    }
    // One frame without advancing time or resuming coroutines; the coroutine test drives those
    // itself. Destruction comes last, so an object passed to Destroy during Update still exists
    // through LateUpdate.
    static void Frame() {
        Lifecycle::RunPendingStarts();
        Lifecycle::FixedUpdate();
        Lifecycle::Update();
        Lifecycle::LateUpdate();
        Lifecycle::OnGUI();
        Lifecycle::ProcessDestroys();
    }
    // Empties the log as it reads it, so each expectation covers just what happened since the
    // previous call. Tests also call it and drop the result to discard setup entries.
    static std::vector<std::string> Take() {
        auto out = gLog;
        gLog.clear();
        return out;
    }
    using Log = std::vector<std::string>;
};

TEST_F(LifecycleTest, BatchRunsAwakeForAllThenOnEnableByExecutionOrderThenHierarchy) {
    Ref<GameObject> root, child;
    {
        Lifecycle::ActivationBatch batch;
        root = GameObject::Create("root");
        child = GameObject::Create("child", root->transform().Get());
        // Added first but expected last among the Awakes: execution order outranks the order of
        // adding. Between equals the hierarchy decides, so "a" on the root precedes "b" and "off"
        // on the child.
        root->AddComponent<LateProbe>()->id = "late";
        root->AddComponent<Probe>()->id = "a";
        child->AddComponent<Probe>()->id = "b";
        child->AddComponent<EarlyProbe>()->id = "early";
        Ref<Probe> off = child->AddComponent<Probe>();
        off->id = "off";
        // Disabled before the batch closes, so it gets Awake with the others but no OnEnable, and
        // later no Start or per-frame hook.
        off->set_enabled(false);
        EXPECT_TRUE(gLog.empty());
    }
    EXPECT_EQ(Take(), (Log{"early.Awake", "a.Awake", "b.Awake", "off.Awake", "late.Awake", "early.OnEnable",
                           "a.OnEnable", "b.OnEnable", "late.OnEnable"}));
    Frame();
    EXPECT_EQ(Take(),
              (Log{"early.Start", "a.Start", "b.Start", "late.Start", "early.FixedUpdate", "a.FixedUpdate",
                   "b.FixedUpdate", "late.FixedUpdate", "early.Update", "a.Update", "b.Update", "late.Update",
                   "early.LateUpdate", "a.LateUpdate", "b.LateUpdate", "late.LateUpdate"}));
}

// Probes in hierarchy order: loaded scenes in load order, then the persistent scene; roots in order,
// each subtree in pre-order, components in order on each object.
void CollectProbes(GameObject* g, std::vector<Probe*>& out) {
    // Appends to out without clearing it, so one list can gather several roots. The cast skips
    // components that are not probes.
    for (std::size_t i = 0; i < g->ComponentCount(); ++i)
        if (auto* p = dynamic_cast<Probe*>(g->ComponentAt(i))) out.push_back(p);
    Transform* t = g->transform().Get();
    for (std::size_t i = 0; i < t->ChildCount(); ++i) CollectProbes(t->ChildObject(i), out);
}

TEST_F(LifecycleTest, ALargeBatchRunsInExecutionOrderThenHierarchyOrderWhateverTheCreationOrder) {
    Scene first = SceneRegistry::GetActiveScene();
    Scene second = SceneRegistry::Create("second");
    std::vector<Probe*> created;
    std::vector<Ref<GameObject>> objects;
    // A fixed seed builds the same tree on every run, so a failure can be repeated.
    std::uint32_t seed = 12345;
    auto next = [&seed](std::uint32_t n) {
        seed = seed * 1664525u + 1013904223u;
        // Uses the higher bits because the low bits of such a generator repeat after few steps.
        // The result lies in 0 to n - 1, and n must not be 0.
        return (seed >> 8) % n;
    };
    {
        Lifecycle::ActivationBatch batch;
        for (int i = 0; i < 1500; ++i) {
            // New roots land in either scene or the persistent one; others go under an earlier object,
            // at the front of their siblings now and then, so creation order is not hierarchy order.
            SceneRegistry::SetActiveScene(next(2) ? first : second);
            // The empty check comes first, so next is not called with 0 and the first object
            // becomes a root. After that about one object in four is a root.
            Transform* parent =
                objects.empty() || next(4) == 0 ? nullptr : objects[next(objects.size())]->transform().Get();
            Ref<GameObject> go = GameObject::Create("o" + std::to_string(i), parent);
            // Moves some roots to the persistent scene while the batch is open, so the order must
            // follow where objects stand when it closes, not where they were created.
            if (!parent && next(8) == 0) Object::DontDestroyOnLoad(go);
            if (next(5) == 0) go->transform()->SetAsFirstSibling();
            objects.push_back(go);
            for (std::uint32_t k = 0, n = 1 + next(3); k < n; ++k) {
                Ref<Probe> p;
                switch (next(3)) {
                    case 0:
                        p = go->AddComponent<EarlyProbe>();
                        break;
                    case 1:
                        p = go->AddComponent<Probe>();
                        break;
                    default:
                        p = go->AddComponent<LateProbe>();
                        break;
                }
                // Numbered before the push, so ids follow creation: the first probe is "p0".
                // Naming after AddComponent works because the open batch holds back Awake.
                p->id = "p" + std::to_string(created.size());
                created.push_back(p.Get());
            }
        }
        ASSERT_TRUE(gLog.empty());
    }

    std::vector<Probe*> hierarchy;
    std::vector<Scene> scenes = SceneRegistry::LoadedScenes();
    // The persistent scene goes last, as in the hierarchy order the batch must follow.
    scenes.push_back(SceneRegistry::PersistentScene());
    std::vector<GameObject*> roots;
    for (const Scene& s : scenes) {
        // The vector is reused for each scene, so the call has to replace its contents; roots left
        // from an earlier scene would be collected twice and fail the size check below.
        SceneRegistry::RootObjects(s, roots);
        for (GameObject* r : roots) CollectProbes(r, hierarchy);
    }
    ASSERT_EQ(hierarchy.size(), created.size());
    // Takes the list by value, leaving the caller's order intact. The stable sort keeps equal
    // execution orders in their incoming order, so the input picks the tie-break: hierarchy for
    // the batch, creation for Update. For example, orders 50, -10, 50 for p0, p1, p2 give p1, p0,
    // p2.
    auto byExecutionOrder = [](std::vector<Probe*> list) {
        std::stable_sort(list.begin(), list.end(), [](Probe* a, Probe* b) {
            return a->GetType()->ExecutionOrder() < b->GetType()->ExecutionOrder();
        });
        return list;
    };
    auto ids = [](const std::vector<Probe*>& list, const char* hook) {
        Log out;
        for (Probe* p : list) out.push_back(p->id + "." + hook);
        return out;
    };
    const std::vector<Probe*> batchOrder = byExecutionOrder(hierarchy);
    Log expected = ids(batchOrder, "Awake");
    Log enables = ids(batchOrder, "OnEnable");
    // All OnEnable entries follow all Awake entries; an order that paired them per component would
    // fail.
    expected.insert(expected.end(), enables.begin(), enables.end());
    EXPECT_EQ(Take(), expected);

    // Per-frame hooks keep execution order, then creation order.
    Lifecycle::RunPendingStarts();
    // Drops the Start entries, leaving just Update to compare.
    Take();
    Lifecycle::Update();
    EXPECT_EQ(Take(), ids(byExecutionOrder(created), "Update"));
}

TEST_F(LifecycleTest, AwakeRunsForDisabledComponentsAndStartWaitsForEnable) {
    Ref<GameObject> go = GameObject::Create("go");
    go->SetActive(false);
    Ref<Probe> p = Add(go, "p");
    // Causes no OnDisable, because the component was never enabled on an active object.
    p->set_enabled(false);
    Frame();
    EXPECT_TRUE(Take().empty()) << "nothing runs on an inactive object";

    go->SetActive(true);
    EXPECT_EQ(Take(), (Log{"p.Awake"}));
    Frame();
    EXPECT_TRUE(Take().empty()) << "no Start for a disabled component";

    p->set_enabled(true);
    EXPECT_EQ(Take(), (Log{"p.OnEnable"}));
    Frame();
    EXPECT_EQ(Take(), (Log{"p.Start", "p.FixedUpdate", "p.Update", "p.LateUpdate"}));

    // Off and on again between frames gives one OnDisable and one OnEnable, with no second Awake
    // or Start.
    go->SetActive(false);
    go->SetActive(true);
    Frame();
    EXPECT_EQ(Take(), (Log{"p.OnDisable", "p.OnEnable", "p.FixedUpdate", "p.Update", "p.LateUpdate"}))
        << "Awake and Start run once";
}

TEST_F(LifecycleTest, ComponentsMadeDuringFixedUpdateStartBeforeUpdateButDuringUpdateNextFrame) {
    Ref<GameObject> go = GameObject::Create("go");
    Ref<Probe> maker = Add(go, "maker");
    Frame();
    Take();
    maker->onFixed = [&](Probe&) {
        maker->onFixed = nullptr;
        Add(GameObject::Create("f"), "fixed");
    };
    maker->onUpdate = [&](Probe&) {
        maker->onUpdate = nullptr;
        Add(GameObject::Create("u"), "upd");
    };
    Frame();
    // "fixed" is made before Update, whose pending Starts run first, so it joins this frame's
    // Update and LateUpdate. "upd" is made during Update, after those Starts, so it gets Awake and
    // OnEnable but no per-frame hook until its Start opens the next frame.
    EXPECT_EQ(Take(),
              (Log{"maker.FixedUpdate", "fixed.Awake", "fixed.OnEnable", "fixed.Start", "maker.Update",
                   "upd.Awake", "upd.OnEnable", "fixed.Update", "maker.LateUpdate", "fixed.LateUpdate"}));
    Frame();
    auto second = Take();
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(second.front(), "upd.Start");
}

TEST_F(LifecycleTest, DeactivationMidFrameStopsLaterCallbacks) {
    Ref<Probe> a = Add(GameObject::Create("a"), "a");
    Ref<GameObject> bObject = GameObject::Create("b");
    Ref<Probe> b = Add(bObject, "b");
    Frame();
    Take();
    // "a" was created first, so its Update runs before b's and can still take b out of the same
    // phase.
    a->onUpdate = [&](Probe&) { bObject->SetActive(false); };
    Frame();
    EXPECT_EQ(Take(), (Log{"a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.OnDisable", "a.LateUpdate"}));
    // b was inactive during FixedUpdate and misses it, but its turn in Update is still to come. It
    // started in an earlier frame, so no Start is needed first.
    a->onUpdate = [&](Probe&) { bObject->SetActive(true); };
    Frame();
    EXPECT_EQ(Take(),
              (Log{"a.FixedUpdate", "a.Update", "b.OnEnable", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, DestructionDuringCallbacks) {
    struct Case {
        const char* name;
        bool immediate;
        Log expected;
    } cases[] = {
        {"deferred", false, {"a.Update", "a.LateUpdate", "b.OnDisable", "b.OnDestroy"}},
        {"immediate", true, {"a.Update", "b.OnDisable", "b.OnDestroy", "a.LateUpdate"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, "a" from the first case would still be alive and log into the second.
        Lifecycle::ResetWorld();
        Ref<Probe> a = Add(GameObject::Create("a"), "a");
        Ref<GameObject> bObject = GameObject::Create("b");
        Ref<Probe> b = Add(bObject, "b");
        Frame();
        Take();
        bool alive = true;
        a->onUpdate = [&](Probe&) {
            if (c.immediate)
                Object::DestroyImmediate(bObject);
            else
                Object::Destroy(bObject);
            // Reads the reference while still inside the callback: a deferred Destroy leaves it
            // valid, DestroyImmediate has already cleared it.
            alive = static_cast<bool>(b);
        };
        Lifecycle::Update();
        Lifecycle::LateUpdate();
        Lifecycle::ProcessDestroys();
        // In the deferred case b still exists during LateUpdate but is due for destruction, so
        // neither its Update nor its LateUpdate appears.
        EXPECT_EQ(Take(), c.expected);
        EXPECT_EQ(alive, !c.immediate);
        EXPECT_FALSE(b);
    }
}

TEST_F(LifecycleTest, DestroyingASubtreeDisablesAllThenDestroysAllInPreOrder) {
    Ref<GameObject> root = GameObject::Create("root");
    Ref<GameObject> child = GameObject::Create("child", root->transform().Get());
    Ref<GameObject> grandchild = GameObject::Create("grandchild", child->transform().Get());
    Add(root, "r");
    Add(child, "c");
    Add(grandchild, "g");
    Take();
    // The whole subtree is disabled before the first OnDestroy runs; parents come before children
    // in both passes.
    Object::DestroyImmediate(root);
    EXPECT_EQ(Take(), (Log{"r.OnDisable", "c.OnDisable", "g.OnDisable", "r.OnDestroy", "c.OnDestroy",
                           "g.OnDestroy"}));
}

TEST_F(LifecycleTest, DestroyFromAwakeSkipsStartAndUpdate) {
    Ref<GameObject> go = GameObject::Create("go");
    Ref<Probe> p;
    {
        Lifecycle::ActivationBatch batch;
        p = go->AddComponent<Probe>();
        p->id = "p";
        // Destroy only schedules here, so the batch still delivers OnEnable, and OnDisable must
        // pair with it at the end of the frame. Start and the per-frame hooks are skipped because
        // the object is already due.
        p->onAwake = [](Probe& self) { Object::Destroy(self.gameObject()); };
    }
    EXPECT_TRUE(p) << "alive until the end of the frame";
    Frame();
    EXPECT_EQ(Take(), (Log{"p.Awake", "p.OnEnable", "p.OnDisable", "p.OnDestroy"}));
    EXPECT_FALSE(p);
}

TEST_F(LifecycleTest, ExceptionsAreLoggedWithContextAndTheFrameGoesOn) {
    // The check below expects exactly one captured entry, so earlier ones must go first.
    Debug::ClearCaptured();
    Ref<Probe> a = Add(GameObject::Create("a"), "a");
    Ref<Probe> b = Add(GameObject::Create("b"), "b");
    a->onUpdate = [](Probe&) { throw std::runtime_error("boom"); };
    Frame();
    EXPECT_EQ(Take(),
              (Log{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a.Start", "b.Start", "a.FixedUpdate",
                   "b.FixedUpdate", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
    auto entries = Debug::Captured();
    // One frame means one throwing Update, hence one entry, and its context must be the component
    // that threw.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].type, LogType::Exception);
    EXPECT_EQ(entries[0].contextInstanceId, a->GetInstanceID());

    // A throwing Awake leaves the component in place with its later callbacks.
    Ref<GameObject> go = GameObject::Create("c");
    Ref<Probe> c;
    {
        Lifecycle::ActivationBatch batch;
        c = go->AddComponent<Probe>();
        c->id = "c";
        c->onAwake = [](Probe&) { throw std::runtime_error("awake"); };
    }
    // Runs just the Starts, which is enough to show that a failed Awake blocks neither OnEnable
    // nor Start.
    Lifecycle::RunPendingStarts();
    EXPECT_TRUE(c);
    EXPECT_EQ(Take(), (Log{"c.Awake", "c.OnEnable", "c.Start"}));
}

TEST_F(LifecycleTest, PerFrameHooksReachOnlyOverridesWhateverTheClassChain) {
    Ref<GameObject> go = GameObject::Create("go");
    Ref<LateOnly> late = go->AddComponent<LateOnly>();
    Ref<CountingDerived> derived = go->AddComponent<CountingDerived>();
    Ref<LateOnly> second = GameObject::Create("again")->AddComponent<LateOnly>();
    for (int i = 0; i < 3; ++i) Frame();
    // Three frames must give exactly 3: a missed override would leave 0, and a component listed
    // twice for the phase would reach 6.
    EXPECT_EQ(late->late, 3);
    EXPECT_EQ(second->late, 3);
    EXPECT_EQ(derived->updates, 3);
}

TEST_F(LifecycleTest, ApplicationEventsAndQuitOrder) {
    // Created first, so it leads the creation order used for Pause and Quit, yet it is destroyed
    // last because its scene comes last.
    Ref<GameObject> keep = GameObject::Create("keep");
    Add(keep, "persistent");
    Object::DontDestroyOnLoad(keep);
    Add(GameObject::Create("scene"), "scene");
    Ref<Probe> off = Add(GameObject::Create("off"), "off");
    off->set_enabled(false);
    Take();

    Lifecycle::ApplicationPause(true);
    EXPECT_EQ(Take(), (Log{"persistent.Pause", "scene.Pause"})) << "creation order; disabled ones skipped";

    Lifecycle::ApplicationQuit();
    Lifecycle::DestroyAllForQuit();
    // "off" was disabled before the quit, so it gets neither Quit nor another OnDisable, but its
    // Awake has run and OnDestroy still follows.
    EXPECT_EQ(Take(), (Log{"persistent.Quit", "scene.Quit", "scene.OnDisable", "scene.OnDestroy",
                           "off.OnDestroy", "persistent.OnDisable", "persistent.OnDestroy"}));
    EXPECT_EQ(SceneRegistry::PersistentScene().rootCount(), 0);
}

// Waits before counting, so starting it adds nothing and each resume adds one. It never ends by
// itself, and it holds a reference, so the counter must outlive the routine.
Routine CountFrames(int& counter) {
    while (true) {
        co_await NextFrame{};
        ++counter;
    }
}

TEST_F(LifecycleTest, RoutinesStopWhenTheHostIsDisabledOrDestroyScheduled) {
    struct Case {
        const char* name;
        std::function<void(Ref<Probe>&)> act;
    } cases[] = {
        {"disabled", [](Ref<Probe>& p) { p->set_enabled(false); }},
        {"object deactivated", [](Ref<Probe>& p) { p->gameObject()->SetActive(false); }},
        {"destroy scheduled", [](Ref<Probe>& p) { Object::Destroy(p->gameObject()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ref<Probe> p = Add(GameObject::Create("host"), "host");
        int counter = 0;
        RoutineHandle h = p->StartCoroutine(CountFrames(counter));
        TimeDriver::BeginFrame(0.02);
        RoutineScheduler::RunPass(RoutinePass::Frame);
        EXPECT_EQ(counter, 1);
        c.act(p);
        // The routine must stop as soon as the action returns, before another pass. In the third
        // case the object is merely scheduled, as ProcessDestroys is not called here.
        EXPECT_FALSE(h.IsRunning());
        TimeDriver::BeginFrame(0.02);
        RoutineScheduler::RunPass(RoutinePass::Frame);
        // A further frame and pass must leave the count at 1, which shows the routine is not
        // resumed, whatever the handle reports.
        EXPECT_EQ(counter, 1);
    }
}

}  // namespace
}  // namespace Engine
