#pragma once
// Registration of the physics library's types (bodies, colliders, joints, physic materials, their
// settings records and enumerations), so that content can name them from the start. Call once
// before loading.
namespace Engine {

void RegisterPhysicsTypes();

}  // namespace Engine
