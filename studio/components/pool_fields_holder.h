/*
 * Pairs a single reference with a vector of the same kind, so both the plain and the list form can
 * be drawn; one plain engine object reference stands beside them for comparison. The members are
 * private and reach the engine through Describe.
 */
#pragma once
// PoolFieldsTest: holds one field of each pool-reference kind, for trying out their editor drawing.
// It has no behaviour.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/script_behaviour.h"
#include "engine/physics/rigidbody.h"
#include "studio/pooling/pool_object.h"
#include "studio/pooling/pool_object_reference.h"
#include "studio/pooling/universal_pool_object.h"

namespace Tarnwick::Components::Runtime {

class PoolFieldsTest : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(PoolFieldsTest, ::Engine::ScriptBehaviour, "Tarnwick.Components.Runtime.PoolFieldsTest",
                "Tarnwick.Components.Runtime")

private:
    // Keeps the list fields in step with the single ones: a vector of the same Ref type.
    template <class T>
    using Refs = std::vector<::Engine::Ref<T>>;
    using RigidbodyReference = ::Tarnwick::Pooling::Runtime::PoolObjectReference<::Engine::Rigidbody>;

    ::Engine::Ref<::Tarnwick::Pooling::Runtime::PoolObject<>> _poolObject;
    Refs<::Tarnwick::Pooling::Runtime::PoolObject<>> _poolObjects;
    ::Engine::Ref<::Tarnwick::Pooling::Runtime::PoolObject<::Engine::Component>> _genericPoolObject;
    Refs<::Tarnwick::Pooling::Runtime::PoolObject<::Engine::Component>> _genericPoolObjects;
    ::Engine::Ref<::Tarnwick::Pooling::Runtime::ComponentPoolObject> _concretePoolObject;
    Refs<::Tarnwick::Pooling::Runtime::ComponentPoolObject> _concretePoolObjects;
    ::Engine::Ref<::Tarnwick::Pooling::Runtime::UniversalPoolObject> _invalidUniversalPoolObject;
    // This pair refers to the universal pool object directly, so its type does not say which
    // component is wanted.
    Refs<::Tarnwick::Pooling::Runtime::UniversalPoolObject> _invalidUniversalPoolObjects;
    // Here the wrapper is held by value instead of through a Ref, and its type argument names
    // Rigidbody as the component.
    RigidbodyReference _validUniversalPoolObject;
    std::vector<RigidbodyReference> _validUniversalPoolObjects;
    ::Engine::Ref<::Engine::Object> _objectField;
};

}  // namespace Tarnwick::Components::Runtime
