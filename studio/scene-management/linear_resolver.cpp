#include "studio/scene-management/linear_resolver.h"

#include <memory>
#include <unordered_set>

#include "engine/core/debug.h"
#include "engine/core/text/format.h"
#include "studio/scene-management/scene_management_messages.h"

namespace Tarnwick::SceneManagement::Runtime {

namespace {
std::string Text(const ::Engine::Object* o) {
    return o ? o->ToString() : std::string("null");
}
}  // namespace

ResolveResult LinearResolver::ResolveNext(const ::Engine::Ref<SceneHandle>& startFrom) {
    const auto start = MapStart(startFrom);
    if (start == nullptr) return ResolveResult::Fail();
    const auto& connections = graph->GetConnections(start);
    if (connections.empty()) return ResolveResult::Fail();
    const Connection& c = connections.front();
    return ResolveResult::Success(
        c.From(), c.To() != nullptr ? c.To()->Handle() : ::Engine::Ref<SceneHandle>(), c.To());
}

ResolveResult LinearResolver::ResolvePrevious(const ::Engine::Ref<SceneHandle>& startFrom) {
    const auto start = MapStart(startFrom);
    if (start == nullptr) return ResolveResult::Fail();
    ::Engine::Ref<SceneHandle> previous;
    bool hasPrevious = false;
    std::unordered_set<int> seen;
    for (const auto& current : CollectScenes(true)) {
        if (hasPrevious && current == start) {
            const auto& connections = graph->GetConnections(previous);
            if (connections.empty()) return ResolveResult::Fail();
            const Connection& c = connections.front();
            return ResolveResult::Success(
                c.To(), c.From() != nullptr ? c.From()->Handle() : ::Engine::Ref<SceneHandle>(), c.From());
        }
        // Come round without meeting the start: it is not on the chain.
        if (current == nullptr || !seen.insert(current->GetInstanceID()).second) break;
        previous = current;
        hasPrevious = true;
    }
    return ResolveResult::Fail();
}

::Engine::Generator<::Engine::Ref<SceneHandle>> LinearResolver::CollectScenes(bool allowInfiniteCollection) {
    ResolveResult entry = ResolveEntryPoint();
    if (!entry) co_return;
    const ::Engine::Ref<SceneHandle> first = entry.connectedHandle;
    co_yield first;
    std::unordered_set<int> seen;
    if (first != nullptr) seen.insert(first->GetInstanceID());
    bool second = false;
    for (ResolveResult next = ResolveNext(first); next; next = ResolveNext(next.connectedHandle)) {
        const auto& handle = next.connectedHandle;
        if (!allowInfiniteCollection) {
            if (second && handle == first) co_return;
            if (handle != nullptr && handle != first && !seen.insert(handle->GetInstanceID()).second) {
                ::Engine::Debug::LogError(
                    ::Engine::Format(SceneManagementText::ChainLoops, Text(graph.Get()), Text(handle.Get())),
                    graph.Get());
                co_return;
            }
        }
        second = true;
        co_yield handle;
    }
}

::Engine::Generator<::Engine::Ref<SceneHandle>> LinearResolver::CollectScenes(
    ::Engine::Ref<WorldGraph> worldGraph, bool allowInfiniteCollection) {
    auto resolver = std::make_shared<LinearResolver>(std::move(worldGraph));
    for (const auto& handle : resolver->CollectScenes(allowInfiniteCollection)) co_yield handle;
}

}  // namespace Tarnwick::SceneManagement::Runtime
