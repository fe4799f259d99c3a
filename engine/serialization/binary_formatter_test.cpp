// Typed reading and writing: member adaptation, binders, the allow-list, shapes and round trips.
#include <gtest/gtest.h>

#include "engine/core/config_asset.h"
#include "engine/serialization/binary_formatter.h"
#include "engine/serialization/nrbf_graph_builder_test_util.h"
#include "engine/serialization/nrbf_reader.h"
#include "engine/serialization/nrbf_writer.h"
#include "engine/serialization/on_deserializing.h"
#include "engine/serialization/save_test_types.h"
#include "engine/serialization/standard_surrogates.h"
#include "engine/serialization/typed_test_util.h"

namespace FormatterTest {
using Engine::Boxed;
using Engine::TypeBuilder;

// A record with a before-deserialization hook on its base.
struct AdaptableBase {
    ENGINE_RECORD_POLY(AdaptableBase, void, "FormatterTest.AdaptableBase", "Game.Scripts.Runtime")
    virtual ~AdaptableBase() = default;
    // The hook is a plain method that forwards to a virtual one. It is registered once, on the
    // base, and still runs the defaults of the derived record.
    void SetDefaultValue() { ApplyDefaults(); }
    virtual void ApplyDefaults() {}
};
// Adaptable does not repeat this registration, so its tests also show that hooks of a base run for
// a derived record.
void AdaptableBase::Describe(TypeBuilder<AdaptableBase>& t) {
    t.SaveRecord();
    t.Method("SetDefaultValue", &AdaptableBase::SetDefaultValue).Attribute(Engine::OnDeserializing{});
}

// The initial values differ from zero, from the hook's values and from the stored ones, so a test
// can tell where a result came from. Count, for example, is 7 from the constructor, 0 when zeroed
// and 3 from the stream.
struct Adaptable : AdaptableBase {
    ENGINE_RECORD_POLY(Adaptable, AdaptableBase, "FormatterTest.Adaptable", "Game.Scripts.Runtime")
    int Count = 7;
    int Bonus = 0;
    std::string Label;
    // The hook leaves this field alone, so without a stored value it shows whether the record was
    // really zeroed: 0 if so, 9 if the constructor's value survived.
    int Extra = 9;
    // Left out of Describe, so no stream member can fill it; it holds what Count was at the moment
    // the hook ran.
    int countSeenByHook = -1;
    void ApplyDefaults() override {
        countSeenByHook = Count;
        Bonus = 5;
        Label = "default";
    }
};
void Adaptable::Describe(TypeBuilder<Adaptable>& t) {
    t.SaveRecord();
    t.Field("Count", &Adaptable::Count).Public();
    t.Field("Bonus", &Adaptable::Bonus).Public();
    t.Field("Label", &Adaptable::Label).Public();
    t.Field("Extra", &Adaptable::Extra).Public();
}

// Described but not on the save allow-list.
struct NotSaved {
    ENGINE_RECORD(NotSaved, void, "FormatterTest.NotSaved", "Game.Scripts.Runtime")
    int a = 1;
};
// There is no SaveRecord call here. The registry can find the type by name, but both reading and
// writing refuse it.
void NotSaved::Describe(TypeBuilder<NotSaved>& t) {
    t.Field("a", &NotSaved::a).Public();
}

struct Inner {
    ENGINE_RECORD(Inner, void, "FormatterTest.Inner", "Game.Scripts.Runtime")
    int level = 0;
    std::string tag;
};
void Inner::Describe(TypeBuilder<Inner>& t) {
    // Marked as a value type, matching the way Profile holds it: inline and not behind a pointer.
    t.ValueType().SaveRecord();
    t.Field("level", &Inner::level).Public();
    t.Field("tag", &Inner::tag).Public();
}

// One field of every kind a save record holds.
struct Profile {
    // The plus sign is how .NET names a class nested in another, so this record also covers such a
    // name on its way out and back.
    ENGINE_RECORD(Profile, void, "FormatterTest.Outer+Profile", "Game.Scripts.Runtime")
    std::optional<int> best;
    // Stays unset in the round trip test while best gets 12, so both states of an optional number
    // are covered. The text nick is left unset in the same way.
    std::optional<int> worst;
    SaveTest::Kind mood = SaveTest::Kind::None;
    Inner inner;
    std::vector<SaveTest::Kind> kinds;
    Engine::IntSet picks;
    Engine::Vector3 position;
    std::optional<std::string> nick;
    Boxed any;
    std::vector<std::uint8_t> blob;
    Engine::DateTime when;
    double ratio = 0;
};
// The formatter writes described fields only, so a field added to the struct needs a line here as
// well.
void Profile::Describe(TypeBuilder<Profile>& t) {
    t.SaveRecord();
    t.Field("best", &Profile::best).Public();
    t.Field("worst", &Profile::worst).Public();
    t.Field("mood", &Profile::mood).Public();
    t.Field("inner", &Profile::inner).Public();
    t.Field("kinds", &Profile::kinds).Public();
    t.Field("picks", &Profile::picks).Public();
    t.Field("position", &Profile::position).Public();
    t.Field("nick", &Profile::nick).Public();
    t.Field("any", &Profile::any).Public();
    t.Field("blob", &Profile::blob).Public();
    t.Field("when", &Profile::when).Public();
    t.Field("ratio", &Profile::ratio).Public();
}

// A linked record, used to build shared objects, chains and rings.
struct Node {
    ENGINE_RECORD(Node, void, "FormatterTest.Node", "Game.Scripts.Runtime")
    int id = 0;
    // An owning link: nodes in a ring keep each other alive until one link is reset.
    std::shared_ptr<Node> next;
};
void Node::Describe(TypeBuilder<Node>& t) {
    t.SaveRecord();
    t.Field("id", &Node::id).Public();
    t.Field("next", &Node::next).Public();
}
}  // namespace FormatterTest

