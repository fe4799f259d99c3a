/*
 * Drives components through waking, enabling, starting, the per-frame phases, disabling and
 * destruction. The lists and queues sit in one World, the flags on the components. ComponentAdded
 * files a behaviour in the phase lists, Refresh wakes and enables it, RunPendingStarts starts it
 * and RunPhase calls it; ScheduleDestroy and ProcessDestroys end it. CallbackScope counts nested
 * dispatches: while the count is above zero, insertions wait, removals leave holes and dead
 * objects rest in the graveyard, so a running loop keeps its place. The end of the outermost scope
 * settles all of this.
 */
#include "engine/core/lifecycle.h"

#include <algorithm>
#include <compare>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include "engine/core/base/tagged_static.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/script_behaviour.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace Engine {

// The one place through which the code below reaches lifecycle members. The flag functions return
// references so that they can be assigned to, as in A::Awoken(c) = true.
struct LifecycleAccess {
    static bool& Awoken(Component* c) { return c->_awoken; }
    static bool& Active(Component* c) { return c->_lcActive; }
    static bool& Destroying(Component* c) { return c->_destroying; }
    static void Awake(Component* c) { c->LifecycleAwake(); }
    static void Enable(Component* c) { c->LifecycleEnable(); }
    static void Disable(Component* c) { c->LifecycleDisable(); }
    static void Destroy(Component* c) { c->LifecycleDestroy(); }
    static void DestroyScheduled(Component* c) { c->LifecycleDestroyScheduled(); }
    static void MarkDestroyed(Component* c) { c->MarkDestroyed(); }
    static void MarkDestroyed(GameObject* g) { g->MarkDestroyed(); }
    static bool& Destroying(GameObject* g) { return g->_destroying; }
    static std::unique_ptr<Component> Detach(GameObject* g, Component* c) { return g->Detach(c); }

    static int& Order(ScriptBehaviour* b) { return b->_executionOrder; }
    static std::uint8_t& Phases(ScriptBehaviour* b) { return b->_dispatchBits; }
    static constexpr std::uint8_t kRunnable = ScriptBehaviour::kDispatchRunnable;
    // The runnable bit mirrors: enabled on an active object, started, not due for destruction.
    static void SyncRunnable(Component* c) {
        // To be called after each change of _lcActive or _started: RunPhase looks only at the bit
        // and would otherwise call a disabled behaviour or pass over an enabled one. Components
        // that are not ScriptBehaviours have no such bit.
        auto* b = dynamic_cast<ScriptBehaviour*>(c);
        if (!b) return;
        if (b->_lcActive && b->_started && !b->IsDestroyDue())
            b->_dispatchBits |= kRunnable;
        else
            b->_dispatchBits &= static_cast<std::uint8_t>(~kRunnable);
    }
    static bool& Started(ScriptBehaviour* b) { return b->_started; }
    static bool& StartQueued(ScriptBehaviour* b) { return b->_startQueued; }
    static bool& Registered(ScriptBehaviour* b) { return b->_registered; }
    static void Start(ScriptBehaviour* b) { b->Start(); }
    template <int Phase>
    static void Call(ScriptBehaviour* b) {
        // The phase is a compile-time constant, so the dispatch loop does not choose a callback
        // for each behaviour.
        if constexpr (Phase == 0)
            b->FixedUpdate();
        else if constexpr (Phase == 1)
            b->Update();
        else if constexpr (Phase == 2)
            b->LateUpdate();
        else
            b->OnGUI();
    }
};

namespace Lifecycle {
namespace {

using A = LifecycleAccess;

constexpr int kPhaseCount = 4;
// An index means the same phase here, in World::phases and in LifecycleAccess::Call; a new order
// in one needs the same in the others.
constexpr std::uint8_t kPhaseBits[kPhaseCount] = {ScriptBehaviour::kFixedUpdate, ScriptBehaviour::kUpdate,
                                                  ScriptBehaviour::kLateUpdate, ScriptBehaviour::kOnGUI};

// order and seq are copies taken at insertion, so an entry still sorts correctly after b has
// become null.
struct Entry {
    int order;
    std::uint64_t seq;
    ScriptBehaviour* b;  // null once removed
};

// Lower order first, then older first: (order 0, seq 9) comes before (5, 2), and (0, 3) before (0,
// 9).
bool KeyLess(const Entry& a, const Entry& b) {
    return a.order != b.order ? a.order < b.order : a.seq < b.seq;
}

// Sorted by (execution order, creation); insertions during a dispatch or an open batch wait in
// `adds` and join in one merge. Removed entries stay as holes (skipped, still keyed) until they
// make up a quarter of the list.
struct PhaseList {
    std::vector<Entry> items;
    std::vector<Entry> adds;
    // The number of null entries in items, not in adds; Compact decides by it when to rebuild.
    std::size_t holes = 0;

