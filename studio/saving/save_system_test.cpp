#include "studio/saving/save_system.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "studio/mvvm/event_members.h"
#include "studio/saving/save_system_test_fixture.h"

namespace SavingTest {
namespace {

TEST_F(SaveSystemTest, FirstRunLoadsDefaultsAndSaysSo) {
    system->Init();
    EXPECT_EQ(score->File(), -1);
    EXPECT_FALSE(score->SuccessfulyLoaded);
    EXPECT_EQ(
        Messages(LogType::Log),
        std::vector<std::string>{"SaveSystem: Next Saves is loaded: \nSTATIC_CONTAINER WITH DEFAULT VALUE\n"
                                 "score WITH DEFAULT VALUE\nwallet WITH DEFAULT VALUE\n"});
    EXPECT_TRUE(SaveSystem::Container());
    EXPECT_TRUE(system->ContainsSave("STATIC_CONTAINER"));
    EXPECT_FALSE(FileSystem::DirectoryExists(root));
}

TEST_F(SaveSystemTest, EverySaveComesBackFromItsFileInTheNextRun) {
    system->Init();
    score->set_File(12);
    wallet->coins = 33;
    SaveSystem::Container()->SetInt("level", 7);
    system->SaveAll();
    EXPECT_EQ(Messages(LogType::Log).back(),
              "SaveSystem: Next Saves is saved: \nSTATIC_CONTAINER\nscore\nwallet\n");
    EXPECT_EQ(FileSystem::EnumerateFiles(root, true),
              (std::vector<std::string>{File("save", "STATIC_CONTAINER"), File("save", "score"),
                                        File("save", "wallet")}));
    EXPECT_EQ(system->GetFilePath("score"), File("save", "score"));

    system->Destory();
    NewRun();
    system->Init();
    EXPECT_EQ(score->File(), 12);
    EXPECT_TRUE(score->SuccessfulyLoaded);
    EXPECT_EQ(wallet->coins, 33);
    EXPECT_EQ(SaveSystem::Container()->GetInt("level", 5), 7);
    EXPECT_EQ(
        Messages(LogType::Log),
        std::vector<std::string>{"SaveSystem: Next Saves is loaded: \nSTATIC_CONTAINER\nscore\nwallet\n"});
}

TEST_F(SaveSystemTest, SingleLoadAndSaveLogTheirOwnLines) {
    system->Init();
    Engine::Debug::ClearCaptured();
    system->Load(*score);
    system->Save(*score);
    system->Load(*score);
    EXPECT_EQ(Messages(LogType::Log),
              (std::vector<std::string>{"SaveSystem: score Loaded WITH DEFAULT VALUE",
                                        "SaveSystem: score Saved", "SaveSystem: score Loaded"}));
    system->set_logEvents(false);
    Engine::Debug::ClearCaptured();
    system->SaveAll();
    system->LoadAll();
    EXPECT_TRUE(Messages(LogType::Log).empty());
}

TEST_F(SaveSystemTest, DisabledSystemReadsAndWritesNothingButStillSetsUp) {
    FileSystem::CreateDirectory(root + "save");
    system->Init();  // to write a file for score
    score->set_File(50);
    system->SaveAll();
    system->Destory();

    NewRun();
    score->set_File(4);
    system->set_enabled(false);
    system->Init();
    EXPECT_EQ(score->File(), 4);
    EXPECT_TRUE(system->AutoSaver);
    score->set_File(5);
    system->SaveAll();
    system->Save(*score);
    system->SaveFile(Boxed::From(1), "score");
    EXPECT_TRUE(system->LoadFile("score").IsNull());
    system->set_enabled(true);
    system->Load(*score);
    EXPECT_EQ(score->File(), 50);
}

TEST_F(SaveSystemTest, DuplicateIdentifiersShareOneFileAndTheLaterWins) {
    auto twin = MakeSave<IntSave>("score");
    system->saves().push_back(twin);
    system->Init();
    auto errors = Messages(LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(
        errors[0],
        "SaveSystem: The saveID score of score (SavingTest.IntSave) are already exists, it must be unique!");
    Ref<IntSave> registered;
    ASSERT_TRUE(system->GetSavedItem("score", registered));
    EXPECT_TRUE(registered == score);

    score->set_File(1);
    twin->set_File(2);
    system->SaveAll();
    system->LoadAll();
    EXPECT_EQ(score->File(), 2);
    EXPECT_EQ(twin->File(), 2);
}

TEST_F(SaveSystemTest, GetSavedItemAnswersPresenceAndTheTypedSave) {
    system->Init();
    Ref<WalletSave> asWallet;
    EXPECT_TRUE(system->GetSavedItem("score", asWallet));
    EXPECT_FALSE(asWallet);
    Ref<IntSave> asInt;
    EXPECT_TRUE(system->GetSavedItem("score", asInt));
    EXPECT_TRUE(asInt == score);
    EXPECT_FALSE(system->GetSavedItem("nothing", asInt));
}

TEST_F(SaveSystemTest, BeforeSaveListenersRunBeforeAnyWrite) {
    system->Init();
    bool fileExistedInHandler = true;
    SaveSystem::onBeforeSave().Add([&] {
        fileExistedInHandler = FileSystem::FileExists(File("save", "score"));
        score->set_File(77);
    });
    system->SaveAll();
    EXPECT_FALSE(fileExistedInHandler);
    score->set_File(0);
    system->Load(*score);
    EXPECT_EQ(score->File(), 77);
}

TEST_F(SaveSystemTest, TriggersAndTheAutosaverRunFullSavesUntilDestroyed) {
    auto trigger = Engine::ConfigAsset::CreateInstance<Tarnwick::MVVM::Runtime::VoidEvent>();
    system->saveTriggers().emplace_back(Ref<Tarnwick::MVVM::Runtime::DataModelMember>(trigger));
    system->autosavingSettings().autosaveInterval.Value = 1;
    system->Init();
    ASSERT_TRUE(system->AutoSaver);
    EXPECT_EQ(system->AutoSaver->gameObject()->name(), "autosaver");
    EXPECT_EQ(system->AutoSaver->gameObject()->scene(), Engine::SceneRegistry::PersistentScene());

    int saves = 0;
    SaveSystem::onBeforeSave().Add([&] { ++saves; });
    trigger->Invoke();
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(FileSystem::FileExists(File("save", "score")));
    Engine::StepFrames(4, 0.25);
    EXPECT_EQ(saves, 2);

    system->Destory();
    trigger->Invoke();
    Engine::StepFrames(4, 0.25);
    EXPECT_EQ(saves, 2);
}

TEST_F(SaveSystemTest, NullSaveFailsStartUp) {
    system->saves().push_back(Ref<SaveableBase>());
    EXPECT_THROW(system->Init(), Engine::ArgumentNullException);
}

TEST_F(SaveSystemTest, ExplicitFileOfAnUnregisteredKeyIsWrittenWithANotice) {
    system->Init();
    Engine::Debug::ClearCaptured();
    system->SaveFile(Boxed::From(std::string("loose")), "extra");
    EXPECT_EQ(Messages(LogType::Log),
              std::vector<std::string>{"SaveSystem: Save with key extra is saved explicitly, "
                                       "and not contained in SaveSystem Saves list"});
    ASSERT_TRUE(system->SaveExists("extra"));
    EXPECT_EQ(system->LoadFile("extra").Get<std::string>(), "loose");
    // Rewrites replace the file whole, leaving nothing else beside it.
    system->SaveFile(Boxed::From(std::string("again")), "extra");
    EXPECT_EQ(FileSystem::EnumerateFiles(root + "save", false),
              std::vector<std::string>{File("save", "extra")});
}

class NoRenames : public Engine::IBinder {
    const Engine::Type* BindToType(const std::string&, const std::string&) override { return nullptr; }
};

class TestBinderAsset : public SerializationBinderObject {
    ENGINE_TYPE_PLAIN(TestBinderAsset, SerializationBinderObject, "SavingTest.TestBinderAsset",
                      "Game.Scripts.Runtime")

public:
    std::shared_ptr<Engine::IBinder> binder = std::make_shared<NoRenames>();
    std::shared_ptr<Engine::IBinder> Binder() const override { return binder; }
};

TEST_F(SaveSystemTest, BinderOfTheAssetIsInstalledOnTheSharedSerializer) {
    auto asset = Engine::ConfigAsset::CreateInstance<TestBinderAsset>();
    system->set_serializationBinder(asset);
    system->Init();
    EXPECT_EQ(SaveSystemCore::binaryFormatter().Binder(), asset->binder.get());
}

}  // namespace
}  // namespace SavingTest
