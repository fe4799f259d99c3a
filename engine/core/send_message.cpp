/*
 * Delivers named messages to handlers registered on an object's components. Registration fills a
 * table per component, searched linearly by name. Both SendMessage overloads end in Send, which
 * first collects the components that have the handler and then looks each one up again just before
 * the call.
 */
#include "engine/core/send_message.h"

#include <set>
#include <utility>

#include "engine/core/base/tagged_static.h"
#include "engine/core/boxed.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/lifecycle.h"

namespace Engine {
namespace {
// (object instance id, message name) already warned about.
std::set<std::pair<int, std::string>>& Warned() {
    struct StateTag;
    return ::Engine::TaggedStatic<std::set<std::pair<int, std::string>>, StateTag>();
}

void Send(GameObject& go, std::string_view name, const Boxed& argument) {
    Lifecycle::detail::CallbackScope scope;
    // Snapshot: handlers may add or destroy components.
    std::vector<Ref<Component>> receivers;
    for (std::size_t i = 0; i < go.ComponentCount(); ++i) {
        Component* c = go.ComponentAt(i);
        if (c->Handlers() && c->Handlers()->Find(name)) receivers.emplace_back(c);
    }
    if (receivers.empty()) {
        // emplace reports true only on a first insertion, so a repeated name on the same object
        // stays silent, while another name or another object warns again.
        if (Warned().emplace(go.GetInstanceID(), std::string(name)).second)
            Debug::LogWarning("SendMessage " + std::string(name) + " has no receiver!", &go);
        return;
    }
    for (auto& r : receivers) {
        Component* c = r.Get();
        // An earlier handler in this loop may have removed the component or its registration since
        // the snapshot, so both are checked again.
        if (!c || !c->Handlers()) continue;
        const MessageHandlers::Entry* e = c->Handlers()->Find(name);
        if (!e) continue;
        auto handler = e->handler;  // the handler may re-register itself
        Lifecycle::detail::Guarded(c, [&] { handler(argument); });
    }
}
}  // namespace

// The result points into the entries vector, so it must not be kept across a Register or
// Unregister on that component.
const MessageHandlers::Entry* MessageHandlers::Find(std::string_view name) const {
    for (auto& e : entries)
        if (e.name == name) return &e;
    return nullptr;
}

namespace Messages {
void Register(Component& component, std::string name, std::function<void()> handler) {
    // Wraps the callable in one that drops the argument, so the table needs only one handler type.
    Register(component, std::move(name), [h = std::move(handler)](const Boxed&) { h(); });
}

void Register(Component& component, std::string name, std::function<void(const Boxed&)> handler) {
    auto& table = component.EnsureHandlers();
    for (auto& e : table.entries)
        if (e.name == name) {
            // Replacing in place keeps one entry per name, so Find and Unregister may stop at the
            // first match.
            e.handler = std::move(handler);
            return;
        }
    table.entries.push_back({std::move(name), std::move(handler)});
}

void Unregister(Component& component, std::string_view name) {
    if (!component.Handlers()) return;
    auto& v = component.EnsureHandlers().entries;
    for (auto it = v.begin(); it != v.end(); ++it)
        if (it->name == name) {
            v.erase(it);
            return;
        }
}
}  // namespace Messages

void GameObject::SendMessage(std::string_view methodName) {
    Send(*this, methodName, Boxed());
}

void GameObject::SendMessage(std::string_view methodName, const Boxed& argument) {
    Send(*this, methodName, argument);
}

}  // namespace Engine
