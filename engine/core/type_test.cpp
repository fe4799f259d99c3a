/*
 * Builds a small hierarchy of described classes and interfaces and checks what the type registry
 * reports about it. The Describe functions supply fields, properties, methods and attributes, and
 * TypeOf registers a type the first time it is used. The tests then go from a Type to its members,
 * or from a text to a Type through Find, and read, write and call through Boxed values. The
 * registered types are shared by the tests, while each test that changes an object makes its own.
 */
#include "engine/core/type.h"

#include <gtest/gtest.h>

#include "engine/core/object.h"

namespace ReflTest {

// Root of the interface chain. Dog reaches it only through IPolygon, so finding it on Dog or Puppy
// shows that base interfaces are followed.
class IShape {
    ENGINE_INTERFACE(IShape, "ReflTest.IShape", "Tarnwick.Core.Runtime")
public:
    virtual ~IShape() = default;
    virtual int Corners() const = 0;
};

// The base interface is stated twice: in C++ and as the last macro argument, which tells the
// registry about it. Virtual inheritance keeps a single IShape in a class that reaches it by
// several paths.
class IPolygon : public virtual IShape {
    ENGINE_INTERFACE(IPolygon, "ReflTest.IPolygon", "Tarnwick.Core.Runtime", IShape)
};

// Implemented by no class here; it serves as the negative case for assignability.
class IUnrelated {
    ENGINE_INTERFACE(IUnrelated, "ReflTest.IUnrelated", "Tarnwick.Core.Runtime")
public:
    virtual ~IUnrelated() = default;
};

// An attribute value, looked up by its C++ type. Animal and Dog both carry one, which lets a test
// see which of the two wins.
struct Label {
    std::string text;
};
// Carried by Animal alone, so finding it on Puppy shows that class attributes are inherited.
struct Order {
    int value;
};

// The initial values matter: tests expect 4 legs and a speed of 1.5 on an untouched object.
class Animal : public Engine::Object {
    ENGINE_TYPE(Animal, Engine::Object, "ReflTest.Animal", "Game.Scripts")
public:
    int _legs = 4;
    float _speed = 1.5f;
    std::string Describe() const { return "animal"; }
    int Legs() const { return _legs; }
    void set_Legs(int v) { _legs = v; }
    int Old() const { return 7; }

    // Left out of Describe, so it doesn't appear among the type's members. The methods write it to
    // show which one ran and with what argument.
    std::string lastCall;
    void Reset() { lastCall = "Reset"; }
    void SetFlag(bool b) { lastCall = b ? "flag:true" : "flag:false"; }
    int Twice(int v) { return 2 * v; }
    void Say(const std::string& s) { lastCall = "say:" + s; }
    static int Count() { return 42; }
};

class Dog : public Animal, public IPolygon {
    ENGINE_TYPE(Dog, Animal, "ReflTest.Dog", "Game.Scripts")
public:
    bool _loyal = true;
    int Corners() const override { return 3; }
};

// Adds no members or attributes of its own, so whatever a test finds on it comes from Dog or
// Animal. The part after the plus sign is its short name.
class Puppy : public Dog {
    ENGINE_TYPE_PLAIN(Puppy, Dog, "ReflTest.Dog+Puppy", "Game.Scripts")
};

// The order of the calls is the order in which Members() lists the entries, so moving a line here
// changes what the member order test sees.
void Animal::Describe(Engine::TypeBuilder<Animal>& t) {
    t.Attribute(Label{"animal"}).Attribute(Order{1}).ExecutionOrder(-5);
    // Not public, and serialized because of SerializeField(). Either former name also finds the
    // field.
    t.Field("_legs", &Animal::_legs)
        .SerializeField()
        .FormerlySerializedAs("legs")
        .FormerlySerializedAs("m_Legs");
    t.Property("Legs", &Animal::Legs, &Animal::set_Legs);
    t.Property("Old", &Animal::Old).Obsolete();
    // Public() alone is enough to make this field serialized.
    t.Field("_speed", &Animal::_speed).Public().Attribute(Label{"speed"});
    t.Method("Reset", &Animal::Reset);
    t.Method("SetFlag", &Animal::SetFlag);
    t.Method("Twice", &Animal::Twice);
    t.Method("Say", &Animal::Say);
    t.Method("Count", &Animal::Count);
}

// Naming IPolygon is enough: IShape comes with it.
void Dog::Describe(Engine::TypeBuilder<Dog>& t) {
    t.Implements<IPolygon>().Attribute(Label{"dog"});
    // Neither Public() nor SerializeField(), so the field is described but not serialized.
    t.Field("_loyal", &Dog::_loyal);
}

}  // namespace ReflTest

