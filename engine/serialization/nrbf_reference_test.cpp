// The reference streams decode, record by record, to the values they were written with, and
// rewrite to the same bytes.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/serialization/nrbf_reader.h"
#include "engine/serialization/nrbf_writer.h"
#include "engine/serialization/test_files.h"

namespace Engine {
namespace {

// Compared as whole strings with the names in the stream, so version, culture and key token are
// part of the match.
const char* kSaving = "Tarnwick.Saving.Runtime, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
const char* kMvvm = "Tarnwick.MVVM.Runtime, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
const char* kEngine = "Engine.Core, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
const char* kGame = "Game.Scripts.Runtime, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
const char* kEntry = "Tarnwick.Saving.Runtime.AdaptableSave+Entry";

// Load replaces g, and the helpers follow references through it. What they return by reference
// lives in g, so it must not be used after another Load.
struct Reference : ::testing::Test {
    NrbfGraph g;
    void Load(const char* file) { g = NrbfReader::Read(Testing::ReadTestFile(file)); }

    // A value that is not a reference only records a failure, but an object of another kind
    // throws: the function returns a reference and would have nothing to refer to.
    const NrbfClass& Class(const NrbfValue& v) {
        EXPECT_TRUE(v.IsReference());
        auto* c = g.At(v.id).AsClass();
        if (!c) throw std::runtime_error("not a class");
        return *c;
    }
    const NrbfArray& Array(const NrbfValue& v) {
        EXPECT_TRUE(v.IsReference());
        auto* a = g.At(v.id).AsArray();
        if (!a) throw std::runtime_error("not an array");
        return *a;
    }
    // Returns a marker instead of throwing, so a wrong object kind shows up in the caller's
    // comparison and the rest of the test still runs.
    std::string Text(const NrbfValue& v) {
        EXPECT_TRUE(v.IsReference());
        auto* s = g.At(v.id).AsString();
        return s ? s->value : "<not a string>";
    }
    // Root entries as (key, value), checking each is an Entry record of the saving library.
    std::vector<std::pair<std::string, NrbfValue>> Entries(const NrbfArray& array) {
        EXPECT_EQ(array.elementType, NrbfMemberType::Class(kEntry, kSaving));
        std::vector<std::pair<std::string, NrbfValue>> out;
        for (auto& e : array.elements) {
            const NrbfClass& c = Class(e);
            EXPECT_EQ(c.info->name, kEntry);
            EXPECT_EQ(c.info->library, kSaving);
            EXPECT_EQ(c.info->memberNames, (std::vector<std::string>{"key", "value"}));
            // The key is resolved to its text, while the value stays unresolved so that callers
            // can still compare ids, nulls and primitives.
            out.emplace_back(Text(*c.Find("key")), *c.Find("value"));
        }
        return out;
    }
    // Works only for streams whose root object is an array of entries, as in each file loaded by
    // these tests.
    std::vector<std::pair<std::string, NrbfValue>> RootEntries() { return Entries(*g.Root().AsArray()); }
};

NrbfValue P(NrbfPrimitive p) {
    return NrbfValue::Of(std::move(p));
}

TEST_F(Reference, EntriesPrimitives) {
    Load("entries-primitives.save");
    auto e = RootEntries();
    // An ASSERT, because the code below indexes up to e[13] and must not run on a shorter list.
    ASSERT_EQ(e.size(), 14u);
    // These are looked up by key, so their positions are not checked. The long is 2 to the power
    // 40, which a 32-bit read would lose. The two times share their ticks and differ only in the
    // second argument, so a reader that dropped it would fail here.
    const std::vector<std::pair<std::string, NrbfValue>> primitives = {
        {"int", P(NrbfPrimitive::Int32(42))},
        {"float", P(NrbfPrimitive::Single(1.5f))},
        {"bool", P(NrbfPrimitive::Boolean(true))},
        {"long", P(NrbfPrimitive::Int64(1099511627776))},
        {"double", P(NrbfPrimitive::Double(2.25))},
        {"null", NrbfValue::Null()},
        {"local-time", P(NrbfPrimitive::DateTime(639342288000000000, 2))},
        {"utc-time", P(NrbfPrimitive::DateTime(639342288000000000, 1))},
        {"negative", P(NrbfPrimitive::Int32(-7))},
    };
    for (const auto& entry : primitives) {
        const auto& key = entry.first;  // a plain reference: clang 14 does not capture bindings
        const auto& value = entry.second;
        auto it = std::find_if(e.begin(), e.end(), [&](auto& p) { return p.first == key; });
        ASSERT_NE(it, e.end()) << key;
        EXPECT_EQ(it->second, value) << key;
    }
    EXPECT_EQ(e[3].first, "text");
    EXPECT_EQ(Text(e[3].second), "hello");
    EXPECT_EQ(e[9].first, "shared-1");
    EXPECT_EQ(e[10].first, "shared-2");
    // Equal ids prove that both entries refer to one string object; two separate strings with
    // equal text would not pass.
    EXPECT_EQ(e[9].second.id, e[10].second.id);
    EXPECT_EQ(Text(e[9].second), "shared-text");
    // Nine bytes of UTF-8 for five characters, with sequences of one, two and three bytes, so a
    // string length counted in characters instead of bytes would cut the text short.
    EXPECT_EQ(Text(e[11].second), "\xC3\xA9t\xC3\xA9 \xE2\x98\x83");
    // An empty string is still a string object reached by reference; a null value would fail
    // inside Text.
    EXPECT_EQ(Text(e[13].second), "");
}

TEST_F(Reference, DataModel) {
    Load("data-model.save");
    auto e = RootEntries();
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].first, "3f1c2a9e-0000-4000-8000-000000000001");
    EXPECT_EQ(e[1].first, "empty-model");
    const char* memberSave = "Tarnwick.MVVM.Runtime.DataModel+MemberSave";
    // An empty array still carries its element type, which has to survive even though no element
    // shows it.
    EXPECT_EQ(Array(e[1].second).elementType, NrbfMemberType::Class(memberSave, kMvvm));
    EXPECT_TRUE(Array(e[1].second).elements.empty());

