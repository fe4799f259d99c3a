/*
 * Tests how polymorphic values are read from and written to asset files: "$type" picks the class,
 * and "$id" lets several slots share one object. Most tests write a small JSON asset and load it
 * through the database; the last one starts from objects, writes them and loads the result.
 * Sharing is checked by comparing pointers, since equal contents would not prove it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/assets_test_fixture.h"
#include "engine/assets/content_file.h"
#include "engine/assets/content_writer.h"

namespace AssetsTest {
namespace {

using Engine::AssetDatabase;
using Engine::Ref;
using Engine::RefCast;
using ::testing::HasSubstr;

// GoogleTest makes a new fixture for each test, so the numbering restarts and the first file is
// always Poly0, a name the error test relies on.
class Polymorphic : public ContentTest {
protected:
    // Each call reads a new file (a file loads once per run).
    Ref<AllKinds> Load(const std::string& body) {
        // The body is a list of members without the outer braces; "$type" is put in front and the
        // closing brace added.
        std::string file = "Poly" + std::to_string(_files++) + ".asset.json";
        Write(file, std::string(R"({"$type": "AssetsTest.AllKinds", )") + body + "}");
        return RefCast<AllKinds>(AssetDatabase::Load(file));
    }
    int _files = 0;
};

// An object with only "$id" refers to a value defined earlier. Ids can be numbers or texts, and
// "c", defined inside the square, can be used from the outer list, so ids hold for the whole file
// and not just for one nesting level.
TEST_F(Polymorphic, TypeNamesPickTheClassAndIdsShareOneValue) {
    Ref<AllKinds> a = Load(R"(
        "shape": {"$type": "AssetsTest.Square", "$id": 1, "size": 3, "corners": 5,
                  "inside": {"$type": "AssetsTest.Circle", "$id": "c", "radius": 7}},
        "sameShape": {"$id": 1},
        "shapes": [{"$id": "c"}, {"$type": "AssetsTest.Circle"}, null, {"$id": 1}])");
    auto square = std::dynamic_pointer_cast<Square>(a->shape);
    ASSERT_TRUE(square);
    EXPECT_EQ(square->size, 3.0f);
    EXPECT_EQ(square->corners, 5);
    auto circle = std::dynamic_pointer_cast<Circle>(square->inside);
    ASSERT_TRUE(circle);
    EXPECT_EQ(circle->radius, 7.0f);
    EXPECT_EQ(a->sameShape, a->shape);  // one object, not a copy
    ASSERT_EQ(a->shapes.size(), 4u);
    EXPECT_EQ(a->shapes[0], square->inside);
    // No members are given, so radius keeps its construction default of 2.
    EXPECT_EQ(std::dynamic_pointer_cast<Circle>(a->shapes[1])->radius, 2.0f);  // defaults
    EXPECT_EQ(a->shapes[2], nullptr);
    EXPECT_EQ(a->shapes[3], a->shape);
    // OnAfterDeserialize once per value read, not per use.
    EXPECT_EQ(square->afterReads, 1);
    // The circle is used in two slots but was read once, so the count stays at 1.
    EXPECT_EQ(circle->afterReads, 1);
}

// The rest of the asset still loads. In the list the unknown entry becomes null and keeps its
// place, so the size remains 2.
TEST_F(Polymorphic, UnknownTypeLoadsAsNoneWithAnError) {
    Ref<AllKinds> a =
        Load(R"("shape": {"$type": "AssetsTest.Hexagon", "$id": 4, "size": 2}, "sameShape": {"$id": 4},
                              "shapes": [{"$type": "AssetsTest.Circle"}, {"$type": "Nope"}])");
    EXPECT_EQ(a->shape, nullptr);
    // Id 4 belongs to the value that couldn't be made. The reference gives null and adds no error
    // of its own: the exact list below has only the two unknown types.
    EXPECT_EQ(a->sameShape, nullptr);
    ASSERT_EQ(a->shapes.size(), 2u);
    EXPECT_NE(a->shapes[0], nullptr);
    EXPECT_EQ(a->shapes[1], nullptr);
    EXPECT_THAT(
        Engine::Debug::CapturedMessages(Engine::LogType::Error),
        ::testing::ElementsAre(HasSubstr("Poly0.asset.json: shape.$type: unknown type 'AssetsTest.Hexagon'"),
                               HasSubstr("Poly0.asset.json: shapes[1].$type: unknown type 'Nope'")));
}

// The first case names a type that exists but doesn't fit the field, unlike the unknown names
// above. In the second, "size" beside "$id" makes the object a definition instead of a reference,
// so id 1 is defined twice. The third gives an array as id.
TEST_F(Polymorphic, MisusedTypesAndIdsAreErrors) {
    struct Case {
        const char* body;
        const char* expected;
    } cases[] = {
        {R"("shape": {"$type": "AssetsTest.Mode"})",
         "shape.$type: AssetsTest.Mode is not a AssetsTest.Shape"},
        {R"("shape": {"$type": "AssetsTest.Circle", "$id": 1}, "sameShape": {"$id": 1, "size": 2})",
         "sameShape: the value with \"$id\" 1 is defined twice"},
        {R"("shape": {"$type": "AssetsTest.Circle", "$id": [1]})",
         "shape: \"$id\" must be a number or a text"},
    };
    // Each case is loaded from its own file, and the body is printed on failure to show which one
    // it was.
    for (const Case& c : cases) EXPECT_THAT(ErrorOf([&] { Load(c.body); }), HasSubstr(c.expected)) << c.body;
}

// The exact type is compared, so a derived class would fail the test.
TEST_F(Polymorphic, WithoutTypeNameTheDeclaredClassIsMade) {
    Ref<AllKinds> a = Load(R"("shape": {"size": 4})");
    ASSERT_TRUE(a->shape);
    EXPECT_EQ(a->shape->GetType(), Engine::TypeOf<Shape>());
    EXPECT_EQ(a->shape->size, 4.0f);
}

// The square sits in two fields, and the circle both inside the square and in the list, so sharing
// must survive on one level and across levels.
TEST_F(Polymorphic, WriterKeepsTypesAndSharing) {
    Ref<AllKinds> a = Engine::ConfigAsset::CreateInstance<AllKinds>();
    auto circle = std::make_shared<Circle>();
    circle->radius = 9;
    auto square = std::make_shared<Square>();
    square->inside = circle;
    a->shape = square;
    a->sameShape = square;
    a->shapes = {circle, std::make_shared<Circle>()};
    Engine::ContentJson out = Engine::ContentWriter::WriteAsset(*a);
    EXPECT_EQ(out["shape"]["$type"], "AssetsTest.Square");
    // The second use is written as the bare id, with no type or fields repeated.
    EXPECT_EQ(out["sameShape"], (Engine::ContentJson{{"$id", out["shape"]["$id"]}}));
    EXPECT_FALSE(out["shapes"][1].contains("$id"));  // written once: no id
    Engine::ContentFile::Write("Copy.asset.json", out);

    // Reading the file back shows that the written ids rebuild the same sharing.
    Ref<AllKinds> b = RefCast<AllKinds>(AssetDatabase::Load("Copy"));
    auto square2 = std::dynamic_pointer_cast<Square>(b->shape);
    ASSERT_TRUE(square2);
    EXPECT_EQ(b->sameShape, b->shape);
    EXPECT_EQ(b->shapes[0], square2->inside);
    EXPECT_EQ(std::dynamic_pointer_cast<Circle>(b->shapes[0])->radius, 9.0f);
    // The two circles were separate objects and must not be merged into one.
    EXPECT_NE(b->shapes[1], b->shapes[0]);
}

}  // namespace
}  // namespace AssetsTest
