/*
 * Checks how a Boxed value keeps its type, gives it back, compares and prints. The types declared
 * first supply the enums, value record and class hierarchy that the tests box. Table tests pair a
 * box with an expected result, and the others follow one box through several calls. Types are
 * compared by pointer throughout, since TypeOf gives one Type object per type. List types stay
 * registered from one test to the next, so the C++ form in which a list is first named matters to
 * the whole program.
 */
#include "engine/core/boxed.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/enum_type.h"
#include "engine/core/object.h"

namespace BoxTest {
// With no underlying type given, Hue is held as int, so its boxes can be read as int but not as
// std::int64_t: Blue gives 2.
enum class Hue { Red = 0, Green = 1, Blue = 2 };
ENGINE_ENUM(Hue, "BoxTest.Hue", "Game.Scripts", Red, Green, Blue)
enum class Shade { Light = 0, Dark = 1 };
// Shade shares Hue's underlying type and some of its numbers. Dark and Green are both 1, so a box
// of Shade::Dark read as Hue gives Green.
ENGINE_ENUM(Shade, "BoxTest.Shade", "Game.Scripts", Light, Dark)
enum class Small : std::uint8_t { Zero = 0, One = 1 };
// Small is held in one byte. That lets a test show that an enum unboxes as its own underlying type
// and not as int, although the value 1 would fit.
ENGINE_ENUM(Small, "BoxTest.Small", "Game.Scripts", Zero, One)

struct Point {
    ENGINE_RECORD(Point, void, "BoxTest.Point", "Game.Scripts")
    int x = 0;
    int y = 0;
};
// ValueType makes Point behave as a value: two boxes holding {1, 2} are equal, and a null box read
// as Point throws rather than giving a default Point.
void Point::Describe(Engine::TypeBuilder<Point>& t) {
    t.ValueType();
    t.Field("x", &Point::x).Public();
    t.Field("y", &Point::y).Public();
}

// The virtual destructor makes Node polymorphic, which is what allows a box made through a Node
// pointer to find out that the object is really a Leaf.
struct Node {
    ENGINE_RECORD_POLY(Node, void, "BoxTest.Node", "Game.Scripts")
    virtual ~Node() = default;
    std::string id;
};
struct Leaf : Node {
    ENGINE_RECORD_POLY(Leaf, Node, "BoxTest.Leaf", "Game.Scripts")
    int weight = 0;
};
void Node::Describe(Engine::TypeBuilder<Node>& t) {
    t.Field("id", &Node::id).Public();
}
void Leaf::Describe(Engine::TypeBuilder<Leaf>& t) {
    t.Field("weight", &Leaf::weight).Public();
}
}  // namespace BoxTest