    const NrbfArray& members = Array(e[0].second);
    EXPECT_EQ(members.elementType, NrbfMemberType::Class(memberSave, kMvvm));
    std::vector<std::pair<std::string, NrbfValue>> m;
    for (auto& v : members.elements) {
        const NrbfClass& c = Class(v);
        EXPECT_EQ(c.info->name, memberSave);
        EXPECT_EQ(c.info->memberNames, (std::vector<std::string>{"guid", "data"}));
        // Members are collected as (guid text, data) pairs, so the checks below can compare a
        // whole pair at once when the data is a primitive or null.
        m.emplace_back(Text(*c.Find("guid")), *c.Find("data"));
    }
    ASSERT_EQ(m.size(), 10u);
    EXPECT_EQ(m[0], (std::pair<std::string, NrbfValue>{"money", P(NrbfPrimitive::Int32(150))}));
    EXPECT_EQ(Text(m[1].second), "Player");
    EXPECT_EQ(m[2], (std::pair<std::string, NrbfValue>{"null-text", NrbfValue::Null()}));
    EXPECT_EQ(m[8], (std::pair<std::string, NrbfValue>{"big", P(NrbfPrimitive::Int64(9000000000))}));
    EXPECT_EQ(m[9], (std::pair<std::string, NrbfValue>{"ratio", P(NrbfPrimitive::Double(0.25))}));

    // A list is a system class whose backing array may be longer than its size.
    auto list = [&](const NrbfValue& v, const std::string& arg) {
        const NrbfClass& c = Class(v);
        EXPECT_TRUE(c.info->IsSystem());
        // rfind with start position 0 can only match at the front, so this tests a prefix. The
        // rest of the generic argument, after the element type's name, is left open.
        EXPECT_EQ(c.info->name.rfind("System.Collections.Generic.List`1[[" + arg, 0), 0u) << c.info->name;
        // Only the first _size elements belong to the list. With _size 3 and a backing array of
        // four, the fourth slot is spare and is dropped here.
        int32_t size = static_cast<int32_t>(c.Find("_size")->primitive.AsInt64());
        const NrbfArray& items = Array(*c.Find("_items"));
        std::vector<NrbfValue> out(items.elements.begin(), items.elements.begin() + size);
        return out;
    };
    EXPECT_EQ(list(m[3].second, "System.Int32"),
              (std::vector<NrbfValue>{P(NrbfPrimitive::Int32(1)), P(NrbfPrimitive::Int32(2)),
                                      P(NrbfPrimitive::Int32(3))}));
    auto texts = list(m[4].second, "System.String");
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(Text(texts[0]), "a");
    EXPECT_TRUE(texts[1].IsNull());
    // The first and third texts are one shared object, with a null between them, so the ids are
    // compared and not just the text.
    EXPECT_EQ(texts[2].id, texts[0].id);
    EXPECT_EQ(list(m[5].second, "System.Boolean"),
              (std::vector<NrbfValue>{P(NrbfPrimitive::Boolean(true)), P(NrbfPrimitive::Boolean(false))}));

