/*
 * Reads the graph's handles once, at construction, and indexes them by GUID, so lookups by GUID or
 * path don't see handles added to the graph later. The entry point and node membership are asked
 * of the graph at the time of the call. An unknown GUID falls through to the entry point, and from
 * there to Fail when the graph is null or has none.
 */
#include "studio/scene-management/world_graph_resolver.h"

#include "engine/core/base/exceptions.h"
#include "engine/core/text/format.h"
#include "studio/scene-management/scene_manager.h"

namespace Tarnwick::SceneManagement::Runtime {

WorldGraphResolver::WorldGraphResolver(::Engine::Ref<WorldGraph> g) : graph(std::move(g)) {
    // The parameter has been moved from, so the member is read. A null graph leaves both
    // collections empty.
    if (graph != nullptr) allHandles = graph->GetAllSceneHandles();
    for (const auto& handle : allHandles)
        if (!_guids.emplace(handle->GUID(), handle).second)
            throw ::Engine::DuplicateKeyException(
                ::Engine::Format(::Engine::ExceptionText::DuplicateKey, handle->GUID()), "key");
}

bool WorldGraphResolver::TryGetHandleFromScenePath(const std::string& scenePath,
                                                   ::Engine::Ref<SceneHandle>& handle) const {
    for (const auto& h : allHandles)
        if (SceneManager::Compare(h, scenePath)) {
            handle = h;
            return true;
        }
    // Clears what the caller passed in, so no stale handle outlives a miss.
    handle = {};
    return false;
}

ResolveResult WorldGraphResolver::ResolveGUID(const std::string& guid) {
    if (auto it = _guids.find(guid); it != _guids.end()) return ResolveResult::Success({}, it->second, {});
    return ResolveEntryPoint();
}

ResolveResult WorldGraphResolver::ResolveEntryPoint() {
    ::Engine::Ref<SceneHandlePassage> entry;
    if (graph == nullptr || !graph->TryGetEntryPoint(entry)) return ResolveResult::Fail();
    return ResolveResult::Success({}, entry->Handle(), entry);
}

::Engine::Ref<SceneHandle> WorldGraphResolver::MapStart(const ::Engine::Ref<SceneHandle>& startFrom) const {
    if (startFrom == nullptr || graph == nullptr) return {};
    auto it = _guids.find(startFrom->GUID());
    if (it == _guids.end() || !graph->ContainsNode(it->second)) return {};
    return it->second;
}

}  // namespace Tarnwick::SceneManagement::Runtime