namespace Engine {
namespace {
using namespace BoxTest;

enum class Outcome { Ok, Cast, Null };

// One row of the unboxing table. The type to read is hidden inside the unbox function, so rows for
// different types fit in one array. An empty message means that only the exception type is
// checked.
struct UnboxCase {
    const char* label;
    Boxed box;
    std::function<void(const Boxed&)> unbox;  // unboxes and checks the value
    Outcome outcome;
    const char* message = "";
};

// T is deduced from the argument, so the literal chooses the type to read: Expect(5) calls
// Get<int>, Expect(5.0f) calls Get<float>. In rows that must throw, Get throws before the
// comparison, so there the expected value serves only to pick T.
template <class T>
std::function<void(const Boxed&)> Expect(T expected) {
    return [expected](const Boxed& b) { EXPECT_EQ(b.Get<T>(), expected); };
}

// Numbers never widen or convert on unboxing, so an int box is refused as long or float. An enum
// and its underlying integer are interchangeable. Null is an error for plain numbers, enums and
// value records, but becomes an empty text, nullable or list.
TEST(BoxedTest, UnboxingRules) {
    // The message names the type in the box first and the requested type second. A boxed enum is
    // named by its own type, not by its underlying integer.
    const char* kLongToInt = "Unable to cast object of type 'System.Int64' to type 'System.Int32'.";
    const UnboxCase cases[] = {
        {"int as int", Boxed::From(5), Expect(5), Outcome::Ok},
        {"long as int", Boxed::From(std::int64_t{5}), Expect(5), Outcome::Cast, kLongToInt},
        {"int as long", Boxed::From(5), Expect(std::int64_t{5}), Outcome::Cast,
         "Unable to cast object of type 'System.Int32' to type 'System.Int64'."},
        {"int as float", Boxed::From(5), Expect(5.0f), Outcome::Cast,
         "Unable to cast object of type 'System.Int32' to type 'System.Single'."},
        {"float as double", Boxed::From(1.5f), Expect(1.5), Outcome::Cast,
         "Unable to cast object of type 'System.Single' to type 'System.Double'."},
        {"double as double", Boxed::From(2.25), Expect(2.25), Outcome::Ok},
        {"bool as bool", Boxed::From(true), Expect(true), Outcome::Ok},
        {"bool as int", Boxed::From(true), Expect(1), Outcome::Cast},
        {"byte as byte", Boxed::From(std::uint8_t{200}), Expect(std::uint8_t{200}), Outcome::Ok},
        {"null as int", Boxed(), Expect(0), Outcome::Null,
         "Object reference not set to an instance of an object."},
        {"null as enum", Boxed(), Expect(Hue::Red), Outcome::Null},
        {"null as record value", Boxed(), [](const Boxed& b) { (void)b.Get<Point>(); }, Outcome::Null},
        {"null as text", Boxed(), Expect(std::string()), Outcome::Ok},
        {"null as nullable text", Boxed(), Expect(std::optional<std::string>()), Outcome::Ok},
        {"null as nullable int", Boxed(), Expect(std::optional<int>()), Outcome::Ok},
        {"int as nullable int", Boxed::From(3), Expect(std::optional<int>(3)), Outcome::Ok},
        {"long as nullable int", Boxed::From(std::int64_t{3}), Expect(std::optional<int>(3)), Outcome::Cast},
        {"text as text", Boxed::From("abc"), Expect(std::string("abc")), Outcome::Ok},
        {"text as int", Boxed::From("1"), Expect(1), Outcome::Cast,
         "Unable to cast object of type 'System.String' to type 'System.Int32'."},
        {"int as text", Boxed::From(1), Expect(std::string("1")), Outcome::Cast},
        {"enum as underlying", Boxed::From(Hue::Blue), Expect(2), Outcome::Ok},
        {"underlying as enum", Boxed::From(1), Expect(Hue::Green), Outcome::Ok},
        {"enum as enum over the same integer", Boxed::From(Shade::Dark), Expect(Hue::Green), Outcome::Ok},
        {"enum as long", Boxed::From(Hue::Blue), Expect(std::int64_t{2}), Outcome::Cast,
         "Unable to cast object of type 'BoxTest.Hue' to type 'System.Int64'."},
        {"byte enum as int", Boxed::From(Small::One), Expect(1), Outcome::Cast},
        {"byte enum as byte", Boxed::From(Small::One), Expect(std::uint8_t{1}), Outcome::Ok},
        {"long as enum", Boxed::From(std::int64_t{1}), Expect(Hue::Green), Outcome::Cast},
        {"list as list", Boxed::From(std::vector<int>{1, 2}), Expect(std::vector<int>{1, 2}), Outcome::Ok},
        {"list as list of long", Boxed::From(std::vector<int>{1}), Expect(std::vector<std::int64_t>{1}),
         Outcome::Cast,
         "Unable to cast object of type 'System.Collections.Generic.List`1[[System.Int32, mscorlib, "
         "Version=4.0.0.0, "
         "Culture=neutral, PublicKeyToken=b77a5c561934e089]]' to type "
         "'System.Collections.Generic.List`1[[System.Int64, "
         "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089]]'."},
        {"list of enum as list of int", Boxed::From(std::vector<Hue>{Hue::Red}), Expect(std::vector<int>{0}),
         Outcome::Cast},
        {"null as list", Boxed(), Expect(std::vector<int>()), Outcome::Ok},
        {"int as list", Boxed::From(1), Expect(std::vector<int>()), Outcome::Cast},
        {"bytes", Boxed::From(std::vector<std::uint8_t>{1, 2}), Expect(std::vector<std::uint8_t>{1, 2}),
         Outcome::Ok},
        {"texts with a null as nullable texts",
         Boxed::From(std::vector<std::optional<std::string>>{"a", std::nullopt}),
         Expect(std::vector<std::optional<std::string>>{"a", std::nullopt}), Outcome::Ok},
        {"texts with a null as texts",
         Boxed::From(std::vector<std::optional<std::string>>{std::nullopt, "b"}),
         Expect(std::vector<std::string>{"", "b"}), Outcome::Ok},
        {"texts as nullable texts", Boxed::From(std::vector<std::string>{"a", ""}),
         Expect(std::vector<std::optional<std::string>>{"a", ""}), Outcome::Ok},
        {"texts as list of int", Boxed::From(std::vector<std::string>{"1"}), Expect(std::vector<int>()),
         Outcome::Cast},
        {"list of int as texts", Boxed::From(std::vector<int>{1}), Expect(std::vector<std::string>()),
         Outcome::Cast},
    };
    // The trace adds the row's label to failures reported inside the loop. Without it they would
    // all point at the same few lines of the switch.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        switch (c.outcome) {
            case Outcome::Ok:
                c.unbox(c.box);
                break;
            case Outcome::Cast:
                // The failure line is reached only when unboxing returns normally. An exception of
                // another type is not caught here; it leaves the test, and the rows after it do
                // not run.
                try {
                    c.unbox(c.box);
                    ADD_FAILURE() << "no InvalidCastException";
                } catch (const InvalidCastException& e) {
                    if (*c.message) {
                        EXPECT_STREQ(e.what(), c.message);
                    }
                }
                break;
            case Outcome::Null:
                // Null rows expect a different exception type from wrong-type rows, so a null box
                // must not be reported as a failed cast.
                try {
                    c.unbox(c.box);
                    ADD_FAILURE() << "no NullReferenceException";
                } catch (const NullReferenceException& e) {
                    if (*c.message) {
                        EXPECT_STREQ(e.what(), c.message);
                    }
                }
                break;
        }
    }
}