    void Clear() {
        items.clear();
        adds.clear();
        holes = 0;
    }
};

// The Ref lets ProcessDestroys notice an object that has gone in the meantime. An entry with
// atFrameEnd set is handled at the next ProcessDestroys, whatever due says.
struct Deferred {
    Ref<Object> obj;
    double due;
    bool atFrameEnd;
};

struct World {
    PhaseList phases[kPhaseCount];
    PhaseList all;  // every registered behaviour, for the application events
    // Behaviours activated but not yet started; RunPendingStarts empties it.
    std::vector<Ref<ScriptBehaviour>> pendingStarts;
    std::vector<Deferred> deferred;
    // Owns destroyed objects whose methods may still be on the call stack, until Flush frees them.
    std::vector<std::unique_ptr<Object>> graveyard;
    std::unordered_map<std::type_index, std::uint8_t> notOverridden;  // phase bits per class
    // Components not yet awoken that were refreshed during an open batch; the outermost
    // ActivationBatch wakes them when it closes.
    std::vector<Ref<Component>> batch;
    // Above zero, entries of the lists must not move and buried objects must not be freed.
    int callbackDepth = 0;
    int batchDepth = 0;
};

struct WorldTag;
World& W() {
    return TaggedStatic<World, WorldTag>([](World&) { ResetWorld(); });
}

Entry KeyOf(ScriptBehaviour* b) {
    return Entry{A::Order(b), b->CreationSequence(), b};
}

// RunPhase walks items by index, so inserting there during a dispatch would shift entries and make
// it repeat or miss a behaviour. One added during a dispatch is therefore called only after the
// outermost scope has closed.
void Insert(PhaseList& list, ScriptBehaviour* b) {
    Entry e = KeyOf(b);
    if (W().callbackDepth > 0 || W().batchDepth > 0) {
        list.adds.push_back(e);
        return;
    }
    auto it = std::upper_bound(list.items.begin(), list.items.end(), e, KeyLess);
    list.items.insert(it, e);
}

// Leaves a hole instead of erasing, so positions stay valid for a running loop. The binary search
// works only if the behaviour's execution order is the same as at insertion. If the behaviour is
// in neither items nor adds, nothing changes.
void Remove(PhaseList& list, ScriptBehaviour* b) {
    Entry key = KeyOf(b);
    auto it = std::lower_bound(list.items.begin(), list.items.end(), key, KeyLess);
    for (; it != list.items.end() && it->order == key.order && it->seq == key.seq; ++it)
        if (it->b == b) {
            it->b = nullptr;
            ++list.holes;
            return;
        }
    for (auto a = list.adds.begin(); a != list.adds.end(); ++a)
        if (a->b == b) {
            list.adds.erase(a);
            return;
        }
}

// Moves entries, so it must not run while a loop walks items. Holes are swept once they reach a
// quarter: 2 holes in 8 entries are, 2 in 9 are not. Holes that remain still carry their keys and
// keep the list sorted.
void Compact(PhaseList& list) {
    if (list.holes > 0 && list.holes * 4 >= list.items.size()) {
        std::erase_if(list.items, [](const Entry& e) { return e.b == nullptr; });
        list.holes = 0;
    }
    if (!list.adds.empty()) {
        // The merge needs both parts sorted, and adds come in call order, which can mix execution
        // orders.
        if (!std::is_sorted(list.adds.begin(), list.adds.end(), KeyLess))
            std::stable_sort(list.adds.begin(), list.adds.end(), KeyLess);
        // Entries before the first add's place stay put: new behaviours are the newest, so usually
        // only the tail of higher execution orders takes part in the merge.
        auto from = std::upper_bound(list.items.begin(), list.items.end(), list.adds.front(), KeyLess) -
                    list.items.begin();
        // Positions are kept as offsets because the insert below can reallocate items. Example:
        // items of orders 0, 0, 5 and one new entry of order 0 give from = 2 and mid = 3, so only
        // the 5 and the new entry are merged.
        auto mid = static_cast<std::ptrdiff_t>(list.items.size());
        list.items.insert(list.items.end(), list.adds.begin(), list.adds.end());
        std::inplace_merge(list.items.begin() + from, list.items.begin() + mid, list.items.end(), KeyLess);
        list.adds.clear();
    }
}

void Flush() {
    auto& w = W();
    if (w.batchDepth == 0) {  // an open batch merges once, when it closes
        for (auto& l : w.phases) Compact(l);
        Compact(w.all);
    }
    // Freeing an object can run code that buries others, so the list is moved out before it is
    // cleared and the loop repeats until nothing is left.
    while (!w.graveyard.empty()) {
        auto dead = std::move(w.graveyard);
        w.graveyard.clear();
        dead.clear();
    }
}

// For behaviours this is the value ComponentAdded stored, which is also the one the phase lists
// sort by.
int ExecutionOrderOf(Component* c) {
    if (auto* b = dynamic_cast<ScriptBehaviour*>(c)) return A::Order(b);
    return c->GetType()->ExecutionOrder();
}

// Two flags keep Start from running twice: Started bars a behaviour that has already run it,
// StartQueued a second entry while one is waiting.
void QueueStart(Component* c) {
    auto* b = dynamic_cast<ScriptBehaviour*>(c);
    if (!b || A::Started(b) || A::StartQueued(b)) return;
    A::StartQueued(b) = true;
    W().pendingStarts.emplace_back(b);
}

// Brings one component in line with its object's activity and its enabled flag.
void Reconcile(Component* c) {
    // A component on its way out is left alone, because the destroy functions make its last
    // disable and destroy calls themselves.
    GameObject* g = c->OwnerPtr();
    if (!g || A::Destroying(c) || c->IsDestroyed() || g->IsBeingDestroyed()) return;
    if (g->activeInHierarchy() && !A::Awoken(c)) {
        // Set before the call, since Awake can lead back here for the same component, which must
        // not be woken twice.
        A::Awoken(c) = true;
        detail::Guarded(c, [c] { A::Awake(c); });
        // Awake may have destroyed the component. Reading its flags still works because Refresh
        // holds a CallbackScope, which delays the freeing.
        if (A::Destroying(c) || c->IsDestroyed()) return;
    }
    // Worked out only after Awake, which may have changed the enabled flag or the object's
    // activity.
    bool want = A::Awoken(c) && g->activeInHierarchy() && c->EnabledSelf() && !g->IsBeingDestroyed();
    if (want && !A::Active(c)) {
        // The flag changes before the callback, so a nested call sees the new state and does not
        // enable a second time.
        A::Active(c) = true;
        // On a first activation the runnable bit stays off, as Start has not run yet; on a later
        // one it returns at once.
        A::SyncRunnable(c);
        QueueStart(c);
        detail::Guarded(c, [c] { A::Enable(c); });
    } else if (!want && A::Active(c)) {
        A::Active(c) = false;
        A::SyncRunnable(c);
        detail::Guarded(c, [c] { A::Disable(c); });
    }
}

// Hierarchy positions of one batch's objects: scene load index, root index, then sibling indices.
// Each parent's children (and each scene's roots) are indexed once, on first need.
class HierarchyOrder {
public:
    // Meant for a single sorting pass: cached indices are not updated when the hierarchy changes.
    HierarchyOrder() {
        std::vector<Scene> scenes = SceneRegistry::LoadedScenes();
        _unloadedIndex = static_cast<int>(scenes.size());  // the persistent scene sorts last
        for (std::size_t i = 0; i < scenes.size(); ++i)
            _sceneIndex.emplace(scenes[i].handle, static_cast<int>(i));
    }

