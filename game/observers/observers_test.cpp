/*
 * Raises level, damage and equipment events by hand and checks what the observers do to model
 * values, the popup queue and a journal of calls. Each test adds configured observers under an
 * inactive root, then calls Start, which adds the manager and activates the tree. From then on
 * events drive everything: kills pay into level money, completion moves it to the lasting totals,
 * and failure or completion ends in a save. The model values are shared between fixture and
 * observers, so a test reads exactly what an observer wrote.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/testing/event_access.h"

#include <cstdlib>

#include "engine/assets/asset_database.h"
#include "engine/core/base/statics.h"
#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "game/characters/damagable_character.h"
#include "game/characters/damage.h"
#include "game/level/drone.h"
#include "game/level/sections_manager.h"
#include "game/observers/game_observer.h"
#include "game/observers/income.h"
#include "game/weapons/equipment.h"
#include "game/weapons/grenade.h"
#include "studio/mvvm/data_model.h"
#include "studio/mvvm/mvvm_types.h"
#include "studio/mvvm/property_members.h"
#include "studio/mvvm/property_reference.h"
#include "studio/scene-management/world_graph_manager.h"

namespace Game::Scripts::Runtime::Observers {
namespace {

using ::Engine::GameObject;
using ::Engine::Ref;
using ::testing::ElementsAre;
using Int = ::Tarnwick::MVVM::Runtime::ValueProvider<int>;
using WGM = ::Tarnwick::SceneManagement::Runtime::WorldGraphManager;
using ::Tarnwick::SceneManagement::Runtime::SceneHandle;

// Writes its object's name and the callback to a journal it does not own, so one list shows the
// order across several observers. The callbacks write through the pointer directly, so journal
// must be set before Start.
class Recorder : public GameObserver {
    ENGINE_TYPE_PLAIN(Recorder, GameObserver, "Game.Scripts.Runtime.Observers.Testing.Recorder",
                      "Game.Scripts")

public:
    void Init() override { journal->push_back(name() + " Init"); }
    void LateInit() override { journal->push_back(name() + " LateInit"); }
    void OnLevelFailed() override { journal->push_back(name() + " Failed"); }
    void OnBeforeLevelCompletion() override { journal->push_back(name() + " BeforeCompletion"); }
    std::vector<std::string>* journal = nullptr;
};

class ObserversTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::Tarnwick::MVVM::Runtime::MVVMTypes::Register();
        // Without the variable, the content root is "./content", relative to the working
        // directory.
        const char* source = std::getenv("TW_SOURCE_DIR");
        ::Engine::AssetDatabase::SetContentRoot(std::string(source ? source : ".") + "/content");
        events = ::Tarnwick::MVVM::Runtime::GameEventsInterface(
            ::Engine::RefCast<::Tarnwick::MVVM::Runtime::DataModel>(
                ::Engine::AssetDatabase::Load("models/GameEvents")));
        // Saves go into the same journal as the Recorder callbacks, so their order relative to
        // each other can be checked.
        events._saveAll.Invoked().Add([this] { journal.push_back("SaveAll"); });
        root = GameObject::Create("observers");
        // Keeps observers added under root from waking before a test has configured them.
        root->SetActive(false);
    }
    // The second processor list, for equipment, starts empty; a test that needs it calls
    // set_Processors again. The 0.1 is the share of level money paid as hammers.
    Ref<IncomeProcessorsObserver> AddIncome(std::vector<std::shared_ptr<DamageProcessor>> chain,
                                            bool collapse) {
        auto o =
            GameObject::Create("income", root->transform().Get())->AddComponent<IncomeProcessorsObserver>();
        o->set_Money(levelMoney, allMoney);
        o->set_Hammers(levelHammers, hammers, ::Tarnwick::MVVM::Runtime::ValueProvider<bool>(true),
                       ::Tarnwick::MVVM::Runtime::ValueProvider<float>(0.1f));
        o->set_CollapsePopups(collapse);
        o->set_Processors(std::move(chain), {});
        return o;
    }
    // Call this last, once the observers are in place and configured. The manager gets its events
    // before activation, because it gathers the observers and starts them when root becomes
    // active.
    Ref<GameObserversManager> Start() {
        auto m = root->AddComponent<GameObserversManager>();
        m->set_GameEvents(events);
        root->SetActive(true);
        return m;
    }
    template <class P>
    static std::shared_ptr<DamageProcessor> Processor(int income, const std::string& term) {
        auto p = std::make_shared<P>();
        p->set_Income(income);
        p->set_Term(term);
        return p;
    }
    // The damage event is static, so no character has to exist. The damage carries no agent, which
    // leaves lethal and critical as the only things that vary between hits.
    static void Hit(bool lethal, bool critical) {
        Characters::Damage d(10, false, {}, {}, critical);
        Characters::DamageResult r(true, d, lethal, {});
        ::Engine::Testing::RaiseAsOwner(Characters::DamagableCharacter::sDamaged(), r);
    }
    // Flattens the queue to "term income" strings without taking anything out. No display exists
    // in these tests, so popups pile up in the order they were added.
    static std::vector<std::string> Popups() {
        std::vector<std::string> out;
        for (const PopupData& p : IncomeProcessorsUI::Queue())
            out.push_back(p.Term + " " + std::to_string(p.Income));
        return out;
    }

    ::Tarnwick::MVVM::Runtime::GameEventsInterface events;
    Ref<GameObject> root;
    std::vector<std::string> journal;
    // Model properties, so the observer's copies and these read one value.
    static Int Shared(int value) {
        // The number lives in this member and the provider refers to it. The bool and float
        // providers in AddIncome are built from plain constants instead.
        auto member =
            ::Engine::ConfigAsset::CreateInstance<::Tarnwick::MVVM::Runtime::Members::IntProperty>();
        Int provider(std::make_shared<::Tarnwick::MVVM::Runtime::Property<int>>(member));
        provider.set_Value(value);
        return provider;
    }
    // allMoney starts at 100 rather than 0, so that adding to it can be told from overwriting it.
    Int levelMoney = Shared(0), allMoney = Shared(100), levelHammers = Shared(0), hammers = Shared(0);
};

TEST_F(ObserversTest, KillsBecomeIncomePaidOutAndSavedAtCompletion) {
    auto income = AddIncome(
        {Processor<RegularDeathProcessor>(10, "kill"), Processor<HeadshotDeathProcessor>(25, "head")}, true);
    auto keys = GameObject::Create("keys", root->transform().Get())->AddComponent<KeysObserver>();
    // 2 + 2 would make 4, one more than the limit of 3 this test expects.
    Int levelKeys = Shared(2), allKeys = Shared(2);
    keys->set_Keys(levelKeys, allKeys);
    Start();
    Hit(false, true);  // not lethal: nothing
    EXPECT_EQ(levelMoney.Value(), 0);
    // A lethal critical hit matches both processors: 10 + 25 = 35.
    Hit(true, true);
    EXPECT_EQ(levelMoney.Value(), 35);
    // The headshot processor overrides the popup built so far: one entry remains, with its term
    // and the sum of both incomes.
    EXPECT_THAT(Popups(), ElementsAre("head 35"));
    // Without the critical flag only the regular processor pays, so 35 becomes 45.
    Hit(true, false);
    EXPECT_EQ(levelMoney.Value(), 45);

    // Completion is raised in its real order, before and then after; the totals are checked once
    // both have run.
    WGM::BeforeLevelCompletion().Raise(Ref<WGM>(), Ref<SceneHandle>(), ::Engine::Scene());
    WGM::AfterLevelCompletion().Raise(Ref<WGM>(), Ref<SceneHandle>(), ::Engine::Scene());
    // 100 + 45 = 145.
    EXPECT_EQ(allMoney.Value(), 145);
    // 45 * 0.1 = 4.5 before rounding.
    EXPECT_EQ(levelHammers.Value(), 4);  // 4.5 rounds to even
    EXPECT_EQ(hammers.Value(), 4);
    EXPECT_EQ(allKeys.Value(), 3);  // capped
    EXPECT_EQ(levelKeys.Value(), 0);
    // One save covers the whole completion, however many observers changed values.
    EXPECT_THAT(journal, ElementsAre("SaveAll"));
    // The level's money stays until the next level scene is about to load.
    EXPECT_EQ(levelMoney.Value(), 45);
    ::Engine::Testing::RaiseAsOwner(WGM::Level().BeforeLoad(), Ref<WGM>(), Ref<SceneHandle>());
    EXPECT_EQ(levelMoney.Value(), 0);
}

// Collapsing affects only the popups. The money is the same 35 as with merging, and the popups
// follow the chain's order.
TEST_F(ObserversTest, WithoutCollapsingEveryMatchingProcessorShowsItsOwnPopup) {
    AddIncome({Processor<RegularDeathProcessor>(10, "kill"), Processor<HeadshotDeathProcessor>(25, "head")},
              false);
    Start();
    Hit(true, true);
    EXPECT_EQ(levelMoney.Value(), 35);
    EXPECT_THAT(Popups(), ElementsAre("kill 10", "head 25"));
}

// An overriding processor absorbs only what came before it in the chain. Headshot is first here,
// so it has nothing to absorb, and the regular kill after it adds its own popup. The order of the
// chain therefore matters for popups but not for pay.
TEST_F(ObserversTest, AnOverridingProcessorFirstInTheChainMergesOnlyItself) {
    AddIncome({Processor<HeadshotDeathProcessor>(25, "head"), Processor<RegularDeathProcessor>(10, "kill")},
              true);
    Start();
    Hit(true, true);
    EXPECT_EQ(levelMoney.Value(), 35);
    EXPECT_THAT(Popups(), ElementsAre("head 25", "kill 10"));
}

TEST_F(ObserversTest, OnlyActiveObserversAreGatheredAndARefusedReviveFailsTwice) {
    auto a = GameObject::Create("a", root->transform().Get())->AddComponent<Recorder>();
    auto off = GameObject::Create("off", root->transform().Get());
    auto b = off->AddComponent<Recorder>();
    off->SetActive(false);
    auto c = GameObject::Create("c", root->transform().Get())->AddComponent<Recorder>();
    // The inactive one gets the journal too, so any call to it would show up as an "off" entry.
    for (auto r : {a, b, c}) r->journal = &journal;
    auto manager = Start();
    // The lookup goes by the type of the reference passed in and yields the first match in
    // gathering order.
    Ref<Recorder> first;
    EXPECT_TRUE(manager->TryGetObserver(first));
    EXPECT_EQ(first, a);
    // What the sections manager raises when the player refuses the revive.
    ::Engine::Testing::RaiseAsOwner(Level::SectionsManager::LevelFailed());
    events.InvokeLevelFail();
    // Every Init runs before the first LateInit, so LateInit can rely on the other observers being
    // initialised. Each of the two failure signals then makes a full round of its own: all
    // observers first, the save last.
    EXPECT_THAT(journal, ElementsAre("a Init", "c Init", "a LateInit", "c LateInit", "a Failed", "c Failed",
                                     "SaveAll", "a Failed", "c Failed", "SaveAll"));
    // Emptied so that the final check sees only what happens after the manager is destroyed. A
    // manager still subscribed would add "a BeforeCompletion".
    journal.clear();
    ::Engine::Object::DestroyImmediate(manager);
    WGM::BeforeLevelCompletion().Raise(Ref<WGM>(), Ref<SceneHandle>(), ::Engine::Scene());
    EXPECT_TRUE(journal.empty());
}

TEST_F(ObserversTest, GrenadeDroneAndEquipmentIncomesPayOnTheirOwnRules) {
    // Kept in a variable because it is used twice: AddIncome takes its own copy of the list, and
    // set_Processors below passes it again together with the equipment processor.
    std::vector<std::shared_ptr<DamageProcessor>> chain{Processor<RegularDeathProcessor>(10, "kill"),
                                                        Processor<GrenadeKillProcessor>(20, "grenade"),
                                                        Processor<DroneDeathProcessor>(30, "drone")};
    auto income = AddIncome(chain, true);
    auto equipment = std::make_shared<CharacterEquipmetProcessor>();
    equipment->set_Income(5);
    equipment->set_Term("helmet");
    income->set_Processors(chain, {equipment});
    Start();

    auto drone = GameObject::Create("drone")->AddComponent<Level::Drone>();
    auto byDrone = GameObject::Create("drone grenade")->AddComponent<Weapons::Grenade>();
    // The grenade's own damage names the drone as its source. That is how a kill by this grenade
    // is traced back to the drone.
    byDrone->SetDamage(Characters::Damage(40, true, {}, Ref<Characters::IDamagable>(drone), false));
    auto thrown = GameObject::Create("thrown grenade")->AddComponent<Weapons::Grenade>();
    // The killing damage names only the grenade as its agent and leaves the source empty, so the
    // drone can be found only through the grenade.
    auto kill = [](const Ref<Weapons::Grenade>& agent) {
        Characters::Damage d(40, true, {}, {}, false);
        d.Agent = agent;
        ::Engine::Testing::RaiseAsOwner(Characters::DamagableCharacter::sDamaged(),
                                        Characters::DamageResult(true, d, true, {}));
    };
    kill(byDrone);
    // All three processors match: 10 + 20 + 30 = 60.
    EXPECT_EQ(levelMoney.Value(), 60);
    kill(thrown);
    // No drone stands behind this grenade, so only 10 + 20 is added to the 60.
    EXPECT_EQ(levelMoney.Value(), 90);
    ::Engine::Object::DestroyImmediate(thrown->gameObject());
    kill(thrown);  // the grenade no longer exists: a plain kill
    EXPECT_EQ(levelMoney.Value(), 100);
    // Each kill leaves one merged popup, named after the last processor in the chain that matched.
    EXPECT_THAT(Popups(), ElementsAre("drone 60", "grenade 30", "kill 10"));

    auto helmet = GameObject::Create("helmet")->AddComponent<Weapons::DetachableEquipment>();
    ::Engine::Testing::RaiseAsOwner(Weapons::DetachableEquipment::sDetached(), *helmet,
                                    Ropes::ConnectedPoint());
    // Detaching equipment pays through the separate equipment list, 5 on top of 100, with no kill
    // involved.
    EXPECT_EQ(levelMoney.Value(), 105);
    EXPECT_EQ(Popups().back(), "helmet 5");
    ::Engine::Object::DestroyImmediate(income);
    ::Engine::Testing::RaiseAsOwner(Weapons::DetachableEquipment::sDetached(), *helmet,
                                    Ropes::ConnectedPoint());
    EXPECT_EQ(levelMoney.Value(), 105);  // unsubscribed with its observer
}

// A copy is refreshed when a level has loaded, follows its source until the level starts, then
// holds still until the next load.
TEST_F(ObserversTest, CachedCopiesFollowOnlyBetweenALevelLoadAndItsStartInListedGraphs) {
    auto member = [](int v) {
        auto m = ::Engine::ConfigAsset::CreateInstance<::Tarnwick::MVVM::Runtime::Members::IntProperty>();
        ::Tarnwick::MVVM::Runtime::Property<int>(m).set_Value(v);
        return m;
    };
    // Source and copies start with different values, so even the first refresh can be seen.
    auto source = member(1), copy = member(0), listedCopy = member(0);
    using Entry = OutGameplayCacher::Entry;
    auto follows = std::make_shared<Entry>();
    follows->set_Properties(::Tarnwick::MVVM::Runtime::Property<void>(source),
                            ::Tarnwick::MVVM::Runtime::Property<void>(copy));
    auto listed = std::make_shared<Entry>();
    listed->set_Properties(::Tarnwick::MVVM::Runtime::Property<void>(source),
                           ::Tarnwick::MVVM::Runtime::Property<void>(listedCopy));
    // The list holds a newly created graph that is never made current, so this entry's condition
    // cannot be met. The entry without a list has no such limit.
    listed->set_WhiteList(
        {::Engine::ConfigAsset::CreateInstance<::Tarnwick::SceneManagement::Runtime::WorldGraph>()});
    GameObject::Create("cache", root->transform().Get())
        ->AddComponent<OutGameplayCacher>()
        ->set_Entries({follows, listed});
    Start();
    auto value = [](const Ref<::Tarnwick::MVVM::Runtime::Members::IntProperty>& m) {
        return ::Tarnwick::MVVM::Runtime::Property<int>(m).Value();
    };
    auto set = [&](int v) { ::Tarnwick::MVVM::Runtime::Property<int>(source).set_Value(v); };

    WGM::Level().AfterLoad().Raise(Ref<WGM>(), Ref<SceneHandle>(), ::Engine::Scene());
    // The load itself copies the value; the source has not changed since Start.
    EXPECT_EQ(value(copy), 1);
    set(2);
    // Between load and start, a change of the source reaches the copy at once, without another
    // event.
    EXPECT_EQ(value(copy), 2);
    events.InvokeLevelStart();
    set(3);  // during play the copy keeps the value from before the level
    EXPECT_EQ(value(copy), 2);
    WGM::Level().AfterLoad().Raise(Ref<WGM>(), Ref<SceneHandle>(), ::Engine::Scene());
    // The next load catches up with the 3 that was set during play.
    EXPECT_EQ(value(copy), 3);
    EXPECT_EQ(value(listedCopy), 0);  // its graph is not the current one: never updated
}

}  // namespace
}  // namespace Game::Scripts::Runtime::Observers
