#pragma once
// ContentWriter: assets, prefabs and scenes as content JSON, for tools and round trips. Every object
// and component of a written tree gets a local id; OnBeforeSerialize runs before an object is written.
#include <vector>

#include "engine/assets/content_json.h"
#include "engine/core/game_object.h"

namespace Engine {

struct ContentWriter {
    // {"$type": full name, serialized fields...}
    static ContentJson WriteAsset(const Object& asset);
    // One object node with its subtree.
    static ContentJson WritePrefab(const GameObject& root);
    // {"objects": [nodes]}
    static ContentJson WriteScene(const std::vector<Ref<GameObject>>& roots);
};

}  // namespace Engine