    // Appends g's position to out.
    void AppendKey(GameObject* g, std::vector<int>& out) {
        _path.clear();
        // Collected from g up to its root and then appended in reverse. The third child of the
        // second root in the first scene gets 0, 1, 2. A parent's key is a prefix of its
        // children's keys, so a parent sorts before them.
        for (GameObject* o = g; o; o = o->ParentObject()) _path.push_back(SiblingIndex(o));
        auto scene = _sceneIndex.find(g->scene().handle);
        out.push_back(scene == _sceneIndex.end() ? _unloadedIndex : scene->second);
        out.insert(out.end(), _path.rbegin(), _path.rend());
    }

private:
    // The first miss under a parent stores the index of each of its children, so a large group of
    // siblings is walked once and not once per child.
    int SiblingIndex(GameObject* g) {
        auto it = _sibling.find(g);
        if (it != _sibling.end()) return it->second;
        if (Transform* parent = g->TransformPtr()->ParentPtr()) {
            for (std::size_t i = 0; i < parent->ChildCount(); ++i)
                _sibling.emplace(parent->ChildObject(i), static_cast<int>(i));
        } else {
            SceneRegistry::RootObjects(g->scene(), _roots);
            for (std::size_t i = 0; i < _roots.size(); ++i) _sibling.emplace(_roots[i], static_cast<int>(i));
        }
        // emplace leaves an existing entry as it is, so normally this returns the index stored
        // just above.
        return _sibling.emplace(g, -1).first->second;  // -1: not found where it claims to be
    }

