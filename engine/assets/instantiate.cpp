/*
 * Copies an object by making new instances and then filling them through reflected serialized
 * fields. Clone picks the path: game objects and components go to CloneSceneObject, anything else
 * to CloneAsset. A scene copy runs in two passes: CloneTree builds the whole new tree and notes
 * every original and copy in CloneState, then CopyFields fills the components, with CloneValue
 * looking handles up in that map. The passes can't be merged, because a field may point to an
 * object that comes later in the tree. Deserialize hooks run after the fields are in, and
 * activation waits for the end of the call.
 */
#include "engine/assets/instantiate.h"

#include <unordered_map>
#include <vector>

#include "engine/assets/asset_database.h"
#include "engine/assets/serialization_hooks.h"
#include "engine/assets/text_asset.h"
#include "engine/assets/value_reader.h"
#include "engine/core/behaviour.h"
#include "engine/core/config_asset.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/lifecycle.h"
#include "engine/core/list_ops.h"
#include "engine/core/scene.h"

namespace Engine {
namespace {

// One state serves one clone call. Slots that share a record within that call share its copy,
// while two calls give separate copies.
struct CloneState {
    std::unordered_map<const Object*, Object*> objects;  // original -> copy, inside the copied tree
    std::unordered_map<const void*, Boxed> records;      // original record -> copy (keeps sharing)
    std::vector<Boxed> keepAlive;                        // originals whose addresses key `records`
};

// A null type counts as a possible holder, so an element type that isn't known is still walked.
// Records pass even when they are value types, since their fields may hold handles.
bool MayHoldReferences(const Type* t) {
    if (!t) return true;
    if (t->IsEnum() || t == Builtin::Boolean() || t == Builtin::String() || t == Builtin::Single() ||
        t == Builtin::Double())
        return false;
    if (t->IsValueType() && !t->IsRecord()) return false;  // numbers, math values, dates
    return true;
}

// Returns v itself when there is nothing to remap or no new instance can be made, otherwise a deep
// copy. Lists and records recurse through here, so a handle inside a record inside a list is still
// found.
Boxed CloneValue(const Boxed& v, CloneState& st) {
    if (!v) return v;
    const Type* t = v.GetType();
    if (t->IsEngineObject()) {
        Object* o = static_cast<const Ref<Object>*>(v.Pointer())->GetObject();
        // A handle to an object outside the tree, or to nothing, isn't in the map and is returned
        // unchanged. This works only once CloneTree has entered every copy.
        auto it = st.objects.find(o);
        return it == st.objects.end() ? v : Boxed::From(Ref<Object>(it->second));
    }
    if (const ListOps* ops = ListOps::For(t)) {
        if (!MayHoldReferences(ops->elementType)) return v;  // a box read from a field is already a copy
        Boxed copy = t->CreateInstance();
        if (!copy) return v;
        std::size_t n = ops->count(v.Pointer());
        for (std::size_t i = 0; i < n; ++i)
            ops->add(copy.Pointer(), CloneValue(ops->get(v.Pointer(), i), st));
        return copy;
    }
    if (!t->IsRecord() || !v.Pointer()) return v;
    if (auto it = st.records.find(v.Pointer()); it != st.records.end()) return it->second;
    Boxed copy = t->CreateInstance();
    if (!copy) return v;
    // The copy is entered before its fields are filled. A record that reaches itself through its
    // fields then finds this entry and gets the same copy, instead of recursing without end.
    st.records.emplace(v.Pointer(), copy);
    // The map is keyed by address. If v were let go, a later box could land on the same address
    // and wrongly be given this record's copy.
    st.keepAlive.push_back(v);
    Instance from(v), to(copy);
    for (const FieldInfo* f : t->Fields())
        if (f->IsSerialized()) f->Set(to, CloneValue(f->Get(from), st));
    // The hook comes after the fields, and the lookup above returns early for a record already
    // copied, so it runs once per copy rather than once per slot.
    ValueReader::AfterDeserialize(copy);
    return copy;
}

void CopyFields(const Object& from, Object& to, CloneState& st) {
    Instance src(const_cast<Object&>(from)), dst(to);
    for (const FieldInfo* f : from.GetType()->Fields())
        if (f->IsSerialized()) f->Set(dst, CloneValue(f->Get(src), st));
}

using ComponentPairs = std::vector<std::pair<Component*, Component*>>;

// Builds the copy of src and, by recursion, of its children, without touching component fields.
// Pairs are appended parent first, then child by child, which sets the order of the copying and of
// the hooks.
GameObject* CloneTree(GameObject& src, Transform* parent, Scene scene, bool isRoot, CloneState& st,
                      ComponentPairs& pairs) {
    std::string name = isRoot ? src.name() + "(Clone)" : src.name();
    Ref<GameObject> ref =
        parent ? GameObject::Create(std::move(name), parent) : GameObject::Create(std::move(name), scene);
    GameObject& g = *ref;
    st.objects[&src] = &g;
    // The transform comes with the new object, so it is mapped here and skipped in the component
    // loop. Handles to a transform in the tree are remapped through this entry.
    st.objects[src.TransformPtr()] = g.TransformPtr();
    g.set_layer(src.layer());
    g.set_tag(src.tag());
    if (!src.activeSelf()) g.SetActive(false);
    Transform& from = *src.TransformPtr();
    Transform& to = *g.TransformPtr();
    to.set_localPosition(from.localPosition());
    to.set_localRotation(from.localRotation());
    to.set_localScale(from.localScale());
    for (std::size_t i = 0; i < src.ComponentCount(); ++i) {
        Component* c = src.ComponentAt(i);
        if (c == src.TransformPtr() || c->IsDestroyed()) continue;
        // The type is the component's runtime type, so a derived component is copied as itself. If
        // adding fails, there is no map entry and no pair, and handles to that component stay on
        // the original.
        Ref<Component> copy = g.AddComponent(c->GetType());
        if (!copy) continue;  // logged by AddComponent
        st.objects[c] = copy.Get();
        if (auto* b = dynamic_cast<Behaviour*>(c))
            static_cast<Behaviour*>(copy.Get())->set_enabled(b->enabled());
        pairs.emplace_back(c, copy.Get());
    }
    for (std::size_t i = 0; i < from.ChildCount(); ++i) {
        GameObject* child = from.ChildObject(i);
        // Children are added in order, so the copies keep their relative order; destroyed ones
        // leave no gap. The scene argument goes unused here because a parent is given.
        if (!child->IsDestroyed()) CloneTree(*child, &to, scene, false, st, pairs);
    }
    return &g;
}

// Only World is tested for. Original and Parent take the same branches, and whether a live parent
// was given decides the pose.
enum class Placement { Original, Parent, World };

// Clones the tree under srcRoot and returns the root's copy, or the copy of asked when a component
// was requested. The result is empty if that component has no copy.
Ref<Object> CloneSceneObject(GameObject& srcRoot, Component* asked, Placement place, Vector3 position,
                             Quaternion rotation, Transform* parent) {
    if (parent && parent->IsDestroyed()) parent = nullptr;
    // Declared first so that it is destroyed last, after the fields are copied and the hooks have
    // run. Awake and OnEnable therefore see filled components.
    Lifecycle::ActivationBatch batch;
    CloneState st;
    ComponentPairs pairs;
    Scene scene = SceneRegistry::GetActiveScene();
    GameObject* root = CloneTree(srcRoot, parent, scene, true, st, pairs);
    Transform& t = *root->TransformPtr();
    if (place == Placement::World) {
        t.SetPositionAndRotation(position, rotation);
    } else if (!parent) {
        // The tree copied the local pose, which means something else without the old parent. A
        // child at local (0, 2, 0) under a root at (1, 0, 0) has to become a root at (1, 2, 0).
        t.SetPositionAndRotation(srcRoot.TransformPtr()->position(), srcRoot.TransformPtr()->rotation());
    }
    for (auto& [from, to] : pairs) {
        // The hook runs on the original just before its fields are read, so values it prepares for
        // serialization are in the copy.
        if (auto* hooks = dynamic_cast<SerializationHooks*>(from))
            Lifecycle::detail::Guarded(from, [hooks] { hooks->OnBeforeSerialize(); });
        CopyFields(*from, *to, st);
    }
    // A separate loop, so a hook that looks at another component of the clone finds its fields
    // already copied.
    for (auto& [from, to] : pairs)
        if (auto* hooks = dynamic_cast<SerializationHooks*>(to))
            Lifecycle::detail::Guarded(to, [hooks] { hooks->OnAfterDeserialize(); });
    if (!asked) return Ref<Object>(root);
    auto it = st.objects.find(asked);
    return it == st.objects.end() ? Ref<Object>() : Ref<Object>(it->second);
}

// Copies a single object that is neither a game object nor a component.
Ref<Object> CloneAsset(const Object& original) {
    const Type* type = original.GetType();
    std::unique_ptr<Object> made(type->CreateObject());
    if (!made)
        throw ArgumentException("Instantiate: objects of type " + type->FullName() + " cannot be created.",
                                "original");
    // The bytes are handed over through the constructor, so the instance made above is replaced.
    // It must still have been creatable, because the null check comes first.
    if (auto* text = dynamic_cast<const TextAsset*>(&original))
        made = std::make_unique<TextAsset>(text->bytes());
    // The object map stays empty here, so every handle is kept, even one by which the asset points
    // to itself. Records are still copied.
    CloneState st;
    CopyFields(original, *made, st);
    made->set_name(original.name() + "(Clone)");
    // Ownership moves to the database before any hook runs, so the hooks work on an adopted asset.
    Object* copy = AssetDatabase::Adopt(std::move(made));
    if (auto* hooks = dynamic_cast<SerializationHooks*>(copy))
        Lifecycle::detail::Guarded(copy, [hooks] { hooks->OnAfterDeserialize(); });
    if (auto* cfg = dynamic_cast<ConfigAsset*>(copy)) cfg->RunEnable();
    return Ref<Object>(copy);
}

// Shared entry of the overloads. Position and rotation count only with Placement::World.
Ref<Object> Clone(const Object* original, Placement place, Vector3 position, Quaternion rotation,
                  Transform* parent) {
    if (!original || original->IsDestroyed())
        throw ArgumentException("Instantiate: the original is null or destroyed.", "original");
    auto* self = const_cast<Object*>(original);
    if (auto* go = dynamic_cast<GameObject*>(self))
        return CloneSceneObject(*go, nullptr, place, position, rotation, parent);
    if (auto* c = dynamic_cast<Component*>(self)) {
        if (!c->OwnerPtr())
            throw ArgumentException("Instantiate: the component is not on an object.", "original");
        return CloneSceneObject(*c->OwnerPtr(), c, place, position, rotation, parent);
    }
    return CloneAsset(*original);
}

}  // namespace

Ref<Object> Instantiate(const Object* original) {
    return Clone(original, Placement::Original, {}, Quaternion::identity(), nullptr);
}

// A null or destroyed parent gives the same result as the overload without one: a root with the
// original's world pose.
Ref<Object> Instantiate(const Object* original, Transform* parent) {
    return Clone(original, Placement::Parent, {}, Quaternion::identity(), parent);
}

Ref<Object> Instantiate(const Object* original, Vector3 position, Quaternion rotation) {
    return Clone(original, Placement::World, position, rotation, nullptr);
}

Ref<Object> Instantiate(const Object* original, Vector3 position, Quaternion rotation, Transform* parent) {
    return Clone(original, Placement::World, position, rotation, parent);
}

}  // namespace Engine
