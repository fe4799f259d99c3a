/*
 * Exercises the extension helpers on models built at run time: clamping, number detection, clone
 * lookup and component lookup. Model properties are seeded without notification, so the fixture's
 * change counter sees just the writes made by the helper under test. Local properties stand in
 * where only the value matters, and the clone test relies on the model being copied before one
 * further member is added.
 */
#include "studio/mvvm/mvvm_extensions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "studio/mvvm/binder_test_types.h"
#include "studio/mvvm/collection_members.h"
#include "studio/mvvm/event_members.h"
#include "studio/mvvm/local_property.h"
#include "studio/mvvm/mvvm_test_support.h"
#include "studio/mvvm/property_members.h"

namespace {

using namespace Tarnwick::MVVM::Runtime;
using Engine::GameObject;
using Engine::Ref;
using ::testing::ElementsAre;

class Extensions : public MVVMTest::ModelTest {
protected:
    template <class T>
    void CountChanges(IDataModelProperty<T>& p) {
        int* n = &changes;
        p.VoidValueChanged().Add([n] { ++*n; });
    }
    int changes = 0;
};

TEST_F(Extensions, ClampWritesOnlyARealChange) {
    Ref<Members::IntProperty> i = Add<Members::IntProperty>("i");
    CountChanges<std::int32_t>(*i);
    i->SetValueWithoutNotify(-3);
    MVVMExtensions::Clamp0<std::int32_t>(*i);
    EXPECT_EQ(i->Value(), 0);
    EXPECT_EQ(changes, 1);
    // 4 already lies in the range from 0 to the largest int, so the same value is written back and
    // the count stays at 1.
    i->SetValueWithoutNotify(4);
    MVVMExtensions::Clamp0<std::int32_t>(*i);
    EXPECT_EQ(i->Value(), 4);
    EXPECT_EQ(changes, 1);
    MVVMExtensions::Clamp0<std::int32_t>(*i, 2);
    EXPECT_EQ(i->Value(), 2);

    LocalProperty<double> d(5.0);
    MVVMExtensions::Clamp01<double>(d);
    EXPECT_EQ(d.Value(), 1.0);
    LocalProperty<std::int64_t> l(std::numeric_limits<std::int64_t>::min());
    MVVMExtensions::Clamp0<std::int64_t>(l);
    EXPECT_EQ(l.Value(), 0);
    // Infinity is above the default upper bound, the largest finite float, so it comes down to
    // that number.
    LocalProperty<float> big(std::numeric_limits<float>::infinity());
    MVVMExtensions::Clamp0<float>(big);
    EXPECT_EQ(big.Value(), 3.4028235e38f);
}

// NaN compares false with both bounds, so the clamp gives it a path of its own that writes it back
// as it is. In the second half the maximum 1 is below the minimum 3, and the throw comes before
// any write, leaving 7.
TEST_F(Extensions, ClampKeepsNaNAndRefusesAnEmptyRange) {
    LocalProperty<float> f(std::numeric_limits<float>::quiet_NaN());
    CountChanges<float>(f);
    MVVMExtensions::Clamp01<float>(f);
    EXPECT_TRUE(std::isnan(f.Value()));
    LocalProperty<std::int32_t> i(7);
    EXPECT_THROW(MVVMExtensions::Clamp<std::int32_t>(i, 3, 1), Engine::ArgumentException);
    EXPECT_EQ(i.Value(), 7);
}

TEST_F(Extensions, NumberPropertiesAreFloatIntDoubleAndLong) {
    struct Case {
        Ref<DataModelMember> member;
        bool number;
    } cases[] = {
        {Add<Members::LongProperty>("long"), true},
        {Add<Members::DoubleProperty>("double"), true},
        {Add<Members::FloatProperty>("float"), true},
        {Add<Members::IntProperty>("int"), true},
        {Add<Members::StringProperty>("text"), false},
        {Add<Members::BoolProperty>("bool"), false},
        {Add<IntEvent>("intEvent"), true},  // the member's value type decides, whatever its kind
        {Ref<DataModelMember>(), false},
    };
    // The empty handle in the last row yields a null pointer, which counts as no number.
    for (const Case& c : cases)
        EXPECT_EQ(MVVMExtensions::IsNumberProperty(c.member.Get()), c.number)
            << (c.member ? c.member->GUID() : "none");
}

TEST_F(Extensions, ClonesAreFoundByGuidAndKeptOnlyWithTheRequestedType) {
    Ref<Members::FloatProperty> speed = Add<Members::FloatProperty>("speed");
    Ref<VoidEvent> done = Add<VoidEvent>("done");
    // Cloning has to come before the member "late" is added, or the miss expected below would
    // become a hit.
    Ref<DataModel> clone = model->Clone();
    Ref<DataModelProperty<float>> clonedSpeed;
    EXPECT_TRUE(MVVMExtensions::TryGetClone(Property<float>(speed), *clone, clonedSpeed));
    EXPECT_NE(clonedSpeed, speed);
    EXPECT_EQ(clonedSpeed->GUID(), "speed");
    Ref<DataModelEvent<>> clonedDone;
    EXPECT_TRUE(MVVMExtensions::TryGetClone(Event<>(done), *clone, clonedDone));
    Ref<DataModelProperty<std::int32_t>> wrongType;
    // The GUID hash does find the cloned "speed", but that is a float property, so the cast to an
    // int property gives none and the result is false.
    EXPECT_FALSE(MVVMExtensions::TryGetClone(Property<std::int32_t>(speed), *clone, wrongType));
    Ref<DataModelMember> none;
    EXPECT_FALSE(
        MVVMExtensions::TryGetClone(Add<Members::IntProperty>("late"), *clone, none));  // not in the clone
    EXPECT_THROW(MVVMExtensions::TryGetClone(Property<float>(), *clone, clonedSpeed),
                 Engine::NullReferenceException);
}

TEST_F(Extensions, ComponentLookupsKeepOnlyTheAskedType) {
    Ref<Members::ComponentProperty> slot = Add<Members::ComponentProperty>("slot");
    Ref<GameObject> g = GameObject::Create("g");
    Ref<BindingTest::Shower> shower = g->AddComponent<BindingTest::Shower>();
    Property<Ref<Engine::Component>> property(slot);
    // A transform is a component but not a Shower, so the first lookup misses while the one for
    // Transform succeeds.
    slot->SetValueWithoutNotify(g->transform());
    Ref<BindingTest::Shower> found;
    EXPECT_FALSE(MVVMExtensions::TryGetComponent(property, found));
    EXPECT_EQ(MVVMExtensions::GetComponent<Engine::Transform>(property), g->transform());
    slot->SetValueWithoutNotify(shower);
    EXPECT_TRUE(MVVMExtensions::TryGetComponent(property, found));
    EXPECT_EQ(MVVMExtensions::GetComponent(*shower), Ref<Engine::Component>(shower));
    Engine::Object::DestroyImmediate(shower.Get());
    EXPECT_FALSE(MVVMExtensions::TryGetComponent(property, found));  // a destroyed component is none
}

}  // namespace
