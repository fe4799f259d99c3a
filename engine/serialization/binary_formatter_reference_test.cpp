// Every reference stream decodes to its documented values at the typed level, and the formatter's
// own stream for the decoded values decodes to the same values again.
#include <gtest/gtest.h>

#include <optional>

#include "engine/serialization/binary_formatter.h"
#include "engine/serialization/save_test_types.h"
#include "engine/serialization/standard_surrogates.h"
#include "engine/serialization/test_files.h"
#include "engine/serialization/typed_test_util.h"

namespace Engine {
namespace {

using namespace SaveTest;
using Entries = std::vector<std::pair<std::string, Boxed>>;

// The reference streams name the engine's value types in a library of another name.
class EngineLibraryBinder : public IBinder {
public:
    // Searching backwards from position 0 makes this a prefix test. The comma in the prefix ends
    // the simple name, so "Engine.CoreExtra, ..." does not match. Other libraries get nullptr and
    // go on to the registry with their own name.
    const Type* BindToType(const std::string& library, const std::string& typeName) override {
        if (library.rfind("Engine.Core,", 0) == 0) return BinaryFormatter::ResolveType("Engine", typeName);
        return nullptr;
    }
};

// Records every pair it is asked about and leaves them to the registry.
class RecordingBinder : public IBinder {
public:
    // Kept in the order of the questions, repeats included.
    std::vector<std::pair<std::string, std::string>> pairs;
    const Type* BindToType(const std::string& library, const std::string& typeName) override {
        pairs.emplace_back(library, typeName);
        return nullptr;
    }
};

template <class T>
Boxed Shared(T value) {
    return Boxed::From(std::make_shared<T>(std::move(value)));
}

// The entries stand in the order of the stream, because ExpectEntries compares them by index.
struct FileCase {
    const char* file;
    Entries entries;
};

std::vector<FileCase> Cases() {
    // The registry has to know the test types before a file is decoded; the main test gets this
    // from calling Cases before its first Deserialize.
    RegisterAll();
    // One box serves both "shared" entries, so both must come back with the same text.
    const Boxed text = Boxed::From("shared-text");
    // The square root of one half in single precision. The rotation below uses it twice, and 0.5 +
    // 0.5 = 1 makes that a unit quaternion.
    const float half = 0.70710677f;
    // Some values are chosen for their size: 1099511627776 is 2^40 and 9000000000 is above 2^32,
    // so either would come back changed if it passed through 32 bits. The objects array has three
    // nulls in a row, which must still count as three elements for 3.0f to land at index 5.
    return {
        {"entries-primitives.save",
         {{"int", Boxed::From(42)},
          {"float", Boxed::From(1.5f)},
          {"bool", Boxed::From(true)},
          {"text", Boxed::From("hello")},
          {"long", Boxed::From(int64_t{1099511627776})},
          {"double", Boxed::From(2.25)},
          {"null", Boxed()},
          {"local-time", Boxed::From(DateTime(639342288000000000, DateTimeKind::Local))},
          {"utc-time", Boxed::From(DateTime(639342288000000000, DateTimeKind::Utc))},
          {"shared-1", text},
          {"shared-2", text},
          {"unicode", Boxed::From("\xC3\xA9t\xC3\xA9 \xE2\x98\x83")},
          {"negative", Boxed::From(-7)},
          {"empty", Boxed::From("")}}},
        {"data-model.save",
         {{"3f1c2a9e-0000-4000-8000-000000000001",
           BoxedArray::From(std::vector<MemberSave>{
               {"money", Boxed::From(150)},
               {"name", Boxed::From("Player")},
               {"null-text", Boxed()},
               {"ints", Boxed::From(std::vector<int>{1, 2, 3})},
               {"texts", Boxed::From(std::vector<std::optional<std::string>>{"a", std::nullopt, "a"})},
               {"flags", Boxed::From(std::vector<bool>{true, false})},
               {"kind", Boxed::From(Kind::Hand)},
               {"kinds", Boxed::From(std::vector<Kind>{Kind::Weapon, Kind::Hand})},
               {"big", Boxed::From(int64_t{9000000000})},
               {"ratio", Boxed::From(0.25)}})},
          {"empty-model", BoxedArray::From(std::vector<MemberSave>{})}}},
        {"surrogates.save",
         {{"position", Boxed::From(Vector3(1.5f, -2.0f, 3.25f))},
          {"cell", Boxed::From(Vector3Int(-1, 0, 7))},
          {"rotation", Boxed::From(Quaternion(0.0f, half, 0.0f, half))}}},
        {"records.save",
         {{"item",
           Shared(TaggedOpenableItem{0.5f, false, std::make_shared<RuntimeItem>(RuntimeItem{"sword"})})},
          {"empty-slot", Shared(TaggedOpenableItem{1.0f, true, std::make_shared<RuntimeItem>()})},
          {"state", Boxed::From(ItemPersistentState{true})},
          {"nested",
           BoxedArray::From(std::vector<Entry>{{"inner", Boxed::From(1)},
                                               {"equipped", Shared(EquippedItems{{"sword", "", ""}, 2})}})},
          {"selected-indexes", Boxed::From(IntSet{5, 1, 3})},
          {"ints-array", BoxedArray::From(std::vector<int>{4, 5, 6})},
          {"objects-array", BoxedArray::Make(Builtin::Object(), {Boxed::From(1), Boxed::From("two"), Boxed(),
                                                                 Boxed(), Boxed(), Boxed::From(3.0f)})}}},
    };
}

// A failed ASSERT leaves this helper but not the calling test, which goes on with its next step.
// The type is checked before the array is unpacked, and the size before expected is indexed.
void ExpectEntries(const Boxed& root, const Entries& expected) {
    ASSERT_EQ(root.GetType(), BoxedArray::TypeFor(TypeOf<Entry>()));
    std::vector<Entry> entries = BoxedArray::To<Entry>(root);
    ASSERT_EQ(entries.size(), expected.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].key, expected[i].first);
        // An empty difference text means that the two values are equal.
        EXPECT_EQ(Testing::BoxedDifference(entries[i].value, expected[i].second), "") << expected[i].first;
    }
}

