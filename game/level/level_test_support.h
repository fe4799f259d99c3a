/*
 * Builds small levels for tests and records what happens in them. LevelFixture loads the game
 * events model, registers an InstantPlayer as the level's player and writes chosen events of the
 * model and of the sections manager into one journal, so their order can be compared. MakeSection,
 * Connect and MakeManager put the scene together, Connect only after both of its sections exist,
 * and Seconds runs it. The player keeps a separate log of the walk it is led through.
 */
#pragma once
// Test level: sections made in code with ragdoll enemies, a player that follows its targets at
// once, and the game events model from content/.
#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_database.h"
#include "engine/core/debug.h"
#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/script_behaviour.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/characters/damagable_character.h"
#include "game/characters/damage.h"
#include "game/characters/ragdoll_test_rig.h"
#include "game/level/enemy.h"
#include "game/level/level_player.h"
#include "game/level/level_section.h"
#include "game/level/section_transition.h"
#include "game/level/sections_manager.h"
#include "game/level/transition_path.h"
#include "game/models/game_events_interface.h"
#include "studio/mvvm/data_model.h"
#include "studio/mvvm/mvvm_types.h"
#include "studio/tweening/tween_engines.h"

namespace Game::Scripts::Runtime::Level::Testing {

using ::Engine::GameObject;
using ::Engine::Ref;
using ::Engine::Vector3;

// Follows its targets at once; refuses a path without its jump events as the real player does.
class InstantPlayer : public ::Engine::ScriptBehaviour, public ILevelPlayer {
    ENGINE_TYPE_PLAIN(InstantPlayer, ::Engine::ScriptBehaviour,
                      "Game.Scripts.Runtime.Level.Testing.InstantPlayer", "Game.Scripts")

public:
    Ref<::Engine::Transform> PlayerTransform() const override { return transform(); }
    bool Dead() const override { return dead; }
    void OnTransitionStarted(TransitionPath& path) override {
        TimeEventDefinition e;
        // Both jump events are checked before anything is logged or subscribed, so a refused path
        // leaves no trace in the log.
        if (!path.TryGetEvent(TransitionEventType::JumpStarted, e) ||
            !path.TryGetEvent(TransitionEventType::JumpEnding, e))
            throw std::runtime_error("a path without its jump events");
        log.push_back("started");
        // The listener holds a bare this, so the player has to live as long as the path can raise
        // events.
        path.EventInvoked.Add([this](const TimeEventDefinition& ev) {
            log.push_back("event " + std::to_string(static_cast<int>(ev.Type)));
        });
    }
    // Counted, not logged, so the log does not depend on how many frames a walk takes.
    void OnTransitionUpdate(float) override { ++updates; }
    void OnTransitionEnded() override { log.push_back("ended"); }
    void SetTargetPosition(Vector3 p) override { transform()->set_position(p); }
    void SetTargetRotation(::Engine::Quaternion r) override { transform()->set_rotation(r); }
    // Nothing is left to do here: the two target setters already move the transform.
    void UpdateTranslation() override {}
    void EndJump() override { log.push_back("endjump"); }

