/*
 * Tests the reflection of plain C++ records: creating them, zeroing them, and reading and writing
 * their members by name through boxes. Each record registers its members in Describe, and the
 * tests then use the resulting Type and FieldInfo objects. Save is the main subject, since it
 * mixes numbers, text, an enum, optionals, a list, a polymorphic pointer and a nested record. The
 * last test covers a generic record whose argument is its own subclass.
 */
#include <gtest/gtest.h>

#include "engine/core/enum_type.h"
#include "engine/core/type.h"

namespace RecordTest {
// The gap in the values matters: writing the integer 3 must give Angry, which a lookup by position
// would miss, and zeroing must give Calm.
enum class Mood { Calm = 0, Angry = 3 };
ENGINE_ENUM(Mood, "RecordTest.Mood", "Game.Scripts", Calm, Angry)

struct Inner {
    ENGINE_RECORD(Inner, void, "RecordTest.Inner", "Game.Scripts")
    int count = 5;
    std::string tag = "inner";
};
void Inner::Describe(Engine::TypeBuilder<Inner>& t) {
    // As a value type, Inner is taken out of a box as Inner itself, while Save comes out as a
    // shared_ptr.
    t.ValueType().SaveRecord();
    t.Field("count", &Inner::count).Public();
    t.Field("tag", &Inner::tag).Public();
}

struct Base {
    ENGINE_RECORD_POLY(Base, void, "RecordTest.Base", "Game.Scripts")
    virtual ~Base() = default;
    float progress = 0.5f;
};
void Base::Describe(Engine::TypeBuilder<Base>& t) {
    t.SaveRecord();
    t.Field("Progress", &Base::progress).Public();
}

// A record whose constructor sets non-zero defaults everywhere.
struct Save : Base {
    // The part before the plus sign belongs to the full name only: Name() gives "Save", while
    // Type::Find needs "RecordTest.Outer+Save".
    ENGINE_RECORD_POLY(Save, Base, "RecordTest.Outer+Save", "Game.Scripts")
    Save() : level(3), opened(true), name("hero"), nick("n"), mood(Mood::Angry) {}
    int level;
    bool opened;
    std::string name;
    std::optional<std::string> nick;
    Mood mood;
    std::vector<int> ids{1, 2};
    std::optional<int> best = 10;
    // Starts non-null so that zeroing to nullptr can be told from an untouched member. The static
    // type is Base, but a Save fits here as well.
    std::shared_ptr<Base> child = std::make_shared<Base>();
    Inner inner;
    // Has no Field call in Describe, so reflection does not know it and its 99 survives
    // CreateZeroed.
    int notDescribed = 99;
};
void Save::Describe(Engine::TypeBuilder<Save>& t) {
    t.SaveRecord();
    // FindField also accepts the former name "lvl", but the field list shows "Level" alone.
    t.Field("Level", &Save::level).Public().FormerlySerializedAs("lvl");
    t.Field("IsOpened", &Save::opened).Public();
    t.Field("Name", &Save::name).Public();
    t.Field("Nick", &Save::nick).Public();
    t.Field("Mood", &Save::mood).Public();
    t.Field("Ids", &Save::ids).Public();
    t.Field("Best", &Save::best).Public();
    t.Field("Child", &Save::child).Public();
    t.Field("Inner", &Save::inner).Public();
}

struct Plain {
    ENGINE_RECORD(Plain, void, "RecordTest.Plain", "Game.Scripts")
    int a = 1;
};
// Without a SaveRecord call the type is described but stays off the save list, so IsSaveRecord is
// false.
void Plain::Describe(Engine::TypeBuilder<Plain>& t) {
    t.Field("a", &Plain::a).Public();
}

// Generic record over its own subclass (the argument resolves after both are built).
template <class T>
struct Holder : Base {
    ENGINE_GENERIC_RECORD(Holder, Base, "RecordTest.Holder`1", "Game.Scripts", T)
    int slot = 0;
};
template <class T>
void Holder<T>::Describe(Engine::TypeBuilder<Holder>& t) {
    t.SaveRecord();
    t.Field("Slot", &Holder::slot).Public();
}
struct SelfHolder : Holder<SelfHolder> {
    ENGINE_RECORD_POLY(SelfHolder, Holder<SelfHolder>, "RecordTest.SelfHolder", "Game.Scripts")
};
// Adds no fields of its own; the list for SelfHolder is the inherited one, base first: Progress
// from Base, then Slot from Holder.
void SelfHolder::Describe(Engine::TypeBuilder<SelfHolder>&) {}
}  // namespace RecordTest

