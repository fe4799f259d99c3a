// The notification contract, shared by model properties, view-side references and local properties.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/enum_type.h"
#include "studio/mvvm/collection_members.h"
#include "studio/mvvm/local_property.h"
#include "studio/mvvm/mvvm_test_support.h"
#include "studio/mvvm/property_members.h"
#include "studio/mvvm/property_reference.h"

namespace MVVMTest {
// The state test relies on Fast being 1: a boxed int 1 must read back as Fast, and Fast written
// into an int property must read back as 1.
enum class Speed { Slow = 0, Fast = 1 };
ENGINE_ENUM(Speed, "MVVMTest.Speed", "Tests", Slow, Fast)

class SpeedProperty : public Tarnwick::MVVM::Runtime::DataModelProperty<Speed> {
    ENGINE_TYPE_PLAIN(SpeedProperty, Tarnwick::MVVM::Runtime::DataModelProperty<Speed>,
                      "MVVMTest.SpeedProperty", "Tests")
};
class SpeedCollection : public Tarnwick::MVVM::Runtime::DataModelCollectionProperty<Speed> {
    ENGINE_TYPE_PLAIN(SpeedCollection, Tarnwick::MVVM::Runtime::DataModelCollectionProperty<Speed>,
                      "MVVMTest.SpeedCollection", "Tests")
};
}  // namespace MVVMTest

namespace {

using namespace Tarnwick::MVVM::Runtime;
using namespace Tarnwick::MVVM::Runtime::Members;
using Engine::Boxed;
using Engine::Ref;
using MVVMTest::Speed;

// Each kind: the value type, two different values, and an observable of that type.
template <class M, class V>
struct MemberKind {
    using T = V;
    Ref<M> member = Engine::ConfigAsset::CreateInstance<M>();
    IDataModelProperty<T>& Get() { return *member; }
};
template <class M, class V>
struct ReferenceKind {
    using T = V;
    // Declared before reference, whose initializer reads it; members are initialized in
    // declaration order, so swapping the two would hand over a Ref that is not yet constructed.
    Ref<M> member = Engine::ConfigAsset::CreateInstance<M>();
    Property<T> reference{Ref<DataModelMember>(member)};
    // Returns the reference and not the member, so each call in the contract passes through the
    // forwarding of Property<T>.
    IDataModelProperty<T>& Get() { return reference; }
};
template <class V>
struct LocalKind {
    using T = V;
    LocalProperty<T> property;
    IDataModelProperty<T>& Get() { return property; }
};

// Left undefined on purpose of coverage: a kind whose value type has no specialization below fails
// to compile. A and B must differ under DefaultEquality, or the change tests would see no
// notification.
template <class T>
struct Values;
template <>
struct Values<std::int32_t> {
    static std::int32_t A() { return 3; }
    static std::int32_t B() { return -7; }
};
template <>
struct Values<float> {
    static float A() { return 0.5f; }
    // NaN differs from itself under ==, so this value shows that the property compares with an
    // equality that treats NaN as equal to NaN.
    static float B() { return std::numeric_limits<float>::quiet_NaN(); }
};
template <>
struct Values<double> {
    // Beyond the range of float, so a path that narrowed the value on the way would not give it
    // back.
    static double A() { return 1e300; }
    static double B() { return -2.25; }
};
template <>
struct Values<std::int64_t> {
    // Needs more than 32 bits: cut down to an int32, 2^40 would become 0.
    static std::int64_t A() { return 1LL << 40; }
    static std::int64_t B() { return -1; }
};
template <>
struct Values<bool> {
    static bool A() { return true; }
    static bool B() { return false; }
};
template <>
struct Values<std::optional<std::string>> {
    static std::optional<std::string> A() { return std::string(); }
    static std::optional<std::string> B() { return std::string("text"); }
};
template <>
struct Values<Engine::Vector3> {
    static Engine::Vector3 A() { return {1, 2, 3}; }
    // Differs from A by about 0.0001 in z alone, so a comparison with a tolerance of, say, 0.001
    // would miss the change.
    static Engine::Vector3 B() { return {1, 2, 3.0001f}; }
};

template <class K>
class NotificationContract : public MVVMTest::ModelTest {
protected:
    using T = typename K::T;
    static T A() { return Values<T>::A(); }
    static T B() { return Values<T>::B(); }
    // Uses DefaultEquality because == would fail for the float kinds, whose B is NaN.
    static bool Same(const T& x, const T& y) { return DefaultEquality<T>::Equals(x, y); }

