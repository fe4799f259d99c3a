#pragma once
// WorldGraph: how levels follow one another. Nodes are scene handles; connections join a passage of
// one handle to a passage of another; the entry node names the passage where the graph starts.
// The handle-to-node map is rebuilt each time the asset is loaded (and after authoring changes):
// nodes without a handle are skipped, a handle listed again is logged and skipped (first one wins).
#include <unordered_map>
#include <vector>

#include "engine/core/config_asset.h"
#include "engine/core/ref.h"
#include "studio/scene-management/scene_handle.h"
#include "studio/scene-management/world_graph_nodes.h"

namespace Tarnwick::SceneManagement::Runtime {

class WorldGraph : public ::Engine::ConfigAsset {
    ENGINE_TYPE(WorldGraph, ::Engine::ConfigAsset, "Tarnwick.SceneManagement.Runtime.WorldGraph",
                "Tarnwick.SceneManagement.Runtime")

public:
    bool ForceIncludeScenesToBuild() const { return _forceIncludeScenesToBuild; }

    // The connections of the handle's node in order; none when the handle has no node.
    const std::vector<Connection>& GetConnections(const ::Engine::Ref<SceneHandle>& handle) const;
    bool ContainsNode(const ::Engine::Ref<SceneHandle>& handle) const;
    // The node of a handle, or null.
    const Node* FindNode(const ::Engine::Ref<SceneHandle>& handle) const;
    bool TryGetEntryPoint(::Engine::Ref<SceneHandlePassage>& passage) const;
    // Node handles in node order, without missing and repeated ones.
    std::vector<::Engine::Ref<SceneHandle>> GetAllSceneHandles() const;

    // Asset-loaded hook: rebuilds the map.
    void OnEnable() override { RebuildMap(); }

    // --- authoring ---
    void SetEntry(::Engine::Ref<SceneHandlePassage> passage) { _entryNode._connection = std::move(passage); }
    void AddNode(::Engine::Ref<SceneHandle> handle, std::vector<Connection> connections = {});
    void set_ForceIncludeScenesToBuild(bool value) { _forceIncludeScenesToBuild = value; }

private:
    void RebuildMap();

    bool _forceIncludeScenesToBuild = true;
    EntryNode _entryNode;
    std::vector<Node> _nodes;
    // Handle instance id -> index into _nodes.
    std::unordered_map<int, std::size_t> _connectionsDictonary;
};

}  // namespace Tarnwick::SceneManagement::Runtime
