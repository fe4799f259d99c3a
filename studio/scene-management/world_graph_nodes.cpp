/*
 * Registers the graph parts' fields under the names that asset files use as keys, such as _from
 * and _to; a renamed key would leave stored values unread.
 */
#include "studio/scene-management/world_graph_nodes.h"

namespace Tarnwick::SceneManagement::Runtime {

void Connection::Describe(::Engine::TypeBuilder<Connection>& t) {
    t.Field("_from", &Connection::_from).SerializeField();
    t.Field("_to", &Connection::_to).SerializeField();
}

// Has no fields of its own.
void NodeBase::Describe(::Engine::TypeBuilder<NodeBase>&) {}

void EntryNode::Describe(::Engine::TypeBuilder<EntryNode>& t) {
    t.Field("_connection", &EntryNode::_connection).SerializeField();
}

void Node::Describe(::Engine::TypeBuilder<Node>& t) {
    t.Field("_sceneHandle", &Node::_sceneHandle).SerializeField();
    t.Field("_connections", &Node::_connections).SerializeField();
}

}  // namespace Tarnwick::SceneManagement::Runtime