    // Journal: "void", or "typed" with its (old, new) pair.
    void Listen(IDataModelProperty<T>& p) {
        // The two handlers sit on separate events but write to one journal, so the order recorded
        // there is the order in which the property raises the events.
        p.VoidValueChanged().Add([this] { journal.push_back("void"); });
        p.ValueChanged().Add([this](const T& o, const T& n) {
            journal.push_back("typed");
            pairs.emplace_back(o, n);
        });
    }
    void ExpectPair(size_t i, const T& o, const T& n) {
        // A failed ASSERT leaves only this helper, which is enough to keep the indexing below in
        // range; the calling test carries on.
        ASSERT_LT(i, pairs.size());
        EXPECT_TRUE(Same(pairs[i].first, o));
        EXPECT_TRUE(Same(pairs[i].second, n));
    }

    K kind;
    std::vector<std::pair<T, T>> pairs;
};

using Kinds =
    ::testing::Types<MemberKind<IntProperty, std::int32_t>, MemberKind<FloatProperty, float>,
                     MemberKind<DoubleProperty, double>, MemberKind<LongProperty, std::int64_t>,
                     MemberKind<BoolProperty, bool>, MemberKind<StringProperty, std::optional<std::string>>,
                     MemberKind<Vector3Property, Engine::Vector3>, ReferenceKind<IntProperty, std::int32_t>,
                     ReferenceKind<StringProperty, std::optional<std::string>>, LocalKind<float>,
                     LocalKind<std::optional<std::string>>, LocalKind<Engine::Vector3>>;
// Runs every TYPED_TEST of this suite once per kind, 12 kinds by 5 tests. A kind with a new value
// type also needs its Values specialization.
TYPED_TEST_SUITE(NotificationContract, Kinds);

TYPED_TEST(NotificationContract, ChangeNotifiesUntypedThenTypedAndEqualValueNobody) {
    auto& p = this->kind.Get();
    // Fixes the starting value before anyone listens. Without it a kind could already hold B, as a
    // bool that starts out false would, and the later write of B would notify nobody.
    p.SetValueWithoutNotify(this->A());
    this->Listen(p);
    p.set_Value(this->A());
    EXPECT_TRUE(this->journal.empty());
    p.set_Value(this->B());
    EXPECT_EQ(this->journal, (std::vector<std::string>{"void", "typed"}));
    this->ExpectPair(0, this->A(), this->B());
    EXPECT_TRUE(this->Same(p.Value(), this->B()));
    p.set_Value(this->B());  // also NaN over NaN for floats
    EXPECT_EQ(this->journal.size(), 2u);
}

TYPED_TEST(NotificationContract, ForcedUpdatePassesCurrentValueTwiceAndSilentSetNotifiesNobody) {
    auto& p = this->kind.Get();
    this->Listen(p);
    p.SetValueWithoutNotify(this->B());
    EXPECT_TRUE(this->journal.empty());
    // Silence here shows that the silent set really stored B: over a different value this write
    // would have notified.
    p.set_Value(this->B());
    EXPECT_TRUE(this->journal.empty());
    p.InvokeUpdate();
    EXPECT_EQ(this->journal, (std::vector<std::string>{"void", "typed"}));
    // A forced update has no previous value to report, so old and new are both B.
    this->ExpectPair(0, this->B(), this->B());
}

TYPED_TEST(NotificationContract, HandlersAddedDuringNotificationRunFromTheNextOne) {
    auto& p = this->kind.Get();
    p.SetValueWithoutNotify(this->A());
    int late = 0, self = 0;
    Engine::EventToken selfToken = 0;
    // Captures selfToken by reference because Add returns the token only after the lambda has been
    // built; the handler first reads it during set_Value, when the assignment is done.
    selfToken = p.VoidValueChanged().Add([&] {
        ++self;
        // Removes and adds on the event that is being raised. The running notification must not
        // call the new handler, and the next one must call it while leaving out the removed one.
        p.VoidValueChanged().Remove(selfToken);
        p.VoidValueChanged().Add([&] { ++late; });
    });
    p.set_Value(this->B());
    EXPECT_EQ(self, 1);
    EXPECT_EQ(late, 0);
    // A second real change, from B back to A. Writing B again would raise nothing and leave late
    // at 0.
    p.set_Value(this->A());
    EXPECT_EQ(self, 1);
    EXPECT_EQ(late, 1);
}

TYPED_TEST(NotificationContract, NestedSetInUntypedHandlerCompletesFirst) {
    auto& p = this->kind.Get();
    p.SetValueWithoutNotify(this->A());
    bool nested = false;
    p.VoidValueChanged().Add([&] {
        if (nested) return;
        nested = true;
        // Runs while the outer set is still between its untyped and typed events, so this set
        // raises both of its own events before the outer typed event goes out.
        p.set_Value(this->A());
    });
    p.ValueChanged().Add([this](const auto& o, const auto& n) { this->pairs.emplace_back(o, n); });
    p.set_Value(this->B());
    // The nested change (B -> A) is told first; the outer handlers then see A as the new value.
    ASSERT_EQ(this->pairs.size(), 2u);
    this->ExpectPair(0, this->B(), this->A());
    // The outer set reports the A it held before its own write as old, and the value held by now
    // as new. Typed handlers can therefore receive two equal values without a forced update.
    this->ExpectPair(1, this->A(), this->A());
}

TYPED_TEST(NotificationContract, ObjectValueWriteUsesTheNotifyingSetAndRefusesOtherTypes) {
    auto& p = this->kind.Get();
    p.SetValueWithoutNotify(this->A());
    this->Listen(p);
    p.set_ObjectValue(Boxed::From(this->A()));
    EXPECT_TRUE(this->journal.empty());
    // None of the kinds has Vector2 as its value type, and the Vector3 kinds must refuse it as
    // well instead of widening it.
    EXPECT_THROW(p.set_ObjectValue(Boxed::From(Engine::Vector2(1, 2))), Engine::InvalidCastException);
    EXPECT_TRUE(this->Same(p.Value(), this->A()));
    p.set_ObjectValue(Boxed::From(this->B()));
    // One untyped and one typed entry, both from the accepted write; the refused one added
    // nothing.
    EXPECT_EQ(this->journal.size(), 2u);
    // For the float kinds this needs boxed NaN to equal boxed NaN.
    EXPECT_TRUE(p.ObjectValue().Equals(Boxed::From(this->B())));
}

TEST(PropertyEquality, FloatingPointAndTextCases) {
    struct Case {
        float stored, next;
        bool notifies;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // NaN over NaN and -0 over 0 count as no change. The last case steps from 1 to the very next
    // float, which must notify, so the comparison has no tolerance.
    for (const Case& c :
         {Case{nan, nan, false}, Case{0.0f, -0.0f, false}, Case{1.0f, 1.0f, false}, Case{inf, inf, false},
          Case{1.0f, nan, true}, Case{inf, -inf, true}, Case{1.0f, 1.0000001f, true}}) {
        LocalProperty<float> p(c.stored);
        int calls = 0;
        p.ValueChanged().Add([&](float, float) { ++calls; });
        p.set_Value(c.next);
        EXPECT_EQ(calls, c.notifies ? 1 : 0) << c.stored << " -> " << c.next;
    }
    // None and "" are different texts.
    LocalProperty<std::optional<std::string>> text;
    // The text starts as none. Writing "" is the first call, going back to none is the second, and
    // none over none adds no call.
    int calls = 0;
    text.VoidValueChanged().Add([&] { ++calls; });
    text.set_Value(std::string());
    text.set_Value(std::nullopt);
    text.set_Value(std::nullopt);
    EXPECT_EQ(calls, 2);
}

TEST(PropertyState, WriteAcceptsExactlyTheValueType) {
    Tarnwick::MVVM::Runtime::MVVMTypes::Register();
    auto ints = Engine::ConfigAsset::CreateInstance<IntProperty>();
    auto speeds = Engine::ConfigAsset::CreateInstance<MVVMTest::SpeedProperty>();
    auto texts = Engine::ConfigAsset::CreateInstance<StringProperty>();
    auto objects = Engine::ConfigAsset::CreateInstance<ObjectProperty>();
    struct Case {
        const char* what;
        DataModelMember* member;
        Boxed value;
        enum { Ok, Cast, Null } outcome;
    };
    // Rows run in order and share their members, so each accepted write is the starting state of
    // the next row. The checks after the loop depend on this order.
    const Case cases[] = {
        {"int32 into int", ints.Get(), Boxed::From(5), Case::Ok},
        {"int64 into int", ints.Get(), Boxed::From(std::int64_t{6}), Case::Cast},
        {"float into int", ints.Get(), Boxed::From(6.0f), Case::Cast},
        {"none into int", ints.Get(), Boxed(), Case::Null},
        {"enum into int", ints.Get(), Boxed::From(Speed::Fast), Case::Ok},
        {"int into enum", speeds.Get(), Boxed::From(1), Case::Ok},
        {"text into enum", speeds.Get(), Boxed::From("Fast"), Case::Cast},
        {"none into text", texts.Get(), Boxed(), Case::Ok},
        {"int into text", texts.Get(), Boxed::From(1), Case::Cast},
        {"none into object", objects.Get(), Boxed(), Case::Ok},
        {"text into object", objects.Get(), Boxed::From("x"), Case::Cast},
    };
    for (const Case& c : cases) {
        // Taken before the write so that a refused value can be shown to leave the state as it
        // was.
        const Boxed before = c.member->State();
        switch (c.outcome) {
            case Case::Ok:
                EXPECT_NO_THROW(c.member->set_State(c.value)) << c.what;
                break;
            case Case::Cast:
                EXPECT_THROW(c.member->set_State(c.value), Engine::InvalidCastException) << c.what;
                break;
            case Case::Null:
                EXPECT_THROW(c.member->set_State(c.value), Engine::NullReferenceException) << c.what;
                break;
        }
        if (c.outcome != Case::Ok) {
            EXPECT_TRUE(c.member->State().Equals(before)) << c.what;
        }
    }
    // The int member took 5, refused three values, then took Fast, which is stored as 1.
    EXPECT_EQ(ints->Value(), 1);  // the enum's underlying value
    EXPECT_EQ(speeds->Value(), Speed::Fast);
    EXPECT_EQ(texts->Value(), std::nullopt);
}

TEST(PropertyState, SaveEligibilityFollowsFlagAndValueType) {
    Tarnwick::MVVM::Runtime::MVVMTypes::Register();
    auto check = [](auto member, bool eligible, const char* what) {
        // Checked before the flag is set: even an eligible type does not save by default.
        EXPECT_FALSE(member->SaveState()) << what;
        member->set_SaveStateFlag(true);
        // With the flag on, only the value type decides, so a vector still answers false.
        EXPECT_EQ(member->SaveState(), eligible) << what;
    };
    using Engine::ConfigAsset;
    check(ConfigAsset::CreateInstance<IntProperty>(), true, "int");
    check(ConfigAsset::CreateInstance<BoolProperty>(), true, "bool");
    check(ConfigAsset::CreateInstance<DoubleProperty>(), true, "double");
    check(ConfigAsset::CreateInstance<StringProperty>(), true, "string");
    check(ConfigAsset::CreateInstance<MVVMTest::SpeedProperty>(), true, "enum");
    check(ConfigAsset::CreateInstance<Vector3Property>(), false, "vector");
    check(ConfigAsset::CreateInstance<ObjectProperty>(), false, "object");
    check(ConfigAsset::CreateInstance<ComponentProperty>(), false, "component");
    // Collections follow their element type: lists of ints and enums are eligible, a list of
    // objects is not.
    check(ConfigAsset::CreateInstance<IntCollectionProperty>(), true, "int list");
    check(ConfigAsset::CreateInstance<MVVMTest::SpeedCollection>(), true, "enum list");
    check(ConfigAsset::CreateInstance<ObjectCollectionProperty>(), false, "object list");
}

TEST(PropertyHandlers, FailingHandlerStopsTheNotificationAfterTheValueIsStored) {
    LocalProperty<int> p;
    bool typed = false;
    // The exception leaves through set_Value, so the typed event, raised after the untyped one,
    // never goes out.
    p.VoidValueChanged().Add([] { throw Engine::InvalidOperationException("stop"); });
    p.ValueChanged().Add([&](int, int) { typed = true; });
    EXPECT_THROW(p.set_Value(4), Engine::InvalidOperationException);
    // The value is stored before the first handler runs, and a failing handler does not roll it
    // back.
    EXPECT_EQ(p.Value(), 4);
    EXPECT_FALSE(typed);
}

TEST(LocalPropertyConstruction, ValueIsSilentAndHandlerSeesDefaultAsOld) {
    LocalProperty<int> withValue(9);
    EXPECT_EQ(static_cast<const int&>(withValue), 9);
    std::vector<std::pair<int, int>> seen;
    // The callback is attached to the typed event during construction. The single pair {0, 2}
    // below also shows that constructing the property did not call it.
    LocalProperty<int> withHandler(IReadOnlyProperty<int>::ValueChangedCallback(
        [&](const int& o, const int& n) { seen.emplace_back(o, n); }));
    withHandler.set_Value(2);
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{0, 2}}));
    // None into a plain value type is a null error, not a cast error, and 9 stays in place.
    EXPECT_THROW(withValue.set_ObjectValue(Boxed()), Engine::NullReferenceException);
    EXPECT_EQ(withValue.Value(), 9);
}

}  // namespace
