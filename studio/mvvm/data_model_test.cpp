#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "studio/mvvm/collection_members.h"
#include "studio/mvvm/event_members.h"
#include "studio/mvvm/event_reference.h"
#include "studio/mvvm/mvvm_extensions.h"
#include "studio/mvvm/mvvm_messages.h"
#include "studio/mvvm/mvvm_test_support.h"
#include "studio/mvvm/property_members.h"
#include "studio/mvvm/property_reference.h"

namespace {

using namespace Tarnwick::MVVM::Runtime;
using namespace Tarnwick::MVVM::Runtime::Members;
using Engine::Boxed;
using Engine::Ref;

class DataModelState : public MVVMTest::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        money = Add<IntProperty>("money", true);
        ratio = Add<FloatProperty>("ratio", true);
        name = Add<StringProperty>("name", true);
        unsaved = Add<IntProperty>("unsaved", false);
        tags = Add<IntCollectionProperty>("tags", true);
        started = Add<VoidEvent>("started");
        money->set_DefaultValue(100);
        ratio->set_DefaultValue(0.5f);
        tags->set_DefaultValue({1, 2});
        money->SetValueWithoutNotify(7);
        ratio->SetValueWithoutNotify(0.25f);
        name->SetValueWithoutNotify(std::string("Ann"));
        unsaved->SetValueWithoutNotify(3);
        tags->SetValueWithoutNotify(std::vector<int>{4});
        for (auto* p : std::initializer_list<DataModelProperty<>*>{money.Get(), ratio.Get(), name.Get(),
                                                                   unsaved.Get(), tags.Get()})
            p->VoidValueChanged().Add([this, p] { journal.push_back(p->GUID()); });
    }
    std::vector<int> Tags() const { return tags->Value()->ToVector(); }

    Ref<IntProperty> money, unsaved;
    Ref<FloatProperty> ratio;
    Ref<StringProperty> name;
    Ref<IntCollectionProperty> tags;
    Ref<VoidEvent> started;
};

TEST_F(DataModelState, GetStateListsSavingMembersInOrderWithExactTypes) {
    auto state = model->GetState();
    ASSERT_EQ(state.size(), 4u);
    EXPECT_EQ(state[0].guid, "money");
    EXPECT_EQ(state[0].data.GetType(), Engine::Builtin::Int32());
    EXPECT_EQ(state[1].guid, "ratio");
    EXPECT_EQ(state[1].data.GetType(), Engine::Builtin::Single());
    EXPECT_EQ(state[2].data.Get<std::string>(), "Ann");
    EXPECT_EQ(state[3].guid, "tags");
    EXPECT_EQ(state[3].data.Get<std::vector<int>>(), std::vector<int>{4});
    EXPECT_EQ(Engine::TypeOf<MemberSave>()->FullName(), "Tarnwick.MVVM.Runtime.DataModel+MemberSave");
    EXPECT_TRUE(Engine::TypeOf<MemberSave>()->IsSaveRecord());
}

TEST_F(DataModelState, SetStateRestoresThroughTheNotifyingSetAndDefaultsTheRest) {
    model->SetState({{"ratio", Boxed::From(0.25f)}, {"money", Boxed::From(9)}, {"nobody", Boxed::From(1)}});
    EXPECT_EQ(money->Value(), 9);
    EXPECT_EQ(ratio->Value(), 0.25f);
    EXPECT_EQ(name->Value(), std::nullopt);  // the default
    EXPECT_EQ(Tags(), (std::vector<int>{1, 2}));
    EXPECT_EQ(unsaved->Value(), 3);
    // Only the values that changed notified (ratio was already 0.25).
    EXPECT_EQ(journal, (std::vector<std::string>{"money", "name", "tags"}));
}

TEST_F(DataModelState, RefusedRestoreLeavesEveryMemberUnchanged) {
    const std::vector<std::vector<MemberSave>> refused = {
        {{"money", Boxed::From(1)}, {"money", Boxed::From(2)}},                          // repeated GUID
        {{"money", Boxed::From(1)}, {"ratio", Boxed::From(0.5)}},                        // double into float
        {{"money", Boxed::From(std::int64_t{1})}},                                       // long into int
        {{"money", Boxed::From(1)}, {"tags", Boxed::From(std::vector<std::string>{})}},  // wrong list type
        {{"money", Boxed::From(1)}, {"ratio", Boxed()}},                                 // none into float
    };
    for (const auto& records : refused) {
        EXPECT_ANY_THROW(model->SetState(records));
        EXPECT_EQ(money->Value(), 7);
        EXPECT_EQ(ratio->Value(), 0.25f);
        EXPECT_EQ(name->Value(), std::optional<std::string>("Ann"));
        EXPECT_EQ(Tags(), std::vector<int>{4});
        EXPECT_TRUE(journal.empty());
    }
    EXPECT_THROW(model->SetState(refused[0]), Engine::DuplicateKeyException);
    EXPECT_THROW(model->SetState(refused[1]), Engine::InvalidCastException);
}

