/*
 * Builds the scene in two steps: the constructor makes the camera, panel, pool and items and loads
 * the saves, and SpawnPlayer, called by the test, adds the character. The order matters, since the
 * player's components look up the main camera and read the equipped items as they start. ShootAt
 * drives the input layer, so a shot passes through the panel and the controller's pointer handler.
 */
#pragma once
// Test rig: a camera, an aim panel, a rope pool, a hand and a rope-gun item in a registry and an
// inventory kept in memory, and a player character made from them; shots go through engine input.
#include <string>

#include "engine/core/frame_loop.h"
#include "engine/core/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/characters/character.h"
#include "game/items/items_types.h"
#include "game/rope/rope_test_util.h"
#include "game/ui/aim_input_panel.h"
#include "game/ui/aim_panel_test_util.h"
#include "game/weapons/player.h"
#include "game/weapons/player_camera.h"
#include "game/weapons/player_weapon_controller.h"
#include "game/weapons/weapons_types.h"
#include "studio/pooling/universal_pool_object.h"
#include "studio/saving/saving_test_support.h"

namespace Game::Scripts::Runtime::Weapons::Testing {

using ::Engine::GameObject;
using ::Engine::Ref;
using ::Engine::Vector3;

struct PlayerRig {
    PlayerRig() {
        // Types are registered first, before components or assets of them are created.
        Items::RegisterItemTypes();
        RegisterWeaponTypes();
        ::Engine::RegisterTypesOf<SavingTest::MemorySaveSystem>();
        auto cameraObject = GameObject::Create("Main Camera");
        // Camera::main() finds a camera by this tag; the weapon controller and the player camera
        // both take theirs from it.
        cameraObject->set_tag("MainCamera");
        cameraObject->transform()->set_position(Vector3(0, 0, -10));
        camera = cameraObject->AddComponent<::Engine::Camera>();
        UI::Testing::MakeAimPanel();

        ropePool = ::Engine::ConfigAsset::CreateInstance<::Tarnwick::Pooling::Runtime::UniversalPoolObject>();
        ropePool->set_serializedTargetType(
            ::Tarnwick::Core::Runtime::SerializableType(::Engine::TypeOf<Ropes::Rope>()));
        ropePool->set_elementPrefab(ropes.ropeTemplate);
        // Element type and template are set before Init, so the pool starts with both known.
        ropePool->Init();

        hand = MakeHand("Hand");
        otherHand = MakeHand("OtherHand");
        gun = MakeGun("RopeGun");

        system = ::Engine::ConfigAsset::CreateInstance<SavingTest::MemorySaveSystem>();
        Boot();
    }

    Ref<Items::HandItem> MakeHand(const std::string& id) {
        auto object = GameObject::Create(id + "Template");
        auto component = object->AddComponent<HandItemComponent>();
        auto bone = GameObject::Create("RightHand");
        bone->transform()->SetParent(object->transform(), false);
        // The gun template from MakeGun names the right-hand bone, so the hand carries its
        // GunHolder on a bone of that name.
        bone->AddComponent<GunHolder>();
        auto item = ::Engine::ConfigAsset::CreateInstance<Items::HandItem>();
        item->guidField().SetUserDefinedID(id);
        item->set_Templates(component, nullptr);
        return item;
    }

    Ref<Items::WeaponItem> MakeGun(const std::string& id) {
        auto object = GameObject::Create(id + "Template");
        auto weapon = object->AddComponent<WeaponItemComponent>();
        auto gunComponent = object->AddComponent<GunComponent>();
        // The gun refers to the pool, so ropePool has to exist before MakeGun runs.
        gunComponent->set_Ropes(::Tarnwick::Pooling::Runtime::PoolObjectReference<Ropes::Rope>(ropePool));
        auto item = ::Engine::ConfigAsset::CreateInstance<Items::WeaponItem>();
        item->guidField().SetUserDefinedID(id);
        item->set_WeaponTemplate({weapon, ::Engine::HumanoidBone::RightHand});
        return item;
    }

