/*
 * Tests the reflection lookup of a constrained model, the accept rules for event and tag lists,
 * and the model fingerprint. ViewBase registers a field, a method and a property that all yield
 * the same model, and View inherits them, so each lookup has to climb one class. The other tests
 * use members added to the fixture's model and compare results or logged errors.
 */
#include <gtest/gtest.h>

#include "studio/mvvm/data_model_tag.h"
#include "studio/mvvm/event_members.h"
#include "studio/mvvm/member_constraints.h"
#include "studio/mvvm/mvvm_hash_utility.h"
#include "studio/mvvm/mvvm_messages.h"
#include "studio/mvvm/mvvm_test_support.h"
#include "studio/mvvm/property_members.h"

namespace MVVMTest {
// The model-yielding member sits in a base class, in three forms.
class ViewBase : public Engine::ConfigAsset {
    ENGINE_TYPE(ViewBase, Engine::ConfigAsset, "MVVMTest.ViewBase", "Tests")
public:
    Engine::Ref<Tarnwick::MVVM::Runtime::DataModel> CurrentDataModel;
    Engine::Ref<Tarnwick::MVVM::Runtime::DataModel> Method() { return CurrentDataModel; }
    Engine::Ref<Tarnwick::MVVM::Runtime::DataModel> Getter() { return CurrentDataModel; }
    // Its parameter makes it unusable as a source of a model, so GetModel finds the name and still
    // refuses it.
    int Unsupported(int v) { return v; }
};
inline void ViewBase::Describe(Engine::TypeBuilder<ViewBase>& t) {
    t.Field("CurrentDataModel", &ViewBase::CurrentDataModel).Public();
    // GetModel matches the registered names, so the path is "ModelMethod" although the C++
    // function is called Method.
    t.Method("ModelMethod", &ViewBase::Method);
    t.Property("ModelProperty", &ViewBase::Getter);
    t.Method("Unsupported", &ViewBase::Unsupported);
}
// Declares no members of its own, which forces the search up into ViewBase.
class View : public ViewBase {
    ENGINE_TYPE_PLAIN(View, ViewBase, "MVVMTest.View", "Tests")
};
}  // namespace MVVMTest

namespace {

using namespace Tarnwick::MVVM::Runtime;

class Constraints : public MVVMTest::ModelTest {};

TEST_F(Constraints, GetModelFindsFieldMethodOrPropertyInBaseClasses) {
    auto view = Engine::ConfigAsset::CreateInstance<MVVMTest::View>();
    view->CurrentDataModel = model;
    for (const char* path : {"CurrentDataModel", "ModelMethod", "ModelProperty"})
        EXPECT_EQ(MemberConstraints::GetModel(ModelConstraintAttribute{path}, *view), model) << path;
    // Returns the exception text, or "no failure" when nothing is thrown, so a missing exception
    // shows up as a plain text mismatch.
    auto message = [&](const char* path) {
        try {
            MemberConstraints::GetModel(ModelConstraintAttribute{path}, *view);
        } catch (const Engine::NotSupportedException& e) {
            return std::string(e.what());
        }
        return std::string("no failure");
    };
    // The leading space is what remains when no member was found and the name in front of it is
    // empty.
    EXPECT_EQ(message("Nothing"), " is not supported for ModelConstraintAttribute");
    EXPECT_EQ(message("Unsupported"), "Unsupported is not supported for ModelConstraintAttribute");
}

TEST_F(Constraints, ListAttributesAcceptByKindAndMode) {
    auto voidEvent = Add<VoidEvent>("v");
    auto intEvent = Add<IntEvent>("i");
    auto tag = Add<IntTag>("t");
    auto prop = Add<Members::IntProperty>("p");
    // An empty whitelist is a case of its own: it accepts nothing, unlike the default All mode.
    const AcceptAllEventsAttribute all{}, whitelistNone{AcceptMode::Whitelist, {}},
        whitelistInt{AcceptMode::Whitelist, {Engine::TypeOf<IntEvent>()}},
        blacklistInt{AcceptMode::Blacklist, {Engine::TypeOf<IntEvent>()}};
    struct Case {
        const AcceptAllEventsAttribute* attribute;
        const Engine::Object* object;
        bool valid;
    };
    // The property and the null object are refused even under All, because the kind check comes
    // before the mode. The int event then passes its whitelist and fails its blacklist, and the
    // void event does the opposite.
    for (const Case& c :
         {Case{&all, voidEvent.Get(), true}, Case{&all, prop.Get(), false}, Case{&all, nullptr, false},
          Case{&whitelistNone, voidEvent.Get(), false}, Case{&whitelistInt, intEvent.Get(), true},
          Case{&whitelistInt, voidEvent.Get(), false}, Case{&blacklistInt, intEvent.Get(), false},
          Case{&blacklistInt, voidEvent.Get(), true}})
        EXPECT_EQ(MemberConstraints::IsValidObject(*c.attribute, c.object), c.valid);
    EXPECT_TRUE(MemberConstraints::IsValidObject(AcceptAllTagsAttribute{}, tag.Get()));
    EXPECT_FALSE(MemberConstraints::IsValidObject(AcceptAllTagsAttribute{}, voidEvent.Get()));
    // The object must be a real tag here: one of another kind would return false before the
    // invalid mode 7 is looked at.
    AcceptAllTagsAttribute bad{static_cast<AcceptMode>(7), {}};
    EXPECT_THROW(MemberConstraints::IsValidObject(bad, tag.Get()), Engine::ArgumentOutOfRangeException);
}

TEST_F(Constraints, FingerprintFollowsGuidsNamesAndOrder) {
    auto a = Add<Members::IntProperty>("a");
    auto b = Add<Members::IntProperty>("b");
    const Hash128 first = MVVMHashUtility::ScriptGenerationSensitiveHash(*model);
    EXPECT_EQ(MVVMHashUtility::ScriptGenerationSensitiveHash(*model), first);
    b->set_name("renamed");
    const Hash128 renamed = MVVMHashUtility::ScriptGenerationSensitiveHash(*model);
    EXPECT_NE(renamed, first);
    // Changes only the GUID, as the name stays "renamed", so the new hash shows that the GUID
    // counts by itself.
    b->GUIDFieldValue().SetUserDefinedID("c");
    EXPECT_NE(MVVMHashUtility::ScriptGenerationSensitiveHash(*model), renamed);
    auto reordered = Engine::ConfigAsset::CreateInstance<DataModel>();
    // The same two members are added as b, a, while the fixture's model holds a, b, so order is
    // the only difference between the two hashes.
    reordered->AddMember(b);
    reordered->AddMember(a);
    EXPECT_NE(MVVMHashUtility::ScriptGenerationSensitiveHash(*reordered),
              MVVMHashUtility::ScriptGenerationSensitiveHash(*model));
    // The empty slot comes third, after a and b, which gives the index 2 in the expected message.
    model->AddMember(nullptr);
    // The result is not needed; the call is made for the error it logs. The comparison covers the
    // whole list, so it also shows that the earlier hashes logged nothing.
    MVVMHashUtility::ScriptGenerationSensitiveHash(*model);
    EXPECT_EQ(Errors(),
              std::vector<std::string>{Engine::Format(Messages::MissingMember, 2, model->ToString())});
}

}  // namespace