    bool dead = false;
    int updates = 0;
    std::vector<std::string> log;
};

// Holds its ragdoll through a unique_ptr and can therefore only be moved; MakeSection hands the
// rigs out through the caller's vector.
struct EnemyRig {
    std::unique_ptr<Characters::Testing::RagdollCharacter> rig;
    Ref<Characters::DamagableCharacter> damagable;
    Ref<Enemy> enemy;
    // Infinite damage is more than any finite health, so the amount needs no knowledge of the
    // character's setup.
    void Kill() const {
        (void)damagable->TakeDamage(Characters::Damage(std::numeric_limits<float>::infinity(), true,
                                                       damagable->GetDamagablePosition(), {}, false));
    }
};

class LevelFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ::Tarnwick::MVVM::Runtime::MVVMTypes::Register();
        // The content root has to be set before the model is loaded below; with TW_SOURCE_DIR
        // unset it is the content folder under the working directory.
        const char* source = std::getenv("TW_SOURCE_DIR");
        ::Engine::AssetDatabase::SetContentRoot(std::string(source ? source : ".") + "/content");
        ::Engine::Debug::ClearCaptured();
        ::Tarnwick::Tweening::Runtime::TweenEngines::InitRuntimeEngines();
        events = ::Tarnwick::MVVM::Runtime::GameEventsInterface(
            ::Engine::RefCast<::Tarnwick::MVVM::Runtime::DataModel>(
                ::Engine::AssetDatabase::Load("models/GameEvents")));
        events.PlayerDied().Invoked().Add([this] { journal.push_back("game PlayerDied"); });
        events.LevelFailed().Invoked().Add([this] { journal.push_back("game LevelFailed"); });
        SectionsManager::LevelFailed().Add([this] { journal.push_back("LevelFailed"); });
        SectionsManager::TransitionEnded().Add([this] { journal.push_back("TransitionEnded"); });
        auto playerObject = GameObject::Create("player");
        player = playerObject->AddComponent<InstantPlayer>();
        LevelPlayer::Instance() = Ref<ILevelPlayer>(player);
    }

    EnemyRig MakeEnemy(const Ref<GameObject>& parent, Vector3 at) {
        EnemyRig e;
        // The callback adds the components to the root that the rig passes in and fills e by
        // reference, so it has to run before e is returned.
        e.rig = std::make_unique<Characters::Testing::RagdollCharacter>(
            [&](Characters::Testing::RagdollCharacter& c) {
                e.damagable = c.root->AddComponent<Characters::DamagableCharacter>();
                e.enemy = c.root->AddComponent<Enemy>();
                c.root->transform()->set_position(at);
            });
        e.rig->root->transform()->SetParent(parent->transform());
        return e;
    }

    Ref<GameObject> Point(const std::string& name, Vector3 at) {
        auto p = GameObject::Create(name);
        p->transform()->set_position(at);
        return p;
    }

    // A section at x with the given enemies; its transition leads to `next` (none: the last).
    Ref<LevelSection> MakeSection(const std::string& name, float x, int enemyCount, bool start,
                                  std::vector<EnemyRig>& enemies) {
        auto object = GameObject::Create(name);
        object->transform()->set_position(Vector3(x, 0, 0));
        // Enemies, body and collider come before the LevelSection because its Awake collects the
        // enemies and sets up the other two just once; an enemy added later would be missing from
        // Enemies().
        for (int i = 0; i < enemyCount; ++i)
            enemies.push_back(MakeEnemy(object, Vector3(x + 2.0f * i, 0, 6)));
        object->AddComponent<::Engine::Rigidbody>();
        object->AddComponent<::Engine::BoxCollider>()->set_size(Vector3(8, 4, 12));
        auto section = object->AddComponent<LevelSection>();
        section->set_StartSection(start);
        section->set_PlayerStandPoint(Point(name + " stand", Vector3(x, 0, 0))->transform());
        // May follow the section, since Transition() looks it up on demand.
        object->AddComponent<SectionTransition>();
        return section;
    }

    void Connect(const Ref<LevelSection>& from, const Ref<LevelSection>& to) {
        auto generator = std::make_shared<TwoPointTransition>();
        const Vector3 a = from->transform()->position(), b = to->PlayerStandPoint()->position();
        // The jump starts 30 % of the way from the section to the next stand point: between x 0
        // and x 20 that is x 6.
        generator->set_StartPoint(Point("jump", a + (b - a) * 0.3f)->transform());
        generator->set_EndPoint(to->PlayerStandPoint());
        generator->set_Speed(20.0f);
        from->Transition()->OverrideTransition(generator);
        from->Transition()->OverrideConnectedSection(to);
    }

    Ref<SectionsManager> MakeManager() {
        auto object = GameObject::Create("sections manager");
        // Kept inactive until the game events are set, so the manager does not become active
        // without them.
        object->SetActive(false);
        auto m = object->AddComponent<SectionsManager>();
        m->set_GameEvents(events);
        object->SetActive(true);
        return m;
    }

    // Runs whole frames until s is reached: 0.12 s at 0.05 takes three steps, 0.15 s in all.
    static void Seconds(float s, float dt = 0.05f) {
        for (float t = 0; t < s; t += dt) ::Engine::Step(dt);
    }

    ::Tarnwick::MVVM::Runtime::GameEventsInterface events;
    Ref<InstantPlayer> player;
    std::vector<std::string> journal;
};

}  // namespace Game::Scripts::Runtime::Level::Testing