TEST_F(DataModelState, EmptyStateRestoresDefaultsAndRoundTripsRestoreTheCapture) {
    auto captured = model->GetState();
    model->SetDefaultState();
    EXPECT_EQ(money->Value(), 100);
    EXPECT_EQ(ratio->Value(), 0.5f);
    model->SetState(captured);
    EXPECT_EQ(money->Value(), 7);
    EXPECT_EQ(name->Value(), std::optional<std::string>("Ann"));
    EXPECT_EQ(Tags(), std::vector<int>{4});
}

TEST_F(DataModelState, DuplicateGuidAmongSavingMembersKeepsTheFirstAndLogs) {
    auto twin = Add<IntProperty>("money", true);
    twin->SetValueWithoutNotify(55);
    auto state = model->GetState();
    ASSERT_EQ(state.size(), 4u);
    EXPECT_EQ(state[0].data.Get<int>(), 7);
    EXPECT_EQ(Errors(),
              std::vector<std::string>{Engine::Format(Messages::DuplicateGuid, twin->ToString(), "money")});
}

TEST_F(DataModelState, JsonFormRoundTripsIntoTheMembersOwnTypes) {
    const std::string json = model->SerializeAsJSON(false);
    EXPECT_EQ(json, R"([{"guid":"money","data":7},{"guid":"ratio","data":0.25},{"guid":"name","data":"Ann"},)"
                    R"({"guid":"tags","data":[4]}])");
    EXPECT_NE(model->SerializeAsJSON(true).find("\n"), std::string::npos);
    model->SetDefaultState();
    journal.clear();
    model->DeserializedAsJSON(json);
    EXPECT_EQ(money->Value(), 7);
    EXPECT_EQ(ratio->Value(), 0.25f);
    EXPECT_EQ(name->Value(), std::optional<std::string>("Ann"));
    EXPECT_EQ(Tags(), std::vector<int>{4});
    // Whole numbers into float, unknown GUIDs ignored, a value that does not fit changes nothing.
    model->DeserializedAsJSON(R"([{"guid":"ratio","data":2},{"guid":"gone","data":1.5}])");
    EXPECT_EQ(ratio->Value(), 2.0f);
    EXPECT_ANY_THROW(model->DeserializedAsJSON(R"([{"guid":"money","data":1.5}])"));
    EXPECT_EQ(ratio->Value(), 2.0f);
    EXPECT_THROW(model->DeserializedAsJSON(R"({"guid":"money"})"), Engine::JsonException);
}

TEST_F(DataModelState, ModelWithoutSavingMembersHasEmptyState) {
    auto other = Engine::ConfigAsset::CreateInstance<DataModel>();
    other->AddMember(unsaved);
    EXPECT_TRUE(other->GetState().empty());
    EXPECT_EQ(other->SerializeAsJSON(false), "[]");
}

class DataModelLookup : public MVVMTest::ModelTest {};

TEST_F(DataModelLookup, FindsMembersByHashSkippingEmptyEntries) {
    model->AddMember(nullptr);
    auto a = Add<IntProperty>("alpha");
    Ref<DataModelMember> found;
    EXPECT_TRUE(MVVMExtensions::TryGetMember(*model, "alpha", found));
    EXPECT_EQ(found, a);
    EXPECT_TRUE(MVVMExtensions::TryGetMember(
        *model, Tarnwick::Core::Runtime::GUIDField::StringToHash("alpha"), found));
    EXPECT_FALSE(MVVMExtensions::TryGetMember(*model, "beta", found));
    EXPECT_FALSE(found);
    // The cache follows later changes of the member list.
    auto b = Add<IntProperty>("beta");
    EXPECT_TRUE(MVVMExtensions::TryGetMember(*model, "beta", found));
    Ref<VoidEvent> asEvent;
    EXPECT_FALSE(MVVMExtensions::TryGetMember(*model, "beta", asEvent));
}

TEST_F(DataModelLookup, CollidingHashesKeepTheEarlierMemberAndLogWhilePlaying) {
    // "maa6" and "mgap" have the same member hash.
    ASSERT_EQ(Tarnwick::Core::Runtime::GUIDField::StringToHash("maa6"),
              Tarnwick::Core::Runtime::GUIDField::StringToHash("mgap"));
    auto first = Add<IntProperty>("maa6");
    auto second = Add<IntProperty>("mgap");
    auto other = Add<IntProperty>("other");
    Ref<DataModelMember> found;
    EXPECT_TRUE(MVVMExtensions::TryGetMember(*model, "mgap", found));
    EXPECT_EQ(found, first);
    auto& cache = model->MembersCache();
    EXPECT_TRUE(cache.HasHashCollision(first.Get()));
    EXPECT_TRUE(cache.HasHashCollision(second.Get()));
    EXPECT_FALSE(cache.HasHashCollision(other.Get()));
    EXPECT_EQ(Errors(), std::vector<std::string>{Engine::Format(Messages::HashCollision, first->GUIDHash(),
                                                                "mgap", model->ToString())});
}

