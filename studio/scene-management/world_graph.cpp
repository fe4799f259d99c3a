/*
 * Answers lookups in the graph by scene handle. RebuildMap turns the node list into an index from
 * instance id to list position, and FindNode, on which GetConnections and ContainsNode rest, reads
 * that index alone. A change to _nodes therefore needs a rebuild before the next lookup.
 */
#include "studio/scene-management/world_graph.h"

#include "engine/core/debug.h"
#include "studio/scene-management/scene_management_messages.h"

namespace Tarnwick::SceneManagement::Runtime {

void WorldGraph::Describe(::Engine::TypeBuilder<WorldGraph>& t) {
    t.Field("_forceIncludeScenesToBuild", &WorldGraph::_forceIncludeScenesToBuild).SerializeField();
    t.Field("_entryNode", &WorldGraph::_entryNode).SerializeField();
    t.Field("_nodes", &WorldGraph::_nodes).SerializeField();
}

void WorldGraph::RebuildMap() {
    _connectionsDictonary.clear();
    for (std::size_t i = 0; i < _nodes.size(); ++i) {
        const auto& handle = _nodes[i].Handle();
        if (handle == nullptr) continue;
        // Nodes [A, none, A, B] give A -> 0 and B -> 3: emplace leaves an existing entry as it is,
        // so the second A is only logged.
        if (!_connectionsDictonary.emplace(handle->GetInstanceID(), i).second)
            ::Engine::Debug::LogError(SceneManagementText::DuplicateNodes, this);
    }
}

void WorldGraph::AddNode(::Engine::Ref<SceneHandle> handle, std::vector<Connection> connections) {
    _nodes.emplace_back(std::move(handle), std::move(connections));
    RebuildMap();
}

// The result points into _nodes, so it may be used only until the next AddNode, which can move the
// elements.
const Node* WorldGraph::FindNode(const ::Engine::Ref<SceneHandle>& handle) const {
    if (handle == nullptr) return nullptr;
    auto it = _connectionsDictonary.find(handle->GetInstanceID());
    return it == _connectionsDictonary.end() ? nullptr : &_nodes[it->second];
}

const std::vector<Connection>& WorldGraph::GetConnections(const ::Engine::Ref<SceneHandle>& handle) const {
    static const std::vector<Connection> none;
    const Node* node = FindNode(handle);
    return node ? node->Connections() : none;
}

bool WorldGraph::ContainsNode(const ::Engine::Ref<SceneHandle>& handle) const {
    return FindNode(handle) != nullptr;
}

bool WorldGraph::TryGetEntryPoint(::Engine::Ref<SceneHandlePassage>& passage) const {
    // The caller's passage is overwritten even when the answer is false.
    passage = _entryNode.Connection();
    return passage != nullptr;
}

std::vector<::Engine::Ref<SceneHandle>> WorldGraph::GetAllSceneHandles() const {
    std::vector<::Engine::Ref<SceneHandle>> handles;
    for (std::size_t i = 0; i < _nodes.size(); ++i) {
        const auto& handle = _nodes[i].Handle();
        if (handle == nullptr) continue;
        auto it = _connectionsDictonary.find(handle->GetInstanceID());
        // For [A, none, A, B] the A at position 2 finds index 0 and is left out, which gives A, B.
        if (it != _connectionsDictonary.end() && it->second == i) handles.push_back(handle);
    }
    return handles;
}

}  // namespace Tarnwick::SceneManagement::Runtime
