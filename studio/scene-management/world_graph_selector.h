#pragma once
// A graph selector tells a world graph manager which graph and resolver are current. The default
// one serves the manager's own graph with a linear resolver.
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/type.h"
#include "studio/scene-management/linear_resolver.h"
#include "studio/scene-management/world_graph.h"
#include "studio/scene-management/world_graph_resolver.h"

namespace Tarnwick::SceneManagement::Runtime {

class WorldGraphManager;

// A graph and its resolver (a linear resolver of the graph).
struct GraphContext {
    explicit GraphContext(::Engine::Ref<WorldGraph> g)
        : graph(std::move(g)), resolver(std::make_shared<LinearResolver>(graph)) {}

    ::Engine::Ref<WorldGraph> graph;
    std::shared_ptr<WorldGraphResolver> resolver;
};

class WorldGraphSelector {
    ENGINE_RECORD_POLY(WorldGraphSelector, void, "Tarnwick.SceneManagement.Runtime.WorldGraphSelector",
                       "Tarnwick.SceneManagement.Runtime")

public:
    WorldGraphSelector() = default;
    WorldGraphSelector(const WorldGraphSelector&) = default;
    WorldGraphSelector& operator=(const WorldGraphSelector&) = default;
    virtual ~WorldGraphSelector() = default;

    const ::Engine::Ref<WorldGraphManager>& graphManager() const { return _graphManager; }

    virtual std::shared_ptr<GraphContext> CurrentContext() const = 0;
    virtual void Init() = 0;
    virtual std::vector<::Engine::Ref<WorldGraph>> GetAdditionalGraphs() const = 0;

    // Serves the manager from now on, then Init().
    void Init(::Engine::Ref<WorldGraphManager> manager) {
        _graphManager = std::move(manager);
        Init();
    }

private:
    ::Engine::Ref<WorldGraphManager> _graphManager;
};

class DefaultWorldGraphSelector : public WorldGraphSelector {
    ENGINE_RECORD_POLY(DefaultWorldGraphSelector, WorldGraphSelector,
                       "Tarnwick.SceneManagement.Runtime.DefaultWorldGraphSelector",
                       "Tarnwick.SceneManagement.Runtime")

public:
    using WorldGraphSelector::Init;
    std::shared_ptr<GraphContext> CurrentContext() const override { return _context; }
    // A context for the manager's own graph.
    void Init() override;
    std::vector<::Engine::Ref<WorldGraph>> GetAdditionalGraphs() const override { return {}; }

private:
    std::shared_ptr<GraphContext> _context;
};

}  // namespace Tarnwick::SceneManagement::Runtime