namespace Engine {
namespace {
using namespace ReflTest;

TEST(TypeTest, NamesAndModules) {
    struct Case {
        const Type* type;
        const char* full;
        const char* name;
        const char* module;
    };
    // A closed generic's full name carries each argument with its full module text, nested once
    // per level, while Name() stops before the brackets: a list of lists of bool is still
    // "List`1".
    const Case cases[] = {
        {TypeOf<Dog>(), "ReflTest.Dog", "Dog", "Game.Scripts"},
        {TypeOf<Puppy>(), "ReflTest.Dog+Puppy", "Puppy", "Game.Scripts"},
        {TypeOf<int>(), "System.Int32", "Int32", "mscorlib"},
        {TypeOf<bool>(), "System.Boolean", "Boolean", "mscorlib"},
        {TypeOf<float>(), "System.Single", "Single", "mscorlib"},
        {TypeOf<std::string>(), "System.String", "String", "mscorlib"},
        {TypeOf<std::vector<std::uint8_t>>(), "System.Byte[]", "Byte[]", "mscorlib"},
        {TypeOf<Object>(), "Engine.Object", "Object", "Engine"},
        {TypeOf<std::vector<int>>(),
         "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, "
         "PublicKeyToken=b77a5c561934e089]]",
         "List`1", "mscorlib"},
        {TypeOf<std::vector<std::vector<bool>>>(),
         "System.Collections.Generic.List`1[[System.Collections.Generic.List`1[[System.Boolean, mscorlib, "
         "Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089]], mscorlib, Version=4.0.0.0, "
         "Culture=neutral, PublicKeyToken=b77a5c561934e089]]",
         "List`1", "mscorlib"},
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.type, nullptr) << c.full;
        EXPECT_EQ(c.type->FullName(), c.full);
        EXPECT_EQ(c.type->Name(), c.name) << c.full;
        EXPECT_EQ(c.type->Module(), c.module) << c.full;
    }
    EXPECT_EQ(TypeOf<Dog>()->ModuleFullName(),
              "Game.Scripts, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
    EXPECT_EQ(TypeOf<Dog>()->AssemblyQualifiedName(), "ReflTest.Dog, Game.Scripts");
}

// Types register on first use, so each expected type must be touched before Find runs. The table's
// own TypeOf entries do this as well, since the whole array is built before the loop starts.
TEST(TypeTest, FindByNameAndModule) {
    (void)TypeOf<Puppy>();
    (void)TypeOf<std::vector<int>>();
    struct Case {
        const char* text;
        const Type* expected;
    };
    // Spaces around the parts and the version and culture texts don't affect the match, but the
    // module name does, both for the type itself and for a generic argument. Unknown names, empty
    // text and a missing closing bracket give null.
    const Case cases[] = {
        {"ReflTest.Dog", TypeOf<Dog>()},
        {"ReflTest.Dog+Puppy,Game.Scripts", TypeOf<Puppy>()},
        {" ReflTest.Dog , Game.Scripts, Version=1.2.3.4, Culture=neutral", TypeOf<Dog>()},
        {"ReflTest.Dog,Other.Module", nullptr},
        {"ReflTest.Cat", nullptr},
        {"", nullptr},
        {"System.Int32", TypeOf<int>()},
        {"System.Int32, mscorlib", TypeOf<int>()},
        // Closed generics match whatever module text their arguments carry.
        {"System.Collections.Generic.List`1[[System.Int32, mscorlib]]", TypeOf<std::vector<int>>()},
        {"System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, "
         "PublicKeyToken=b77a5c561934e089]], mscorlib",
         TypeOf<std::vector<int>>()},
        {"System.Collections.Generic.List`1[[System.Int32, Wrong.Module]]", nullptr},
        {"System.Collections.Generic.List`1[[ReflTest.Cat, Game.Scripts]]", nullptr},
        {"System.Collections.Generic.List`1", Builtin::ListDefinition()},
        {"System.Collections.Generic.List`1[[System.Int32, mscorlib]", nullptr},
    };
    for (const auto& c : cases) EXPECT_EQ(Type::Find(c.text), c.expected) << c.text;
}

TEST(TypeTest, AssignabilityOverClassesAndInterfaces) {
    struct Case {
        const Type* to;
        const Type* from;
        bool expected;
    };
    const Case cases[] = {
        {TypeOf<Animal>(), TypeOf<Puppy>(), true},
        {TypeOf<Puppy>(), TypeOf<Animal>(), false},
        {TypeOf<Object>(), TypeOf<Dog>(), true},
        {TypeOf<IPolygon>(), TypeOf<Dog>(), true},
        {TypeOf<IShape>(), TypeOf<Puppy>(), true},  // inherited through class and interface
        {TypeOf<IShape>(), TypeOf<IPolygon>(), true},
        {TypeOf<IUnrelated>(), TypeOf<Dog>(), false},
        {TypeOf<IShape>(), TypeOf<Animal>(), false},
        {TypeOf<Dog>(), TypeOf<Dog>(), true},
        {TypeOf<Dog>(), nullptr, false},
        {TypeOf<Boxed>(), TypeOf<int>(), true},
    };
    // A null source is a valid question with the answer false, so the message has to guard against
    // it too.
    for (const auto& c : cases)
        EXPECT_EQ(c.to->IsAssignableFrom(c.from), c.expected)
            << c.to->FullName() << " <- " << (c.from ? c.from->FullName() : "null");
    // Puppy declares no interface itself. The list has the directly implemented one first, then
    // its base.
    EXPECT_EQ(TypeOf<Puppy>()->Interfaces(),
              (std::vector<const Type*>{TypeOf<IPolygon>(), TypeOf<IShape>()}));
    EXPECT_TRUE(TypeOf<Puppy>()->IsSubclassOf(TypeOf<Animal>()));
    // IsSubclassOf is strict, so a type is not its own subclass, whereas AllDerivedFrom below
    // includes the type it starts from.
    EXPECT_FALSE(TypeOf<Animal>()->IsSubclassOf(TypeOf<Animal>()));
    EXPECT_EQ(Type::AllDerivedFrom(TypeOf<Animal>()),
              (std::vector<const Type*>{TypeOf<Animal>(), TypeOf<Dog>(), TypeOf<Puppy>()}));
}

TEST(TypeTest, CategoryFlags) {
    EXPECT_TRUE(TypeOf<Dog>()->IsEngineObject());
    EXPECT_FALSE(TypeOf<Dog>()->IsSaveRecord());
    // Dog has serialized fields, yet the type itself is not flagged serializable: the two are
    // separate.
    EXPECT_FALSE(TypeOf<Dog>()->IsSerializable());
    EXPECT_FALSE(TypeOf<Dog>()->IsComponent());
    EXPECT_TRUE(TypeOf<IShape>()->IsInterface());
    EXPECT_TRUE(TypeOf<IShape>()->IsAbstract());
    EXPECT_TRUE(TypeOf<int>()->IsValueType());
    EXPECT_FALSE(TypeOf<std::string>()->IsValueType());
    EXPECT_TRUE(TypeOf<std::string>()->IsSerializable());
    EXPECT_TRUE(TypeOf<std::vector<int>>()->IsGenericType());
    EXPECT_FALSE(TypeOf<std::vector<int>>()->IsGenericTypeDefinition());
    EXPECT_EQ(TypeOf<std::vector<int>>()->GenericTypeDefinition(), Builtin::ListDefinition());
    EXPECT_EQ(TypeOf<std::vector<int>>()->GenericArguments(), std::vector<const Type*>{TypeOf<int>()});
    EXPECT_TRUE(Builtin::ListDefinition()->IsGenericTypeDefinition());
    // With a start position of 0, rfind can match only at the beginning, so a result of 0 means
    // the name starts with this prefix.
    EXPECT_EQ(TypeOf<std::optional<int>>()->FullName().rfind("System.Nullable`1[[System.Int32, mscorlib", 0),
              0u);
    EXPECT_EQ(
        Builtin::HashSetOfInt32()->FullName(),
        "System.Collections.Generic.HashSet`1[[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, "
        "PublicKeyToken=b77a5c561934e089]]");
    EXPECT_EQ(TypeOf<Dog>()->ExecutionOrder(), -5);  // inherited from the base
}

TEST(TypeTest, FieldsInDeclarationOrderBaseFirst) {
    const Type* t = TypeOf<Dog>();
    std::vector<std::string> names;
    for (const FieldInfo* f : t->Fields()) names.push_back(f->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"_legs", "_speed", "_loyal"}));

