/*
 * Builds named objects with a collider and an optional body, and advances the frame loop, so that
 * tests can set up a scene in a few lines.
 */
#pragma once
// Test helpers for the physics components: objects with colliders and bodies, and stepping.
#include <string>

#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"

namespace Engine::Testing {

// The size is set on the collider and the transform's scale is not touched. The mass is used only
// when a body is requested.
inline Ref<GameObject> MakeBox(const std::string& name, Vector3 position, Vector3 size, bool body = false,
                               float mass = 1.0f) {
    Ref<GameObject> go = GameObject::Create(name);
    go->transform()->set_position(position);
    go->AddComponent<BoxCollider>()->set_size(size);
    if (body) go->AddComponent<Rigidbody>()->set_mass(mass);
    return go;
}

inline Ref<GameObject> MakeSphere(const std::string& name, Vector3 position, float radius,
                                  bool body = false) {
    Ref<GameObject> go = GameObject::Create(name);
    go->transform()->set_position(position);
    go->AddComponent<SphereCollider>()->set_radius(radius);
    if (body) go->AddComponent<Rigidbody>();
    return go;
}

inline Ref<GameObject> MakeFloor() {
    return MakeBox("floor", Vector3(0, -0.5f, 0), Vector3(100, 1, 100));
}

// Frames of one fixed step each.
inline void Steps(int n) {
    for (int i = 0; i < n; ++i) Step(Time::fixedDeltaTime());
}

}  // namespace Engine::Testing
