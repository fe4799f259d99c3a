#pragma once
// ObjectTreeReader: the object trees of prefab and scene files.
//
// A node: {"name", "active", "layer", "tag", "id", "transform": {"id", "localPosition", "localRotation",
// "localScale"}, "components": [{"$type", "id", "enabled", fields...}], "children": [nodes]}. Everything
// is optional. Build creates the objects and components of every node first, so references between
// them resolve in any order; Fill then reads the component fields and runs OnAfterDeserialize on the
// components in file order. The caller keeps activation back (an ActivationBatch or an inactive parent)
// and calls RollBack when anything threw.
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/content_json.h"
#include "engine/assets/value_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace Engine {

class ObjectTreeReader {
public:
    explicit ObjectTreeReader(ValueReader& reader) : _reader(reader) {}

    // The node's object: the last child of parent, or else a root of scene.
    GameObject* Build(const ContentJson& node, Transform* parent, Scene scene,
                      const std::string& defaultName);
    void Fill();
    // Destroys the roots built so far (silently: nothing has woken).
    void RollBack();

    const std::vector<Ref<GameObject>>& Roots() const { return _roots; }

private:
    struct Pending {
        Component* component;
        const ContentJson* json;
        ValueReader::Path path;
    };
    void ReadTransform(Transform& t, const ContentJson& v);
    void AddComponents(GameObject& go, const ContentJson& list);

    ValueReader& _reader;
    std::vector<Ref<GameObject>> _roots;
    std::vector<Pending> _pending;
};

}  // namespace Engine
