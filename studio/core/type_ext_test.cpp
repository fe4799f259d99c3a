/*
 * Checks the base-chain search on a small registered hierarchy that runs from Root through
 * Generic<int> and Derived to MoreDerived. One table of matches and misses drives both overloads,
 * and a separate test covers a null starting type.
 */
#include "studio/core/type_ext.h"

#include <gtest/gtest.h>

namespace TypeExtTest {
struct Root {
    ENGINE_RECORD_POLY(Root, void, "TypeExtTest.Root", "Tarnwick.Core.Runtime")
    virtual ~Root() = default;
};
// The search reads only base types and generic definitions, so no fields are described here or for
// the types below.
void Root::Describe(Engine::TypeBuilder<Root>&) {}

template <class T>
struct Generic : Root {
    ENGINE_GENERIC_RECORD(Generic, Root, "TypeExtTest.Generic`1", "Tarnwick.Core.Runtime", T)
};
template <class T>
void Generic<T>::Describe(Engine::TypeBuilder<Generic>&) {}

struct Derived : Generic<int> {
    ENGINE_RECORD_POLY(Derived, Generic<int>, "TypeExtTest.Derived", "Tarnwick.Core.Runtime")
};
void Derived::Describe(Engine::TypeBuilder<Derived>&) {}

struct MoreDerived : Derived {
    ENGINE_RECORD_POLY(MoreDerived, Derived, "TypeExtTest.MoreDerived", "Tarnwick.Core.Runtime")
};
void MoreDerived::Describe(Engine::TypeBuilder<MoreDerived>&) {}
}  // namespace TypeExtTest

namespace Tarnwick::Core::Runtime {
namespace {

using namespace TypeExtTest;
using Engine::Type;
using Engine::TypeOf;

TEST(TypeExtTest, FindsTheClosedGenericBaseThroughItsDefinition) {
    // Every closed form shares one definition, so the one taken from Generic<int> also serves the
    // Generic<float> case.
    const Type* definition = TypeOf<Generic<int>>()->GenericTypeDefinition();
    ASSERT_NE(definition, nullptr);
    struct Case {
        const Type* toCheck;
        const Type* target;
        const Type* result;  // nullptr: not a subclass
    };
    const Case cases[] = {
        {TypeOf<Derived>(), definition, TypeOf<Generic<int>>()},
        {TypeOf<MoreDerived>(), definition, TypeOf<Generic<int>>()},
        {TypeOf<Generic<float>>(), definition, TypeOf<Generic<float>>()},  // itself first
        {TypeOf<MoreDerived>(), TypeOf<Derived>(), TypeOf<Derived>()},     // non-generic as it is
        {TypeOf<Derived>(), TypeOf<Root>(), TypeOf<Root>()},
        {TypeOf<Derived>(), TypeOf<Generic<int>>(), nullptr},  // a closed target never equals a definition
        {TypeOf<Root>(), definition, nullptr},
        {TypeOf<Derived>(), TypeOf<MoreDerived>(), nullptr},
        {TypeOf<Derived>(), Engine::Builtin::Object(), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toCheck->FullName() + " / " + c.target->FullName());
        const Type* result = reinterpret_cast<const Type*>(&cases);  // must be overwritten
        EXPECT_EQ(TypeExt::IsSubclassOfRawGeneric(c.toCheck, c.target, result), c.result != nullptr);
        // Types are compared by address: a match through the definition must still hand back the
        // closed type, and a miss must leave null.
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(TypeExt::IsSubclassOfRawGeneric(c.toCheck, c.target), c.result != nullptr);
    }
}

TEST(TypeExtTest, NullTypeIsNoSubclass) {
    // Starts out non-null, so the last check proves that the result is cleared even when the loop
    // body never runs.
    const Type* result = TypeOf<Root>();
    EXPECT_FALSE(TypeExt::IsSubclassOfRawGeneric(nullptr, TypeOf<Root>(), result));
    EXPECT_EQ(result, nullptr);
}

}  // namespace
}  // namespace Tarnwick::Core::Runtime