    const char* kind = "Game.Scripts.Runtime.Items.Kind";
    // An enum value is stored as a class record with one Int32 member, value__, and not as a bare
    // primitive; the lambda checks that shape and returns the number.
    auto enumValue = [&](const NrbfValue& v) {
        const NrbfClass& c = Class(v);
        EXPECT_EQ(c.info->name, kind);
        EXPECT_EQ(c.info->library, kGame);
        EXPECT_EQ(c.info->memberTypes,
                  std::vector<NrbfMemberType>{NrbfMemberType::Primitive(NrbfPrimitiveType::Int32)});
        return c.Find("value__")->primitive.AsInt64();
    };
    EXPECT_EQ(enumValue(m[6].second), 7);
    auto kinds = list(m[7].second, kind);
    ASSERT_EQ(kinds.size(), 2u);
    EXPECT_EQ(enumValue(kinds[0]), 1);
    EXPECT_EQ(enumValue(kinds[1]), 7);
    // The backing array names the enum as a class type with its library, although the list around
    // it is a system class.
    EXPECT_EQ(Array(*Class(m[7].second).Find("_items")).elementType, NrbfMemberType::Class(kind, kGame));
}

TEST_F(Reference, Surrogates) {
    Load("surrogates.save");
    auto e = RootEntries();
    ASSERT_EQ(e.size(), 3u);
    // One expected class record: the entry key, the class name, and the member names and values in
    // stream order.
    struct Case {
        const char* key;
        const char* type;
        std::vector<std::string> names;
        std::vector<NrbfValue> values;
    };
    auto f = [](float v) { return P(NrbfPrimitive::Single(v)); };
    auto i = [](int32_t v) { return P(NrbfPrimitive::Int32(v)); };
    const Case cases[] = {
        {"position", "Engine.Vector3", {"x", "y", "z"}, {f(1.5f), f(-2), f(3.25f)}},
        {"cell", "Engine.Vector3Int", {"x", "y", "z"}, {i(-1), i(0), i(7)}},
        {"rotation", "Engine.Quaternion", {"x", "y", "z", "w"}, {f(0), f(0.70710677f), f(0), f(0.70710677f)}},
    };
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(e[k].first, cases[k].key);
        const NrbfClass& c = Class(e[k].second);
        EXPECT_EQ(c.info->name, cases[k].type);
        EXPECT_EQ(c.info->library, kEngine);
        EXPECT_EQ(c.info->memberNames, cases[k].names);
        // Whole vectors are compared, so a missing, extra or reordered member fails too. The
        // floats are matched without a tolerance.
        EXPECT_EQ(c.values, cases[k].values) << cases[k].key;
    }
}