TEST(TypedReference, EveryFileDecodesAndRewritesToItsValues) {
    BinaryFormatter formatter;
    AddStandardSurrogates(formatter);
    // Without this binder the value types in surrogates.save stay unknown, as the next test shows.
    formatter.SetBinder(std::make_shared<EngineLibraryBinder>());
    for (const FileCase& c : Cases()) {
        SCOPED_TRACE(c.file);
        Boxed root = formatter.Deserialize(Testing::ReadTestFile(c.file));
        ExpectEntries(root, c.entries);
        // The second pass compares values and not bytes, so the formatter may lay out its stream
        // differently from the file. Both passes are held against the documented entries, not
        // against each other.
        Boxed again = formatter.Deserialize(formatter.Serialize(root));
        ExpectEntries(again, c.entries);
    }
}

TEST(TypedReference, LibrariesMatchBySimpleNameOnly) {
    // Without a binder, "Engine.Core" is not the engine's library "Engine".
    BinaryFormatter formatter;
    AddStandardSurrogates(formatter);
    EXPECT_THROW(formatter.Deserialize(Testing::ReadTestFile("surrogates.save")), SerializationException);
}

TEST(TypedReference, BinderSeesClassesNamedOnlyInMemberTypes) {
    RegisterAll();
    BinaryFormatter formatter;
    auto binder = std::make_shared<RecordingBinder>();
    // The test keeps its own pointer to the binder in order to read the pairs afterwards. Since
    // this binder answers nullptr throughout, the file is still resolved by the registry.
    formatter.SetBinder(binder);
    formatter.Deserialize(Testing::ReadTestFile("data-model.save"));
    // The binder receives the library's full name as the stream has it; the cut to the simple name
    // comes later, in the registry lookup.
    const std::string game = "Game.Scripts.Runtime, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    // Looks for the exact pair anywhere in the record, so neither order nor repeats matter.
    auto seen = [&](const std::string& library, const std::string& type) {
        return std::find(binder->pairs.begin(), binder->pairs.end(), std::make_pair(library, type)) !=
               binder->pairs.end();
    };
    // The array type is asked about under its own name with "[]", and its element type separately,
    // so a renaming binder has to cope with both forms.
    EXPECT_TRUE(seen(game, "Game.Scripts.Runtime.Items.Kind[]"));
    EXPECT_TRUE(seen(game, "Game.Scripts.Runtime.Items.Kind"));
    // System classes are asked about with the core library's name.
    EXPECT_TRUE(
        seen("mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089",
             "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, "
             "PublicKeyToken=b77a5c561934e089]]"));
}

}  // namespace
}  // namespace Engine