namespace Engine {
namespace {
using namespace RecordTest;

TEST(RecordTest, CreateInstanceRunsTheConstructor) {
    Boxed b = TypeOf<Save>()->CreateInstance();
    ASSERT_EQ(b.GetType(), TypeOf<Save>());
    // The shared_ptr points at the boxed instance, so members can be read directly.
    auto s = b.Get<std::shared_ptr<Save>>();
    EXPECT_EQ(s->level, 3);
    EXPECT_EQ(s->name, "hero");
    EXPECT_EQ(s->inner.count, 5);
    EXPECT_FLOAT_EQ(s->progress, 0.5f);
}

TEST(RecordTest, CreateZeroedClearsEveryDescribedMember) {
    Boxed b = TypeOf<Save>()->CreateZeroed();
    auto s = b.Get<std::shared_ptr<Save>>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->progress, 0.0f);  // base field
    EXPECT_EQ(s->level, 0);
    EXPECT_FALSE(s->opened);
    EXPECT_EQ(s->name, "");
    EXPECT_FALSE(s->nick.has_value());
    EXPECT_EQ(s->mood, Mood::Calm);
    EXPECT_TRUE(s->ids.empty());
    EXPECT_FALSE(s->best.has_value());
    EXPECT_EQ(s->child, nullptr);
    EXPECT_EQ(s->inner.count, 0);  // nested record by value: its fields too
    EXPECT_EQ(s->inner.tag, "");
    EXPECT_EQ(s->notDescribed, 99);  // not described: constructor value
    // Value records and built-ins zero the same way.
    Boxed inner = TypeOf<Inner>()->CreateZeroed();
    EXPECT_EQ(inner.Get<Inner>().count, 0);
    EXPECT_EQ(TypeOf<int>()->CreateZeroed().Get<int>(), 0);
    // Text differs by place: a zeroed string on its own is a null box, while a zeroed string
    // member such as Save::name is an empty string. An int boxes 0 and a list boxes an empty list.
    EXPECT_TRUE(TypeOf<std::string>()->CreateZeroed().IsNull());
    EXPECT_TRUE(TypeOf<std::vector<int>>()->CreateZeroed().Get<std::vector<int>>().empty());
}

TEST(RecordTest, FieldsOfBoxedRecords) {
    Boxed b = TypeOf<Save>()->CreateInstance();
    const Type* t = b.GetType();
    std::vector<std::string> names;
    for (const FieldInfo* f : t->Fields()) names.push_back(f->Name());
    // Base fields come first, then the record's own in the order of the Field calls, each under
    // its registered name, not the C++ member name.
    EXPECT_EQ(names, (std::vector<std::string>{"Progress", "Level", "IsOpened", "Name", "Nick", "Mood", "Ids",
                                               "Best", "Child", "Inner"}));
    struct Write {
        const char* field;
        Boxed value;
    };
    const Write writes[] = {
        {"lvl", Boxed::From(8)},
        {"Progress", Boxed::From(0.25f)},
        {"Nick", Boxed()},
        {"Mood", Boxed::From(3)},  // the underlying integer for the enum
        {"Ids", Boxed::From(std::vector<int>{4})},
        {"Best", Boxed::From(7)},
        {"Child", Boxed()},
        {"Inner", Boxed::From(Inner{2, "x"})},
    };
    // An empty box clears a member that can be absent, here Nick and Child. "lvl" reaches level
    // through its former name, so 8 lands there.
    for (const auto& w : writes) t->FindField(w.field)->Set(b, w.value);
    auto s = b.Get<std::shared_ptr<Save>>();
    EXPECT_EQ(s->level, 8);
    EXPECT_EQ(s->progress, 0.25f);
    EXPECT_FALSE(s->nick.has_value());
    EXPECT_EQ(s->mood, Mood::Angry);
    EXPECT_EQ(s->ids, std::vector<int>{4});
    EXPECT_EQ(s->best, 7);
    EXPECT_EQ(s->child, nullptr);
    EXPECT_EQ(s->inner.tag, "x");
    EXPECT_EQ(t->FindField("Mood")->Get(b).GetType(), TypeOf<Mood>());
    EXPECT_EQ(t->FindField("Best")->FieldType(), TypeOf<std::optional<int>>());
    // A shared_ptr member reports the record it points to, while an optional member keeps the
    // optional as its type.
    EXPECT_EQ(t->FindField("Child")->FieldType(), TypeOf<Base>());
    // Wrong kinds fail and leave the member as it was.
    EXPECT_THROW(t->FindField("Ids")->Set(b, Boxed::From(std::vector<std::int64_t>{1})),
                 InvalidCastException);
    // An int has no null state, so an empty box is refused here although Nick, Best and Child can
    // be absent.
    EXPECT_THROW(t->FindField("Level")->Set(b, Boxed()), NullReferenceException);
    // Plain is a record but does not derive from Base, so it cannot go into a Base pointer.
    EXPECT_THROW(t->FindField("Child")->Set(b, Boxed::From(Plain{})), InvalidCastException);
    EXPECT_EQ(s->ids, std::vector<int>{4});
    EXPECT_EQ(s->level, 8);
    // A polymorphic member keeps the value's own type.
    t->FindField("Child")->Set(b, Boxed::From(std::make_shared<Save>()));
    // The field is declared as Base; getting Save back shows that the value was neither sliced nor
    // relabelled.
    EXPECT_EQ(t->FindField("Child")->Get(b).GetType(), TypeOf<Save>());
    // A typed record by reference works as well as a box.
    Plain plain;
    // No box is involved, so the write must land in the local variable itself.
    TypeOf<Plain>()->FindField("a")->Set(plain, Boxed::From(5));
    EXPECT_EQ(plain.a, 5);
}

TEST(RecordTest, SaveAllowListAndCategories) {
    EXPECT_TRUE(TypeOf<Save>()->IsSaveRecord());
    EXPECT_TRUE(TypeOf<Save>()->IsRecord());
    EXPECT_TRUE(TypeOf<Save>()->IsSerializable());
    EXPECT_FALSE(TypeOf<Save>()->IsValueType());
    EXPECT_TRUE(TypeOf<Inner>()->IsValueType());
    EXPECT_FALSE(TypeOf<Plain>()->IsSaveRecord());
    EXPECT_EQ(TypeOf<Save>()->Name(), "Save");
    EXPECT_EQ(Type::Find("RecordTest.Outer+Save, Game.Scripts"), TypeOf<Save>());
}

TEST(RecordTest, GenericRecordOverItsOwnSubclass) {
    const Type* h = TypeOf<Holder<SelfHolder>>();
    // Holder<SelfHolder> is asked for first, although its argument has Holder as its base; the
    // links in both directions must still be complete.
    EXPECT_EQ(TypeOf<SelfHolder>()->BaseType(), h);
    EXPECT_EQ(h->Name(), "Holder`1");
    EXPECT_EQ(h->FullName(),
              "RecordTest.Holder`1[[RecordTest.SelfHolder, Game.Scripts, Version=0.0.0.0, Culture=neutral, "
              "PublicKeyToken=null]]");
    EXPECT_EQ(h->GenericArguments(), std::vector<const Type*>{TypeOf<SelfHolder>()});
    EXPECT_EQ(h->GenericTypeDefinition(), Type::Find("RecordTest.Holder`1"));
    // The short argument form without version, culture and token must find the same Type object
    // that FullName spells out in full.
    EXPECT_EQ(Type::Find("RecordTest.Holder`1[[RecordTest.SelfHolder, Game.Scripts]]"), h);
    EXPECT_TRUE(TypeOf<Base>()->IsAssignableFrom(TypeOf<SelfHolder>()));
    std::vector<std::string> names;
    for (const FieldInfo* f : TypeOf<SelfHolder>()->Fields()) names.push_back(f->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Progress", "Slot"}));
}

}  // namespace
}  // namespace Engine