TEST_F(Reference, Records) {
    Load("records.save");
    auto e = RootEntries();
    ASSERT_EQ(e.size(), 7u);
    const char* tagged = "Game.Scripts.Runtime.Items.TaggedOpenableItem";
    const char* runtimeItem = "Game.Scripts.Runtime.Items.RuntimeItem";
    // Checks all that the two items have in common and hands back the inner ID unresolved, because
    // one item has a string there and the other a null.
    auto item = [&](const NrbfValue& v, float progress, bool opened) {
        const NrbfClass& c = Class(v);
        EXPECT_EQ(c.info->name, tagged);
        EXPECT_EQ(c.info->library, kGame);
        EXPECT_EQ(c.info->memberNames, (std::vector<std::string>{"Progress", "IsOpened", "RuntimeItem"}));
        // The member is declared with its exact class and library, not as a plain object.
        EXPECT_EQ(c.info->memberTypes[2], NrbfMemberType::Class(runtimeItem, kGame));
        EXPECT_EQ(*c.Find("Progress"), P(NrbfPrimitive::Single(progress)));
        EXPECT_EQ(*c.Find("IsOpened"), P(NrbfPrimitive::Boolean(opened)));
        const NrbfClass& inner = Class(*c.Find("RuntimeItem"));
        EXPECT_EQ(inner.info->name, runtimeItem);
        return *inner.Find("ID");
    };
    EXPECT_EQ(e[0].first, "item");
    EXPECT_EQ(Text(item(e[0].second, 0.5f, false)), "sword");
    EXPECT_EQ(e[1].first, "empty-slot");
    // The empty slot still holds a RuntimeItem record; only the ID inside it is null.
    EXPECT_TRUE(item(e[1].second, 1.0f, true).IsNull());

    const NrbfClass& state = Class(e[2].second);
    EXPECT_EQ(state.info->name, "Game.Scripts.Runtime.Items.ItemPersistentState");
    EXPECT_EQ(*state.Find("Opened"), P(NrbfPrimitive::Boolean(true)));

    EXPECT_EQ(e[3].first, "nested");
    // The value is itself an entry array, so the helper used for the root reads it as well.
    auto nested = Entries(Array(e[3].second));
    ASSERT_EQ(nested.size(), 2u);
    EXPECT_EQ(nested[0], (std::pair<std::string, NrbfValue>{"inner", P(NrbfPrimitive::Int32(1))}));
    EXPECT_EQ(nested[1].first, "equipped");
    const NrbfClass& equipped = Class(nested[1].second);
    EXPECT_EQ(equipped.info->name, "Game.Scripts.Runtime.Items.EquippedItems");
    EXPECT_EQ(*equipped.Find("Slot"), P(NrbfPrimitive::Int32(2)));
    const NrbfClass& items = Class(*equipped.Find("Items"));
    EXPECT_EQ(*items.Find("_size"), P(NrbfPrimitive::Int32(3)));
    const NrbfArray& itemArray = Array(*items.Find("_items"));
    EXPECT_EQ(Text(itemArray.elements[0]), "sword");
    // The empty string and the null beside it must stay distinct: slot 1 refers to a string object
    // of length zero, slot 2 refers to nothing.
    EXPECT_EQ(Text(itemArray.elements[1]), "");
    EXPECT_TRUE(itemArray.elements[2].IsNull());

    EXPECT_EQ(e[4].first, "selected-indexes");
    const NrbfClass& set = Class(e[4].second);
    EXPECT_EQ(set.info->name.rfind("System.Collections.Generic.HashSet`1[[System.Int32", 0), 0u);
    // The comparison depends on order: the elements must come back as 5, 1, 3, not sorted.
    EXPECT_EQ(Array(*set.Find("Elements")).elements,
              (std::vector<NrbfValue>{P(NrbfPrimitive::Int32(5)), P(NrbfPrimitive::Int32(1)),
                                      P(NrbfPrimitive::Int32(3))}));

    const NrbfArray& ints = Array(e[5].second);
    EXPECT_EQ(ints.elementType, NrbfMemberType::Primitive(NrbfPrimitiveType::Int32));
    EXPECT_EQ(ints.elements, (std::vector<NrbfValue>{P(NrbfPrimitive::Int32(4)), P(NrbfPrimitive::Int32(5)),
                                                     P(NrbfPrimitive::Int32(6))}));

    const NrbfArray& objects = Array(e[6].second);
    EXPECT_EQ(objects.elementType, NrbfMemberType::Object());
    // Six elements although three are nulls: a null run has to be expanded to its full length, or
    // the last value would not land at index 5.
    ASSERT_EQ(objects.elements.size(), 6u);
    EXPECT_EQ(objects.elements[0], P(NrbfPrimitive::Int32(1)));
    EXPECT_EQ(Text(objects.elements[1]), "two");
    for (int k = 2; k < 5; ++k) EXPECT_TRUE(objects.elements[k].IsNull());
    EXPECT_EQ(objects.elements[5], P(NrbfPrimitive::Single(3.0f)));
}

// Byte equality is stricter than equal graphs: record order, object and library ids, inlining and
// the choice of null records must all match the files.
TEST(ReferenceRewrite, WriterReproducesEveryFile) {
    for (const auto& name : Testing::ReferenceFiles()) {
        auto bytes = Testing::ReadTestFile(name);
        NrbfGraph g = NrbfReader::Read(bytes);
        EXPECT_EQ(NrbfWriter::Write(g), bytes) << name;
    }
}

}  // namespace
}  // namespace Engine
