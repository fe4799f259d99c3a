/*
 * Builds a ComponentPool from a prefab and a config and guards it with a type check at run time.
 * The serialized type is resolved into _targetType, which CheckRequested compares with the T that
 * the Get and Release templates ask for; Built then hands out the current pool or throws. Init has
 * to run before the first Get or Release.
 */
#include "studio/pooling/universal_pool_object.h"

#include <string>
#include <utility>

#include "engine/core/debug.h"
#include "studio/pooling/pool_parent_provider.h"
#include "studio/pooling/pooling_messages.h"

namespace Tarnwick::Pooling::Runtime {

using ::Tarnwick::Core::Runtime::SerializableType;

void UniversalPoolObject::Describe(::Engine::TypeBuilder<UniversalPoolObject>& t) {
    t.Implements<::Engine::SerializationHooks>();
    t.Field("_serializedTargetType", &UniversalPoolObject::_serializedTargetType)
        .SerializeField()
        .Attribute(
            ::Tarnwick::Core::Runtime::TypeConstraintAttribute{::Engine::TypeOf<::Engine::Component>()});
    t.Field("_elementPrefab", &UniversalPoolObject::_elementPrefab).SerializeField();
    t.Field("_config", &UniversalPoolObject::_config).SerializeField();
}

UniversalPoolObject::UniversalPoolObject() : _serializedTargetType(SerializableType::ForComponent()) {}

// Refreshes the cached _targetType at once, so CheckRequested follows the new type without waiting
// for Init; a pool already built stays in use.
void UniversalPoolObject::set_serializedTargetType(SerializableType type) {
    _serializedTargetType = std::move(type);
    _targetType = _serializedTargetType.Get();
}

void UniversalPoolObject::Init() {
    if (!_elementPrefab) throw ::Engine::Exception(PoolingText::PrefabNull);
    _targetType = _serializedTargetType.Get();
    if (!_targetType)
        throw ::Engine::Exception(
            ::Engine::Format(PoolingText::TargetTypeNotFound, _serializedTargetType.ToString()));
    auto holder = PoolParentProvider::GetParent(_elementPrefab->name());
    // Built into a local first: if construction throws, the current pool stays in place and
    // nothing is retired.
    auto built = std::make_unique<ComponentPool<>>(_elementPrefab, holder, _config);
    if (_pool) _retired.push_back(std::move(_pool));
    _pool = std::move(built);
}

void UniversalPoolObject::CheckRequested(const ::Engine::Type* requested) const {
    // A base of the target type is refused, since the pool promises only the target type. An
    // unresolved target refuses every request, and the message then shows an empty type name.
    if (_targetType && _targetType->IsAssignableFrom(requested)) return;
    throw ::Engine::Exception(::Engine::Format(PoolingText::InvalidRequestedType, requested->FullName(),
                                               _targetType ? _targetType->FullName() : std::string()));
}

void UniversalPoolObject::ReturnMismatched(const ::Engine::Ref<::Engine::Component>& element,
                                           const ::Engine::Type* requested) {
    // Read before Release, so the message does not depend on the element's state once it is back
    // in the pool.
    const std::string elementName = element->name();
    Built().Release(element);
    ::Engine::Debug::LogError(
        ::Engine::Format(PoolingText::ElementNotRequestedType, elementName, requested->FullName()), this);
}

ComponentPool<>& UniversalPoolObject::Built() const {
    if (!_pool)
        throw ::Engine::InvalidOperationException(::Engine::Format(PoolingText::NotInitialized, name()));
    return *_pool;
}

}  // namespace Tarnwick::Pooling::Runtime
