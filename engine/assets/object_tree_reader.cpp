/*
 * Turns JSON nodes into game objects in two phases. Build creates the objects and components
 * recursively, registers their ids with the reader and queues each component in _pending. Fill
 * then reads the component fields, when every id in the trees is known, and runs the hooks. The
 * queue points into the JSON, so the document must stay alive and unmoved until Fill is done. The
 * code after each Fail call relies on Fail not returning; after an exception the caller uses
 * RollBack to remove what was built.
 */
#include "engine/assets/object_tree_reader.h"

#include "engine/assets/serialization_hooks.h"
#include "engine/core/behaviour.h"
#include "engine/core/debug.h"
#include "engine/core/lifecycle.h"
#include "engine/core/transform.h"

namespace Engine {

// Creates the object for one node, then its components, then its children. That order, and not the
// order of keys in the node, decides the order of _pending.
GameObject* ObjectTreeReader::Build(const ContentJson& node, Transform* parent, Scene scene,
                                    const std::string& defaultName) {
    using Scope = ValueReader::Scope;
    if (!node.is_object()) _reader.Fail(std::string("expected an object node, got ") + node.type_name());
    std::string name = defaultName;
    // The name is read ahead of the other members because the object can't be created without it.
    if (auto it = node.find("name"); it != node.end()) {
        Scope s(_reader, "name");
        if (!it->is_string()) _reader.Fail("a name must be a text");
        name = it->get<std::string>();
    }
    Ref<GameObject> ref = parent ? GameObject::Create(name, parent) : GameObject::Create(name, scene);
    // Stored at once, so a failure further on in this node can still be rolled back. An object
    // with a parent isn't listed, since it goes when its root is destroyed.
    if (!parent) _roots.push_back(ref);
    GameObject& go = *ref;
    for (auto it = node.begin(); it != node.end(); ++it) {
        const std::string& key = it.key();
        const ContentJson& v = it.value();
        Scope s(_reader, key);
        // Already read or handled below. Components and children wait until the object's own
        // members are set, whatever order the file has them in.
        if (key == "name" || key == "components" || key == "children") {
            continue;
        } else if (key == "id") {
            _reader.AddLocal(v, &go);
        } else if (key == "active") {
            if (!v.is_boolean()) _reader.Fail("expected true or false");
            go.SetActive(v.get<bool>());
        } else if (key == "layer") {
            // The type is tested before the value is read, and the range is checked in 64 bits.
            // Narrowed to 32 bits first, 4294967296 would turn into 0 and pass as a layer.
            if (!v.is_number_integer() || v.get<std::int64_t>() < 0 || v.get<std::int64_t>() > 31)
                _reader.Fail("a layer must be a number from 0 to 31");
            go.set_layer(v.get<int>());
        } else if (key == "tag") {
            if (!v.is_string()) _reader.Fail("a tag must be a text");
            go.set_tag(v.get<std::string>());
        } else if (key == "transform") {
            ReadTransform(*go.TransformPtr(), v);
        } else {
            _reader.Warn("unknown object member '" + key + "'; ignored");
        }
    }
    if (auto it = node.find("components"); it != node.end()) {
        Scope s(_reader, "components");
        AddComponents(go, *it);
    }
    if (auto it = node.find("children"); it != node.end()) {
        Scope s(_reader, "children");
        if (!it->is_array()) _reader.Fail("children must be an array");
        for (std::size_t i = 0; i < it->size(); ++i) {
            Scope c(_reader, i);
            // The name is used only when the child node has none. The scene has no effect here, as
            // the child is created under its parent.
            Build((*it)[i], go.TransformPtr(), scene, "GameObject");
        }
    }
    return &go;
}

// Members left out keep the values the new transform already has. An unknown member only brings a
// warning, while a wrong type for the whole transform stops the load.
void ObjectTreeReader::ReadTransform(Transform& t, const ContentJson& v) {
    using Scope = ValueReader::Scope;
    if (!v.is_object()) _reader.Fail("a transform must be an object");
    for (auto it = v.begin(); it != v.end(); ++it) {
        const std::string& key = it.key();
        Scope s(_reader, key);
        // The transform has an id of its own, apart from the object's, so a reference can name
        // either one.
        if (key == "id")
            _reader.AddLocal(it.value(), &t);
        else if (key == "localPosition")
            t.set_localPosition(_reader.Read(it.value(), TypeOf<Vector3>()).Get<Vector3>());
        else if (key == "localRotation")
            t.set_localRotation(_reader.Read(it.value(), TypeOf<Quaternion>()).Get<Quaternion>());
        else if (key == "localScale")
            t.set_localScale(_reader.Read(it.value(), TypeOf<Vector3>()).Get<Vector3>());
        else
            _reader.Warn("unknown transform member '" + key + "'; ignored");
    }
}

// Adds the components in array order but reads only "$type" and "id". The other members wait for
// Fill, because they may refer to objects that don't exist yet.
void ObjectTreeReader::AddComponents(GameObject& go, const ContentJson& list) {
    using Scope = ValueReader::Scope;
    if (!list.is_array()) _reader.Fail("components must be an array");
    for (std::size_t i = 0; i < list.size(); ++i) {
        Scope s(_reader, i);
        const ContentJson& c = list[i];
        if (!c.is_object()) _reader.Fail("a component must be an object");
        auto typeIt = c.find("$type");
        if (typeIt == c.end() || !typeIt->is_string()) _reader.Fail("a component needs a \"$type\"");
        const std::string& typeName = typeIt->get_ref<const std::string&>();
        const Type* type = Type::Find(typeName);
        if (!type) {
            Scope t(_reader, "$type");
            // An unknown type costs only this component: the error is logged and the rest still
            // loads. Its id isn't registered. A known type that can't be added is treated more
            // strictly and fails the load.
            _reader.LogError("unknown component type '" + typeName + "'; the component is left out");
            continue;
        }
        // Each object already has its transform, which is filled from the node's own "transform"
        // member.
        if (type == TypeOf<Transform>()) _reader.Fail("the Transform is given by the object's \"transform\"");
        if (!type->IsComponent() || !type->CanCreateObject() || type->IsAbstract())
            _reader.Fail(typeName + " is not a component type that can be added");
        Ref<Component> added = go.AddComponent(type);
        if (!added) _reader.Fail(typeName + " could not be added to '" + go.name() + "'");
        if (auto id = c.find("id"); id != c.end()) {
            Scope t(_reader, "id");
            _reader.AddLocal(*id, added.Get());
        }
        // The path is saved because the scopes that make it up are gone by the time Fill runs.
        // Without it, an error in a field couldn't name its component.
        _pending.push_back({added.Get(), &c, _reader.CurrentPath()});
    }
}

// Call this once all trees are built. It doesn't empty _pending, so a second call would read the
// fields and run the hooks again.
void ObjectTreeReader::Fill() {
    for (const Pending& p : _pending) {
        ValueReader::PathRestore at(_reader, p.path);
        Component* c = p.component;
        // The two names passed along were used up by AddComponents. The callback takes "enabled"
        // for behaviours, which is set through a setter, and returns false for any other key or
        // component.
        _reader.ReadFields(Instance(*c), c->GetType(), *p.json, {"$type", "id"},
                           [this, c](std::string_view key, const ContentJson& v) {
                               auto* b = dynamic_cast<Behaviour*>(c);
                               if (key != "enabled" || !b) return false;
                               if (!v.is_boolean()) _reader.Fail("expected true or false");
                               b->set_enabled(v.get<bool>());
                               return true;
                           });
    }
    // A loop of its own, so a hook may look at other components of the trees and find them filled.
    for (const Pending& p : _pending)
        if (auto* hooks = dynamic_cast<SerializationHooks*>(p.component))
            Lifecycle::detail::Guarded(p.component, [hooks] { hooks->OnAfterDeserialize(); });
}

// Destroys the newest root first. _pending is cleared too, since its pointers lead to components
// that are gone with their objects.
void ObjectTreeReader::RollBack() {
    for (auto it = _roots.rbegin(); it != _roots.rend(); ++it) Object::DestroyImmediate(*it);
    _roots.clear();
    _pending.clear();
}

}  // namespace Engine