TEST_F(DataModelLookup, CloneHasSameGuidsIndependentValuesAndItsOwnLookup) {
    auto money = Add<IntProperty>("money", true);
    auto ev = Add<VoidEvent>("ev");
    money->SetValueWithoutNotify(5);
    money->set_DefaultValue(1);
    int sourceCalls = 0;
    money->VoidValueChanged().Add([&] { ++sourceCalls; });
    Ref<DataModelMember> found;
    ASSERT_TRUE(MVVMExtensions::TryGetMember(*model, "money", found));  // builds the source's cache first

    Ref<DataModel> clone = model->Clone();
    EXPECT_TRUE(clone->Cloned());
    EXPECT_FALSE(model->Cloned());
    EXPECT_EQ(clone->GUID(), model->GUID());
    EXPECT_EQ(model->Members().size(), 2u);
    ASSERT_TRUE(MVVMExtensions::TryGetMember(*clone, "money", found));
    auto cloneMoney = Engine::RefCast<IntProperty>(found);
    ASSERT_TRUE(cloneMoney);
    EXPECT_NE(cloneMoney, money);
    EXPECT_EQ(cloneMoney->Model(), clone);
    EXPECT_EQ(cloneMoney->Value(), 5);
    EXPECT_EQ(cloneMoney->DefaultValue(), 1);
    EXPECT_TRUE(cloneMoney->SaveState());
    cloneMoney->set_Value(8);
    EXPECT_EQ(money->Value(), 5);
    EXPECT_EQ(sourceCalls, 0);  // no subscribers carried over
    EXPECT_EQ(clone->GetState()[0].guid, "money");

    auto deeper = clone->Clone()->Clone();
    for (const DataModel* link : {deeper.Get(), clone.Get(), model.Get()})
        EXPECT_TRUE(deeper->ClonedFrom(link));
    auto unrelated = Engine::ConfigAsset::CreateInstance<DataModel>();
    EXPECT_FALSE(deeper->ClonedFrom(unrelated.Get()));
    EXPECT_FALSE(model->ClonedFrom(clone.Get()));
    EXPECT_TRUE(clone->ContainsMembersWithGUIDs({money, ev}));
    EXPECT_FALSE(clone->ContainsMembersWithGUIDs({Engine::ConfigAsset::CreateInstance<IntProperty>()}));
    EXPECT_TRUE(clone->ContainsMembersWithGUIDs({}));
}

TEST_F(DataModelLookup, BindRepointsReferencesByGuidAndStopsAtTheFirstFailure) {
    auto money = Add<IntProperty>("money");
    auto ev = Add<VoidEvent>("ev");
    auto clone = model->Clone();
    Property<int> moneyRef{Ref<DataModelMember>(money)};
    Event<> eventRef{Ref<DataModelMember>(ev)};
    Property<int> empty;
    Property<int> foreign{Ref<DataModelMember>(Engine::ConfigAsset::CreateInstance<IntProperty>())};
    DataModel::DefualtReference a(moneyRef), b(eventRef), c(empty), d(foreign);
    clone->Bind({&a, &b});
    EXPECT_TRUE(clone->ContainsMembersWithGUIDs({moneyRef.Reference(), eventRef.Reference()}));
    EXPECT_EQ(moneyRef.Reference()->Model(), clone);
    EXPECT_EQ(eventRef.Reference()->Model(), clone);

    auto messageOf = [](auto f) {
        try {
            f();
        } catch (const Engine::Exception& e) {
            return std::string(e.what());
        }
        return std::string();
    };
    moneyRef.set_Reference(money);
    EXPECT_EQ(messageOf([&] { clone->Bind({&a, &c, &b}); }), Messages::EmptyReference);
    EXPECT_EQ(moneyRef.Reference()->Model(), clone);  // handled before the failure
    EXPECT_EQ(messageOf([&] { clone->Bind({nullptr}); }), Messages::AbsentReference);
    EXPECT_EQ(messageOf([&] { clone->Bind({&d}); }),
              Engine::Format(Messages::MemberNotPresented, foreign.Reference()->GUID(), clone->ToString()));
    DataModel::InvalidReference invalid;
    EXPECT_EQ(messageOf([&] { clone->Bind({&invalid}); }), Messages::InvalidReference);
}

}  // namespace
