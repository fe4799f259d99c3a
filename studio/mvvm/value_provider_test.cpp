/*
 * Checks value providers first as plain objects and then as fields loaded from content. The first
 * group compares the two modes: a fixed provider stays silent and refuses events, while a live one
 * passes reads, writes and events on to a model property, with the fixture's journal recording
 * each notification. The content group loads a holder component from a prefab, clones it, and
 * checks which reference objects are shared. The last test looks the generic types up by name.
 */
#include "studio/mvvm/value_provider.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/instantiate.h"
#include "engine/core/math/color.h"
#include "engine/core/math/vector3.h"
#include "engine/core/script_behaviour.h"
#include "studio/mvvm/binding_test_support.h"
#include "studio/mvvm/mvvm_test_support.h"
#include "studio/mvvm/property_members.h"

namespace BindingTest {

// One field per kind of value, from plain numbers to an optional string and structs, so a single
// prefab exercises the loading of each. The fields are public for the tests to read directly.
class ProviderHolder : public Engine::ScriptBehaviour {
    ENGINE_TYPE(ProviderHolder, Engine::ScriptBehaviour, "BindingTest.ProviderHolder", "Tests")

public:
    Tarnwick::MVVM::Runtime::ValueProvider<float> _speed;
    Tarnwick::MVVM::Runtime::ValueProvider<std::int32_t> _count;
    Tarnwick::MVVM::Runtime::ValueProvider<bool> _flag;
    Tarnwick::MVVM::Runtime::ValueProvider<std::optional<std::string>> _title;
    Tarnwick::MVVM::Runtime::ValueProvider<Engine::Vector3> _offset;
    Tarnwick::MVVM::Runtime::ValueProvider<Engine::Color> _tint;
};
inline void ProviderHolder::Describe(Engine::TypeBuilder<ProviderHolder>& t) {
    t.Field("_speed", &ProviderHolder::_speed).SerializeField();
    t.Field("_count", &ProviderHolder::_count).SerializeField();
    t.Field("_flag", &ProviderHolder::_flag).SerializeField();
    t.Field("_title", &ProviderHolder::_title).SerializeField();
    t.Field("_offset", &ProviderHolder::_offset).SerializeField();
    t.Field("_tint", &ProviderHolder::_tint).SerializeField();
}

namespace {

using namespace Tarnwick::MVVM::Runtime;
using Engine::Boxed;
using Engine::Ref;
using ::testing::ElementsAre;

class ValueProviders : public MVVMTest::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        speed = Add<Members::FloatProperty>("speed");
    }
    Ref<Members::FloatProperty> speed;
    // A provider in property mode on the model's "speed".
    ValueProvider<float> OnSpeed() {
        // The provider keeps this reference object itself, not a copy of the member's value, so
        // reads and writes go to `speed`.
        return ValueProvider<float>(std::make_shared<Property<float>>(Ref<DataModelMember>(speed)));
    }
    // Writes each change to the journal as "old>new", with both floats cut to whole numbers, so 0
    // to 4 becomes "0>4". In value mode this call would throw, because it asks for the event.
    void Record(IReadOnlyProperty<float>& p) {
        p.ValueChanged().Add([this](const float& o, const float& n) {
            journal.push_back(std::to_string(static_cast<int>(o)) + ">" +
                              std::to_string(static_cast<int>(n)));
        });
    }
};

TEST_F(ValueProviders, ValueModeHoldsItsOwnValueAndHasNoEvents) {
    ValueProvider<float> p(1.0f);
    EXPECT_FALSE(p.InPropertyMode());
    EXPECT_EQ(p.Value(), 1.0f);
    EXPECT_EQ(static_cast<const float&>(p), 1.0f);
    // Listens on the model property rather than on the provider, so an empty journal shows that
    // the writes below did not leak into the model.
    Record(*speed);
    p.set_Value(2.0f);
    p.SetValueWithoutNotify(3.0f);
    EXPECT_EQ(p.GetValue(), 3.0f);
    EXPECT_EQ(speed->Value(), 0.0f);  // the unused property is untouched
    EXPECT_TRUE(journal.empty());
    // The mode is checked before the reference is touched, so these are NotSupportedException and
    // not the NullReferenceException that an empty reference gives in property mode.
    EXPECT_THROW(p.ValueChanged(), Engine::NotSupportedException);
    EXPECT_THROW(p.VoidValueChanged(), Engine::NotSupportedException);
    EXPECT_THROW(p.InvokeUpdate(), Engine::NotSupportedException);
}

