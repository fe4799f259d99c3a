/*
 * Builds in code what rope tests need, without loading content. RopeRig makes inactive templates
 * for the segment, the anchor and the rope, ties them together through a skin and starts a pool
 * from the finished rope template; tests then take ropes from that pool. RecordingAgent stands at
 * a rope's end as both the agent and the provider that returns it, and keeps a log of the calls
 * for later checks. FreeBody supplies loose bodies to tie ropes to.
 */
#pragma once
// Test helpers for ropes: a rope template with its segment template and skin, a pool of ropes and a
// rope agent that records what ropes tell it.
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/physics/physics_test_util.h"
#include "engine/physics/spring_joint.h"
#include "game/rope-agents/rope_agent.h"
#include "game/rope/rope.h"
#include "game/rope/rope_pool_object.h"

namespace Game::Scripts::Runtime::Ropes::Testing {

using ::Engine::GameObject;
using ::Engine::Ref;
using ::Engine::Vector3;

// Records every call a rope makes on it, as "register A new", "register B old", "unregister A".
class RecordingAgent : public ::Engine::ScriptBehaviour, public IRopeAgent, public IRopeAgentProvider {
    ENGINE_TYPE_PLAIN(RecordingAgent, ::Engine::ScriptBehaviour,
                      "Game.Scripts.Runtime.Ropes.Testing.RecordingAgent", "Game.Scripts")

public:
    Ropes::ConnectionConfig ConnectionConfig() const override {
        // The getter is const, so the counter is mutable; it lets a test see how many times the
        // rope asked for the config.
        ++configReads;
        return config;
    }
    void RegisterRope(const Ref<Rope>& rope, const std::shared_ptr<RopeConnection>& connection,
                      const ConnectedPoint& point, bool isNewConnection) override {
        calls.push_back(std::string("register ") + EndName(*connection, point) +
                        (isNewConnection ? " new" : " old"));
        sawCurrent = sawCurrent && rope->CurrentConnection() == connection;
        // Overwritten on each registration, unlike sawCurrent, so it tells about the latest one
        // only.
        sawFinite = rope->IsFiniteConnection();
        lastPoint = point;
    }
    void UnregisterRope(const Ref<Rope>& rope, const std::shared_ptr<RopeConnection>& connection,
                        const ConnectedPoint& point) override {
        calls.push_back(std::string("unregister ") + EndName(*connection, point));
        sawCurrent = sawCurrent && rope->CurrentConnection() == connection;
    }
    ::Engine::Ref<IRopeAgent> GetRopetAgent() override { return this; }

    // Tells the ends apart by their anchor alone. A point whose anchor matches neither end is
    // reported as "B", and if both ends share one anchor the answer is "A".
    static const char* EndName(const RopeConnection& connection, const ConnectedPoint& point) {
        return point.ConnectedAnchor == connection.A().ConnectedAnchor ? "A" : "B";
    }

    Ropes::ConnectionConfig config;
    // Kept in order of arrival, so a test can compare the whole sequence, such as "register A new"
    // followed by "unregister A".
    std::vector<std::string> calls;
    mutable int configReads = 0;
    // Starts true and is and-ed on each call, so a single call with a connection that isn't the
    // rope's current one leaves it false. It also stays true when no call came, so check calls as
    // well.
    bool sawCurrent = true;
    bool sawFinite = false;
    ConnectedPoint lastPoint;
};

// A pool of ropes of `length` segments 1 apart; gravity off on every body so only the rope pulls.
struct RopeRig {
    explicit RopeRig(int length = 3) {
        auto segmentObject = GameObject::Create("SegmentTemplate");
        // Switched off before any component is added, so no component is ever attached to an
        // active template. The anchor and rope objects follow the same order.
        segmentObject->SetActive(false);
        segmentObject->AddComponent<::Engine::Rigidbody>()->set_useGravity(false);
        segmentObject->AddComponent<::Engine::SpringJoint>();
        segmentTemplate = segmentObject->AddComponent<RopeSegment>();

        auto anchorObject = GameObject::Create("AnchorTemplate");
        anchorObject->SetActive(false);
        anchorObject->AddComponent<::Engine::Rigidbody>()->set_useGravity(false);
        auto model = GameObject::Create("Model");
        model->transform()->SetParent(anchorObject->transform(), false);
        anchorTemplate = anchorObject->AddComponent<AnchorPoint>();
        anchorTemplate->set_Model(model->transform());

        skin = ::Engine::ConfigAsset::CreateInstance<RopeSkin>();
        // Only the first stage has an anchor template; the other two are left null.
        skin->set_AnchorPointStagesSettings({anchorTemplate, nullptr, nullptr});
        // Random turns would make anchor orientation differ between runs, and tests compare
        // directions.
        skin->set_RandomAnchorLocalZRotation(false);

        auto ropeObject = GameObject::Create("Rope");
        ropeObject->SetActive(false);
        // The rope's own first segment is a child of the rope object with its own body and joint,
        // separate from the segment template.
        auto start = GameObject::Create("Start");
        start->transform()->SetParent(ropeObject->transform(), false);
        start->AddComponent<::Engine::Rigidbody>()->set_useGravity(false);
        start->AddComponent<::Engine::SpringJoint>();
        auto startSegment = start->AddComponent<RopeSegment>();
        ropeTemplate = ropeObject->AddComponent<Rope>();
        ropeTemplate->set_StartSegment(startSegment);
        ropeTemplate->set_SegmentTemplate(segmentTemplate);
        ropeTemplate->set_StartLength(length);
        ropeTemplate->set_DefaultSkin(skin);

        pool = ::Engine::ConfigAsset::CreateInstance<RopePoolObject>();
        pool->set_elementPrefab(ropeTemplate);
        // Comes last because the pool works from the rope template, which must have its segments,
        // length and skin by then.
        pool->Init();
    }

    Ref<RopeSegment> segmentTemplate;
    Ref<AnchorPoint> anchorTemplate;
    Ref<RopeSkin> skin;
    Ref<Rope> ropeTemplate;
    Ref<RopePoolObject> pool;
};

// A free body (no gravity) with a box collider.
inline Ref<::Engine::Rigidbody> FreeBody(const std::string& name, Vector3 position) {
    auto go = ::Engine::Testing::MakeBox(name, position, Vector3(0.5f, 0.5f, 0.5f), true);
    // MakeBox must already have put a Rigidbody on the object, as it is fetched here and used
    // directly.
    auto body = go->GetComponent<::Engine::Rigidbody>();
    body->set_useGravity(false);
    return body;
}

}  // namespace Game::Scripts::Runtime::Ropes::Testing