namespace Engine {
namespace {

using namespace FormatterTest;
using GraphTesting::F32;
using GraphTesting::GraphBuilder;
using GraphTesting::I32;
using GraphTesting::kGameLibrary;

template <class T>
Boxed Shared(T value) {
    return Boxed::From(std::make_shared<T>(std::move(value)));
}

// Each test gets a new formatter, so a binder set in one test does not reach the next.
struct Formatter : ::testing::Test {
    BinaryFormatter formatter;
    void SetUp() override {
        // Several tests name their classes only as text inside a graph, so these types must be
        // registered before anything is read.
        SaveTest::RegisterAll();
        (void)TypeOf<Adaptable>();
        (void)TypeOf<NotSaved>();
        AddStandardSurrogates(formatter);
    }
    // Goes all the way through bytes, so the wire reader and writer are covered together with the
    // typed layer.
    Boxed RoundTrip(const Boxed& v) { return formatter.Deserialize(formatter.Serialize(v)); }
};

// ---- members: hook, missing, extra ----

TEST_F(Formatter, RecordsTakeHookDefaultsForMissingMembersAndIgnoreExtraOnes) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, bool>> members;  // (name, stored) in the stream
        int count, bonus, extra;
        const char* label;
    };
    // With only Count stored, Count is 3 from the stream, Bonus 5 and Label "default" from the
    // hook, and Extra 0 because nothing sets it. The newer stream gives the same result, as Gone
    // and Later have no field to go to. In the current stream the stored values replace those of
    // the hook.
    const Case cases[] = {
        {"older stream", {{"Count", true}}, 3, 5, 0, "default"},
        {"current stream",
         {{"Count", true}, {"Bonus", true}, {"Label", true}, {"Extra", true}},
         3,
         8,
         2,
         "stored"},
        {"newer stream", {{"Gone", true}, {"Count", true}, {"Later", true}}, 3, 5, 0, "default"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GraphBuilder b;
        std::vector<std::pair<std::string, NrbfValue>> members;
        for (auto& [name, stored] : c.members) {
            // The type of each value must fit its field, or the record would be refused. The names
            // without a number, Label among them, get a text.
            if (name == "Count")
                members.emplace_back(name, I32(3));
            else if (name == "Bonus")
                members.emplace_back(name, I32(8));
            else if (name == "Extra")
                members.emplace_back(name, I32(2));
            else
                members.emplace_back(name, b.Str("stored"));
        }
        Boxed box = formatter.FromGraph(b.Root(b.Class("FormatterTest.Adaptable", kGameLibrary, members)));
        // A record that is not a value type comes back behind a shared_ptr.
        auto a = box.Get<std::shared_ptr<Adaptable>>();
        ASSERT_TRUE(a);
        // Zero proves two things at once: the constructor's 7 was gone, and the stored 3 had not
        // arrived yet.
        EXPECT_EQ(a->countSeenByHook, 0) << "the hook runs on the zeroed record";
        EXPECT_EQ(a->Count, c.count);
        EXPECT_EQ(a->Bonus, c.bonus);
        EXPECT_EQ(a->Label, c.label);
        EXPECT_EQ(a->Extra, c.extra)
            << "a member the stream lacks keeps its zero, not the constructor's value";
    }
}

TEST_F(Formatter, AMemberOfTheWrongTypeIsRefused) {
    struct Case {
        const char* member;
        // A function and not a ready value, because a text or a class has to be made by the
        // builder of the graph that will hold it.
        NrbfValue (*value)(GraphBuilder&);
    };
    // Nothing is converted to fit: Count is an Int32 and refuses an Int64 even though 3 would fit,
    // and it refuses the text "3" and null as well. Label refuses a number and also an object of
    // another class.
    const Case cases[] = {
        {"Count", [](GraphBuilder&) { return F32(1.5f); }},
        {"Count", [](GraphBuilder&) { return NrbfValue::Of(NrbfPrimitive::Int64(3)); }},
        {"Count", [](GraphBuilder&) { return NrbfValue::Null(); }},
        {"Count", [](GraphBuilder& b) { return b.Str("3"); }},
        {"Label", [](GraphBuilder&) { return I32(1); }},
        {"Label",
         [](GraphBuilder& b) { return b.Class("Game.Scripts.Runtime.Items.RuntimeItem", kGameLibrary, {}); }},
    };
    for (const Case& c : cases) {
        GraphBuilder b;
        NrbfValue v = c.value(b);
        // The members left out are no error in themselves, as the test above shows, so a refusal
        // here comes from the one member given.
        NrbfGraph g = b.Root(b.Class("FormatterTest.Adaptable", kGameLibrary, {{c.member, v}}));
        EXPECT_THROW(formatter.FromGraph(g), SerializationException) << c.member;
    }
}

// ---- binder and allow-list ----

// Library conversions, then text renames over both names, then the registry.
class RenamingBinder : public IBinder {
public:
    // Compared with the whole library name, whereas the renames below replace parts of both names.
    std::vector<std::pair<std::string, std::string>> libraries;
    std::vector<std::pair<std::string, std::string>> renames;
    const Type* BindToType(const std::string& library, const std::string& typeName) override {
        std::string lib = library, name = typeName;
        for (auto& [from, to] : libraries)
            if (lib == from) {
                // Stops at the first match, so a converted library is not converted again by a
                // later pair.
                lib = to;
                break;
            }
        // The renames run in order, each on the result of the one before, so their order can
        // matter.
        for (auto& [from, to] : renames) {
            lib = Replace(lib, from, to);
            name = Replace(name, from, to);
        }
        return BinaryFormatter::ResolveType(lib, name);
    }
    static std::string Replace(std::string s, const std::string& from, const std::string& to) {
        // The search resumes behind the inserted text, so a replacement that contains the searched
        // text is not replaced again: "x" to "xx" turns "x.x" into "xx.x", goes on at position 2
        // and ends with "xx.xx". The searched text must not be empty, since an empty one is found
        // at every position and the loop would not end.
        for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
            s.replace(at, from.size(), to);
        return s;
    }
};

TEST_F(Formatter, ABinderRenamesClassesAndGenericArguments) {
    auto binder = std::make_shared<RenamingBinder>();
    const std::string oldLib = "Old.Lib, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    // The record below names its library directly and is served by this conversion. The list has
    // an empty library and carries the old one inside its type name, which only the "Old.Lib"
    // rename reaches.
    binder->libraries = {{oldLib, kGameLibrary}};
    binder->renames = {{"Old.Items.", "FormatterTest."},
                       {"Old.Kinds.", "Game.Scripts.Runtime.Items."},
                       {"Old.Lib", "Game.Scripts.Runtime"}};
    formatter.SetBinder(binder);

    GraphBuilder b;
    NrbfGraph record = b.Root(b.Class("Old.Items.Adaptable", oldLib, {{"Count", I32(4)}}));
    auto a = formatter.FromGraph(record).Get<std::shared_ptr<Adaptable>>();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->Count, 4);
    // Not in the stream, so 5 shows that the hook also runs for a class found under a new name.
    EXPECT_EQ(a->Bonus, 5);