// Both C++ forms of a list of texts name List<String>; its boxes, new instances and element access
// all use the nullable form, so a null element survives whichever way the list was made.
TEST(BoxedTest, TextListsHaveOneRepresentation) {
    using Texts = std::vector<std::optional<std::string>>;
    const Type* list = TypeOf<std::vector<std::string>>();
    // This is an ASSERT because the rest of the test treats both vector forms as one type; going
    // on with two Type objects would make the later checks meaningless.
    ASSERT_EQ(list, TypeOf<Texts>());
    const ListOps* ops = ListOps::For(list);
    ASSERT_NE(ops, nullptr);
    EXPECT_EQ(ops->elementType, Builtin::String());

    // The same list type reached in three ways: from plain texts, from nullable texts, and created
    // from the Type with no C++ element form named.
    const Boxed made[] = {Boxed::From(std::vector<std::string>{"a"}), Boxed::From(Texts{"a"}),
                          list->CreateInstance()};
    for (const Boxed& box : made) {
        SCOPED_TRACE(box.ToString());
        // The list operations work on a bare pointer and cannot check what it points to, so the
        // type has to be confirmed before the first one is called.
        ASSERT_EQ(box.GetType(), list);
        // The boxes start with different contents. Clearing them puts "x" at index 0 and the null
        // at index 1 in each of them.
        ops->clear(box.Pointer());
        ops->add(box.Pointer(), Boxed::From("x"));
        ops->add(box.Pointer(), Boxed());
        EXPECT_TRUE(ops->get(box.Pointer(), 1).IsNull());
        EXPECT_EQ(box.Get<Texts>(), (Texts{"x", std::nullopt}));
        // Plain std::string cannot express null, so the null element reads as "". The nullable
        // read above shows that the list itself still holds a null.
        EXPECT_EQ(box.Get<std::vector<std::string>>(), (std::vector<std::string>{"x", ""}));
        EXPECT_THROW(ops->add(box.Pointer(), Boxed::From(1)), InvalidCastException);
    }
}

