#include "studio/core/serializable_type.h"

#include <gtest/gtest.h>

#include "engine/core/component.h"
#include "engine/core/config_asset.h"
#include "engine/core/script_behaviour.h"

namespace SerializableTypeTest {
class Spawner : public Engine::ScriptBehaviour {
    ENGINE_TYPE_PLAIN(Spawner, Engine::ScriptBehaviour, "SerializableTypeTest.Spawner", "Game.Scripts")
};
class Other : public Engine::ScriptBehaviour {
    ENGINE_TYPE_PLAIN(Other, Engine::ScriptBehaviour, "SerializableTypeTest.Other", "Game.Scripts")
};
}  // namespace SerializableTypeTest

namespace Tarnwick::Core::Runtime {
namespace {
using namespace SerializableTypeTest;
using Engine::TypeOf;

TEST(SerializableTypeTest, StoresNamesAndResolvesThem) {
    SerializableType t(TypeOf<Spawner>());
    EXPECT_EQ(t.TypeString(), "SerializableTypeTest.Spawner");
    EXPECT_EQ(t.AssemblyString(), "Game.Scripts, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
    EXPECT_EQ(t.Get(), TypeOf<Spawner>());
    const Engine::Type* converted = t;
    EXPECT_EQ(converted, TypeOf<Spawner>());
    EXPECT_EQ(t.ToString(),
              "SerializableType asm Game.Scripts, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null t "
              "SerializableTypeTest.Spawner");

    struct Case {
        SerializableType value;
        const Engine::Type* expected;
    };
    const Case cases[] = {
        {SerializableType::ForComponent(), TypeOf<Engine::Component>()},
        {SerializableType::ForConfigAsset(), TypeOf<Engine::ConfigAsset>()},
        {SerializableType::ForEngineObject(), TypeOf<Engine::Object>()},
        {SerializableType("SerializableTypeTest.Spawner", "Game.Scripts"), TypeOf<Spawner>()},
        // Names that resolve to nothing give none, without an error.
        {SerializableType("SerializableTypeTest.Removed", "Game.Scripts"), nullptr},
        {SerializableType("SerializableTypeTest.Spawner", "Other.Module"), nullptr},
        {SerializableType(), nullptr},
        {SerializableType(nullptr), nullptr},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value.Get(), c.expected) << c.value.ToString();
}

TEST(SerializableTypeTest, ResolvesAgainOnlyAfterASave) {
    (void)TypeOf<Other>();
    SerializableType t(TypeOf<Spawner>());
    ASSERT_EQ(t.Get(), TypeOf<Spawner>());
    const Engine::FieldInfo* name = TypeOf<SerializableType>()->FindField("_type");
    name->Set(t, Engine::Boxed::From(std::string("SerializableTypeTest.Other")));
    EXPECT_EQ(t.Get(), TypeOf<Spawner>());  // cached
    t.OnBeforeSerialize();
    EXPECT_EQ(t.Get(), TypeOf<Other>());

    std::vector<std::string> names;
    for (const Engine::FieldInfo* f : TypeOf<SerializableType>()->Fields()) names.push_back(f->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"_type", "_assembly"}));
    EXPECT_TRUE(TypeOf<Engine::SerializationHooks>()->IsAssignableFrom(TypeOf<SerializableType>()));
}

}  // namespace
}  // namespace Tarnwick::Core::Runtime
