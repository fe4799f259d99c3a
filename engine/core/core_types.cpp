/*
 * Asks for the descriptor of each core type up front. Descriptors such as those in curve_types.cpp
 * are built and registered on first use, so without this a lookup by name could fail simply
 * because no code had touched the type yet.
 */
#include "engine/core/core_types.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "engine/core/config_asset.h"
#include "engine/core/curve_types.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/key_code.h"
#include "engine/core/network_reachability.h"
#include "engine/core/screen.h"
#include "engine/core/script_behaviour.h"
#include "engine/core/transform.h"
#include "engine/core/type.h"
#include "engine/core/value_types.h"

namespace Engine {
void RegisterCoreTypes() {
    // Built-ins, with the generic definitions and the closed collections that data and saves name.
    RegisterTypesOf<bool, std::int8_t, std::uint8_t, std::int16_t, std::uint16_t, std::int32_t, std::uint32_t,
                    std::int64_t, std::uint64_t, float, double, std::string, Boxed,
                    std::vector<std::uint8_t>>();
    (void)Builtin::ListDefinition();
    (void)Builtin::HashSetDefinition();
    (void)Builtin::NullableDefinition();
    (void)Builtin::HashSetOfInt32();
    // Each element type makes a separate closed list type with its own full name, so each one that
    // data may name is listed.
    RegisterTypesOf<std::vector<std::int32_t>, std::vector<bool>, std::vector<std::optional<std::string>>,
                    std::vector<float>, std::vector<HumanoidBone>>();

    RegisterTypesOf<Vector2, Vector3, Vector4, Vector2Int, Vector3Int, Quaternion, Color, Color32, Rect,
                    Bounds, DateTime, TimeSpan>();
    // These reach the function-local statics in CurveTypes, so asking again later returns the same
    // descriptors and registers nothing twice.
    RegisterTypesOf<Keyframe, AnimationCurve, GradientColorKey, GradientAlphaKey, Gradient>();

    RegisterTypesOf<Object, GameObject, Component, Transform, Behaviour, ScriptBehaviour, ConfigAsset>();

    // Enumerations have descriptors of their own and need registering just as classes do.
    RegisterTypesOf<KeyCode, TouchPhase, ScreenOrientation, FullScreenMode, HumanoidBone, DateTimeKind,
                    CallbackMode, Space, GradientMode>();
    RegisterTypesOf<PersistentCall, CallbackListBase>();
    RegisterTypesOf<NetworkReachability>();
}

}  // namespace Engine