// A list type is held in one C++ form only; a second form is refused where it is first named.
TEST(BoxedTest, SecondListFormOfOneTypeIsRefused) {
    // The order matters: the first form named is the one that is kept. Naming the by-value vector
    // here makes the shared_ptr vector the refused one on the next line.
    const Type* byValue = TypeOf<std::vector<Leaf>>();
    EXPECT_THROW(TypeOf<std::vector<std::shared_ptr<Leaf>>>(), std::logic_error);
    // The refused attempt must leave the first registration intact, so the type still leads to the
    // operations for Leaf held by value.
    EXPECT_EQ(ListOps::For(byValue), ListOpsOf<Leaf>());
}

TEST(BoxedTest, IsAndTryGetFollowTheSameRules) {
    Boxed l = Boxed::From(std::int64_t{7});
    // The starting value -1 is a marker: a failed TryGet must leave its output untouched, neither
    // zeroed nor filled with a narrowed 7.
    int i = -1;
    EXPECT_FALSE(l.Is<int>());
    EXPECT_FALSE(l.TryGet(i));
    EXPECT_EQ(i, -1);
    std::int64_t v = 0;
    EXPECT_TRUE(l.TryGet(v));
    EXPECT_EQ(v, 7);
    // Is answers false for a null box even where Get would succeed: Get<std::string> on the same
    // box gives "" and Get<std::optional<int>> gives an empty optional.
    EXPECT_FALSE(Boxed().Is<std::string>());
    EXPECT_FALSE(Boxed().Is<std::optional<int>>());
    EXPECT_TRUE(Boxed::From(Hue::Blue).Is<int>());
    EXPECT_EQ(Boxed::From(Hue::Blue).GetType(), TypeOf<Hue>());
    EXPECT_EQ(Boxed::From(std::optional<int>(4)).GetType(), TypeOf<int>());  // a nullable boxes as its value
    EXPECT_TRUE(Boxed::From(std::optional<int>()).IsNull());
    EXPECT_TRUE(Boxed::From(std::optional<std::string>()).IsNull());
    // An empty text is a value and not null, unlike the empty optional text above.
    EXPECT_FALSE(Boxed::From(std::string()).IsNull());
}

TEST(BoxedTest, RecordsByValueAndByReference) {
    Boxed p = Boxed::From(Point{1, 2});
    EXPECT_EQ(p.GetType(), TypeOf<Point>());
    EXPECT_EQ(p.Get<Point>().y, 2);
    EXPECT_THROW(p.Get<Node>(), InvalidCastException);

    auto leaf = std::make_shared<Leaf>();
    leaf->id = "a";
    // The pointer is converted to the base type before boxing, so the type the box reports must
    // come from the object and not from the static type.
    Boxed asBase = Boxed::From(std::shared_ptr<Node>(leaf));
    EXPECT_EQ(asBase.GetType(), TypeOf<Leaf>());  // the dynamic type
    // Both reads give the address of the original object, so boxing a shared_ptr shares the object
    // rather than copying it.
    EXPECT_EQ(asBase.Get<std::shared_ptr<Node>>().get(), leaf.get());
    EXPECT_EQ(asBase.Get<std::shared_ptr<Leaf>>().get(), leaf.get());
    EXPECT_TRUE(asBase.Is<Node>());
    EXPECT_EQ(asBase.Get<Node>().id, "a");  // a copy of the base part

    Boxed node = Boxed::From(std::make_shared<Node>());
    // The other direction fails: this object really is a Node, so no Leaf pointer can be taken
    // from it.
    EXPECT_THROW(node.Get<std::shared_ptr<Leaf>>(), InvalidCastException);
    // A null box gives a null pointer here without throwing, whereas reading it as a record by
    // value throws. A box of the wrong type still throws.
    EXPECT_EQ(Boxed().Get<std::shared_ptr<Node>>(), nullptr);
    EXPECT_THROW(Boxed::From(5).Get<std::shared_ptr<Node>>(), InvalidCastException);
}

