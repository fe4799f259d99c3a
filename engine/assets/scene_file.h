#pragma once
// Scene files (*.scene.json): {"objects": [object nodes]} (nodes as in object_tree_reader.h).
// A scene path is content-relative without the extension ("scenes/Boot"); the extension is accepted.
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace Engine {

struct SceneFile {
    // The content-relative file of a scene path ("" when there is none).
    static std::string FileOf(const std::string& scenePath);
    static bool Exists(const std::string& scenePath) { return !FileOf(scenePath).empty(); }

    // Creates the file's root objects in target as one batch: every object and field first, then
    // OnAfterDeserialize, then Awake for all and OnEnable for all. On any error it throws
    // ContentException and leaves no object behind.
    static std::vector<Ref<GameObject>> Instantiate(const std::string& scenePath, Scene target);
};

// The scene manager's entry point: SceneFile::Instantiate.
std::vector<Ref<GameObject>> LoadSceneObjects(const std::string& scenePath, Scene target);

}  // namespace Engine
