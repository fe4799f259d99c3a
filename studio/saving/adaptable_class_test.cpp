/*
 * Checks how declared defaults and stored values combine when a record is read. OldStat stands for
 * a file with fewer fields, and RenameOld makes the serializer read it as a Stat, so the absent
 * fields show what SetDefaultValue wrote. RoundTrip serializes to bytes and back in binary form.
 * The smaller records below each hold one declaration that the hook or the provider lookup has to
 * refuse.
 */
#include "studio/saving/adaptable_class.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/serialization/binder.h"
#include "studio/saving/save_system_core.h"

namespace SavingTest {
namespace {

using Engine::Boxed;
using Tarnwick::Saving::Runtime::AdaptableClass;
using Tarnwick::Saving::Runtime::AdaptedValueAttribute;
using Tarnwick::Saving::Runtime::AdaptedValueProviderAttribute;
using Tarnwick::Saving::Runtime::SaveSystemCore;

// The record as an older build wrote it: only `level`.
struct OldStat {
    ENGINE_RECORD(OldStat, void, "SavingTest.OldStat", "Game.Scripts.Runtime")
    int level = 0;
};
void OldStat::Describe(Engine::TypeBuilder<OldStat>& t) {
    t.SaveRecord();
    t.Field("level", &OldStat::level).Public();
}

// The record now: fields with declared defaults and providers.
struct Stat : AdaptableClass {
    ENGINE_RECORD_POLY(Stat, AdaptableClass, "SavingTest.Stat", "Game.Scripts.Runtime")
    int level = 0;
    int early = 0;    // filled by EarlyCopy, declared before `late`
    int late = 0;     // declared default 7
    int x = 0;        // declared default 5
    int doubled = 0;  // filled by DoubleX, declared after `x`
    int y = 0;        // filled by the property YDefault
    int plain = 0;    // no default
    std::string label;