// Boxes of different types are unequal even when the numbers match, as int 3 and long 3 are. Two
// NaN boxes are equal although nan == nan is false in C++, and 0.0 equals -0.0 although their bits
// differ.
TEST(BoxedTest, EqualsIsValueForValuesAndIdentityForReferences) {
    auto leaf = std::make_shared<Leaf>();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* label;
        Boxed a, b;
        bool equal;
    };
    const Case cases[] = {
        {"same ints", Boxed::From(3), Boxed::From(3), true},
        {"int vs long", Boxed::From(3), Boxed::From(std::int64_t{3}), false},
        {"int vs enum", Boxed::From(1), Boxed::From(Hue::Green), false},
        {"float vs double", Boxed::From(1.0f), Boxed::From(1.0), false},
        {"nan", Boxed::From(nan), Boxed::From(nan), true},
        {"zeros", Boxed::From(0.0), Boxed::From(-0.0), true},
        {"texts", Boxed::From("x"), Boxed::From(std::string("x")), true},
        {"null vs null", Boxed(), Boxed(), true},
        {"null vs empty text", Boxed(), Boxed::From(""), false},
        {"value records", Boxed::From(Point{1, 2}), Boxed::From(Point{1, 2}), true},
        {"different value records", Boxed::From(Point{1, 2}), Boxed::From(Point{1, 3}), false},
        {"same reference", Boxed::From(std::shared_ptr<Node>(leaf)), Boxed::From(leaf), true},
        {"equal-looking references", Boxed::From(std::make_shared<Leaf>()),
         Boxed::From(std::make_shared<Leaf>()), false},
        {"lists are references", Boxed::From(std::vector<int>{1}), Boxed::From(std::vector<int>{1}), false},
    };
    // Each pair is compared both ways round, since Equals must be symmetric.
    for (const auto& c : cases) {
        EXPECT_EQ(c.a.Equals(c.b), c.equal) << c.label;
        EXPECT_EQ(c.b.Equals(c.a), c.equal) << c.label;
    }
    // Copying a Boxed copies the reference and not the list, so the copy is equal, while two boxes
    // made from separate but identical vectors are not.
    Boxed list = Boxed::From(std::vector<int>{1});
    Boxed copy = list;
    EXPECT_TRUE(list.Equals(copy));
}

