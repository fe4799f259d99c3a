// The game's model accessors against the models in content/.
#include <gtest/gtest.h>

#include "engine/testing/event_access.h"

#include <cstdlib>
#include <functional>

#include "engine/assets/asset_database.h"
#include "engine/assets/value_reader.h"
#include "engine/core/base/statics.h"
#include "engine/core/debug.h"
#include "engine/core/run_on_load.h"
#include "game/models/bonus_carousel_interface.h"
#include "game/models/building_model_interface.h"
#include "game/models/building_piggy_bank_model_interface.h"
#include "game/models/game_events_interface.h"
#include "game/models/model_types.h"
#include "game/models/player_persistent_data_interface.h"
#include "game/models/rolling_offer_model_interface.h"
#include "game/models/scene_manager_model_interface.h"
#include "studio/mvvm/event_members.h"
#include "studio/mvvm/mvvm_hash_utility.h"
#include "studio/mvvm/mvvm_messages.h"
#include "studio/mvvm/mvvm_types.h"
#include "studio/mvvm/property_members.h"
#include "studio/scene-management/world_graph_manager.h"

namespace {

using namespace Tarnwick::MVVM::Runtime;
using Engine::Ref;

// Fixture that runs each test against the content folder, with model types registered, captured
// log messages cleared, and the engine's static state reset afterwards.
class ContentModels : public ::testing::Test {
protected:
    void SetUp() override {
        MVVMTypes::Register();
        const char* source = std::getenv("TW_SOURCE_DIR");
        // TW_SOURCE_DIR names the source root; without it the current directory is used, giving
        // ./content.
        Engine::AssetDatabase::SetContentRoot(std::string(source ? source : ".") + "/content");
        // Cleared last, so messages from the set-up itself don't count in Errors.
        Engine::Debug::ClearCaptured();
    }
    // Loaded models are shared: a test that edits one leaves the next a fresh load.
    void TearDown() override { Engine::Statics::ResetAll(); }
    // Takes the name without its folder: Load("GameEvents") loads models/GameEvents. Repeated
    // calls within a test give the same model object, which several tests rely on.
    static Ref<DataModel> Load(const std::string& name) {
        return Engine::RefCast<DataModel>(Engine::AssetDatabase::Load("models/" + name));
    }
    static std::vector<std::string> Errors() {
        return Engine::Debug::CapturedMessages(Engine::LogType::Error);
    }
};

// Every field of the accessor holds the model member whose GUID hashes to the field's id.
template <class I>
void ExpectFullyBound(
    const std::string& model,
    const std::function<std::vector<std::pair<DataModelMemberReference*, std::int32_t>>(I&)>& fields) {
    auto m = Engine::RefCast<DataModel>(Engine::AssetDatabase::Load("models/" + model));
    // ASSERT returns from this helper only, so a failure for one model still lets the caller check
    // the next ones.
    ASSERT_TRUE(m) << model;
    I accessor(m);
    // A member added to the content but not to the field list shows up here as a count mismatch.
    EXPECT_EQ(m->Members().size(), fields(accessor).size()) << model;
    // The pointers lead into the local accessor and are valid only while it lives, that is, within
    // this function.
    for (auto [reference, id] : fields(accessor)) {
        ASSERT_TRUE(reference->HasReference()) << model << " " << id;
        // Catches a field bound to another member of the same type, which the compiler can't see.
        EXPECT_EQ(reference->Reference()->GUIDHash(), id) << model;
        EXPECT_EQ(reference->Reference()->Model(), m) << model;
    }
}

// Spells out the fields of five models; a new member has to be added to its list here, or the
// count check fails.
TEST_F(ContentModels, EveryAccessorBindsEveryMemberOfItsModel) {
    using P = PlayerPersistentDataInterface;
    ExpectFullyBound<P>("PlayerPersistentData", [](P& i) {
        return std::vector<std::pair<DataModelMemberReference*, std::int32_t>>{
            {&i.LevelMoney, P::Ids::LevelMoney},
            {&i.AllMoney, P::Ids::AllMoney},
            {&i.LevelHammers, P::Ids::LevelHammers},
            {&i.LevelKeys, P::Ids::LevelKeys},
            {&i.AllKeys, P::Ids::AllKeys},
            {&i.AllHammers, P::Ids::AllHammers},
            {&i.SkipRV, P::Ids::SkipRV},
            {&i.Gems, P::Ids::Gems},
            {&i.VipAvailable, P::Ids::VipAvailable},
            {&i.VipItemOpenedBefore, P::Ids::VipItemOpenedBefore}};
    });
    using S = SceneManagerModelInterface;
    ExpectFullyBound<S>("SceneManagerModel", [](S& i) {
        return std::vector<std::pair<DataModelMemberReference*, std::int32_t>>{
            {&i.NextSceneGUID, S::Ids::NextSceneGUID},
            {&i.CompletedLevelsCount, S::Ids::CompletedLevelsCount},
            {&i.CurrentLevelNumber, S::Ids::CurrentLevelNumber},
            {&i.BeforeLevelLoaded, S::Ids::BeforeLevelLoaded},
            {&i.AfterLevelLoaded, S::Ids::AfterLevelLoaded},
            {&i.BeforeLevelCompletion, S::Ids::BeforeLevelCompletion},
            {&i.AfterLevelCompletion, S::Ids::AfterLevelCompletion}};
    });
    using B = BonusCarouselInterface;
    ExpectFullyBound<B>("BonusCarouselModel", [](B& i) {
        return std::vector<std::pair<DataModelMemberReference*, std::int32_t>>{
            {&i.StartFromLevel, B::Ids::StartFromLevel},
            {&i.ClaimNumber, B::Ids::ClaimNumber},
            {&i.CorrectionValue, B::Ids::CorrectionValue},
            {&i.CorrectionMultiplierNumber, B::Ids::CorrectionMultiplierNumber},
            {&i.BonusCarouselAvailable, B::Ids::BonusCarouselAvailable},
            {&i.JData, B::Ids::JData},
            {&i.ClearedRewards, B::Ids::ClearedRewards},
            {&i.RewardAvailable, B::Ids::RewardAvailable}};
    });
    using PB = BuildingPiggyBankModelInterface;
    ExpectFullyBound<PB>("BuildingPiggyBankModel", [](PB& i) {
        return std::vector<std::pair<DataModelMemberReference*, std::int32_t>>{
            {&i.Capacity, PB::Ids::Capacity},
            {&i.CollectedCurrency, PB::Ids::CollectedCurrency},
            {&i.Fill, PB::Ids::Fill},
            {&i.SelectionCapacityReward, PB::Ids::SelectionCapacityReward},
            {&i.ClaimCollectedCurrencies, PB::Ids::ClaimCollectedCurrencies}};
    });
    using R = RollingOfferModelInterface;
    ExpectFullyBound<R>("RollingOfferModel", [](R& i) {
        return std::vector<std::pair<DataModelMemberReference*, std::int32_t>>{
            {&i.ClaimNumber, R::Ids::ClaimNumber},
            {&i.CorrectionMultiplierNumber, R::Ids::CorrectionMultiplierNumber},
            {&i.CorrectionValue, R::Ids::CorrectionValue},
            {&i.JData, R::Ids::JData},
            {&i.OpenRollingOffer, R::Ids::OpenRollingOffer},
            {&i.RollingOfferAvailable, R::Ids::RollingOfferAvailable},
            {&i.RollingOfferEmpty, R::Ids::RollingOfferEmpty},
            {&i.IsMenuOpened, R::Ids::IsMenuOpened}};
    });
    // For this model only five references are checked, and only for being bound; ids and member
    // count are not compared.
    BuildingModelInterface building(Load("BuildingModel"));
    for (DataModelMemberReference* r : std::initializer_list<DataModelMemberReference*>{
             &building.AvailableBuildCount, &building.BuildingAttractionPoint,
             &building.BuildingLocalizedName, &building.OnNewLocationUnlocked, &building.EntryPrice})
        EXPECT_TRUE(r->HasReference());
    // Binding logs a member it can't find, so an empty error log covers the building accessor's
    // bindings beyond the five references listed.
    EXPECT_TRUE(Errors().empty());
}

TEST_F(ContentModels, PlayerValuesAreReadAndWrittenThroughTheModel) {
    auto model = Load("PlayerPersistentData");
    PlayerPersistentDataInterface player(model);
    std::vector<std::pair<int, int>> seen;
    player.AllMoney.ValueChanged().Add([&](const int& o, const int& n) { seen.emplace_back(o, n); });
    player.AllMoney.set_Value(player.AllMoney.Value() + 250);
    player.VipAvailable.set_Value(true);
    // AllMoney starts at 0, so adding 250 yields the single pair (0, 250); the VipAvailable write
    // must not reach this handler.
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{0, 250}}));
    // A second accessor of the same model sees the same members.
    PlayerPersistentDataInterface other(model);
    EXPECT_EQ(other.AllMoney.Value(), 250);
    // The saved state carries the change under the member's GUID, and restores it.
    auto state = model->GetState();
    // Saved entries are found by the GUID string, not by the 32-bit hash used for binding.
    auto it = std::find_if(state.begin(), state.end(), [&](const MemberSave& s) {
        return s.guid == player.AllMoney.Reference()->GUID();
    });
    ASSERT_NE(it, state.end());
    EXPECT_EQ(it->data.Get<int>(), 250);
    // Both changed properties go back to their defaults, 0 and false, and the accessor sees it
    // without being bound again.
    model->SetDefaultState();
    EXPECT_EQ(player.AllMoney.Value(), 0);
    EXPECT_FALSE(player.VipAvailable.Value());
    // Joins to a JSON array with one object, whose guid is AllMoney's and whose data is 40;
    // loading it takes the value from 0 to 40.
    model->DeserializedAsJSON(R"([{"guid":")" + it->guid + R"(","data":40}])");
    EXPECT_EQ(player.AllMoney.Value(), 40);
}

