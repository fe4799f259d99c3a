#include "studio/core/serializable_reference_picker.h"

#include <gtest/gtest.h>

#include "engine/core/component.h"

namespace SerializableReferencePickerTest {

struct Manipulator {
    ENGINE_RECORD_POLY(Manipulator, void, "SerializableReferencePickerTest.Manipulator",
                       "Tarnwick.MVVM.Runtime")
    virtual ~Manipulator() = default;
    virtual int Execute() const = 0;
};
void Manipulator::Describe(Engine::TypeBuilder<Manipulator>&) {}

struct Immediate : Manipulator {
    ENGINE_RECORD_POLY(Immediate, Manipulator, "SerializableReferencePickerTest.Immediate",
                       "Tarnwick.MVVM.Runtime")
    int Execute() const override { return 1; }
};
void Immediate::Describe(Engine::TypeBuilder<Immediate>&) {}

// A subclass without a type of its own reports its abstract base.
struct Undescribed : Manipulator {
    int Execute() const override { return 2; }
};

struct Unrelated {
    ENGINE_RECORD_POLY(Unrelated, void, "SerializableReferencePickerTest.Unrelated", "Tarnwick.MVVM.Runtime")
    virtual ~Unrelated() = default;
};
void Unrelated::Describe(Engine::TypeBuilder<Unrelated>&) {}

class IManipulator {
    ENGINE_INTERFACE(IManipulator, "SerializableReferencePickerTest.IManipulator", "Tarnwick.MVVM.Runtime")

public:
    virtual ~IManipulator() = default;
};
struct Plain : IManipulator {};

}  // namespace SerializableReferencePickerTest

namespace Tarnwick::Common::Runtime {
namespace {
using namespace SerializableReferencePickerTest;
using Engine::Boxed;

std::string BackupName(const SerializableReferencePicker<>& p) {
    return Engine::TypeOf<SerializableReferencePicker<>>()
        ->FindField("_typeBackupName")
        ->Get(p)
        .Get<std::string>();
}

TEST(SerializableReferencePickerTest, ValueOfAConcreteSubclass) {
    auto immediate = std::make_shared<Immediate>();
    SerializableReferencePicker<Manipulator> picker(immediate);
    EXPECT_EQ(picker.Value(), immediate);
    std::shared_ptr<Manipulator> converted = picker;
    EXPECT_EQ(converted->Execute(), 1);
    int ran = 0;
    picker.IfNotNull([&](const std::shared_ptr<Manipulator>& m) { ran += m->Execute(); });
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(BackupName(picker), "Immediate");
    EXPECT_FALSE(picker.isInvalidValue());

    SerializableReferencePicker<Manipulator> empty;
    EXPECT_EQ(empty.Value(), nullptr);
    empty.IfNotNull([&](const std::shared_ptr<Manipulator>&) { ran += 10; });
    EXPECT_EQ(ran, 1);
}

TEST(SerializableReferencePickerTest, InvalidValuesRaise) {
    struct Case {
        Boxed value;
        const char* message;
    };
    const Case cases[] = {
        {Boxed::From(std::shared_ptr<Manipulator>(std::make_shared<Undescribed>())),
         "Value of type SerializableReferencePickerTest.Manipulator is not valid for "
         "SerializableReferencePickerTest.Manipulator"},
        {Boxed::From(std::make_shared<Unrelated>()),
         "Value of type SerializableReferencePickerTest.Unrelated is not valid for "
         "SerializableReferencePickerTest.Manipulator"},
        {Boxed::From(std::shared_ptr<IManipulator>(std::make_shared<Plain>())),
         "Value of type SerializableReferencePickerTest.IManipulator is not valid for "
         "SerializableReferencePickerTest.Manipulator"},
    };
    for (const auto& c : cases) {
        SerializableReferencePicker<Manipulator> picker;
        picker.set_InternalReference(c.value);
        EXPECT_TRUE(picker.isInvalidValue()) << c.message;
        try {
            (void)picker.Value();
            ADD_FAILURE() << "no exception: " << c.message;
        } catch (const Engine::InvalidOperationException& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        EXPECT_THROW(picker.IfNotNull([](const std::shared_ptr<Manipulator>&) {}),
                     Engine::InvalidOperationException);
    }
}

TEST(SerializableReferencePickerTest, SavingRecordsTheTypeAndFlags) {
    // A value present: its short name is kept.
    SerializableReferencePicker<Manipulator> picker;
    Engine::TypeOf<SerializableReferencePicker<>>()
        ->FindField("_reference")
        ->Set(picker, Boxed::From(std::make_shared<Immediate>()));
    EXPECT_EQ(BackupName(picker), "");
    picker.OnBeforeSerialize();
    EXPECT_EQ(BackupName(picker), "Immediate");
    EXPECT_FALSE(picker.isMissingValue());

    // The value's type was lost: the name stays and the value shows as missing.
    Engine::TypeOf<SerializableReferencePicker<>>()->FindField("_reference")->Set(picker, Boxed());
    picker.OnBeforeSerialize();
    EXPECT_EQ(BackupName(picker), "Immediate");
    EXPECT_TRUE(picker.isMissingValue());
    EXPECT_FALSE(picker.isInvalidValue());

    // Cleared on purpose: no name, nothing missing.
    picker.set_InternalReference(Boxed());
    EXPECT_EQ(BackupName(picker), "");
    EXPECT_FALSE(picker.isMissingValue());

    // Engine objects cannot be held inline.
    SerializableReferencePicker<Engine::Component> components;
    components.OnBeforeSerialize();
    EXPECT_TRUE(components.isInvalidTrakingType());
    EXPECT_FALSE(picker.isInvalidTrakingType());
}

TEST(SerializableReferencePickerTest, TypesAndSerializedFields) {
    const Engine::Type* t = Engine::TypeOf<SerializableReferencePicker<Manipulator>>();
    EXPECT_EQ(t->BaseType(), Engine::TypeOf<SerializableReferencePicker<>>());
    std::vector<std::string> names;
    for (const Engine::FieldInfo* f : t->Fields()) {
        names.push_back(f->Name());
        EXPECT_TRUE(f->IsSerialized());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"_reference", "_typeBackupName"}));
}

}  // namespace
}  // namespace Tarnwick::Common::Runtime
