/*
 * Registers the holder's fields with the engine's type description, so that they can be serialized
 * although they are private. It runs no logic of its own.
 */
#include "studio/components/pool_fields_holder.h"

namespace Tarnwick::Components::Runtime {

// Each string is the name a field is registered under and matches its member. A member added to
// the class also needs a line here, or it stays unknown to the type description; renaming a string
// changes the registered name.
void PoolFieldsTest::Describe(::Engine::TypeBuilder<PoolFieldsTest>& t) {
    t.Field("_poolObject", &PoolFieldsTest::_poolObject).SerializeField();
    t.Field("_poolObjects", &PoolFieldsTest::_poolObjects).SerializeField();
    t.Field("_genericPoolObject", &PoolFieldsTest::_genericPoolObject).SerializeField();
    t.Field("_genericPoolObjects", &PoolFieldsTest::_genericPoolObjects).SerializeField();
    t.Field("_concretePoolObject", &PoolFieldsTest::_concretePoolObject).SerializeField();
    t.Field("_concretePoolObjects", &PoolFieldsTest::_concretePoolObjects).SerializeField();
    t.Field("_invalidUniversalPoolObject", &PoolFieldsTest::_invalidUniversalPoolObject).SerializeField();
    t.Field("_invalidUniversalPoolObjects", &PoolFieldsTest::_invalidUniversalPoolObjects).SerializeField();
    t.Field("_validUniversalPoolObject", &PoolFieldsTest::_validUniversalPoolObject).SerializeField();
    t.Field("_validUniversalPoolObjects", &PoolFieldsTest::_validUniversalPoolObjects).SerializeField();
    t.Field("_objectField", &PoolFieldsTest::_objectField).SerializeField();
}

}  // namespace Tarnwick::Components::Runtime