// Covers two ways a reference stays empty: no model at all, which is silent, and a model lacking
// the member, which is logged.
TEST_F(ContentModels, UnsetModelGivesEmptyReferencesAndMissingMemberIsLogged) {
    PlayerPersistentDataInterface unset;
    unset.CacheMembers();
    EXPECT_FALSE(unset.AllMoney.HasReference());
    EXPECT_THROW(unset.AllMoney.Value(), Engine::NullReferenceException);
    EXPECT_TRUE(Errors().empty());

    auto partial = Engine::ConfigAsset::CreateInstance<DataModel>();
    // Takes over all GameEvents members but playerDied, so exactly one of the four bindings must
    // fail.
    for (const auto& m : *Load("GameEvents"))
        if (m->GUIDHash() != GameEventsInterface::Ids::playerDied) partial->AddMember(m);
    // Construction alone triggers the binding, and with it the error checked next.
    GameEventsInterface events(partial);
    // The message carries the missing id and the full name of the expected event type, which
    // identifies the broken binding in the log.
    EXPECT_EQ(Errors(), std::vector<std::string>{Engine::Format(
                            Messages::CantRestoreReference, "DataModelInterface",
                            GameEventsInterface::Ids::playerDied, Engine::TypeOf<Event<>>()->FullName())});
    int started = 0;
    // The other references stay usable: one missing member doesn't undo the rest.
    events.LevelStarted().Invoked().Add([&] { ++started; });
    events.InvokeLevelStart();
    EXPECT_EQ(started, 1);
    EXPECT_THROW(events.InvokePlayerDeath(), Engine::NullReferenceException);
}