TEST(BoxedTest, ToStringForms) {
    struct Case {
        Boxed box;
        const char* text;
    };
    // Null prints as an empty text. The largest 64-bit value would come out as -1 if it passed
    // through a signed type, and 0.1f would show extra digits if it were printed as a widened
    // double. Hue has no name for 9, so the number is printed, and a Point prints its type name.
    const Case cases[] = {
        {Boxed(), ""},
        {Boxed::From(true), "True"},
        {Boxed::From(false), "False"},
        {Boxed::From(-12), "-12"},
        {Boxed::From(std::uint64_t{18446744073709551615ull}), "18446744073709551615"},
        {Boxed::From(1.5f), "1.5"},
        {Boxed::From(0.1f), "0.1"},
        {Boxed::From(0.1), "0.1"},
        {Boxed::From(std::numeric_limits<double>::infinity()), "Infinity"},
        {Boxed::From(Hue::Blue), "Blue"},
        {Boxed::From(static_cast<Hue>(9)), "9"},
        {Boxed::From("text"), "text"},
        {Boxed::From(Point{}), "BoxTest.Point"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.box.ToString(), c.text);
}

// Thing and OtherThing are siblings under Object, so a handle to one can be read as Object but
// must be refused as the other.
class Thing : public Object {
    ENGINE_TYPE_PLAIN(Thing, Object, "BoxTest.Thing", "Game.Scripts")
};
class OtherThing : public Object {
    ENGINE_TYPE_PLAIN(OtherThing, Object, "BoxTest.OtherThing", "Game.Scripts")
};

TEST(BoxedTest, EngineObjectsBoxAsHandles) {
    Thing thing;
    thing.set_name("t");
    // The handle is typed as Object, yet the box reports Thing, as it does for records boxed
    // through a base pointer. The object lives on the stack, so the box must not own it.
    Boxed b = Boxed::From(Ref<Object>(&thing));
    EXPECT_EQ(b.GetType(), TypeOf<Thing>());
    EXPECT_EQ(b.Get<Ref<Thing>>().Get(), &thing);
    EXPECT_TRUE(b.Is<Ref<Object>>());
    EXPECT_FALSE(b.Is<Ref<OtherThing>>());
    EXPECT_THROW(b.Get<Ref<OtherThing>>(), InvalidCastException);
    // The handles have different static types but refer to the same object, and that identity is
    // what Equals compares.
    EXPECT_TRUE(b.Equals(Boxed::From(Ref<Thing>(&thing))));
    EXPECT_EQ(b.ToString(), "t (BoxTest.Thing)");
    // An empty handle boxes as null, and a null box reads back as an empty handle without
    // throwing, so emptiness survives the round trip.
    EXPECT_TRUE(Boxed::From(Ref<Thing>()).IsNull());
    EXPECT_THROW(Boxed::From(1).Get<Ref<Thing>>(), InvalidCastException);
    EXPECT_FALSE(Boxed().Get<Ref<Thing>>());
    // The box holds a handle: it never unboxes as a shared reference to the object.
    EXPECT_FALSE(b.Is<std::shared_ptr<Thing>>());
    EXPECT_THROW(b.Get<std::shared_ptr<Object>>(), InvalidCastException);
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

TEST(BoxedTest, MathAndDateValues) {
    Boxed v = Boxed::From(Vector3(1, 2, 3));
    // The lookup string is the full type name, a comma and the module name.
    EXPECT_EQ(v.GetType(), Type::Find("Engine.Vector3, Engine"));
    EXPECT_TRUE(v.GetType()->IsValueType());
    EXPECT_FALSE(v.GetType()->IsSerializable());
    EXPECT_EQ(v.Get<Vector3>().z, 3.0f);
    EXPECT_THROW(v.Get<Vector3Int>(), InvalidCastException);
    // Box equality is exact per member, not the approximate operator==.
    EXPECT_FALSE(Boxed::From(Vector3(0, 0, 0)).Equals(Boxed::From(Vector3(1e-7f, 0, 0))));
    // Exact comparison still uses float equality and not raw bits, so 0 and -0 match while a
    // difference of 1e-7 does not.
    EXPECT_TRUE(Boxed::From(Vector3(0, 0, 0)).Equals(Boxed::From(Vector3(-0.0f, 0, 0))));
    EXPECT_EQ(v.ToString(), Vector3(1, 2, 3).ToString());
    std::vector<std::string> names;
    // Fields must come back in this order, so the names are compared as a sequence and not as a
    // set.
    for (const FieldInfo* f : TypeOf<Quaternion>()->Fields()) names.push_back(f->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"x", "y", "z", "w"}));
    Boxed q = TypeOf<Quaternion>()->CreateInstance();
    // Set writes into the instance held by q, so the new w is visible when the box is read
    // afterwards.
    TypeOf<Quaternion>()->FindField("w")->Set(q, Boxed::From(1.0f));
    EXPECT_EQ(q.Get<Quaternion>().w, 1.0f);

    EXPECT_EQ(TypeOf<DateTime>()->FullName(), "System.DateTime");
    EXPECT_EQ(TypeOf<TimeSpan>()->Module(), "mscorlib");
    EXPECT_TRUE(Boxed::From(TimeSpan()).Equals(TypeOf<TimeSpan>()->CreateZeroed()));
    // The element type appears inside the list name with its module, version, culture and key
    // token, so a change to any of these changes the list's full name too.
    EXPECT_EQ(
        TypeOf<std::vector<HumanoidBone>>()->FullName(),
        "System.Collections.Generic.List`1[[Engine.HumanoidBone, Engine, Version=0.0.0.0, Culture=neutral, "
        "PublicKeyToken=null]]");
    EXPECT_EQ(ToString(HumanoidBone::UpperChest), "UpperChest");
}

}  // namespace
}  // namespace Engine
