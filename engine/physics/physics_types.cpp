/*
 * Hands the physics components, settings records and enums to the type registry in three groups.
 */
#include "engine/physics/physics_types.h"

#include "engine/physics/box_collider.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/configurable_joint.h"
#include "engine/physics/fixed_joint.h"
#include "engine/physics/joint.h"
#include "engine/physics/joint_settings.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physic_material.h"
#include "engine/physics/physics_enums.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/physics/spring_joint.h"

namespace Engine {
void RegisterPhysicsTypes() {
    // The base types Collider and Joint are listed beside the types built on them, so they can be
    // found by name too. A newly described physics type must be added to one of these lists, since
    // a test compares the registered names with those described in this folder.
    RegisterTypesOf<Rigidbody, Collider, BoxCollider, SphereCollider, CapsuleCollider, MeshCollider,
                    PhysicMaterial>();
    RegisterTypesOf<Joint, ConfigurableJoint, FixedJoint, SpringJoint, JointDrive, SoftJointLimit,
                    SoftJointLimitSpring>();
    RegisterTypesOf<ForceMode, RigidbodyConstraints, RigidbodyInterpolation, CollisionDetectionMode,
                    QueryTriggerInteraction, ConfigurableJointMotion, RotationDriveMode, JointProjectionMode,
                    PhysicMaterialCombine>();
}

}  // namespace Engine
