#pragma once
// The parts of a world graph: the entry node naming the passage where the graph starts, and nodes
// of scene handles whose connections join one of their passages to a passage of another handle.
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/type.h"
#include "studio/scene-management/scene_handle.h"
#include "studio/scene-management/scene_handle_member.h"

namespace Tarnwick::SceneManagement::Runtime {

// From is a passage of the node's own handle, To a passage of the connected handle.
struct Connection {
    ENGINE_RECORD(Connection, void, "Tarnwick.SceneManagement.Runtime.Connection",
                  "Tarnwick.SceneManagement.Runtime")

    Connection() = default;
    Connection(::Engine::Ref<SceneHandlePassage> from, ::Engine::Ref<SceneHandlePassage> to)
        : _from(std::move(from)), _to(std::move(to)) {}

    const ::Engine::Ref<SceneHandlePassage>& From() const { return _from; }
    const ::Engine::Ref<SceneHandlePassage>& To() const { return _to; }

    ::Engine::Ref<SceneHandlePassage> _from;
    ::Engine::Ref<SceneHandlePassage> _to;
};

struct NodeBase {
    ENGINE_RECORD(NodeBase, void, "Tarnwick.SceneManagement.Runtime.NodeBase",
                  "Tarnwick.SceneManagement.Runtime")
};

struct EntryNode : NodeBase {
    ENGINE_RECORD(EntryNode, NodeBase, "Tarnwick.SceneManagement.Runtime.EntryNode",
                  "Tarnwick.SceneManagement.Runtime")

    const ::Engine::Ref<SceneHandlePassage>& Connection() const { return _connection; }

    ::Engine::Ref<SceneHandlePassage> _connection;
};

struct Node : NodeBase {
    ENGINE_RECORD(Node, NodeBase, "Tarnwick.SceneManagement.Runtime.Node", "Tarnwick.SceneManagement.Runtime")

    Node() = default;
    Node(::Engine::Ref<SceneHandle> handle, std::vector<struct Connection> connections)
        : _sceneHandle(std::move(handle)), _connections(std::move(connections)) {}

    const ::Engine::Ref<SceneHandle>& Handle() const { return _sceneHandle; }
    const std::vector<struct Connection>& Connections() const { return _connections; }
    int ConnectionsCount() const { return static_cast<int>(_connections.size()); }
    const struct Connection& operator[](int index) const {
        return _connections.at(static_cast<std::size_t>(index));
    }

    ::Engine::Ref<SceneHandle> _sceneHandle;
    std::vector<struct Connection> _connections;
};

}  // namespace Tarnwick::SceneManagement::Runtime
