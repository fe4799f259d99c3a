/*
 * Serves the assets below one content folder by passing their paths to AssetDatabase, which holds
 * the loaded objects. Paths are trimmed and prefixed first; after the load, FitReference yields
 * the object that fits the asked type, or null. Freeing goes through the same registry, at once
 * for a single asset and through the main-thread queue for unused ones.
 */
#include "engine/assets/resources.h"

#include <algorithm>

#include "engine/assets/asset_database.h"
#include "engine/assets/value_reader.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/main_thread_queue.h"
#include "engine/storage/file_system.h"

namespace Engine {
namespace {
const std::string kFolder = "resources/";

std::string Trimmed(std::string p) {
    while (!p.empty() && p.front() == '/') p.erase(0, 1);
    while (!p.empty() && p.back() == '/') p.pop_back();
    return p;
}

// Scenes have a content kind of their own, but they are not handed out as assets here.
bool Loadable(const std::string& file) {
    ContentKind k = AssetDatabase::KindOf(file);
    return k != ContentKind::None && k != ContentKind::Scene;
}
}  // namespace

Ref<Object> Resources::Load(const std::string& path, const Type* type) {
    Ref<Object> asset = AssetDatabase::TryLoad(kFolder + Trimmed(path));
    if (!asset) return {};
    return Ref<Object>(FitReference(asset.Get(), type));
}

std::vector<Ref<Object>> Resources::LoadAll(const std::string& folder, const Type* type) {
    std::string rel = Trimmed(folder);
    // An empty folder name leaves rel empty, so the whole resources folder is searched.
    std::string base = AssetDatabase::ContentRoot() + "/" + kFolder + rel;
    std::vector<Ref<Object>> out;
    if (!FileSystem::DirectoryExists(base)) return out;
    const std::string prefix = AssetDatabase::ContentRoot() + "/";
    std::vector<std::string> files;
    for (const std::string& full : FileSystem::EnumerateFiles(base, true)) {
        std::string file = full.substr(prefix.size());
        if (Loadable(file)) files.push_back(std::move(file));
    }
    // Sorting makes the result independent of the order of enumeration. The comparison is by byte,
    // so levels/Ship comes before levels/a.
    std::sort(files.begin(), files.end());
    for (const std::string& file : files)
        if (Ref<Object> a = AssetDatabase::Load(file))
            if (Object* fitted = FitReference(a.Get(), type)) out.emplace_back(fitted);
    return out;
}

bool Resources::Exists(const std::string& path) {
    std::string file = AssetDatabase::ResolveFile(kFolder + Trimmed(path));
    return !file.empty() && Loadable(file);
}

void Resources::UnloadAsset(const Ref<Object>& asset) {
    Object* o = asset.Get();
    if (!o) return;
    if (dynamic_cast<GameObject*>(o) || dynamic_cast<Component*>(o)) {
        Debug::LogError("UnloadAsset takes a single asset, not the prefab object '" + o->name() + "'.");
        return;
    }
    AssetDatabase::Unload(o);
}

Future<void> Resources::UnloadUnusedAssets() {
    FutureSource<void> source;
    Future<void> done = source.GetFuture();
    // The lambda holds its own copy of source, so the future can still complete after this method
    // has returned.
    MainThread::Post([source]() mutable {
        AssetDatabase::UnloadUnused();
        source.TrySetResult();
    });
    return done;
}

}  // namespace Engine
