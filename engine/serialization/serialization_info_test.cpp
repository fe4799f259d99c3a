/*
 * Checks that SerializationInfo keeps insertion order, refuses duplicates and converts nothing but
 * an enumeration to its integer.
 */
#include <gtest/gtest.h>

#include "engine/core/type.h"
#include "engine/serialization/save_test_types.h"
#include "engine/serialization/serialization_info.h"

namespace Engine {
namespace {

TEST(SerializationInfo, KeepsOrderAndReadsOnlyExactTypes) {
    SerializationInfo info;
    info.AddValue("x", 1.5f);
    info.AddValue("n", 7);
    // A default Boxed is null, which reads back as a String but not as an Int32.
    info.AddValue("text", Boxed());
    info.AddValue("kind", SaveTest::Kind::Hand);
    EXPECT_THROW(info.AddValue("x", 2.0f), SerializationException);
    ASSERT_EQ(info.Members().size(), 4u);
    EXPECT_EQ(info.Members()[1].name, "n");

    EXPECT_EQ(info.GetValue<float>("x"), 1.5f);
    EXPECT_EQ(info.GetValue<int>("kind"), 7) << "an enumeration reads as its underlying integer";
    EXPECT_TRUE(info.GetValue("text", Builtin::String()).IsNull());
    EXPECT_TRUE(info.GetValue("n", Builtin::Object()).Is<int>());

    struct Bad {
        const char* name;
        const Type* type;
    };
    // In order: an absent name, Single as Double, Int32 as Int64, a value type as a reference
    // type, and null as a value type.
    const Bad bad[] = {
        {"missing", Builtin::Int32()}, {"x", Builtin::Double()},   {"n", Builtin::Int64()},
        {"n", Builtin::String()},      {"text", Builtin::Int32()},
    };
    for (const Bad& b : bad) EXPECT_THROW(info.GetValue(b.name, b.type), SerializationException) << b.name;
    // EXPECT_THROW cannot look at the message, so the call is repeated; the loop above has already
    // shown that it throws.
    try {
        info.GetValue("missing", Builtin::Int32());
    } catch (const SerializationException& e) {
        EXPECT_EQ(e.Message(), "Member 'missing' was not found.");
    }
}

}  // namespace
}  // namespace Engine
