/*
 * Checks that RegisterCoreTypes by itself is enough to make the core's types findable by name. The
 * table pairs names with the functions that return the expected descriptors, and the shared helper
 * also receives the type names described under engine/core.
 */
#include "engine/core/core_types.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/callback_list.h"
#include "engine/core/config_asset.h"
#include "engine/core/curve_types.h"
#include "engine/core/game_object.h"
#include "engine/core/key_code.h"
#include "engine/core/script_behaviour.h"
#include "engine/core/transform.h"
#include "engine/core/type_registration_test_util.h"

namespace Engine {
namespace {

// The registration function and the descriptor getters are passed as pointers, not called here.
// Calling TypeOf while building the table could itself create and register a type, which would
// hide a missing line in RegisterCoreTypes. The names vary in form on purpose: plain, followed by
// a module, with an array suffix, and closed generics whose argument carries either a short or a
// full assembly name.
TEST(CoreTypes, RegistrationAloneMakesEveryDescribedTypeFindable) {
    Testing::ExpectRegistersAll(
        &RegisterCoreTypes,
        {
            {"Engine.Object", &TypeOf<Object>},
            {"Engine.GameObject", &TypeOf<GameObject>},
            {"Engine.Transform", &TypeOf<Transform>},
            {"Engine.Behaviour", &TypeOf<Behaviour>},
            {"Engine.ScriptBehaviour", &TypeOf<ScriptBehaviour>},
            {"Engine.ConfigAsset, Engine", &TypeOf<ConfigAsset>},
            {"Engine.Vector3", &TypeOf<Vector3>},
            {"Engine.Quaternion", &TypeOf<Quaternion>},
            {"Engine.Color", &TypeOf<Color>},
            {"System.DateTime", &TypeOf<DateTime>},
            {"System.TimeSpan", &TypeOf<TimeSpan>},
            {"Engine.AnimationCurve", &TypeOf<AnimationCurve>},
            {"Engine.Gradient", &TypeOf<Gradient>},
            {"Engine.KeyCode", &TypeOf<KeyCode>},
            {"Engine.HumanoidBone", &TypeOf<HumanoidBone>},
            {"Engine.Events.PersistentCall", &TypeOf<PersistentCall>},
            {"System.Int64", &TypeOf<std::int64_t>},
            {"System.Byte[]", &TypeOf<std::vector<std::uint8_t>>},
            {"System.Collections.Generic.List`1[[System.Int32, mscorlib]]",
             &TypeOf<std::vector<std::int32_t>>},
            {"System.Collections.Generic.List`1[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, "
             "PublicKeyToken=b77a5c561934e089]]",
             &TypeOf<std::vector<std::string>>},
            {"System.Collections.Generic.List`1[[Engine.HumanoidBone, Engine]]",
             &TypeOf<std::vector<HumanoidBone>>},
            {"System.Collections.Generic.HashSet`1[[System.Int32, mscorlib]]", &Builtin::HashSetOfInt32},
        },
        Testing::DescribedTypeNames("engine/core"));
}

}  // namespace
}  // namespace Engine
