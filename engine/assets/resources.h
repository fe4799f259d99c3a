#pragma once
// Resources: assets by path under content/resources/, without extension ("QuenloSDKSettings").
// Loads go through the asset registry (once per run, same object each time). A prefab answers for its
// root object, or for the root's first component of the asked type.
#include <string>
#include <vector>

#include "engine/core/future.h"
#include "engine/core/object.h"

namespace Engine {

class Resources {
public:
    // The asset, or null when there is none of that type; bad content throws ContentException.
    static Ref<Object> Load(const std::string& path, const Type* type = nullptr);
    template <class T>
    static Ref<T> Load(const std::string& path) {
        return RefCast<T>(Load(path, TypeOf<T>()));
    }
    // Every asset of the type in the folder and its sub-folders, in path order.
    static std::vector<Ref<Object>> LoadAll(const std::string& folder, const Type* type = nullptr);
    template <class T>
    static std::vector<Ref<T>> LoadAll(const std::string& folder) {
        std::vector<Ref<T>> out;
        for (auto& r : LoadAll(folder, TypeOf<T>()))
            if (auto t = RefCast<T>(r)) out.push_back(t);
        return out;
    }
    // Whether an asset file exists for the path; loads and creates nothing.
    static bool Exists(const std::string& path);

    // Frees one asset (a configuration, data or text asset; a prefab object is refused with an error).
    static void UnloadAsset(const Ref<Object>& asset);
    // At the next frame begin, frees the assets nothing points to any more, then completes.
    static Future<void> UnloadUnusedAssets();
};

}  // namespace Engine
