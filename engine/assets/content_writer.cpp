/*
 * Turns live objects into content JSON, with a new ValueWriter for each call. A tree takes two
 * passes: AssignIds registers all its objects and components, then Node writes them, so every id
 * is known before the first field is written. Both passes count from 1 and must visit the tree in
 * the same order. Finish runs last, on the complete document.
 */
#include "engine/assets/content_writer.h"

#include "engine/assets/serialization_hooks.h"
#include "engine/assets/value_writer.h"
#include "engine/core/behaviour.h"
#include "engine/core/transform.h"

namespace Engine {
namespace {

// Numbers an object, then its components, then its children. The transform shares its object's id
// because it is not listed among the components: a root with two other components takes 1, 2 and
// 3, and its first child gets 4.
void AssignIds(const GameObject& g, ValueWriter& w, int& next) {
    w.AddLocal(&g, next);
    w.AddLocal(g.TransformPtr(), next);
    ++next;
    for (std::size_t i = 0; i < g.ComponentCount(); ++i)
        if (g.ComponentAt(i) != g.TransformPtr()) w.AddLocal(g.ComponentAt(i), next++);
    for (std::size_t i = 0; i < g.TransformPtr()->ChildCount(); ++i)
        AssignIds(*g.TransformPtr()->ChildObject(i), w, next);
}

// Takes ids from next in exactly the order of AssignIds, skipping the transform likewise; a change
// to one walk must be made in the other, or written ids no longer match the registered ones.
// Values equal to the default (active, layer 0, "Untagged") are left out.
ContentJson Node(const GameObject& g, ValueWriter& w, int& next) {
    ContentJson n = ContentJson::object();
    n["name"] = g.name();
    n["id"] = next++;
    if (!g.activeSelf()) n["active"] = false;
    if (g.layer() != 0) n["layer"] = g.layer();
    if (g.tag() != "Untagged") n["tag"] = g.tag();
    const Transform& t = *g.TransformPtr();
    n["transform"] = {{"localPosition", w.Write(Boxed::From(t.localPosition()), TypeOf<Vector3>())},
                      {"localRotation", w.Write(Boxed::From(t.localRotation()), TypeOf<Quaternion>())},
                      {"localScale", w.Write(Boxed::From(t.localScale()), TypeOf<Vector3>())}};
    ContentJson components = ContentJson::array();
    for (std::size_t i = 0; i < g.ComponentCount(); ++i) {
        Component* c = g.ComponentAt(i);
        if (c == g.TransformPtr()) continue;
        // Runs before WriteFields so that what the hook stores is written. Ids are already
        // assigned here, so a hook must not add or remove components or objects.
        if (auto* hooks = dynamic_cast<SerializationHooks*>(c)) hooks->OnBeforeSerialize();
        ContentJson cj = ContentJson::object();
        cj["$type"] = c->GetType()->FullName();
        cj["id"] = next++;
        if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->enabled()) cj["enabled"] = false;
        ContentJson fields = w.WriteFields(Instance(*c), c->GetType());
        for (auto it = fields.begin(); it != fields.end(); ++it) cj[it.key()] = std::move(it.value());
        components.push_back(std::move(cj));
    }
    if (!components.empty()) n["components"] = std::move(components);
    if (t.ChildCount() > 0) {
        ContentJson children = ContentJson::array();
        for (std::size_t i = 0; i < t.ChildCount(); ++i) children.push_back(Node(*t.ChildObject(i), w, next));
        n["children"] = std::move(children);
    }
    return n;
}

}  // namespace

ContentJson ContentWriter::WriteAsset(const Object& asset) {
    ValueWriter w;
    // The hook and Instance work on a mutable object, so writing a const asset may still change it
    // through its own hook.
    auto& self = const_cast<Object&>(asset);
    if (auto* hooks = dynamic_cast<SerializationHooks*>(&self)) hooks->OnBeforeSerialize();
    ContentJson out = ContentJson::object();
    out["$type"] = asset.GetType()->FullName();
    ContentJson fields = w.WriteFields(Instance(self), asset.GetType());
    for (auto it = fields.begin(); it != fields.end(); ++it) out[it.key()] = std::move(it.value());
    w.Finish(out);
    return out;
}

ContentJson ContentWriter::WritePrefab(const GameObject& root) {
    ValueWriter w;
    int ids = 1;
    AssignIds(root, w, ids);
    int next = 1;
    ContentJson out = Node(root, w, next);
    w.Finish(out);
    return out;
}

ContentJson ContentWriter::WriteScene(const std::vector<Ref<GameObject>>& roots) {
    ValueWriter w;
    int ids = 1;
    // One counter runs through all roots, so ids are unique in the scene: if the first root's tree
    // ends at 3, the next starts at 4. Null roots are skipped in both loops, which keeps the
    // counts in step.
    for (auto& r : roots)
        if (r) AssignIds(*r, w, ids);
    int next = 1;
    ContentJson objects = ContentJson::array();
    for (auto& r : roots)
        if (r) objects.push_back(Node(*r, w, next));
    ContentJson out = {{"objects", std::move(objects)}};
    w.Finish(out);
    return out;
}

}  // namespace Engine