    int EarlyCopy() const { return late; }
    int DoubleX() const { return x * 2; }
    int YDefault() const { return 3; }
};
// The order of these registrations is part of the test: moving a provider before or after the
// field it reads changes the expected numbers.
void Stat::Describe(Engine::TypeBuilder<Stat>& t) {
    t.SaveRecord();
    t.Field("level", &Stat::level).Public();
    // Runs while late is still 0, before its default 7 is written, so early receives 0.
    t.Method("EarlyCopy", &Stat::EarlyCopy).Attribute(AdaptedValueProviderAttribute{"early"});
    t.Field("early", &Stat::early).Public();
    t.Field("late", &Stat::late).Public().Attribute(AdaptedValueAttribute(7));
    t.Field("x", &Stat::x).Public().Attribute(AdaptedValueAttribute(5));
    // x already holds its default 5 here, so doubled receives 5 * 2 = 10.
    t.Method("DoubleX", &Stat::DoubleX).Attribute(AdaptedValueProviderAttribute{"doubled"});
    t.Field("doubled", &Stat::doubled).Public();
    t.Property("YDefault", &Stat::YDefault).Attribute(AdaptedValueProviderAttribute{"y"});
    t.Field("y", &Stat::y).Public();
    t.Field("plain", &Stat::plain).Public();
    t.Field("label", &Stat::label).Public().Attribute(AdaptedValueAttribute("none"));
}

// Reads the older record under the current name.
class RenameOld : public Engine::IBinder {
public:
    // Only the old name is mapped; for other names this binder offers no type.
    const Engine::Type* BindToType(const std::string&, const std::string& typeName) override {
        return typeName == "SavingTest.OldStat" ? Engine::TypeOf<Stat>() : nullptr;
    }
};

Boxed RoundTrip(const Boxed& value) {
    std::vector<std::uint8_t> bytes;
    SaveSystemCore::Serialize(SaveSystemCore::SerializationType::Binary, bytes, value);
    return SaveSystemCore::Deserialize(SaveSystemCore::SerializationType::Binary, bytes);
}

TEST(AdaptableClass, OlderFileGetsDeclaredDefaultsForWhatItLacks) {
    // Without this mapping the stored type name would lead back to OldStat, and the cast to Stat
    // below could not succeed.
    SaveSystemCore::SetSerializationBinder(std::make_shared<RenameOld>());
    auto old = std::make_shared<OldStat>();
    old->level = 4;
    auto read = RoundTrip(Boxed::From(old)).Get<std::shared_ptr<Stat>>();
    ASSERT_TRUE(read);
    // level is the one field the file holds; the other expectations come from defaults, providers
    // or plain initializers.
    EXPECT_EQ(read->level, 4);
    EXPECT_EQ(read->x, 5);
    EXPECT_EQ(read->late, 7);
    EXPECT_EQ(read->y, 3);
    EXPECT_EQ(read->label, "none");
    EXPECT_EQ(read->plain, 0);
    // Providers run in member order: one after `x` sees its default, one before `late` does not.
    EXPECT_EQ(read->doubled, 10);
    EXPECT_EQ(read->early, 0);
}

// Zero and the empty string count as stored values: y stays 0 rather than the provider's 3, and
// label stays empty rather than "none". A hook that ran after the file's values were written would
// break this.
TEST(AdaptableClass, NewerFileKeepsStoredValues) {
    auto stat = std::make_shared<Stat>();
    stat->x = 8;
    stat->y = 0;
    stat->plain = 2;
    stat->label = "";
    auto read = RoundTrip(Boxed::From(stat)).Get<std::shared_ptr<Stat>>();
    EXPECT_EQ(read->x, 8);
    EXPECT_EQ(read->y, 0);
    EXPECT_EQ(read->plain, 2);
    EXPECT_EQ(read->label, "");
}

// Declares a float default, 1.5f, on an int field; the value is not converted but fails with the
// cast error.
struct WrongDefault : AdaptableClass {
    ENGINE_RECORD_POLY(WrongDefault, AdaptableClass, "SavingTest.WrongDefault", "Game.Scripts.Runtime")
    int count = 0;
};
void WrongDefault::Describe(Engine::TypeBuilder<WrongDefault>& t) {
    t.SaveRecord();
    t.Field("count", &WrongDefault::count).Public().Attribute(AdaptedValueAttribute(1.5f));
}

// The provider names a field that is described without Public(), which SetDefaultValue refuses
// just as it refuses a missing name.
struct MissingTarget : AdaptableClass {
    ENGINE_RECORD_POLY(MissingTarget, AdaptableClass, "SavingTest.MissingTarget", "Game.Scripts.Runtime")
    int hidden = 0;
    int One() const { return 1; }
};
void MissingTarget::Describe(Engine::TypeBuilder<MissingTarget>& t) {
    t.SaveRecord();
    t.Field("hidden", &MissingTarget::hidden).SerializeField();  // not public
    t.Method("One", &MissingTarget::One).Attribute(AdaptedValueProviderAttribute{"hidden"});
}

// Plus carries no provider attribute, so SetDefaultValue passes over it; the test hands it to
// GetValueFromValueProvider directly.
struct WithArgument : AdaptableClass {
    ENGINE_RECORD_POLY(WithArgument, AdaptableClass, "SavingTest.WithArgument", "Game.Scripts.Runtime")
    int value = 0;
    int Plus(int a) const { return value + a; }
};
void WithArgument::Describe(Engine::TypeBuilder<WithArgument>& t) {
    t.SaveRecord();
    t.Field("value", &WithArgument::value).Public();
    t.Method("Plus", &WithArgument::Plus);
}

// Calling the hook directly pins the exact exception type, while the round trip asks only that the
// load fails with some std::exception.
TEST(AdaptableClass, FaultyDeclarationsFailTheHookAndTheLoad) {
    WrongDefault wrong;
    EXPECT_THROW(wrong.SetDefaultValue(), Engine::InvalidCastException);
    EXPECT_THROW(RoundTrip(Boxed::From(std::make_shared<WrongDefault>())), std::exception);

    MissingTarget missing;
    EXPECT_THROW(missing.SetDefaultValue(), Engine::ArgumentException);
    // The target is checked before One() is invoked, so its 1 never reaches the field.
    EXPECT_EQ(missing.hidden, 0);
}

TEST(AdaptableClass, ValueProviderKinds) {
    WithArgument record;
    record.value = 4;
    const Engine::Type* t = Engine::TypeOf<WithArgument>();
    // The lookup does not ask for a provider attribute: a plain field is read as it stands, here
    // 4.
    EXPECT_EQ(record.GetValueFromValueProvider(*t->FindField("value")).Get<int>(), 4);
    // Caught by hand rather than with EXPECT_THROW so that the message can be compared too.
    try {
        record.GetValueFromValueProvider(*t->FindMethod("Plus"));
        FAIL() << "a method with a parameter is no provider";
    } catch (const Engine::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Wrong member type");
    }
}

}  // namespace
}  // namespace SavingTest