    // The argument's namespace and library are inside the list's name.
    GraphBuilder l;
    NrbfValue kinds = l.Array(NrbfMemberType::Class("Old.Kinds.Kind", oldLib),
                              {l.Class("Old.Kinds.Kind", oldLib, {{"value__", I32(7)}})});
    // The list is given with the member names "_items" and "_size", which are accepted like the
    // "items" and "size" the formatter writes itself. "_version" plays no part in the result.
    NrbfGraph list = l.Root(l.Class("System.Collections.Generic.List`1[[Old.Kinds.Kind, " + oldLib + "]]", "",
                                    {{"_items", kinds}, {"_size", I32(1)}, {"_version", I32(1)}}));
    EXPECT_EQ(Testing::BoxedDifference(formatter.FromGraph(list),
                                       Boxed::From(std::vector<SaveTest::Kind>{SaveTest::Kind::Hand})),
              "");
}

// Sends one name to a type of its choice.
class FixedBinder : public IBinder {
public:
    explicit FixedBinder(const Type* t) : _t(t) {}
    const Type* BindToType(const std::string&, const std::string& typeName) override {
        // Other names get nullptr and are left to the registry.
        return typeName == "Looks.Harmless" ? _t : nullptr;
    }

private:
    const Type* _t;
};

// The allow-list is applied to the type the binder returns and not to the name in the stream, so a
// binder can rename classes but cannot admit new ones.
TEST_F(Formatter, OnlySaveTypesAreCreatedAlsoAfterRenaming) {
    const char* refused = "may not be created from a save stream";
    const char* unknown = "Unable to load type";
    struct Case {
        const char* name;
        const char* library;
        const Type* bindTo;
        const char* error;
    };
    // The two messages separate the outcomes: "refused" means a type was found but is no save
    // type, "unknown" that nothing was found for the pair. Adaptable under another library is
    // unknown, because name and library have to match together.
    const Case cases[] = {
        {"Engine.ConfigAsset", "Engine, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null", nullptr,
         refused},
        {"Engine.Object", "Engine", nullptr, refused},
        {"Looks.Harmless", kGameLibrary, TypeOf<ConfigAsset>(), refused},
        {"Looks.Harmless", kGameLibrary, TypeOf<NotSaved>(), refused},
        {"FormatterTest.NotSaved", kGameLibrary, nullptr, refused},
        {"Nobody.Knows", kGameLibrary, nullptr, unknown},
        // Right name, wrong library.
        {"FormatterTest.Adaptable", "Other.Lib, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null",
         nullptr, unknown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A formatter of its own for each case, so a binder from one case does not answer for the
        // next.
        BinaryFormatter f;
        if (c.bindTo) f.SetBinder(std::make_shared<FixedBinder>(c.bindTo));
        GraphBuilder b;
        // The class has no members, so the error can only concern its type.
        NrbfGraph g = b.Root(b.Class(c.name, c.library, {}));
        // Written out instead of EXPECT_THROW because the message must be checked too; both
        // outcomes throw the same exception type.
        try {
            f.FromGraph(g);
            ADD_FAILURE() << "created";
        } catch (const SerializationException& e) {
            EXPECT_NE(e.Message().find(c.error), std::string::npos) << e.Message();
        }
    }
}

TEST_F(Formatter, WritingRefusesWhatCannotBeRead) {
    // Declared before the boxes that refer to it, so it outlives them.
    ConfigAsset asset;
    // The last value hides the asset inside an entry, so the refusal has to work for nested values
    // and not just for the root.
    const Boxed refused[] = {
        Boxed::From(Ref<ConfigAsset>(&asset)),
        Boxed::From(std::make_shared<NotSaved>()),
        BoxedArray::From(std::vector<SaveTest::Entry>{{"asset", Boxed::From(Ref<ConfigAsset>(&asset))}}),
    };
    for (const Boxed& v : refused)
        EXPECT_THROW(formatter.Serialize(v), SerializationException) << v.GetType()->FullName();
    // Kept out of the loop since a null root has an exception type of its own, and no type whose
    // name could be printed.
    EXPECT_THROW(formatter.Serialize(Boxed()), ArgumentNullException);
}

// ---- shapes written ----

TEST_F(Formatter, WritesTheLayersShapes) {
    const std::string mscorlib =
        "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
    const auto i32 = NrbfMemberType::Primitive(NrbfPrimitiveType::Int32);
    const auto f32 = NrbfMemberType::Primitive(NrbfPrimitiveType::Single);
    struct Case {
        Boxed value;
        // An empty library stands for the core library, as for List; HashSet lives in System.Core
        // and names it.
        std::string name, library;
        std::vector<std::string> members;
        std::vector<NrbfMemberType> types;
    };
    // The names are what a reader resolves, so they are compared in full, with each generic
    // argument carrying its own library. The empty list of Kind shows that the item array's type
    // comes from the list's type and not from its elements.
    const std::vector<Case> cases = {
        {Boxed::From(SaveTest::Kind::Hand),
         "Game.Scripts.Runtime.Items.Kind",
         kGameLibrary,
         {"value__"},
         {i32}},
        {Boxed::From(std::vector<int>{1, 2}),
         "System.Collections.Generic.List`1[[System.Int32, " + mscorlib + "]]",
         "",
         {"items", "size"},
         {NrbfMemberType::PrimitiveArray(NrbfPrimitiveType::Int32), i32}},
        {Boxed::From(std::vector<std::string>{"a"}),
         "System.Collections.Generic.List`1[[System.String, " + mscorlib + "]]",
         "",
         {"items", "size"},
         {NrbfMemberType::StringArray(), i32}},
        {Boxed::From(std::vector<SaveTest::Kind>{}),
         std::string("System.Collections.Generic.List`1[[Game.Scripts.Runtime.Items.Kind, ") + kGameLibrary +
             "]]",
         "",
         {"items", "size"},
         {NrbfMemberType::Class("Game.Scripts.Runtime.Items.Kind[]", kGameLibrary), i32}},
        {Boxed::From(IntSet{5, 1, 3}),
         "System.Collections.Generic.HashSet`1[[System.Int32, " + mscorlib + "]]",
         "System.Core, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089",
         {"elements"},
         {NrbfMemberType::PrimitiveArray(NrbfPrimitiveType::Int32)}},
        {Boxed::From(Vector3(1, 2, 3)),
         "Engine.Vector3",
         "Engine, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null",
         {"x", "y", "z"},
         {f32, f32, f32}},
        {Boxed::From(Vector3Int(1, 2, 3)),
         "Engine.Vector3Int",
         "Engine, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null",
         {"x", "y", "z"},
         {i32, i32, i32}},
        {Boxed::From(Quaternion(0, 0, 0, 1)),
         "Engine.Quaternion",
         "Engine, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null",
         {"x", "y", "z", "w"},
         {f32, f32, f32, f32}},
        {Boxed::From(SaveTest::Entry{"k", Boxed::From(1)}),
         "Tarnwick.Saving.Runtime.AdaptableSave+Entry",
         "Tarnwick.Saving.Runtime, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null",
         {"key", "value"},
         {NrbfMemberType::String(), NrbfMemberType::Object()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NrbfGraph g = formatter.ToGraph(c.value);
        const NrbfClass* root = g.Root().AsClass();
        ASSERT_TRUE(root);
        EXPECT_EQ(root->info->name, c.name);
        EXPECT_EQ(root->info->library, c.library);
        // Compared as ordered lists, so a change in the order of the members fails as well.
        EXPECT_EQ(root->info->memberNames, c.members);
        EXPECT_EQ(root->info->memberTypes, c.types);
    }

    // A set's elements in insertion order; a list's items and size.
    NrbfGraph set = formatter.ToGraph(Boxed::From(IntSet{5, 1, 3}));
    // The first member holds a reference and not the array itself, so its id is looked up in the
    // graph. The elements are 5, 1, 3 as inserted and not sorted.
    EXPECT_EQ(set.At(set.Root().AsClass()->values[0].id).AsArray()->elements,
              (std::vector<NrbfValue>{I32(5), I32(1), I32(3)}));
    NrbfGraph list = formatter.ToGraph(Boxed::From(std::vector<int>{4, 6}));
    EXPECT_EQ(list.At(list.Root().AsClass()->values[0].id).AsArray()->elements,
              (std::vector<NrbfValue>{I32(4), I32(6)}));
    // The size is stored in the class itself, so it can be compared without a lookup.
    EXPECT_EQ(list.Root().AsClass()->values[1], I32(2));
}

// ---- round trips ----

TEST_F(Formatter, ValuesComeBackWithTheirExactTypes) {
    // Fills ten of the twelve fields; worst and nick stay null to cover the empty optionals.
    Profile p;
    p.best = 12;
    p.mood = SaveTest::Kind::Weapon;
    p.inner = Inner{3, "in"};
    p.kinds = {SaveTest::Kind::Hand, SaveTest::Kind::None};
    p.picks = IntSet{9, 2};
    p.position = Vector3(1, -2, 0.5f);
    p.any = Boxed::From(std::vector<bool>{true});
    p.blob = {0, 255, 7};
    p.when = DateTime(639342288000000000, DateTimeKind::Local);
    p.ratio = -0.125;
    // Some values sit where a careless path would change them: -9000000000 needs 64 bits,
    // 4000000000 is above the Int32 maximum of 2147483647, and the lists mix null with empty text,
    // which must stay distinct. NaN is not equal to itself, so the comparison cannot rest on ==
    // alone. The default Profile adds a record with nothing set.
    const Boxed values[] = {
        Boxed::From(42),
        Boxed::From(int64_t{-9000000000}),
        Boxed::From(1.5f),
        Boxed::From(std::numeric_limits<double>::quiet_NaN()),
        Boxed::From(true),
        Boxed::From(std::uint8_t{200}),
        Boxed::From(std::uint32_t{4000000000u}),
        Boxed::From(DateTime(639342288000000000, DateTimeKind::Local)),
        Boxed::From(TimeSpan(-36000000000)),
        Boxed::From("text"),
        Boxed::From(SaveTest::Kind::Hand),
        Boxed::From(HumanoidBone::Head),
        Boxed::From(Vector3(1.5f, -2, 3.25f)),
        Boxed::From(Vector3Int(-1, 0, 7)),
        Boxed::From(Quaternion(0, 0.70710677f, 0, 0.70710677f)),
        Boxed::From(std::vector<int>{1, 2, 3}),
        Boxed::From(std::vector<std::string>{"a", "", "b"}),
        Boxed::From(std::vector<std::optional<std::string>>{"a", std::nullopt, ""}),
        Boxed::From(std::vector<bool>{}),
        Boxed::From(std::vector<SaveTest::Kind>{SaveTest::Kind::Weapon}),
        Boxed::From(std::vector<HumanoidBone>{HumanoidBone::Hips, HumanoidBone::Jaw}),
        Boxed::From(std::vector<Vector3>{Vector3(1, 2, 3)}),
        Boxed::From(std::vector<Boxed>{Boxed::From(1), Boxed(), Boxed::From("x")}),
        Boxed::From(IntSet{5, 1, 3}),
        Boxed::From(IntSet{}),
        Boxed::From(std::vector<std::uint8_t>{1, 2, 3}),
        BoxedArray::From(std::vector<int>{4, 5, 6}),
        BoxedArray::From(std::vector<std::optional<std::string>>{"a", std::nullopt}),
        BoxedArray::Make(Builtin::Object(),
                         {Boxed::From(1), Boxed::From("two"), Boxed(), Boxed::From(SaveTest::Kind::Hand),
                          Boxed::From(Vector3(0, 1, 0)), BoxedArray::From(std::vector<float>{2})}),
        BoxedArray::From(std::vector<SaveTest::Entry>{{"profile", Boxed::From(p)}, {"none", Boxed()}}),
        Boxed::From(p),
        Boxed::From(Profile{}),
    };
    for (const Boxed& v : values) {
        SCOPED_TRACE(v.GetType()->FullName());
        // The original is the expected value, and an exception from either direction fails the
        // test under the type name traced above.
        EXPECT_EQ(Testing::BoxedDifference(RoundTrip(v), v), "");
    }
}

TEST_F(Formatter, SharedRecordsStaySharedAndCyclesAreRefused) {
    auto shared = std::make_shared<Node>(Node{1, nullptr});
    Boxed entries = BoxedArray::From(
        std::vector<SaveTest::Entry>{{"a", Boxed::From(shared)}, {"b", Boxed::From(shared)}});
    auto back = BoxedArray::To<SaveTest::Entry>(RoundTrip(entries));
    ASSERT_EQ(back.size(), 2u);
    // Two null pointers would also be equal, so this check has to go with the next one.
    EXPECT_NE(back[0].value.Pointer(), nullptr);
    EXPECT_EQ(back[0].value.Pointer(), back[1].value.Pointer());

    // A chain is fine; a ring could not be read back, so it is not written.
    auto head = std::make_shared<Node>(Node{1, std::make_shared<Node>(Node{2, shared})});
    EXPECT_EQ(Testing::BoxedDifference(RoundTrip(Boxed::From(head)), Boxed::From(head)), "");
    // Built in two steps because a ring needs its first node to exist before the second can point
    // back: 3 to 4 and back to 3.
    auto ring = std::make_shared<Node>(Node{3, nullptr});
    ring->next = std::make_shared<Node>(Node{4, ring});
    EXPECT_THROW(formatter.Serialize(Boxed::From(ring)), SerializationException);
    // Breaks the ring by hand; the two nodes own each other and would otherwise never be freed.
    ring->next->next.reset();
}

TEST_F(Formatter, JaggedArraysAreWrittenAsTheFormatDefinesThem) {
    // The first value has a null between its inner arrays, which must come back as null and not as
    // an empty array.
    const Boxed values[] = {
        BoxedArray::Make(
            BoxedArray::TypeFor(Builtin::Int32()),
            {BoxedArray::From(std::vector<int>{1, 2}), Boxed(), BoxedArray::From(std::vector<int>{3})}),
        BoxedArray::Make(BoxedArray::TypeFor(Builtin::String()),
                         {BoxedArray::From(std::vector<std::string>{"a", "b"})}),
        BoxedArray::Make(BoxedArray::TypeFor(Builtin::Object()),
                         {BoxedArray::Make(Builtin::Object(), {Boxed::From(1), Boxed::From("x")})}),
    };
    for (const Boxed& v : values) {
        SCOPED_TRACE(v.GetType()->FullName());
        const auto bytes = formatter.Serialize(v);
        // Guards the two index accesses below; 22 is the highest position read.
        ASSERT_GT(bytes.size(), 22u);
        // The stream header takes 17 bytes, one for the record type and four numbers of four
        // bytes, so the first record starts at 17. Its type byte and a four-byte object id fill 17
        // to 21, which puts the array kind at 22.
        EXPECT_EQ(bytes[17], 7) << "a BinaryArray record first";
        EXPECT_EQ(bytes[22], 1) << "of the Jagged kind";
        EXPECT_EQ(Testing::BoxedDifference(formatter.Deserialize(bytes), v), "");
    }
}

TEST_F(Formatter, LongChainsAreReadAndCyclesRefusedByTheTypedLayer) {
    auto head = std::make_shared<Node>(Node{0, nullptr});
    Node* tail = head.get();
    // The assignment stores the new node in its predecessor, which owns it, and then moves the raw
    // pointer on. The result is 100 nodes with ids 0 to 99, held by head alone.
    for (int i = 1; i < 100; ++i) tail = (tail->next = std::make_shared<Node>(Node{i, nullptr})).get();
    EXPECT_EQ(Testing::BoxedDifference(RoundTrip(Boxed::From(head)), Boxed::From(head)), "");

    // A ring written at the wire level: the last node's "next" refers back to the first.
    auto pair = std::make_shared<Node>(Node{1, std::make_shared<Node>(Node{2, nullptr})});
    // The formatter refuses to write a ring, so a valid two-node chain is written, read back as a
    // graph and changed there.
    NrbfGraph graph = NrbfReader::Read(formatter.Serialize(Boxed::From(pair)));
    for (auto& [id, object] : graph.objects) {
        NrbfClass* c = std::get_if<NrbfClass>(&object.body);
        // Passes over objects that are not classes and over the root, so that only the second node
        // is changed.
        if (!c || id == graph.rootId) continue;
        // Names and values share one index, so the position of "next" in the names is also that of
        // its value.
        for (std::size_t i = 0; i < c->info->memberNames.size(); ++i)
            if (c->info->memberNames[i] == "next") c->values[i] = NrbfValue::Ref(graph.rootId);
    }
    std::vector<std::uint8_t> ring;
    // The wire writer takes the graph as it is, ring included; the refusal has to come from the
    // typed layer on reading.
    NrbfWriter::Write(graph, ring);
    try {
        formatter.Deserialize(ring);
        ADD_FAILURE() << "a ring was built";
    } catch (const SerializationException& e) {
        // Looks for the word in the message, so a stream refused for some other reason does not
        // pass for a detected cycle.
        EXPECT_NE(std::string(e.what()).find("cycle"), std::string::npos) << e.what();
    }
}

TEST_F(Formatter, ArraysFillListFields) {
    // The other implementation may write a list field as a bare array.
    GraphBuilder b;
    NrbfValue items = b.Array(NrbfMemberType::String(), {b.Str("sword"), NrbfValue::Null()});
    Boxed box = formatter.FromGraph(b.Root(b.Class("Game.Scripts.Runtime.Items.EquippedItems", kGameLibrary,
                                                   {{"Items", items}, {"Slot", I32(1)}})));
    auto e = box.Get<std::shared_ptr<SaveTest::EquippedItems>>();
    // The items are plain strings with no null state, so the null element arrives as an empty text
    // and keeps its place.
    EXPECT_EQ(e->Items, (std::vector<std::string>{"sword", ""}));
    EXPECT_EQ(e->Slot, 1);
}

// ---- malformed typed content ----

TEST_F(Formatter, MalformedShapesAreRefused) {
    const std::string listOfInt =
        "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, "
        "PublicKeyToken=b77a5c561934e089]]";
    const std::string listOfString =
        "System.Collections.Generic.List`1[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, "
        "PublicKeyToken=b77a5c561934e089]]";
    const auto ints = NrbfMemberType::Primitive(NrbfPrimitiveType::Int32);
    struct Case {
        const char* what;
        // The builders are plain function pointers and cannot capture, so the names and the type
        // they need are passed in, whether a case uses them or not.
        NrbfGraph (*graph)(const std::string&, const std::string&, const NrbfMemberType&);
    };
    const Case cases[] = {
        {"size past the items",
         [](const std::string& l, const std::string&, const NrbfMemberType& i) {
             // Claims three elements while the array has two; a size below the array's length is
             // not among these cases.
             GraphBuilder b;
             auto items = b.Array(i, {I32(1), I32(2)});
             return b.Root(b.Class(l, "", {{"_items", items}, {"_size", I32(3)}}));
         }},
        {"negative size",
         [](const std::string& l, const std::string&, const NrbfMemberType& i) {
             GraphBuilder b;
             auto items = b.Array(i, {I32(1)});
             return b.Root(b.Class(l, "", {{"items", items}, {"size", I32(-1)}}));
         }},
        {"items not an array",
         [](const std::string& l, const std::string&, const NrbfMemberType&) {
             GraphBuilder b;
             auto items = b.Str("1");
             return b.Root(b.Class(l, "", {{"items", items}, {"size", I32(1)}}));
         }},
        {"numbers in a list of texts",
         [](const std::string&, const std::string& s, const NrbfMemberType& i) {
             // The array is valid in itself, but its Int32 elements do not fit the String argument
             // in the list's name.
             GraphBuilder b;
             auto items = b.Array(i, {I32(1)});
             return b.Root(b.Class(s, "", {{"items", items}, {"size", I32(1)}}));
         }},
        {"enumeration without its value",
         [](const std::string&, const std::string&, const NrbfMemberType&) {
             // The member is called "value" and not "value__". An ordinary record would ignore the
             // unknown name, but an enumeration has nothing to fall back on.
             GraphBuilder b;
             return b.Root(b.Class("Game.Scripts.Runtime.Items.Kind", kGameLibrary, {{"value", I32(1)}}));
         }},
        {"text in a set",
         [](const std::string&, const std::string&, const NrbfMemberType&) {
             // Declared as an array of objects, so the text is a legal element of the stream and
             // is refused only when the set of numbers is filled.
             GraphBuilder b;
             auto elements = b.Array(NrbfMemberType::Object(), {b.Str("1")});
             return b.Root(b.Class("System.Collections.Generic.HashSet`1[[System.Int32, mscorlib]]",
                                   "System.Core, Version=4.0.0.0", {{"Elements", elements}}));
         }},
        {"surrogate member missing",
         [](const std::string&, const std::string&, const NrbfMemberType&) {
             // The w member is left out. Records put up with missing members; a surrogate's type
             // does not.
             GraphBuilder b;
             return b.Root(
                 b.Class("Engine.Quaternion", "Engine", {{"x", F32(0)}, {"y", F32(0)}, {"z", F32(0)}}));
         }},
        {"surrogate member of another type",
         [](const std::string&, const std::string&, const NrbfMemberType&) {
             // Two members are right and the last is a float, so the types are checked for each
             // member and not just for the first.
             GraphBuilder b;
             return b.Root(
                 b.Class("Engine.Vector3Int", "Engine", {{"x", I32(0)}, {"y", I32(0)}, {"z", F32(0)}}));
         }},
        {"null in an entry array",
         [](const std::string&, const std::string&, const NrbfMemberType&) {
             // Entries are held by value in their array, so a null element has nothing it could
             // become.
             GraphBuilder b;
             return b.Root(b.Array(NrbfMemberType::Class("Tarnwick.Saving.Runtime.AdaptableSave+Entry",
                                                         "Tarnwick.Saving.Runtime"),
                                   {NrbfValue::Null()}));
         }},
    };
    for (const Case& c : cases)
        EXPECT_THROW(formatter.FromGraph(c.graph(listOfInt, listOfString, ints)), SerializationException)
            << c.what;
    // Seven bytes end inside the 17-byte header. This goes through Deserialize because the fault
    // is in the bytes, and it shows that wire errors carry the same exception type as typed ones.
    const std::vector<uint8_t> garbage = {0, 1, 0, 0, 0, 0xFF, 0xFF};
    EXPECT_THROW(formatter.Deserialize(garbage), SerializationException);
}

}  // namespace
}  // namespace Engine