    // Registry and inventory loaded from the memory system, as at start-up.
    void Boot() {
        // Fresh save objects are made over the same memory system, so a second Boot reads whatever
        // that system holds, like a restart.
        items = SavingTest::MakeSave<Items::ItemsSave>("items");
        items->set_Items({gun, hand, otherHand});
        inventory = SavingTest::MakeSave<Items::InventorySave>("inventory");
        inventory->set_itemsSave(items);
        items->Register(system);
        inventory->Register(system);
        // The inventory refers to the item registry, so the registry is loaded first.
        items->Load();
        inventory->Load();
    }

    // The player character, awake and initialised (its modules start on the next frame).
    void SpawnPlayer(int maxRopes = 5) {
        playerObject = GameObject::Create("Player");
        // Components added to an inactive object wake only on SetActive(true), which leaves time
        // to set the save, holders and targets that their Awake and Init read.
        playerObject->SetActive(false);
        playerObject->transform()->set_position(Vector3(0, 0, -9));
        auto holder = GameObject::Create("HandHolder");
        holder->transform()->SetParent(playerObject->transform(), false);
        playerObject->AddComponent<Characters::Character>();
        player = playerObject->AddComponent<Player>();
        controller = playerObject->AddComponent<PlayerWeaponController>();
        controller->set_Save(inventory);
        controller->set_Holders(holder->transform(), holder->transform());
        controller->set_Mask(::Engine::Physics::DefaultRaycastLayers);
        controller->set_MaxRopesAtTheTime(maxRopes);
        view = playerObject->AddComponent<PlayerCamera>();
        view->set_UseOffsetCamera(true);
        auto pivot = GameObject::Create("CameraPivot");
        pivot->transform()->SetParent(playerObject->transform(), false);
        auto lookAt = GameObject::Create("LookAt");
        lookAt->transform()->SetParent(pivot->transform(), false);
        // The look-at point hangs 10 units ahead of the pivot as its child, so turning the pivot
        // swings it along.
        lookAt->transform()->set_localPosition(Vector3(0, 0, 10));
        view->set_Targets(pivot->transform(), lookAt->transform());
        playerObject->SetActive(true);
        // Two frames let the modules start and the controller's one-frame wait for movement
        // tracking pass.
        Frames(2);
    }

    static void Frames(int n) { ::Engine::Testing::Steps(n); }

    ::Engine::Vector2 ScreenPoint(Vector3 world) const {
        Vector3 p = camera->WorldToScreenPoint(world);
        return {p.x, p.y};
    }

    // Touch, drag a little, release at the world point: the path a finger takes.
    void ShootAt(Vector3 world) {
        ::Engine::Vector2 at = ScreenPoint(world);
        ::Engine::Input::PointerDown(at + ::Engine::Vector2(-30, 10));
        // A frame runs after each input, so down, move and up are handled apart; the release is
        // what fires.
        Frames(1);
        ::Engine::Input::PointerMove(at);
        Frames(1);
        ::Engine::Input::PointerUp(at);
        Frames(1);
    }

    // Built before the constructor body runs, which takes ropeTemplate from it for the pool.
    Ropes::Testing::RopeRig ropes{3};
    Ref<::Engine::Camera> camera;
    Ref<::Tarnwick::Pooling::Runtime::UniversalPoolObject> ropePool;
    Ref<Items::HandItem> hand, otherHand;
    Ref<Items::WeaponItem> gun;
    Ref<SavingTest::MemorySaveSystem> system;
    Ref<Items::ItemsSave> items;
    Ref<Items::InventorySave> inventory;
    Ref<GameObject> playerObject;
    Ref<Player> player;
    Ref<PlayerWeaponController> controller;
    Ref<PlayerCamera> view;
};

}  // namespace Game::Scripts::Runtime::Weapons::Testing
