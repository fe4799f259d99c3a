#pragma once
// GameplayExtensions: spawning the small static mesh of a rope's skin where a rope end bites.
#include "engine/core/math/quaternion.h"
#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/haptics/haptics.h"
#include "game/rope/rope_connection.h"
#include "game/rope/static_rope_mesh.h"

namespace Game::Scripts::Runtime::Ropes {

class GameplayExtensions {
public:
    // Plays a vibration preset (through the global haptics switch).
    static void Play(::Engine::HapticTypes preset) { ::Engine::Haptics::Play(preset); }
    // Only when the point's rope has a skin that allows static meshes (and a mesh is given): clones
    // the mesh at position and rotation under parent and applies the skin.
    static bool TrySpawn(const ::Engine::Ref<StaticRopeMesh>& mesh, const ConnectedPoint& point,
                         ::Engine::Quaternion worldRot, ::Engine::Vector3 position,
                         const ::Engine::Ref<::Engine::Transform>& parent,
                         ::Engine::Ref<StaticRopeMesh>& instance);
    // At the point's world position, under the end anchor.
    static bool TrySpawn(const ::Engine::Ref<StaticRopeMesh>& mesh, const ConnectedPoint& point,
                         ::Engine::Quaternion worldRot, ::Engine::Ref<StaticRopeMesh>& instance);
    // At the parent's position, looking towards a random point inside the unit sphere.
    static bool TrySpawn(const ::Engine::Ref<StaticRopeMesh>& mesh, const ConnectedPoint& point,
                         const ::Engine::Ref<::Engine::Transform>& parent,
                         ::Engine::Ref<StaticRopeMesh>& instance);
    // Under the end anchor, with a random rotation.
    static bool TrySpawn(const ::Engine::Ref<StaticRopeMesh>& mesh, const ConnectedPoint& point,
                         ::Engine::Ref<StaticRopeMesh>& instance);
};

}  // namespace Game::Scripts::Runtime::Ropes
