#include "studio/saving/saveable.h"

#include <gtest/gtest.h>

#include "engine/core/math/quaternion.h"
#include "engine/core/math/vector3_int.h"
#include "studio/saving/saving_test_support.h"
#include "studio/saving/surrogates.h"

namespace SavingTest {
namespace {

class SaveableTest : public ::testing::Test {
protected:
    void SetUp() override { system = Engine::ConfigAsset::CreateInstance<MemorySaveSystem>(); }
    Ref<MemorySaveSystem> system;
};

TEST_F(SaveableTest, LoadWithoutFileDefaultsThenSavedValueComesBackInANewRun) {
    auto first = MakeSave<IntSave>("score");
    first->defaults = 3;
    ASSERT_TRUE(first->Register(system));
    EXPECT_FALSE(first->Load());
    EXPECT_FALSE(first->SuccessfulyLoaded);
    EXPECT_EQ(first->defaultCalls, 1);
    EXPECT_EQ(first->File(), 3);

    first->set_File(41);
    first->Save();
    ASSERT_TRUE(system->SaveExists("score"));

    // The next run: a new save asset over the same files.
    auto next = MakeSave<IntSave>("score");
    next->set_File(-1);
    system->registered.Clear();
    ASSERT_TRUE(next->Register(system));
    EXPECT_TRUE(next->Load());
    EXPECT_TRUE(next->SuccessfulyLoaded);
    EXPECT_EQ(next->defaultCalls, 0);
    EXPECT_EQ(next->File(), 41);
}

TEST_F(SaveableTest, RegistrationStoresTheSystemAndRefusesATakenId) {
    auto a = MakeSave<IntSave>("same");
    auto b = MakeSave<IntSave>("same");
    EXPECT_TRUE(a->Register(system));
    EXPECT_FALSE(b->Register(system));
    EXPECT_TRUE(b->SaveSystem == Ref<ISaveSystem>(system));
    EXPECT_TRUE(system->registered.At("same") == Ref<SaveableBase>(a));
}

TEST_F(SaveableTest, LoadAndSaveBeforeRegisterFail) {
    auto save = MakeSave<IntSave>("lonely");
    EXPECT_THROW(save->Load(), Engine::InvalidOperationException);
    EXPECT_THROW(save->Save(), Engine::InvalidOperationException);
}

TEST_F(SaveableTest, RootOfAnotherRecordTypeIsACastError) {
    auto ints = MakeSave<IntSave>("shared-key");
    ints->Register(system);
    ints->set_File(5);
    ints->Save();
    auto spots = MakeSave<SpotSave>("shared-key");
    spots->SaveSystem = system;
    EXPECT_THROW(spots->Load(), Engine::InvalidCastException);
    EXPECT_FALSE(spots->SuccessfulyLoaded);
}

TEST_F(SaveableTest, RecordWithAVectorRoundTripsThroughTheSurrogate) {
    auto save = MakeSave<SpotSave>("spot");
    save->Register(system);
    save->set_File(Spot{Engine::Vector3(1.5f, -2.0f, 3.25f), 4});
    save->Save();
    save->set_File(Spot{});
    ASSERT_TRUE(save->Load());
    EXPECT_EQ(save->File().position, Engine::Vector3(1.5f, -2.0f, 3.25f));
    EXPECT_EQ(save->File().visits, 4);
    // The shared serializer carries all three value surrogates.
    auto& formatter = SaveSystemCore::binaryFormatter();
    for (const Engine::Type* target :
         {Engine::TypeOf<Engine::Vector3>(), Engine::TypeOf<Engine::Vector3Int>(),
          Engine::TypeOf<Engine::Quaternion>()}) {
        auto* surrogate = dynamic_cast<const SurrogateBase*>(formatter.SurrogateFor(target));
        ASSERT_NE(surrogate, nullptr) << target->FullName();
        EXPECT_EQ(surrogate->TargetType(), target);
    }
}

TEST_F(SaveableTest, UntypedAccessCastsExactly) {
    auto save = MakeSave<IntSave>("untyped");
    save->DeserializeWithoutType(Boxed::From(9));
    EXPECT_EQ(save->File(), 9);
    EXPECT_EQ(save->SerializeWithoutType().Get<int>(), 9);
    EXPECT_THROW(save->DeserializeWithoutType(Boxed::From(9.0f)), Engine::InvalidCastException);
    EXPECT_THROW(save->DeserializeWithoutType(Boxed()), Engine::NullReferenceException);
    EXPECT_EQ(save->File(), 9);
}

TEST(SaveSystemCore, OnlyBinaryIsASerializationType) {
    const auto bogus = static_cast<SaveSystemCore::SerializationType>(3);
    std::vector<std::uint8_t> bytes;
    EXPECT_THROW(SaveSystemCore::Serialize(bogus, bytes, Boxed::From(1)), Engine::InvalidOperationException);
    EXPECT_TRUE(bytes.empty());
    SaveSystemCore::Serialize(SaveSystemCore::SerializationType::Binary, bytes, Boxed::From(1));
    EXPECT_THROW(SaveSystemCore::Deserialize(bogus, bytes), Engine::InvalidOperationException);
}

TEST(SaveSystemCore, LogsWithTheTagAndNoContext) {
    Engine::Debug::ClearCaptured();
    SaveSystemCore::Log("hello", Engine::LogType::Warning);
    auto captured = Engine::Debug::Captured();
    ASSERT_EQ(captured.size(), 1u);
    EXPECT_EQ(captured[0].message, "SaveSystem: hello");
    EXPECT_EQ(captured[0].type, Engine::LogType::Warning);
    EXPECT_EQ(captured[0].contextInstanceId, 0);
}

}  // namespace
}  // namespace SavingTest