    std::vector<std::string> members;
    for (const MemberInfo* m : t->Members()) members.push_back(m->Name());
    // Fields, properties and methods are mixed in Describe order, with Animal's entries before
    // Dog's.
    EXPECT_EQ(members, (std::vector<std::string>{"_legs", "Legs", "Old", "_speed", "Reset", "SetFlag",
                                                 "Twice", "Say", "Count", "_loyal"}));

    // Searched by a former name on the derived type: the result is the field under its current
    // name, still declared by Animal.
    const FieldInfo* legs = t->FindField("m_Legs");
    ASSERT_NE(legs, nullptr);
    EXPECT_EQ(legs->Name(), "_legs");
    EXPECT_EQ(legs->FormerNames(), (std::vector<std::string>{"legs", "m_Legs"}));
    EXPECT_EQ(legs->FieldType(), TypeOf<int>());
    EXPECT_EQ(legs->DeclaringType(), TypeOf<Animal>());
    EXPECT_EQ(t->FindField("nope"), nullptr);

    struct Flags {
        const char* name;
        bool isPublic;
        bool serialized;
    };
    for (const Flags& c :
         {Flags{"_legs", false, true}, Flags{"_speed", true, true}, Flags{"_loyal", false, false}}) {
        const FieldInfo* f = t->FindField(c.name);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->IsPublic(), c.isPublic) << c.name;
        EXPECT_EQ(f->IsSerialized(), c.serialized) << c.name;
    }
    EXPECT_EQ(t->FindField("_speed")->Attribute<Label>()->text, "speed");
    // A field without the attribute gives null; the Label on its class is not used instead.
    EXPECT_EQ(t->FindField("_legs")->Attribute<Label>(), nullptr);
}