    std::unordered_map<int, int> _sceneIndex;
    int _unloadedIndex = 0;
    std::unordered_map<const GameObject*, int> _sibling;
    std::vector<GameObject*> _roots;
    std::vector<int> _path;
};

// Calls one phase on the runnable behaviours in list order. The scope holds back insertions and
// freeing, so n and the positions stay valid through nested calls and an entry can at most turn
// null. An exception is logged and the loop goes on with the next behaviour.
template <int phase>
void RunPhase() {
    detail::CallbackScope scope;
    auto& w = W();
    PhaseList& list = w.phases[phase];
    const std::uint8_t bit = kPhaseBits[phase];
    // One test covers both questions: whether the phase is still assumed to be overridden, and
    // whether the behaviour may run now.
    const std::uint8_t need = static_cast<std::uint8_t>(bit | A::kRunnable);
    const std::size_t n = list.items.size();
    constexpr std::size_t kAhead = 8;  // objects are scattered in memory: fetch ahead
    for (std::size_t i = 0; i < n; ++i) {
        if (i + kAhead < n) __builtin_prefetch(list.items[i + kAhead].b);
        // Read afresh at each step, as an earlier callback may have removed this behaviour or
        // switched it off.
        ScriptBehaviour* b = list.items[i].b;
        if (!b || (A::Phases(b) & need) != need) continue;
        try {
            A::template Call<phase>(b);
        } catch (const std::exception& e) {
            Debug::LogException(e, b);
        } catch (...) {
            Debug::LogUnknownException(b);
        }
        // The bit was set before the call, so the call itself has cleared it. Recording the class
        // lets ComponentAdded keep its later instances out of this list.
        if (!(A::Phases(b) & bit)) {
            // Reached the empty base hook: this class does not override the phase.
            w.notOverridden[std::type_index(typeid(*b))] |= bit;
            // The callback may have unregistered b, in which case Remove has already counted the
            // hole; counting it twice would falsify holes.
            if (list.items[i].b == b) {
                list.items[i].b = nullptr;
                ++list.holes;
            }
        }
    }
}

template <class F>
void ForEachBehaviour(F call) {
    detail::CallbackScope scope;
    // Callbacks may destroy behaviours further on, so the loop runs over Refs to a snapshot and
    // checks each one just before its call. Behaviours added meanwhile are not called.
    std::vector<ScriptBehaviour*> snapshot;
    for (auto& e : W().all.items)
        if (e.b) snapshot.push_back(e.b);
    std::vector<Ref<ScriptBehaviour>> refs(snapshot.begin(), snapshot.end());
    for (auto& r : refs) {
        ScriptBehaviour* b = r.Get();
        if (!b || !b->IsLifecycleActive()) continue;
        detail::Guarded(b, [&] { call(*b); });
    }
}

// Expects objs parent first, with the destroying flags already set. Separate passes let each
// disable run before the first destroy, and marking comes last so that callbacks still meet
// unmarked neighbours.
void DestroySubtreeObjects(std::vector<GameObject*>& objs) {
    // OnDisable for the whole subtree, then OnDestroy, each in pre-order.
    for (GameObject* o : objs)
        for (std::size_t i = 0; i < o->ComponentCount(); ++i) {
            Component* c = o->ComponentAt(i);
            if (A::Active(c)) {
                A::Active(c) = false;
                A::SyncRunnable(c);
                detail::Guarded(c, [c] { A::Disable(c); });
            }
        }
    for (GameObject* o : objs)
        for (std::size_t i = 0; i < o->ComponentCount(); ++i) {
            Component* c = o->ComponentAt(i);
            // A component that was never awoken gets no destroy callback.
            if (A::Awoken(c) && !c->IsDestroyed()) detail::Guarded(c, [c] { A::Destroy(c); });
        }
    for (GameObject* o : objs) {
        for (std::size_t i = 0; i < o->ComponentCount(); ++i) {
            Component* c = o->ComponentAt(i);
            // The lists hold raw pointers, so the behaviour has to leave them before its object is
            // buried.
            if (auto* b = dynamic_cast<ScriptBehaviour*>(c)) detail::Unregister(b);
            A::MarkDestroyed(c);
        }
        A::MarkDestroyed(o);
    }
}

}  // namespace

// --- detail ---

namespace detail {

CallbackScope::CallbackScope() {
    ++W().callbackDepth;
}
CallbackScope::~CallbackScope() {
    auto& w = W();
    // Only the outermost scope flushes; an inner one ends while an outer loop may still be walking
    // the lists.
    if (--w.callbackDepth == 0) Flush();
}

void Guarded(const Object* context, const std::function<void()>& f) {
    Debug::Guarded(f, context);
}

// Takes ownership. During a dispatch the object may be the one whose method is running, so it
// waits in the graveyard; otherwise it is freed on return.
void Bury(std::unique_ptr<Object> obj) {
    if (!obj) return;
    auto& w = W();
    if (w.callbackDepth > 0) w.graveyard.push_back(std::move(obj));
    // else: freed here
}

// The flag makes a repeated call return at once. The execution order must still be the one used at
// insertion, since Remove searches by it.
void Unregister(ScriptBehaviour* b) {
    if (!A::Registered(b)) return;
    A::Registered(b) = false;
    auto& w = W();
    for (auto& l : w.phases) Remove(l, b);
    Remove(w.all, b);
}

void ComponentAdded(Component* c) {
    auto& w = W();
    if (auto* b = dynamic_cast<ScriptBehaviour*>(c)) {
        // Stored before the inserts below, because KeyOf builds the sort key from it.
        A::Order(b) = b->GetType()->ExecutionOrder();
        auto known = w.notOverridden.find(std::type_index(typeid(*b)));
        std::uint8_t skip = known == w.notOverridden.end() ? 0 : known->second;
        // Replaces the phase bits and keeps the others. If the class is known not to override
        // Update, each phase bit except kUpdate is set, and the behaviour joins the remaining
        // lists only.
        A::Phases(b) = static_cast<std::uint8_t>((A::Phases(b) & ~ScriptBehaviour::kAllPhases) |
                                                 (ScriptBehaviour::kAllPhases & ~skip));
        for (int p = 0; p < kPhaseCount; ++p)
            if (A::Phases(b) & kPhaseBits[p]) Insert(w.phases[p], b);
        Insert(w.all, b);
        A::Registered(b) = true;
    }
    // On an inactive object the component is only registered; it wakes when a later Refresh finds
    // the object active.
    if (c->OwnerPtr() && c->OwnerPtr()->activeInHierarchy()) Refresh({c}, true);
}

// With batch set, the components are awoken in execution order before the first is enabled, so an
// enable callback can count on its neighbours being awake. Without it each component is awoken and
// enabled in turn.
void Refresh(const std::vector<Component*>& components, bool batch) {
    auto& w = W();
    CallbackScope scope;
    std::vector<Ref<Component>> refs;
    refs.reserve(components.size());
    for (Component* c : components) {
        // Only the first waking is put off; components already awake are brought up to date even
        // while a batch is open.
        if (w.batchDepth > 0 && !A::Awoken(c))
            w.batch.emplace_back(c);  // runs when the batch closes
        else
            refs.emplace_back(c);
    }
    if (refs.empty()) return;
    if (batch) {
        // Execution order (looked up once per component), keeping the given order within one.
        std::vector<std::pair<int, std::size_t>> byOrder;
        byOrder.reserve(refs.size());
        for (std::size_t i = 0; i < refs.size(); ++i)
            byOrder.emplace_back(ExecutionOrderOf(refs[i].RawPointer()), i);
        // The index is the second half of the pair and breaks ties, so equal orders keep their
        // given sequence although std::sort is not stable.
        std::sort(byOrder.begin(), byOrder.end());
        std::vector<Ref<Component>> sorted;
        sorted.reserve(refs.size());
        for (const auto& [order, i] : byOrder) sorted.push_back(std::move(refs[i]));
        refs = std::move(sorted);
        for (auto& r : refs) {
            Component* c = r.Get();
            // Checked again for each component, as the Awake of an earlier one may have woken,
            // destroyed or deactivated it.
            if (!c || A::Awoken(c) || A::Destroying(c) || !c->OwnerPtr() ||
                !c->OwnerPtr()->activeInHierarchy() || c->OwnerPtr()->IsBeingDestroyed())
                continue;
            A::Awoken(c) = true;
            Guarded(c, [c] { A::Awake(c); });
        }
    }
    for (auto& r : refs)
        if (Component* c = r.Get()) Reconcile(c);
}

void ScheduleDestroy(Object* obj, float delay) {
    auto& w = W();
    ObjectAccess::SetDestroyScheduled(obj, true);
    // Written as a negation so that NaN counts as "now", like zero and negative delays.
    bool now = !(delay > 0.0f);
    // A delay of 2 requested at time 10 is due at 12.
    w.deferred.push_back({Ref<Object>(obj), Time::timeAsDouble() + (now ? 0.0 : delay), now});
    // A delayed destroy marks nothing as due yet, so the object keeps running until its time
    // comes.
    if (!now) return;
    CallbackScope scope;
    // The marking is finished before the first notification, so a callback finds the whole subtree
    // due. Refs are used because a callback may destroy components that are still waiting in the
    // list.
    std::vector<Ref<Component>> affected;
    auto mark = [&affected](GameObject& g) {
        ObjectAccess::SetDestroyDue(&g, true);
        for (std::size_t i = 0; i < g.ComponentCount(); ++i) {
            ObjectAccess::SetDestroyDue(g.ComponentAt(i), true);
            affected.emplace_back(g.ComponentAt(i));
        }
    };
    if (auto* g = dynamic_cast<GameObject*>(obj))
        g->VisitHierarchy(true, mark);
    else if (auto* c = dynamic_cast<Component*>(obj)) {
        ObjectAccess::SetDestroyDue(c, true);
        affected.emplace_back(c);
    } else
        ObjectAccess::SetDestroyDue(obj, true);
    for (auto& r : affected)
        if (Component* c = r.Get()) Guarded(c, [c] { A::DestroyScheduled(c); });
}

void DestroyGameObjectNow(GameObject* go) {
    if (go->IsBeingDestroyed() || go->IsDestroyed()) return;
    CallbackScope scope;
    std::vector<GameObject*> objs;
    go->VisitHierarchy(true, [&objs](GameObject& g) { objs.push_back(&g); });
    // The whole subtree is flagged before the first callback, so that Reconcile and
    // DestroyComponentNow turn away its components when a callback reaches for them.
    for (GameObject* o : objs) {
        A::Destroying(o) = true;
        for (std::size_t i = 0; i < o->ComponentCount(); ++i) A::Destroying(o->ComponentAt(i)) = true;
    }
    DestroySubtreeObjects(objs);
    // Read only after the callbacks, which may have changed the parent.
    Transform* parent = go->TransformPtr()->ParentPtr();
    Ref<Transform> parentRef(parent);
    std::unique_ptr<GameObject> owned = parent ? parent->TakeChild(go) : SceneRegistry::TakeRoot(go);
    Bury(std::move(owned));
    // The parent is told only if it still exists, is not being destroyed itself and is active.
    if (parentRef && !parent->OwnerPtr()->IsBeingDestroyed() && parent->OwnerPtr()->activeInHierarchy()) {
        GameObject* pg = parent->OwnerPtr();
        // Collected first, because a callback may add or remove components of the parent.
        std::vector<Ref<ScriptBehaviour>> list;
        for (std::size_t i = 0; i < pg->ComponentCount(); ++i)
            if (auto* b = dynamic_cast<ScriptBehaviour*>(pg->ComponentAt(i)); b && b->IsAwoken())
                list.emplace_back(b);
        for (auto& r : list)
            if (ScriptBehaviour* b = r.Get()) Guarded(b, [b] { b->OnTransformChildrenChanged(); });
    }
}

// The callbacks run before the component is unregistered, marked and detached, so they still find
// it on its object. A second call returns at once because of the destroying flag.
void DestroyComponentNow(Component* c) {
    if (A::Destroying(c) || c->IsDestroyed()) return;
    CallbackScope scope;
    A::Destroying(c) = true;
    if (A::Active(c)) {
        A::Active(c) = false;
        A::SyncRunnable(c);
        Guarded(c, [c] { A::Disable(c); });
    }
    if (A::Awoken(c)) Guarded(c, [c] { A::Destroy(c); });
    if (auto* b = dynamic_cast<ScriptBehaviour*>(c)) Unregister(b);
    A::MarkDestroyed(c);
    if (GameObject* g = c->OwnerPtr()) {
        // While the whole object is being destroyed the component stays attached, since detaching
        // would shift the indexes DestroySubtreeObjects walks by.
        if (!g->IsBeingDestroyed()) Bury(A::Detach(g, c));
    }
}

}  // namespace detail

// --- batches ---

ActivationBatch::ActivationBatch() {
    ++W().batchDepth;
}

ActivationBatch::~ActivationBatch() {
    auto& w = W();
    // Batches nest; only the end of the outermost one wakes the collected components.
    if (--w.batchDepth > 0) return;
    // Inside a dispatch the lists must stay as they are, and the end of the outermost scope merges
    // them instead.
    if (w.callbackDepth == 0) Flush();  // the lists take the batch's behaviours in one merge
    // Moved out first, as the callbacks below may open a batch of their own. batchDepth is already
    // 0 here, so Refresh wakes the components instead of queueing them again.
    auto pending = std::move(w.batch);
    w.batch.clear();
    // Hierarchy order, then component order; one key per object, kept in a flat buffer.
    struct Item {
        std::size_t keyBegin, keyEnd;
        std::size_t index;
        Component* c;
    };
    HierarchyOrder order;
    std::vector<int> keys;
    std::unordered_map<const GameObject*, std::pair<std::size_t, std::size_t>> keyOf;
    std::vector<Item> items;
    items.reserve(pending.size());
    for (auto& r : pending)
        if (Component* c = r.Get()) {
            GameObject* g = c->OwnerPtr();
            if (!g) continue;
            auto [slot, added] = keyOf.try_emplace(g);
            if (added) {
                // Offsets and not pointers, because keys may reallocate as it grows.
                slot->second.first = keys.size();
                order.AppendKey(g, keys);
                slot->second.second = keys.size();
            }
            std::size_t idx = 0;
            while (idx < g->ComponentCount() && g->ComponentAt(idx) != c) ++idx;
            items.push_back({slot->second.first, slot->second.second, idx, c});
        }
    // Items of one object share keyBegin and compare by component index alone. Objects compare by
    // hierarchy key, a shorter key before a longer one that starts with it.
    std::stable_sort(items.begin(), items.end(), [&keys](const Item& a, const Item& b) {
        if (a.keyBegin != b.keyBegin) {
            const int* k = keys.data();
            auto cmp = std::lexicographical_compare_three_way(k + a.keyBegin, k + a.keyEnd, k + b.keyBegin,
                                                              k + b.keyEnd);
            if (cmp != 0) return cmp < 0;
        }
        return a.index < b.index;
    });
    std::vector<Component*> list;
    list.reserve(items.size());
    // A component can have been queued more than once; after the sort its copies are neighbours,
    // so comparing with the last one removes them.
    for (auto& i : items)
        if (list.empty() || list.back() != i.c) list.push_back(i.c);
    // Refresh sorts by execution order first, and this hierarchy order decides within equal ones.
    if (!list.empty()) detail::Refresh(list, true);
}

// --- frame entry points ---

void RunPendingStarts() {
    auto& w = W();
    detail::CallbackScope scope;
    // Starts queued by Starts run in the same pass.
    for (int pass = 0; pass < 16 && !w.pendingStarts.empty(); ++pass) {
        // Moved out so that Starts can queue others for the next pass. What is left after 16
        // passes waits for the next call.
        auto batch = std::move(w.pendingStarts);
        w.pendingStarts.clear();
        std::vector<ScriptBehaviour*> live;
        for (auto& r : batch)
            if (ScriptBehaviour* b = r.Get()) {
                // Cleared before the checks below, so a behaviour skipped for being inactive can
                // be queued again at its next activation.
                A::StartQueued(b) = false;
                live.push_back(b);
            }
        std::stable_sort(live.begin(), live.end(),
                         [](ScriptBehaviour* a, ScriptBehaviour* b) { return KeyLess(KeyOf(a), KeyOf(b)); });
        std::vector<Ref<ScriptBehaviour>> refs(live.begin(), live.end());
        for (auto& r : refs) {
            ScriptBehaviour* b = r.Get();
            // Tested just before the call, because an earlier Start may have disabled or destroyed
            // this behaviour.
            if (!b || A::Started(b) || !b->IsLifecycleActive() || b->IsDestroyDue()) continue;
            // Set before SyncRunnable, which reads it, and before Start, so a Start that throws is
            // not run again.
            A::Started(b) = true;
            A::SyncRunnable(b);
            detail::Guarded(b, [b] { A::Start(b); });
        }
    }
}

// Runs no pending starts. An unstarted behaviour is not runnable, so its first FixedUpdate has to
// wait until RunPendingStarts has run.
void FixedUpdate() {
    RunPhase<0>();
}

// Starting first lets a new behaviour have its Start and its first Update in the same call. When
// no outer scope is open, the end of RunPendingStarts also merges waiting insertions before the
// phase runs.
void Update() {
    RunPendingStarts();
    RunPhase<1>();
}

void LateUpdate() {
    RunPhase<2>();
}

void OnGUI() {
    RunPhase<3>();
}

void ProcessDestroys() {
    auto& w = W();
    detail::CallbackScope scope;
    const double now = Time::timeAsDouble();
    // Destroys requested by OnDestroy during this pass are processed in the same pass.
    for (int pass = 0; pass < 16; ++pass) {
        // Moved out because destroy callbacks may schedule more; those requests collect in the
        // emptied list.
        auto list = std::move(w.deferred);
        w.deferred.clear();
        std::vector<Deferred> keep;
        bool any = false;
        for (auto& d : list) {
            Object* o = d.obj.GetObject();
            if (!o) continue;
            // The small tolerance lets a due time that rounding has put just past now still count
            // as reached.
            if (d.atFrameEnd || d.due <= now + 1e-9) {
                any = true;
                ObjectAccess::DestroyNow(o);
            } else {
                keep.push_back(std::move(d));
            }
        }
        // Requests made during this pass join the kept ones, so neither group is lost.
        for (auto& d : w.deferred) keep.push_back(std::move(d));
        w.deferred = std::move(keep);
        bool dueLeft =
            std::any_of(w.deferred.begin(), w.deferred.end(), [](const Deferred& d) { return d.atFrameEnd; });
        // Only an end-of-frame request asks for another pass; delayed ones wait for a later call.
        // After 16 passes the remainder stays queued for the next call.
        if (!any || !dueLeft) break;
    }
}

void ApplicationFocus(bool focused) {
    ForEachBehaviour([focused](ScriptBehaviour& b) { b.OnApplicationFocus(focused); });
}

void ApplicationPause(bool paused) {
    ForEachBehaviour([paused](ScriptBehaviour& b) { b.OnApplicationPause(paused); });
}

void ApplicationQuit() {
    ForEachBehaviour([](ScriptBehaviour& b) { b.OnApplicationQuit(); });
}

void DestroyAllForQuit() {
    detail::CallbackScope scope;
    // A few passes: OnDestroy may create objects.
    for (int pass = 0; pass < 4; ++pass) {
        bool any = false;
        // Read again on each pass, since callbacks may have changed the scenes or added roots. The
        // loop ends early once a pass finds no root object.
        std::vector<Scene> scenes = SceneRegistry::LoadedScenes();
        scenes.push_back(SceneRegistry::PersistentScene());
        for (const Scene& s : scenes) {
            for (auto& r : s.GetRootGameObjects()) {
                any = true;
                Object::DestroyImmediate(r);
            }
        }
        if (!any) break;
    }
    // Destroys still waiting are dropped, not carried out.
    W().deferred.clear();
}

void ResetWorld() {
    auto& w = W();
    for (auto& l : w.phases) l.Clear();
    w.all.Clear();
    w.pendingStarts.clear();
    w.deferred.clear();
    w.batch.clear();
    w.batchDepth = 0;
    // With the depth raised, Bury collects objects instead of freeing them, and a scope that ends
    // inside ClearAll cannot reach zero and flush.
    ++w.callbackDepth;  // nothing is freed halfway
    SceneRegistry::ClearAll();
    --w.callbackDepth;
    // Freed only after the scenes are cleared, and moved out first so that the member list is
    // empty while destructors run.
    auto dead = std::move(w.graveyard);
    w.graveyard.clear();
    dead.clear();
    // Cleared a second time, because clearing the scenes and freeing objects can leave new entries
    // or holes behind.
    for (auto& l : w.phases) l.Clear();
    w.all.Clear();
    // What was learned about the classes is dropped too, so new behaviours enter each phase list
    // again until their first call.
    w.notOverridden.clear();
    w.callbackDepth = 0;
}

}  // namespace Lifecycle
}  // namespace Engine
