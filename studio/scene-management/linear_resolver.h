#pragma once
// LinearResolver: follows the first connection of each node. The chain runs from the entry scene
// through each scene reached by the first connection of the one before.
//
// CollectScenes(false) ends when the chain ends or comes back to its entry (an entry that leads to
// itself is yielded twice). A chain that comes back to another scene would never end: it is logged
// as a configuration error and ends there. CollectScenes(true) repeats a loop indefinitely.
// ResolvePrevious walks the chain; a node that is not on it (or only behind a loop that misses the
// entry) fails once the walk comes round.
#include "engine/core/ref.h"
#include "engine/core/text/generator.h"
#include "studio/scene-management/world_graph_resolver.h"

namespace Tarnwick::SceneManagement::Runtime {

class LinearResolver : public WorldGraphResolver {
public:
    explicit LinearResolver(::Engine::Ref<WorldGraph> graph) : WorldGraphResolver(std::move(graph)) {}

    // Own passage: the first connection's From; connected: its To and To's handle.
    ResolveResult ResolveNext(const ::Engine::Ref<SceneHandle>& startFrom) override;
    // Own passage: the preceding node's first connection's To; connected: its From and From's handle.
    ResolveResult ResolvePrevious(const ::Engine::Ref<SceneHandle>& startFrom) override;

    ::Engine::Generator<::Engine::Ref<SceneHandle>> CollectScenes(bool allowInfiniteCollection);
    // Over a new resolver of the graph.
    static ::Engine::Generator<::Engine::Ref<SceneHandle>> CollectScenes(::Engine::Ref<WorldGraph> worldGraph,
                                                                         bool allowInfiniteCollection);
};

}  // namespace Tarnwick::SceneManagement::Runtime
