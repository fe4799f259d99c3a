/*
 * Passes a component's name, tag, queries and messages on to the GameObject it is attached to.
 * Without an object, the name falls back to the one kept in Object, the tag reads "Untagged", and
 * tag changes and messages are dropped. Enabling and destruction are handed to Lifecycle.
 */
#include "engine/core/component.h"

#include <atomic>

#include "engine/core/game_object.h"
#include "engine/core/lifecycle.h"
#include "engine/core/send_message.h"
#include "engine/core/transform.h"

namespace Engine {
namespace {
// Atomic, so components constructed on different threads still get distinct numbers; the first one
// gets 1.
std::atomic<std::uint64_t> gNextCreation{1};
}

Component::Component() : _creationSeq(gNextCreation.fetch_add(1)) {}
Component::~Component() = default;

Ref<GameObject> Component::gameObject() const {
    return Ref<GameObject>(_gameObject);
}

Ref<Transform> Component::transform() const {
    return Ref<Transform>(TransformPtr());
}

Transform* Component::TransformPtr() const {
    return _gameObject ? _gameObject->TransformPtr() : nullptr;
}

const std::string& Component::name() const {
    return _gameObject ? _gameObject->name() : Object::name();
}

void Component::set_name(std::string name) {
    if (_gameObject)
        _gameObject->set_name(std::move(name));
    else
        Object::set_name(std::move(name));
}

const std::string& Component::tag() const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string untagged = "Untagged";
    return _gameObject ? _gameObject->tag() : untagged;
}

void Component::set_tag(std::string tag) {
    if (_gameObject) _gameObject->set_tag(std::move(tag));
}

bool Component::CompareTag(std::string_view tag) const {
    return this->tag() == tag;
}

Ref<Component> Component::GetComponent(const Type* type) const {
    return _gameObject ? _gameObject->GetComponent(type) : Ref<Component>();
}

void Component::SendMessage(std::string_view methodName) const {
    if (_gameObject) _gameObject->SendMessage(methodName);
}

void Component::SendMessage(std::string_view methodName, const Boxed& argument) const {
    if (_gameObject) _gameObject->SendMessage(methodName, argument);
}

// Handlers are allocated on first demand, so Handlers() returns null until this has run.
MessageHandlers& Component::EnsureHandlers() {
    if (!_handlers) _handlers = std::make_unique<MessageHandlers>();
    return *_handlers;
}

void Component::NotifyEnabledChanged() {
    // A component with no object, or one already going away, has no enabled state left to refresh.
    if (!_gameObject || _destroying || IsDestroyed()) return;
    Lifecycle::detail::Refresh({this}, false);
}

void Component::DestroyNow() {
    Lifecycle::detail::DestroyComponentNow(this);
}

}  // namespace Engine
