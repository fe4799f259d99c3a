#pragma once
// WorldGraphResolver: answers questions over one graph: the entry, the next and previous scene of
// a handle, a handle by GUID or by scene path. Resolve operations report failure as Fail; none
// raises for a missing or foreign start handle. Two handles with one GUID fail the creation.
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "studio/scene-management/scene_handle.h"
#include "studio/scene-management/world_graph.h"

namespace Tarnwick::SceneManagement::Runtime {

class WorldGraphResolver {
public:
    struct ResolveResult {
        bool status = false;
        ::Engine::Ref<SceneHandlePassage> ownPassage;
        ::Engine::Ref<SceneHandle> connectedHandle;
        ::Engine::Ref<SceneHandlePassage> connectedPassage;

        static ResolveResult Fail() { return {}; }
        static ResolveResult Success(::Engine::Ref<SceneHandlePassage> own, ::Engine::Ref<SceneHandle> handle,
                                     ::Engine::Ref<SceneHandlePassage> connected) {
            return {true, std::move(own), std::move(handle), std::move(connected)};
        }
        explicit operator bool() const { return status; }
    };

    // DuplicateKeyException when two handles of the graph share a GUID.
    explicit WorldGraphResolver(::Engine::Ref<WorldGraph> graph);
    virtual ~WorldGraphResolver() = default;

    virtual ResolveResult ResolveNext(const ::Engine::Ref<SceneHandle>& startFrom) = 0;
    virtual ResolveResult ResolvePrevious(const ::Engine::Ref<SceneHandle>& startFrom) = 0;
    // The entry passage's handle and the passage itself; Fail without an entry passage.
    virtual ResolveResult ResolveEntryPoint();

    const std::vector<::Engine::Ref<SceneHandle>>& AllSceneHandles() const { return allHandles; }
    const ::Engine::Ref<WorldGraph>& Graph() const { return graph; }
    // The first handle with a build reference whose path equals scenePath, ignoring case.
    bool TryGetHandleFromScenePath(const std::string& scenePath, ::Engine::Ref<SceneHandle>& handle) const;
    // The handle with that GUID; any other GUID (the empty text included) resolves to the entry.
    ResolveResult ResolveGUID(const std::string& guid);

protected:
    // The graph's own handle with the GUID of startFrom, when it has a node; else null.
    ::Engine::Ref<SceneHandle> MapStart(const ::Engine::Ref<SceneHandle>& startFrom) const;

    ::Engine::Ref<WorldGraph> graph;
    std::vector<::Engine::Ref<SceneHandle>> allHandles;

private:
    std::unordered_map<std::string, ::Engine::Ref<SceneHandle>> _guids;
};

using ResolveResult = WorldGraphResolver::ResolveResult;

}  // namespace Tarnwick::SceneManagement::Runtime