TEST(TypeTest, FieldGetSetThroughObjects) {
    Dog dog;
    const Type* t = dog.GetType();
    t->FindField("_legs")->Set(dog, Boxed::From(3));
    t->FindField("_loyal")->Set(dog, Boxed::From(false));
    EXPECT_EQ(dog._legs, 3);
    EXPECT_FALSE(dog._loyal);
    EXPECT_EQ(t->FindField("_speed")->Get(dog).Get<float>(), 1.5f);
    // Exact unboxing on set: a Double is not a Single, the field keeps its value.
    EXPECT_THROW(t->FindField("_speed")->Set(dog, Boxed::From(2.0)), InvalidCastException);
    EXPECT_EQ(dog._speed, 1.5f);
    // A field of Dog on another class's object.
    Animal animal;
    // The object must be of the field's declaring class or derive from it. _loyal belongs to Dog,
    // so an Animal is refused, while _legs, also found through Dog's type, works because Animal
    // declares it.
    EXPECT_THROW(t->FindField("_loyal")->Get(animal), ArgumentException);
    EXPECT_EQ(t->FindField("_legs")->Get(animal).Get<int>(), 4);
}

TEST(TypeTest, PropertiesAndMethods) {
    Puppy p;
    const Type* t = p.GetType();
    const PropertyInfo* legs = t->FindProperty("Legs");
    ASSERT_NE(legs, nullptr);
    EXPECT_TRUE(legs->CanRead());
    EXPECT_TRUE(legs->CanWrite());
    EXPECT_FALSE(legs->IsObsolete());
    EXPECT_EQ(legs->PropertyType(), TypeOf<int>());
    legs->SetValue(p, Boxed::From(6));
    EXPECT_EQ(legs->GetValue(p).Get<int>(), 6);
    const PropertyInfo* old = t->FindProperty("Old");
    EXPECT_TRUE(old->IsObsolete());
    EXPECT_FALSE(old->CanWrite());
    EXPECT_THROW(old->SetValue(p, Boxed::From(1)), InvalidOperationException);

    struct Call {
        const char* method;
        Boxed argument;
        std::string lastCall;
        Boxed result;
    };
    // An empty Boxed stands for no argument and also for the result of a void method.
    const Call calls[] = {
        {"Reset", {}, "Reset", {}},
        {"SetFlag", Boxed::From(true), "flag:true", {}},
        {"Say", Boxed::From("hi"), "say:hi", {}},
        {"Twice", Boxed::From(21), "", Boxed::From(42)},
        {"Count", {}, "", Boxed::From(42)},
    };
    for (const auto& c : calls) {
        // Without this, a method that doesn't write lastCall would show the previous one's text:
        // Twice would still see "say:hi".
        p.lastCall.clear();
        const MethodInfo* m = t->FindMethod(c.method);
        ASSERT_NE(m, nullptr) << c.method;
        Boxed r = m->Invoke(p, c.argument);
        EXPECT_EQ(p.lastCall, c.lastCall) << c.method;
        EXPECT_TRUE(r.Equals(c.result)) << c.method << " returned " << r.ToString();
    }
    EXPECT_TRUE(t->FindMethod("Count")->IsStatic());
    // A static method needs no object, so an empty Instance is accepted.
    EXPECT_EQ(t->FindMethod("Count")->Invoke(Instance()).Get<int>(), 42);
    EXPECT_EQ(t->FindMethod("SetFlag")->ParameterType(), TypeOf<bool>());
    EXPECT_EQ(t->FindMethod("Say", TypeOf<std::string>())->Name(), "Say");
    // The parameter type narrows the search, so no match gives null. A null parameter type, as
    // below, finds the method without parameters.
    EXPECT_EQ(t->FindMethod("Say", TypeOf<int>()), nullptr);
    EXPECT_EQ(t->FindMethod("Reset", nullptr)->ParameterCount(), 0);
    EXPECT_EQ(t->FindMethod("Twice")->ReturnType(), TypeOf<int>());
    EXPECT_EQ(t->FindMethod("Reset")->ReturnType(), nullptr);
    // Arguments are unboxed exactly: a Single is not converted to the Int32 that Twice takes.
    EXPECT_THROW(t->FindMethod("Twice")->Invoke(p, Boxed::From(1.0f)), InvalidCastException);
}

TEST(TypeTest, ClassAttributesNearestWins) {
    EXPECT_EQ(TypeOf<Puppy>()->Attribute<Label>()->text, "dog");
    EXPECT_EQ(TypeOf<Animal>()->Attribute<Label>()->text, "animal");
    EXPECT_EQ(TypeOf<Puppy>()->Attribute<Order>()->value, 1);
    EXPECT_EQ(TypeOf<Puppy>()->Attribute<int>(), nullptr);
    // Two entries, not three: Dog's Label replaces Animal's, and the inherited Order follows it.
    // The values are untyped pointers, so the casts below depend on this order.
    auto all = TypeOf<Dog>()->Attributes();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(static_cast<const Label*>(all[0].value.get())->text, "dog");
    EXPECT_EQ(static_cast<const Order*>(all[1].value.get())->value, 1);
}

}  // namespace
}  // namespace Engine
