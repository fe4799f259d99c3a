/*
 * Builds small physics scenes for tests: the shapes of a thing go into one compound, each shape
 * with its own tag, and the resulting body or object is registered with the scene's world, which
 * the run loop then steps. The scene owns the things and joints, while the world holds only raw
 * pointers to them. Both are allocated singly on the heap, so references handed out earlier stay
 * valid when the vectors grow.
 */
#pragma once
// Test helper: a Bullet world with owned bodies made of tagged compound shapes.
#include <memory>
#include <vector>

#include "engine/physics/bullet_world.h"

namespace Engine::Testing {

class BulletScene {
public:
    struct Part {
        std::unique_ptr<btCollisionShape> shape;
        btTransform local;
        ColliderTag tag;
    };
    struct Thing {
        std::unique_ptr<btCompoundShape> compound;
        // Parts are boxed because a shape's user pointer refers to the tag inside its Part, so a
        // Part must not move when the vector grows.
        std::vector<std::unique_ptr<Part>> parts;
        std::unique_ptr<btCollisionObject> object;
        // Points at the same object that `object` owns; null for a static object.
        btRigidBody* body = nullptr;
        ColliderTag& tag(int i = 0) { return parts[static_cast<size_t>(i)]->tag; }
    };

    BulletWorld world;

    ~BulletScene() {
        // Joints leave first: removing one wakes its bodies, which must still exist. A joint that
        // has already broken or was never added is skipped by the world.
        for (auto& j : joints) world.RemoveJoint(j.get());
        for (auto& t : things) world.Remove(t->object.get());
    }

    // A body (mass > 0 dynamic, mass 0 kinematic) or a static object (body = false).
    Thing& Add(std::vector<std::unique_ptr<btCollisionShape>> shapes, const btVector3& pos, btScalar mass,
               bool body = true, bool trigger = false,
               const btQuaternion& rot = btQuaternion::getIdentity()) {
        auto t = std::make_unique<Thing>();
        t->compound = std::make_unique<btCompoundShape>();
        btScalar offset = 0;
        for (auto& s : shapes) {
            auto p = std::make_unique<Part>();
            p->shape = std::move(s);
            p->local.setIdentity();
            // Shapes are spaced one unit apart along local x: three shapes sit at 0, 1 and 2.
            p->local.setOrigin(btVector3(offset, 0, 0));
            offset += 1;
            p->tag.isTrigger = trigger;
            world.Tag(p->shape.get(), p->tag);
            t->compound->addChildShape(p->local, p->shape.get());
            t->parts.push_back(std::move(p));
        }
        btTransform pose(rot, pos);
        if (body) {
            btVector3 inertia(0, 0, 0);
            // With mass 0 the inertia stays zero, which Bullet reads as immovable.
            if (mass > 0) t->compound->calculateLocalInertia(mass, inertia);
            btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, t->compound.get(), inertia);
            info.m_startWorldTransform = pose;
            auto* rb = new btRigidBody(info);
            // Bullet marks a massless body as static; the extra flag makes it kinematic, and it
            // must not fall asleep or moves made by a test could be missed.
            if (mass == 0) {
                rb->setCollisionFlags(rb->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
                rb->setActivationState(DISABLE_DEACTIVATION);
            }
            if (trigger)
                rb->setCollisionFlags(rb->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
            t->object.reset(rb);
            t->body = rb;
            world.AddBody(rb);
        } else {
            auto* o = new btCollisionObject();
            o->setCollisionShape(t->compound.get());
            o->setWorldTransform(pose);
            if (trigger)
                o->setCollisionFlags(o->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
            t->object.reset(o);
            world.AddObject(o, true);
        }
        things.push_back(std::move(t));
        // `t` is empty after the move, so the reference comes from the vector.
        return *things.back();
    }

    static std::vector<std::unique_ptr<btCollisionShape>> Box(btVector3 half) {
        std::vector<std::unique_ptr<btCollisionShape>> v;
        v.push_back(std::make_unique<btBoxShape>(half));
        return v;
    }
    static std::vector<std::unique_ptr<btCollisionShape>> Sphere(btScalar r) {
        std::vector<std::unique_ptr<btCollisionShape>> v;
        v.push_back(std::make_unique<btSphereShape>(r));
        return v;
    }

    // Half height 0.5 centred at y -0.5 puts the top surface at exactly y 0.
    Thing& Floor() { return Add(Box(btVector3(50, 0.5f, 50)), btVector3(0, -0.5f, 0), 0, false); }

    // The joint is only created here; the caller configures it and then hands it to
    // world.AddJoint.
    BulletJoint& Joint(btRigidBody* a, btRigidBody* b) {
        joints.push_back(std::make_unique<BulletJoint>(a, b));
        return *joints.back();
    }

    void Run(int steps, btScalar h = btScalar(0.02)) {
        for (int i = 0; i < steps; ++i) world.Step(h);
    }

    std::vector<std::unique_ptr<Thing>> things;
    std::vector<std::unique_ptr<BulletJoint>> joints;
};

}  // namespace Engine::Testing