// An accessor read as a value from content has to come out ready for use, with no CacheMembers
// call by the reader's caller.
TEST_F(ContentModels, AccessorReadFromContentArrivesBound) {
    Engine::ValueReader reader("test");
    Engine::Boxed box =
        reader.Read(Engine::ContentJson::parse(R"({"_model": {"asset": "models/SceneManagerModel"}})"),
                    Engine::TypeOf<SceneManagerModelInterface>());
    auto scene = box.Get<SceneManagerModelInterface>();
    ASSERT_TRUE(scene.CompletedLevelsCount.HasReference());
    scene.CompletedLevelsCount.set_Value(3);
    // A fresh accessor on the same asset sees the 3, so the accessor read from content wrote into
    // the shared model and not into a copy.
    EXPECT_EQ(SceneManagerModelInterface(Load("SceneManagerModel")).CompletedLevelsCount.Value(), 3);
}

// The world graph manager's own level workflow and completion events, raised as a level load and a
// completion raise them.
void RaiseLevelWorkflow() {
    using WGM = Tarnwick::SceneManagement::Runtime::WorldGraphManager;
    // Left default-constructed: the handlers under test take no arguments, so they see nothing of
    // manager or level.
    const Engine::Ref<WGM> manager;
    const Engine::Ref<Tarnwick::SceneManagement::Runtime::SceneHandle> level;
    ::Engine::Testing::RaiseAsOwner(WGM::Level().BeforeLoad(), manager, level);
    WGM::Level().AfterLoad().Raise(manager, level, Engine::Scene{});
    WGM::BeforeLevelCompletion().Raise(manager, level, Engine::Scene{});
    WGM::AfterLevelCompletion().Raise(manager, level, Engine::Scene{});
}

