#pragma once
// Named message handlers for GameObject::SendMessage. A component registers its handlers (usually
// in its constructor or Awake); SendMessage calls every handler of that name on the object's
// components, in component order. A handler without a parameter ignores the argument; one with a
// parameter gets a null box when the message has none.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Boxed;
class Component;

struct MessageHandlers {
    struct Entry {
        std::string name;
        std::function<void(const Boxed&)> handler;
    };
    std::vector<Entry> entries;

    const Entry* Find(std::string_view name) const;
};

namespace Messages {
// Registers the handler for name on component, replacing an earlier one of that name.
void Register(Component& component, std::string name, std::function<void()> handler);
void Register(Component& component, std::string name, std::function<void(const Boxed&)> handler);
void Unregister(Component& component, std::string_view name);
}  // namespace Messages

}  // namespace Engine
