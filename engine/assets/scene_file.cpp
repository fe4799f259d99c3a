/*
 * Builds the objects of one scene file in a target scene, or leaves none behind. Instantiate
 * resolves the path, parses the file, builds the whole tree and only then fills it, so a reference
 * may point to an object further down the file. ValueReader scopes follow the position in the
 * JSON, which gives errors a path such as objects[1].components[0].speed.
 */
#include "engine/assets/scene_file.h"

#include "engine/assets/asset_database.h"
#include "engine/assets/content_exception.h"
#include "engine/assets/content_file.h"
#include "engine/assets/object_tree_reader.h"
#include "engine/assets/value_reader.h"
#include "engine/core/lifecycle.h"
#include "engine/storage/file_system.h"

namespace Engine {

std::string SceneFile::FileOf(const std::string& scenePath) {
    std::string file = scenePath;
    if (AssetDatabase::KindOf(file) != ContentKind::Scene) file += ".scene.json";
    return FileSystem::FileExists(AssetDatabase::ContentRoot() + "/" + file) ? file : std::string();
}

std::vector<Ref<GameObject>> SceneFile::Instantiate(const std::string& scenePath, Scene target) {
    std::string file = FileOf(scenePath);
    if (file.empty()) throw ContentException(scenePath, "", "no scene file for this path");
    ContentJson doc = ContentFile::Parse(file);
    ValueReader reader(file);
    ObjectTreeReader tree(reader);
    // The batch is declared outside the try block, so it is still open while RollBack runs, and a
    // failed load wakes nothing.
    Lifecycle::ActivationBatch batch;
    try {
        if (!doc.is_object()) reader.Fail("a scene file must hold an object");
        for (auto it = doc.begin(); it != doc.end(); ++it)
            if (it.key() != "objects") {
                ValueReader::Scope s(reader, it.key());
                reader.Warn("unknown scene member '" + it.key() + "'; ignored");
            }
        // Without an objects member the scene is simply empty; a member that is not an array is an
        // error.
        if (auto objects = doc.find("objects"); objects != doc.end()) {
            ValueReader::Scope s(reader, "objects");
            if (!objects->is_array()) reader.Fail("objects must be an array");
            for (std::size_t i = 0; i < objects->size(); ++i) {
                ValueReader::Scope at(reader, i);
                tree.Build((*objects)[i], nullptr, target, "GameObject");
            }
        }
        tree.Fill();
    } catch (...) {
        tree.RollBack();
        throw;
    }
    return tree.Roots();
}

std::vector<Ref<GameObject>> LoadSceneObjects(const std::string& scenePath, Scene target) {
    return SceneFile::Instantiate(scenePath, target);
}

}  // namespace Engine