// Between BindEvents and UnbindEvents the accessor passes static events of WorldGraphManager on to
// the model's own events.
TEST_F(ContentModels, SceneManagerEventsMirrorTheWorldGraphLevelWorkflowWhileBound) {
    using WGM = Tarnwick::SceneManagement::Runtime::WorldGraphManager;
    SceneManagerModelInterface scene(Load("SceneManagerModel"));
    std::vector<std::string> raised;
    scene.BeforeLevelLoaded.Invoked().Add([&] { raised.push_back("beforeLoad"); });
    scene.AfterLevelLoaded.Invoked().Add([&] { raised.push_back("afterLoad"); });
    scene.BeforeLevelCompletion.Invoked().Add([&] { raised.push_back("beforeCompletion"); });
    scene.AfterLevelCompletion.Invoked().Add([&] { raised.push_back("afterCompletion"); });
    scene.BindEvents();
    // Were a second call to add the handlers again, each event would arrive twice and the list
    // would hold 8 entries instead of 4.
    scene.BindEvents();  // once only
    RaiseLevelWorkflow();
    EXPECT_EQ(raised,
              (std::vector<std::string>{"beforeLoad", "afterLoad", "beforeCompletion", "afterCompletion"}));
    scene.UnbindEvents();
    RaiseLevelWorkflow();
    // Still the 4 entries from the first round: after UnbindEvents the second round adds none.
    EXPECT_EQ(raised.size(), 4u);
    {
        SceneManagerModelInterface scoped(Load("SceneManagerModel"));
        // No UnbindEvents follows, so it is the destruction at the closing brace that has to
        // remove the handlers.
        scoped.BindEvents();
    }
    // A destroyed accessor leaves no handler behind.
    EXPECT_TRUE(WGM::Level().BeforeLoad().IsEmpty());
    // The events belong to the class and outlive each accessor, so a leftover handler could act on
    // a destroyed object.
    EXPECT_TRUE(WGM::Level().AfterLoad().IsEmpty());
    EXPECT_TRUE(WGM::BeforeLevelCompletion().IsEmpty());
    EXPECT_TRUE(WGM::AfterLevelCompletion().IsEmpty());
}

}  // namespace

namespace {

using namespace Tarnwick::MVVM::Runtime;

class ModelGeneration : public ContentModels {};

TEST_F(ModelGeneration, EveryGeneratedAccessorMatchesTheBundledModels) {
    // Goes up by one for each accessor added to the manifest.
    EXPECT_EQ(GeneratedAccessors().size(), 7u);
    EXPECT_EQ(StaleModelAccessors(), std::vector<std::string>{});
    EXPECT_EQ(PlayerPersistentDataInterface::GenerationHash,
              MVVMHashUtility::ScriptGenerationSensitiveHash(*Load("PlayerPersistentData")));
}

// A model edited after generation (a member renamed, or the model gone) is reported, naming the accessor.
TEST_F(ModelGeneration, AModelChangedSinceGenerationIsReported) {
    auto model = Load("RollingOfferModel");
    // The fingerprint covers member names, so a rename makes the accessor stale although binding
    // goes by GUID.
    model->Members()[2]->set_name("Renamed");
    auto stale = StaleModelAccessors();
    // The edit is seen because the check loads the same shared model; the other six accessors
    // still match.
    ASSERT_EQ(stale.size(), 1u);
    EXPECT_NE(stale[0].find("RollingOfferModelInterface (generated from models/RollingOfferModel)"),
              std::string::npos)
        << stale[0];
    // Only the changed-members message asks for a rebuild, which tells it from the two
    // load-related ones.
    EXPECT_NE(stale[0].find("rebuild"), std::string::npos);
    // The empty hash is never compared, as the check moves on once the model is missing.
    const GeneratedAccessor missing[] = {{"GoneInterface", "models/Gone", {}}};
    EXPECT_EQ(StaleModelAccessors(missing),
              std::vector<std::string>{
                  "GoneInterface (generated from models/Gone): the content has no such model"});
}

// At start-up the check logs each stale accessor as an error.
TEST_F(ModelGeneration, TheStartUpCheckLogsStaleAccessorsAsErrors) {
    RegisterModelAccessorCheck();
    // Runs the phase directly, as registration alone doesn't perform the check.
    Engine::RunOnLoad::RunPhase(Engine::RunOnLoadPhase::AfterCodeLoad);
    EXPECT_TRUE(Errors().empty());
    Load("GameEvents")->Members()[0]->set_name("Other");
    // Running the phase again repeats the check, now with one edited model.
    Engine::RunOnLoad::RunPhase(Engine::RunOnLoadPhase::AfterCodeLoad);
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("GameEventsInterface"), std::string::npos);
}

}  // namespace