TEST_F(ValueProviders, AnUninitialisedProviderIsInPropertyModeWithAnEmptyReference) {
    ValueProvider<float> p;
    EXPECT_TRUE(p.InPropertyMode());
    // The provider always hands out a reference object, even when it points at nothing. That gives
    // a binder something to fill in later.
    ASSERT_NE(p.Property(), nullptr);
    EXPECT_FALSE(p.Property()->HasReference());
    EXPECT_THROW(p.Value(), Engine::NullReferenceException);
    EXPECT_THROW(p.set_Value(1.0f), Engine::NullReferenceException);
    EXPECT_THROW(p.VoidValueChanged(), Engine::NullReferenceException);
}

TEST_F(ValueProviders, PropertyModeWritesNotifyByTheModelsRules) {
    ValueProvider<float> p = OnSpeed();
    Record(p);  // subscribes on the member itself
    // The property already holds 0, so writing the same value raises no event.
    p.set_Value(0.0f);
    EXPECT_TRUE(journal.empty());
    p.set_Value(4.0f);
    EXPECT_EQ(speed->Value(), 4.0f);
    // Forces a notification without a change, so the current value is reported as both old and
    // new: "4>4".
    p.InvokeUpdate();
    EXPECT_THAT(journal, ElementsAre("0>4", "4>4"));
    p.SetValueWithoutNotify(6.0f);  // silent write of the property
    EXPECT_EQ(speed->Value(), 6.0f);
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(ValueProviders, ObjectValueUnboxesExactly) {
    ValueProvider<float> fixed(1.0f);
    ValueProvider<float> live = OnSpeed();
    for (ValueProvider<float>* p : {&fixed, &live}) {
        p->set_ObjectValue(Boxed::From(2.5f));
        EXPECT_EQ(p->ObjectValue().Get<float>(), 2.5f);
        // An int is not converted to float, even though 3 would fit. Unboxing happens before the
        // write, so both failing calls leave 2.5 in place, in either mode.
        EXPECT_THROW(p->set_ObjectValue(Boxed::From(std::int32_t{3})), Engine::InvalidCastException);
        EXPECT_THROW(p->set_ObjectValue(Boxed()), Engine::NullReferenceException);
        EXPECT_EQ(p->Value(), 2.5f);
    }
    EXPECT_EQ(speed->Value(), 2.5f);
}

TEST_F(ValueProviders, CopiesShareOneReferenceObject) {
    ValueProvider<float> original;
    ValueProvider<float> copy = original;
    // Only the copy is touched, yet the original reads 7 afterwards, because copying a provider
    // copies the pointer and not the reference object behind it.
    copy.Property()->set_Reference(speed);  // what a binder does through one copy
    speed->SetValueWithoutNotify(7.0f);
    EXPECT_EQ(original.Value(), 7.0f);
    EXPECT_EQ(original.Property(), copy.Property());
}

TEST_F(ValueProviders, AModeOutsideTheTwoIsNotSupported) {
    ValueProvider<float> p(1.0f);
    // The mode has no setter, so it is written through reflection. 5 matches neither case of the
    // switches, so access falls through to the throw behind them, and InPropertyMode is false
    // because it only compares with Property.
    Engine::TypeOf<ValueProvider<float>>()->FindField("_mode")->Set(
        Engine::Instance(p), Boxed::From(static_cast<ValueProviderMode>(5)));
    EXPECT_FALSE(p.InPropertyMode());
    EXPECT_THROW(p.Value(), Engine::NotSupportedException);
    EXPECT_THROW(p.set_Value(2.0f), Engine::NotSupportedException);
    EXPECT_THROW(p.ObjectValue(), Engine::NotSupportedException);
    EXPECT_THROW(p.ValueChanged(), Engine::NotSupportedException);
}

class ProvidersInContent : public ContentFixture {
protected:
    // The holder's type is requested before any content loads, so that the prefab can name it in
    // "$type".
    void SetUp() override {
        ContentFixture::SetUp();
        (void)Engine::TypeOf<ProviderHolder>();
    }
};

TEST_F(ProvidersInContent, FieldsLoadInBothModesAndClonesGetTheirOwnReference) {
    WriteModel(
        "Stats", "stats-guid",
        {{"Speed", "Tarnwick.MVVM.Runtime.Members.FloatProperty", "speed-guid", R"("_value": 3.5)"},
         {"Title", "Tarnwick.MVVM.Runtime.Members.StringProperty", "title-guid", R"("_value": "hi")"}});
    // The mode is written in three ways: by name, as the number 1, and not at all for `_title`,
    // which then keeps the default property mode. `_speed` also carries a value of 9, which must
    // be ignored while it is in property mode.
    Write("prefabs/Holder.prefab.json", R"({"components": [{"$type": "BindingTest.ProviderHolder",
        "_speed": {"_mode": "Property", "_property": {"_property": {"asset": "models/Stats/Speed"}}, "_value": 9},
        "_count": {"_mode": 1, "_value": 12},
        "_flag": {"_mode": "Value", "_value": true},
        "_title": {"_property": {"_property": {"asset": "models/Stats/Title"}}},
        "_offset": {"_mode": "Value", "_value": [1, 2, 3]},
        "_tint": {"_mode": "Value", "_value": {"r": 1, "g": 0.5, "b": 0, "a": 1}}}]})");
    Ref<ProviderHolder> h = LoadPrefab("prefabs/Holder")->GetComponent<ProviderHolder>();
    ASSERT_TRUE(h);
    EXPECT_TRUE(h->_speed.InPropertyMode());
    EXPECT_EQ(h->_speed.Value(), 3.5f);  // the member's, not the provider's own 9
    EXPECT_EQ(h->_count.Value(), 12);
    EXPECT_TRUE(h->_flag.Value());
    EXPECT_TRUE(h->_title.InPropertyMode());  // no mode written: property mode
    EXPECT_EQ(h->_title.Value(), std::optional<std::string>("hi"));
    EXPECT_EQ(h->_offset.Value(), Engine::Vector3(1, 2, 3));
    EXPECT_EQ(h->_tint.Value(), Engine::Color(1, 0.5f, 0, 1));
    EXPECT_TRUE(Errors().empty());

    Ref<ProviderHolder> clone = Engine::Instantiate(h);
    EXPECT_EQ(clone->_speed.Value(), 3.5f);
    // Unlike a C++ copy, which shares the reference object, Instantiate gives the clone a new one
    // that still points at the same model member, so both read 3.5 until one is re-pointed.
    EXPECT_NE(clone->_speed.Property(), h->_speed.Property());
    clone->_speed.Property()->set_Reference(Ref<DataModelMember>());
    EXPECT_TRUE(h->_speed.Property()->HasReference());  // re-pointing a clone leaves the prefab alone
}

// The lookup name is the generic's registered name followed by its argument's type name in double
// brackets, so float is found as System.Single and std::int32_t as System.Int32.
TEST(ValueProviderTypes, ClosedGenericsAreFoundByName) {
    MVVMTypes::Register();
    EXPECT_EQ(Engine::Type::Find("Tarnwick.MVVM.Runtime.ValueProvider`1[[System.Single, mscorlib]]"),
              Engine::TypeOf<ValueProvider<float>>());
    EXPECT_EQ(Engine::Type::Find("Tarnwick.MVVM.Runtime.ValueProvider`1[[System.Int32, mscorlib]]"),
              Engine::TypeOf<ValueProvider<std::int32_t>>());
    EXPECT_TRUE(Engine::TypeOf<IValueProvider>()->IsAssignableFrom(Engine::TypeOf<ValueProvider<bool>>()));
}

}  // namespace
}  // namespace BindingTest
