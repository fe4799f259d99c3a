#pragma once
// AssetDatabase: the run's registry of assets, which owns them.
//
// Content lives under a root folder (the app's --content, "content" by default). A content path is
// relative to it, given with or without its extension: "prefabs/Bullet" finds prefabs/Bullet.prefab.json.
// Kinds by file name: *.asset.json (a configuration or data asset: {"$type": "Full.Name", fields...}),
// *.prefab.json (an object tree, cloned by Instantiate), *.scene.json (not an asset: see scene_file.h),
// and text files (*.txt, *.json, *.bytes, *.csv, *.xml) as TextAsset.
//
// Each file loads once per run; later loads give the same object. A loaded configuration asset gets
// OnEnable after its fields and references are in place. Bad content throws ContentException and
// leaves nothing registered. Prefab objects are kept out of every scene, inactive, and never woken.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace Engine {

class GameObject;

enum class ContentKind { None, Asset, Prefab, Scene, Text };

class AssetDatabase {
public:
    static void SetContentRoot(std::string dir);
    static const std::string& ContentRoot();
    // The content-relative file of a path with or without its extension ("" when none exists).
    static std::string ResolveFile(std::string_view path);
    static ContentKind KindOf(std::string_view file);
    // The file name without folder and content extension ("Bullet" for "prefabs/Bullet.prefab.json").
    static std::string NameOf(std::string_view file);

    // The asset of a content path; throws ContentException when no file exists or it is bad.
    static Ref<Object> Load(std::string_view path);
    // Null when no file exists; bad content still throws.
    static Ref<Object> TryLoad(std::string_view path);
    // Inside a prefab: the object with that local id, or else the first object of that name (pre-order).
    // Other assets have no sub-objects (nullptr).
    static Object* FindSubObject(Object* asset, std::string_view sub);
    // The content file an asset came from ("" for assets made at run time or unknown objects).
    static std::string PathOf(const Object* asset);
    // Whether the object is a registered asset or lies inside a prefab.
    static bool IsAsset(const Object* object);

    // Takes ownership of an asset made at run time (CreateInstance, clones of assets).
    static Object* Adopt(std::unique_ptr<Object> asset);
    // Destroys an asset at once (OnDisable, OnDestroy) and forgets it; a later Load reads the file again.
    static void Unload(Object* asset);
    // Frees every asset that is destroyed or that no live handle from outside the registry's assets
    // reaches (scene objects, code, any other holder), directly or through the described fields of
    // other assets that are kept. Handles an asset holds on itself (a prefab's components pointing at
    // each other) or that unused assets hold on each other keep nothing.
    static void UnloadUnused();
};

}  // namespace Engine
