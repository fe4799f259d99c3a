// Ragdolls standing on a floor, stepped at 50 Hz: the physics layer (our drives, break checks,
// collider filtering and contact tracking) and the component layer on top of it (bodies, colliders
// and joints as components on nested transforms, with pose write-back and callbacks) against
// plain Bullet with the same bodies and 6-DOF constraints using Bullet's own angular springs.
#include <benchmark/benchmark.h>

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include <memory>
#include <vector>

#include "engine/core/base/statics.h"
#include "engine/physics/bullet_ragdoll.h"
#include "engine/physics/component_ragdoll.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_test_util.h"

namespace {

using Engine::Testing::BulletRagdoll;
using Engine::Testing::BulletScene;

constexpr btScalar kStep = btScalar(0.02);

void Populate(BulletScene& scene, int count, bool driven) {
    scene.Floor();
    for (int i = 0; i < count; ++i) {
        const btVector3 at(btScalar(i % 10) * 1.5f, 0, btScalar(i / 10) * 1.5f);
        BulletRagdoll rig(scene, at, driven);
        for (Engine::BulletJoint* j : rig.joints) {
            j->breakForce = 1e7f;  // checked every step, never reached
            j->breakTorque = 1e7f;
        }
    }
}

void BM_LayerRagdolls(benchmark::State& state) {
    BulletScene scene;
    Populate(scene, static_cast<int>(state.range(0)), true);
    for (int i = 0; i < 50; ++i) scene.world.Step(kStep);
    for (auto _ : state) scene.world.Step(kStep);
    state.counters["bodies"] = static_cast<double>(state.range(0) * 11);
}

// The same rigs moved into a bare Bullet world with the default dispatcher and no child filters.
void BM_PlainBulletRagdolls(benchmark::State& state) {
    BulletScene scene;
    Populate(scene, static_cast<int>(state.range(0)), false);
    auto config = std::make_unique<btDefaultCollisionConfiguration>();
    auto dispatcher = std::make_unique<btCollisionDispatcher>(config.get());
    auto broadphase = std::make_unique<btDbvtBroadphase>();
    auto solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    auto world = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(),
                                                           config.get());
    world->setGravity(btVector3(0, btScalar(-9.81), 0));
    world->getSolverInfo().m_numIterations = scene.world.SolverIterations();
    world->getSolverInfo().m_solverMode = scene.world.World().getSolverInfo().m_solverMode;
    const auto savedChild = gCompoundChildShapePairCallback;
    const auto savedCompound = gCompoundCompoundChildShapePairCallback;
    gCompoundChildShapePairCallback = nullptr;
    gCompoundCompoundChildShapePairCallback = nullptr;
    std::vector<Engine::BulletJoint*> joints(scene.world.Joints().begin(), scene.world.Joints().end());
    for (Engine::BulletJoint* j : joints) scene.world.RemoveJoint(j);
    for (auto& t : scene.things) {
        scene.world.Remove(t->object.get());
        if (t->body)
            world->addRigidBody(t->body);
        else
            world->addCollisionObject(t->object.get(), btBroadphaseProxy::StaticFilter,
                                      btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    }
    for (Engine::BulletJoint* j : joints) world->addConstraint(j->Constraint(), true);

    for (int i = 0; i < 50; ++i) world->stepSimulation(kStep, 0, kStep);
    for (auto _ : state) world->stepSimulation(kStep, 0, kStep);
    state.counters["bodies"] = static_cast<double>(state.range(0) * 11);

    for (Engine::BulletJoint* j : joints) world->removeConstraint(j->Constraint());
    for (auto& t : scene.things) world->removeCollisionObject(t->object.get());
    gCompoundChildShapePairCallback = savedChild;
    gCompoundCompoundChildShapePairCallback = savedCompound;
}

// The same rigs built from components; one step is Physics::Simulate (sync, step, write-back,
// callbacks).
void BM_ComponentRagdolls(benchmark::State& state) {
    Engine::Statics::ResetAll();
    Engine::Testing::MakeFloor();
    for (int i = 0; i < static_cast<int>(state.range(0)); ++i) {
        const Engine::Vector3 at(static_cast<float>(i % 10) * 1.5f, 0, static_cast<float>(i / 10) * 1.5f);
        Engine::Testing::ComponentRagdoll rig(at);
        for (auto& j : rig.joints) {
            j->set_breakForce(1e7f);  // checked every step, never reached
            j->set_breakTorque(1e7f);
        }
    }
    for (int i = 0; i < 50; ++i) Engine::Physics::Simulate(kStep);
    for (auto _ : state) Engine::Physics::Simulate(kStep);
    state.counters["bodies"] = static_cast<double>(state.range(0) * 11);
    Engine::Statics::ResetAll();
}

BENCHMARK(BM_LayerRagdolls)->Arg(10)->Arg(20)->Arg(40)->Arg(80)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainBulletRagdolls)->Arg(10)->Arg(20)->Arg(40)->Arg(80)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ComponentRagdolls)->Arg(10)->Arg(20)->Arg(40)->Arg(80)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
