/*
 * Checks how each kind of serialized field is read from and written to asset files, with AllKinds
 * as the sample asset. Most tests write a small JSON file, load it through AssetDatabase and look
 * at the fields; the round trip instead fills an asset in code, writes it with ContentWriter and
 * compares the loaded copy. Error tests load a broken file and look for the file, field and reason
 * in the message. Loaded assets are kept by path, which decides when a test can reuse a file name.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/assets/assets_test_fixture.h"
#include "engine/assets/content_file.h"
#include "engine/assets/content_writer.h"

namespace AssetsTest {
namespace {

using Engine::AssetDatabase;
using Engine::Color;
using Engine::Quaternion;
using Engine::Ref;
using Engine::RefCast;
using Engine::Vector3;
using ::testing::HasSubstr;

class FieldKinds : public ContentTest {
protected:
    // The path may be given with or without the ".asset.json" ending; both reach the same asset.
    Ref<AllKinds> LoadKinds(const std::string& file) { return RefCast<AllKinds>(AssetDatabase::Load(file)); }
};

TEST_F(FieldKinds, ReadsEveryKindFromHandWrittenJson) {
    // Several numbers sit where a narrower type would fail: 9007199254740993 is 2^53 + 1, which a
    // double cannot hold, 4000000000 is above the signed 32-bit maximum of 2147483647, and 255 is
    // the largest byte. Passing therefore shows that whole numbers are not read by way of a
    // double.
    Write("settings/Kinds.asset.json", R"({
        "$type": "AssetsTest.AllKinds",
        "flag": true, "count": -42, "big": 9007199254740993, "small": 255, "unsignedCount": 4000000000,
        "ratio": 0.1, "precise": 0.1, "text": "hello", "maybeText": null,
        "mode": "Fast", "position": [4, 5, 6], "rotation": {"euler": [0, 90, 0]},
        "color": {"r": 0.5, "g": 0.25, "b": 0, "a": 1}, "maybeNumber": 3,
        "numbers": [1, 2, 3], "words": ["a", "", "c"], "modes": [2, "Off"], "bytes": [0, 127, 255],
        "inner": {"count": 9, "name": "old label"}, "inners": [{"count": 1}, {"label": "x"}],
        "anything": 12
    })");
    Ref<AllKinds> a = LoadKinds("settings/Kinds");
    ASSERT_TRUE(a);
    // The JSON gives no name, so it comes from the file: "settings/Kinds.asset.json" loses its
    // folder and ending.
    EXPECT_EQ(a->name(), "Kinds");
    EXPECT_TRUE(a->flag);
    EXPECT_EQ(a->count, -42);
    EXPECT_EQ(a->big, 9007199254740993LL);
    EXPECT_EQ(a->small, 255);
    EXPECT_EQ(a->unsignedCount, 4000000000u);
    // The same text 0.1 is read into a float and a double, and each must be the nearest value of
    // its own type.
    EXPECT_EQ(a->ratio, 0.1f);
    EXPECT_EQ(a->precise, 0.1);
    EXPECT_EQ(a->text, "hello");
    EXPECT_FALSE(a->maybeText.has_value());
    EXPECT_EQ(a->mode, Mode::Fast);
    EXPECT_EQ(a->position, Vector3(4, 5, 6));
    // The rotation is given as Euler angles in degrees and must equal the quaternion built from
    // them in code.
    EXPECT_TRUE(a->rotation == Quaternion::Euler(Vector3(0, 90, 0)));
    EXPECT_EQ(a->color, Color(0.5f, 0.25f, 0, 1));
    EXPECT_EQ(a->maybeNumber, 3);
    EXPECT_EQ(a->numbers, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(a->words, (std::vector<std::string>{"a", "", "c"}));
    // An enum element may be a number or a name: 2 is read as Fast, next to "Off".
    EXPECT_EQ(a->modes, (std::vector<Mode>{Mode::Fast, Mode::Off}));
    EXPECT_EQ(a->bytes, (std::vector<std::uint8_t>{0, 127, 255}));
    EXPECT_EQ(a->inner.count, 9);
    EXPECT_EQ(a->inner.label, "old label");  // former name
    ASSERT_EQ(a->inners.size(), 2u);
    EXPECT_EQ(a->inners[0].count, 1);
    EXPECT_EQ(a->inners[0].label, "inner");  // missing: constructor default
    EXPECT_EQ(a->inners[1].label, "x");
    // A field without a fixed type takes its type from the JSON value, so the whole number 12
    // arrives as an int.
    EXPECT_EQ(a->anything.Get<int>(), 12);
    EXPECT_EQ(a->hidden, 11);
    EXPECT_EQ(a->enables, 1);  // enabled once, on load
}

TEST_F(FieldKinds, MissingFieldsKeepDefaultsAndUnknownOnesWarnWithFileAndField) {
    // "oldName" is a former name of the field renamed and still fills it. "nosuch" matches no
    // field and "hidden" names one that is not serialized, so neither changes the asset.
    Write("Kinds.asset.json", R"({"$type": "AssetsTest.AllKinds", "oldName": 5, "nosuch": 1, "hidden": 3})");
    Ref<AllKinds> a = LoadKinds("Kinds");
    EXPECT_EQ(a->renamed, 5);
    EXPECT_EQ(a->hidden, 11);  // non-serialized: ignored like an unknown name
    EXPECT_EQ(a->count, 7);
    EXPECT_EQ(a->text, "default");
    EXPECT_EQ(a->maybeText, "set");
    // ElementsAre demands exactly these two warnings in file order, which also proves that the
    // former name gives none.
    EXPECT_THAT(Engine::Debug::CapturedMessages(Engine::LogType::Warning),
                ::testing::ElementsAre(HasSubstr("Kinds.asset.json: nosuch: no serialized field 'nosuch'"),
                                       HasSubstr("Kinds.asset.json: hidden: no serialized field 'hidden'")));
}

// Only the optional field can tell null from "": null empties the optional, while the plain string
// turns it into "".
TEST_F(FieldKinds, NullTextStaysApartFromEmptyText) {
    struct Case {
        const char* json;
        std::optional<std::string> maybe;
        std::string text;
    } cases[] = {
        {R"("maybeText": null, "text": null)", std::nullopt, ""},
        {R"("maybeText": "", "text": "")", std::string(), ""},
        {R"("maybeText": "x", "text": "y")", std::string("x"), "y"},
    };
    int i = 0;
    for (const Case& c : cases) {
        // Each case needs its own file name, because loading a path again returns the asset
        // already loaded instead of reading the new text.
        std::string file = "K" + std::to_string(i++) + ".asset.json";
        Write(file, std::string(R"({"$type": "AssetsTest.AllKinds", )") + c.json + "}");
        Ref<AllKinds> a = LoadKinds(file);
        EXPECT_EQ(a->maybeText, c.maybe) << c.json;
        EXPECT_EQ(a->text, c.text) << c.json;
        // And back: null is written as null, "" as "".
        Engine::ContentJson out = Engine::ContentWriter::WriteAsset(*a);
        // Looks at the written JSON itself, so null and "" are told apart in the file and not only
        // after reading it back.
        EXPECT_EQ(out["maybeText"].is_null(), !c.maybe.has_value()) << c.json;
    }
}

TEST_F(FieldKinds, WrittenAssetReadsBackEqual) {
    // The prefab must exist as a file, since a reference to it is stored as a path and found again
    // by loading that path.
    Write("prefabs/Thing.prefab.json", R"({"name": "Thing"})");
    Ref<AllKinds> a = Engine::ConfigAsset::CreateInstance<AllKinds>();
    a->flag = true;
    // The limits of the integer types show a lost sign or a detour through a double: the largest
    // 64-bit value has 63 significant bits, and a double holds 53.
    a->count = std::numeric_limits<std::int32_t>::min();
    a->big = std::numeric_limits<std::int64_t>::max();
    a->small = 200;
    a->unsignedCount = std::numeric_limits<std::uint32_t>::max();
    a->ratio = 0.3f;
    // This is the next double after 1.0, about 2.2e-16 above it; it is lost when too few digits
    // are written or the value passes through a float.
    a->precise = std::nextafter(1.0, 2.0);
    // The accented letter and the quotes need correct encoding and escaping in the file.
    a->text = "t\u00e9xt \"quoted\"";
    a->maybeText = std::nullopt;
    a->mode = Mode::Fast;
    // Infinity has no JSON number, and 1e-30 would become 0 if written with a fixed number of
    // decimals.
    a->position = Vector3(-1.5f, std::numeric_limits<float>::infinity(), 1e-30f);
    a->rotation = Quaternion::Euler(Vector3(10, 20, 30));
    a->color = Color(0.1f, 0.2f, 0.3f, 0.4f);
    a->maybeNumber = -8;
    a->numbers = {5, -6};
    a->words = {"", "w"};
    a->modes = {Mode::Off, Mode::Fast};
    a->bytes = {1, 2};
    a->inner.count = 3;
    a->inners.resize(2);
    a->inners[1].label = "second";
    a->prefab = RefCast<Engine::GameObject>(AssetDatabase::Load("prefabs/Thing"));
    // Points at a component inside the prefab, so the written reference has to find the same
    // transform again, not just the prefab's root object.
    a->prefabTransform = a->prefab->transform();
    a->other = a;  // a run-time asset has no file: written as null
    a->anything = Engine::Boxed::From(std::string("boxed"));
    a->renamed = 77;
    Engine::ContentFile::Write("Copy.asset.json", Engine::ContentWriter::WriteAsset(*a));

    Ref<AllKinds> b = LoadKinds("Copy");
    EXPECT_EQ(b->flag, true);
    EXPECT_EQ(b->count, std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(b->big, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(b->small, 200);
    EXPECT_EQ(b->unsignedCount, std::numeric_limits<std::uint32_t>::max());
    EXPECT_EQ(b->ratio, 0.3f);
    EXPECT_EQ(b->precise, std::nextafter(1.0, 2.0));
    EXPECT_EQ(b->text, a->text);
    EXPECT_FALSE(b->maybeText.has_value());
    EXPECT_EQ(b->mode, Mode::Fast);
    EXPECT_EQ(b->position.x, -1.5f);
    EXPECT_TRUE(std::isinf(b->position.y));
    EXPECT_EQ(b->position.z, 1e-30f);
    EXPECT_EQ(b->rotation.x, a->rotation.x);
    EXPECT_EQ(b->rotation.w, a->rotation.w);
    EXPECT_EQ(b->color, a->color);
    EXPECT_EQ(b->maybeNumber, -8);
    EXPECT_EQ(b->numbers, a->numbers);
    EXPECT_EQ(b->words, a->words);
    EXPECT_EQ(b->modes, a->modes);
    EXPECT_EQ(b->bytes, a->bytes);
    EXPECT_EQ(b->inner.count, 3);
    EXPECT_EQ(b->inners[1].label, "second");
    EXPECT_EQ(b->prefab, a->prefab);  // the same loaded prefab
    // Both references must lead into one loaded prefab; a second copy would have another transform
    // and fail here.
    EXPECT_EQ(b->prefabTransform, a->prefab->transform());
    EXPECT_EQ(b->other, nullptr);
    EXPECT_EQ(b->anything.Get<std::string>(), "boxed");
    EXPECT_EQ(b->renamed, 77);
}

// Each case puts one bad member into an otherwise valid asset. 2147483648 is one above the Int32
// maximum. 1e300 fits a double, so the parser accepts it, but it exceeds the float limit of about
// 3.4e38 and is refused at the field. In the prefab cases "ref" looks for an id in the same file,
// while "asset" names another file.
TEST_F(FieldKinds, BadValuesNameFileFieldAndReason) {
    struct Case {
        const char* member;
        const char* expected;
    } cases[] = {
        {R"("count": "many")", "Bad.asset.json: count: expected a whole number, got string"},
        {R"("count": 2.5)", "Bad.asset.json: count: expected a whole number, got 2.5"},
        {R"("count": 2147483648)", "Bad.asset.json: count: 2147483648 is out of range for Int32"},
        {R"("small": -1)", "Bad.asset.json: small: -1 is out of range for Byte"},
        {R"("flag": 1)", "Bad.asset.json: flag: expected true or false, got number"},
        {R"("ratio": "fast")", "Bad.asset.json: ratio: expected a number, got \"fast\""},
        {R"("ratio": 1e300)", "Bad.asset.json: ratio: 1e+300 is out of range for Single"},
        {R"("text": 5)", "Bad.asset.json: text: expected a text, got number"},
        {R"("mode": "Medium")", "Bad.asset.json: mode: 'Medium' is not a value of AssetsTest.Mode"},
        {R"("position": [1, 2])", "Bad.asset.json: position: expected 3 numbers for Vector3, got 2"},
        {R"("position": {"x": 1, "w": 2})", "Bad.asset.json: position.w: no member 'w' in Vector3"},
        {R"("numbers": [1, "two"])", "Bad.asset.json: numbers[1]: expected a whole number, got string"},
        {R"("inners": [{"count": 1}, {"count": true}])",
         "Bad.asset.json: inners[1].count: expected a whole number"},
        {R"("inner": null)",
         "Bad.asset.json: inner: null is not allowed for a field of type AssetsTest.Inner"},
        {R"("prefab": {"ref": 3})", "Bad.asset.json: prefab.ref: no object with id 3 in this file"},
        {R"("prefab": 3)", "Bad.asset.json: prefab: expected {\"ref\": id}, {\"asset\": path} or null"},
        {R"("prefab": {"asset": "prefabs/None"})",
         "Bad.asset.json: prefab.asset: referenced asset 'prefabs/None' not found"},
        {R"("shape": {"$type": "AssetsTest.Inner"})",
         "Bad.asset.json: shape.$type: AssetsTest.Inner is not a AssetsTest.Shape"},
    };
    for (const Case& c : cases) {
        Write("Bad.asset.json", std::string(R"({"$type": "AssetsTest.AllKinds", )") + c.member + "}");
        // The message is matched from the file name up to the reason, so a shortened or wrong
        // field path fails too.
        EXPECT_THAT(ErrorOf([] { AssetDatabase::Load("Bad"); }), HasSubstr(c.expected)) << c.member;
    }
}

// The first two cases fail while the text is parsed, and the field is the key being read at that
// moment. The others are well-formed JSON and are refused afterwards for their type or shape. In
// the first, column 11 is the closing brace: a space, seven characters of "count" with its quotes,
// a colon and a space come before it.
TEST_F(FieldKinds, BadFilesNameTheFile) {
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"{\"$type\": \"AssetsTest.AllKinds\",\n \"count\": }",
         "Bad.asset.json: count: malformed JSON: parse error at line 2, column 11"},
        // A number too large for a double is malformed content, not an escaping library error.
        {R"({"$type": "AssetsTest.AllKinds", "count": 2e62662})",
         "Bad.asset.json: count: malformed JSON: number overflow"},
        {R"({"count": 1})", "Bad.asset.json: an asset needs a \"$type\""},
        {R"({"$type": "AssetsTest.Missing"})", "Bad.asset.json: $type: unknown type 'AssetsTest.Missing'"},
        {R"({"$type": "AssetsTest.Mover"})",
         "Bad.asset.json: $type: AssetsTest.Mover is not an asset type that can be created"},
        {R"([1, 2])", "Bad.asset.json: an asset file must hold an object"},
    };
    for (const Case& c : cases) {
        Write("Bad.asset.json", c.text);
        EXPECT_THAT(ErrorOf([] { AssetDatabase::Load("Bad"); }), HasSubstr(c.expected)) << c.text;
    }
    // With no file found, the message carries the path as the caller gave it, without an ending.
    EXPECT_THAT(ErrorOf([] { AssetDatabase::Load("Nowhere"); }),
                HasSubstr("Nowhere: no content file for this path"));
}

TEST_F(FieldKinds, AssetsReferenceEachOtherAcrossFiles) {
    // The two files refer to each other, so B is read while A is still loading. Its reference back
    // must give the same A, not start another load. One path is short and the other has its
    // ending, so both spellings must lead to one entry.
    Write("a/A.asset.json", R"({"$type": "AssetsTest.AllKinds", "other": {"asset": "b/B"}, "count": 1})");
    Write("b/B.asset.json",
          R"({"$type": "AssetsTest.AllKinds", "other": {"asset": "a/A.asset.json"}, "count": 2})");
    Ref<AllKinds> a = LoadKinds("a/A");
    ASSERT_TRUE(a->other);
    Ref<AllKinds> b = a->other;
    EXPECT_EQ(b->count, 2);
    EXPECT_EQ(b->other, a);
    // B was loaded through A's reference, so asking for it directly must return that same object.
    EXPECT_EQ(LoadKinds("b/B"), b);
    // Each asset is enabled once even though the cycle reaches A twice.
    EXPECT_EQ(a->enables, 1);
    EXPECT_EQ(b->enables, 1);
}

TEST_F(FieldKinds, FailedLoadLeavesNothingAndRetriesTheFile) {
    Write("Kinds.asset.json", R"({"$type": "AssetsTest.AllKinds", "count": "x"})");
    EXPECT_THROW(AssetDatabase::Load("Kinds"), Engine::ContentException);
    // Replaces the text under the same path. The second load succeeds only if the failed one left
    // neither a half-read asset nor a remembered error behind.
    Write("Kinds.asset.json", R"({"$type": "AssetsTest.AllKinds", "count": 3})");
    Ref<AllKinds> a = LoadKinds("Kinds");
    EXPECT_EQ(a->count, 3);
    EXPECT_EQ(a, LoadKinds("Kinds.asset.json"));  // loads once, any spelling of the path
}

}  // namespace
}  // namespace AssetsTest
