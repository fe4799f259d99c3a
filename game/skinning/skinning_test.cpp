/*
 * Builds a small inactive model, gives its builder a skin made in code, and activates it or calls
 * ApplySkin to check what the components hold afterwards. The cases cover the choice between
 * default and themed skin, the merging of collision overrides, the state left by a failing
 * element, and recording from live components. Short names such as "map" and "box" serve as GUIDs.
 * SkinsPicks is static and shared by the tests, so it is cleared after each one.
 */
#include "game/skinning/skinning.h"

#include <gtest/gtest.h>

#include "engine/core/base/exceptions.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/render/render_types.h"
#include "engine/render/renderer.h"

namespace Game::Scripts::Runtime::Skinning {
namespace {

using ::Engine::ConfigAsset;
using ::Engine::GameObject;
using ::Engine::Ref;
using ::Engine::Vector3;

// A model with a body renderer, a box, a capsule and a prop node, mapped under "map" and linked
// under "body".
class SkinningTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::Engine::RegisterRenderTypes();
        RegisterSkinningTypes();
        root = GameObject::Create("model");
        // Inactive from the start, so the builder added below is not enabled until a test has set
        // its default skin and calls SetActive(true).
        root->SetActive(false);
        body = GameObject::Create("body", root->transform().Get());
        body->AddComponent<::Engine::MeshFilter>();
        body->AddComponent<::Engine::MeshRenderer>();
        box = GameObject::Create("box", root->transform().Get())->AddComponent<::Engine::BoxCollider>();
        capsule =
            GameObject::Create("capsule", root->transform().Get())->AddComponent<::Engine::CapsuleCollider>();
        prop = GameObject::Create("prop", root->transform().Get())->transform();
        map = root->AddComponent<SkinningMap>();
        // Set before anything can build the map, since the setter does not rebuild it.
        map->set_Elements({Element("box", box), Element("capsule", capsule), Element("prop", prop)});
        builder = root->AddComponent<SkinBuilder>();
        // The body is linked by its Transform, which also checks that MeshSkin finds the filter
        // and renderer from any component of the object.
        builder->set_TagLinks({Link("map", map), Link("body", body->transform())});
    }
    // Without this, the "hero" theme picked in the first test would still be the last pick, and a
    // later test's builder would choose it over its own "hero" default skin.
    void TearDown() override { SkinsPicks::LastAppliedSkins() = {}; }

    static SkinningMap::MapElement Element(const std::string& guid, Ref<::Engine::Component> c) {
        SkinningMap::MapElement e;
        e._guid.SetUserDefinedID(guid);
        e._component = std::move(c);
        return e;
    }
    // Creates a new tag member on each call. The tag in a link and the tag in a binder are thus
    // different objects that match only through their GUID.
    static SkinTag Tag(const std::string& guid) {
        auto member = ConfigAsset::CreateInstance<SkinTagBinderTag>();
        member->GUIDFieldValue().SetUserDefinedID(guid);
        return SkinTag(member);
    }
    static SkinBuilder::BuilderTagLink Link(const std::string& guid, Ref<::Engine::Component> c) {
        SkinBuilder::BuilderTagLink link;
        link._tag = Tag(guid);
        link._component = std::move(c);
        return link;
    }
    // The tag is fixed to the fixture's map link, so only the element GUID can be missing.
    static std::shared_ptr<MappingBinder> Mapped(const std::string& element) {
        auto binder = std::make_shared<MappingBinder>();
        binder->_mapTag = Tag("map");
        binder->_elementGuid = element;
        return binder;
    }
    static std::shared_ptr<SkinTagBinder> Linked(const std::string& guid) {
        auto binder = std::make_shared<SkinTagBinder>();
        binder->_tag = Tag(guid);
        return binder;
    }
    static CollisionRebinder Box(const std::string& guid, Vector3 size) {
        CollisionRebinder r;
        r._targetGuid = guid;
        r._type = CollisionType::Box;
        r._boxSize = size;
        return r;
    }
    Ref<SkinData> Skin(const std::string& scope, std::vector<std::shared_ptr<SkinElement>> elements) {
        auto skin = ConfigAsset::CreateInstance<SkinData>();
        skin->set_Scope(scope);
        skin->set_Elements(std::move(elements));
        return skin;
    }
    // Every mesh gets the same three vertices, so the tests tell meshes apart by reference and not
    // by content.
    Ref<::Engine::Mesh> Mesh() {
        auto mesh = ::Engine::Mesh::Create();
        mesh->set_vertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
        return mesh;
    }
    // Targets the "body" link by default; a test can replace _binder afterwards to make the lookup
    // fail.
    std::shared_ptr<MeshSkin> MeshElement(Ref<::Engine::Mesh> mesh) {
        auto element = std::make_shared<MeshSkin>();
        element->_binder = Linked("body");
        element->_mesh = std::move(mesh);
        return element;
    }
    Ref<::Engine::Mesh> Shown() const { return body->GetComponent<::Engine::MeshFilter>()->sharedMesh(); }

    Ref<GameObject> root, body;
    Ref<::Engine::BoxCollider> box;
    Ref<::Engine::CapsuleCollider> capsule;
    Ref<::Engine::Transform> prop;
    Ref<SkinningMap> map;
    Ref<SkinBuilder> builder;
};

TEST_F(SkinningTest, DefaultSkinUntilAThemeHoldsOneForTheScopeThenTheThemedOne) {
    auto plain = Mesh(), themed = Mesh();
    // The skin's scope, "hero", is also the scope for which the builder will search picked
    // containers.
    builder->set_DefaultSkin(Skin("hero", {MeshElement(plain)}));
    root->SetActive(true);
    EXPECT_EQ(Shown(), plain) << "no theme picked yet";
    auto other = ConfigAsset::CreateInstance<SkinsContainer>();
    // The container is valid but holds only the scope "villain", so the lookup misses and the
    // default skin is applied again. Its element would show the themed mesh if the scope were
    // ignored.
    other->set_Skins({Skin("villain", {MeshElement(themed)})});
    SkinsPicks::Pick(other);
    EXPECT_EQ(Shown(), plain) << "no skin for this scope";
    auto theme = ConfigAsset::CreateInstance<SkinsContainer>();
    theme->set_Skins({Skin("hero", {MeshElement(themed)})});
    // The builder is already enabled, so this change can reach it only through the picked event.
    SkinsPicks::Pick(theme);
    EXPECT_EQ(Shown(), themed);
}

TEST_F(SkinningTest, CollisionOverridesReplaceDefaultsByGuidAndCapsulesKeepTheirDirection) {
    auto collisions = std::make_shared<CollisionSkin>();
    collisions->_binder = Linked("map");
    // Gives the box a default of 1, 1, 1 that the override below must replace; ending at 2, 3, 4
    // shows that the override wins.
    collisions->_defaultValues._collisionRebinders = {Box("box", {1, 1, 1})};
    CollisionRebinder thin;
    // The capsule has no default entry, so this rebinder also checks that an override with a new
    // GUID is added and not dropped.
    thin._targetGuid = "capsule";
    thin._type = CollisionType::Capsule;
    thin._center = {0, 0.5f, 0};
    thin._capsuleRadius = 0.1f;
    thin._capsuleHeight = 3;
    // Differs on purpose from the collider's own direction, 1, which the check below expects to
    // survive.
    thin._capsuleDirection = 2;
    collisions->_overrideRebinders = {Box("box", {2, 3, 4}), thin};
    auto tweak = std::make_shared<TransformTweaker>();
    tweak->_binder = Mapped("prop");
    tweak->_singleTransformRebinder._localPosition = {0, 2, 0};
    tweak->_singleTransformRebinder._localScale = {5, 5, 5};  // options 6: scale stays
    // A scale of 2 differs from both the usual 1 and the rebinder's 5, so the final check can tell
    // an untouched scale from a reset or an applied one.
    prop->set_localScale({2, 2, 2});
    builder->set_DefaultSkin(Skin("hero", {collisions, tweak}));
    root->SetActive(true);
    EXPECT_EQ(box->size(), Vector3(2, 3, 4));
    EXPECT_FLOAT_EQ(capsule->radius(), 0.1f);
    EXPECT_FLOAT_EQ(capsule->height(), 3.0f);
    EXPECT_EQ(capsule->center(), Vector3(0, 0.5f, 0));
    EXPECT_EQ(capsule->direction(), 1);
    EXPECT_EQ(prop->localPosition(), Vector3(0, 2, 0));
    EXPECT_EQ(prop->localScale(), Vector3(2, 2, 2));
}

TEST_F(SkinningTest, AFailingElementStopsTheSkinAndKeepsTheEarlierOnes) {
    struct Case {
        const char* what;
        std::shared_ptr<SkinElement> failing;
    };
    auto missingElement = std::make_shared<TransformTweaker>();
    // The link to the map is found here; only the entry is missing, so the failure comes from the
    // second step of the binder.
    missingElement->_binder = Mapped("no such part");
    auto wrongKind = std::make_shared<CollisionSkin>();
    wrongKind->_binder = Linked("map");
    // The GUID exists in the map but belongs to a capsule collider, so the lookup succeeds and the
    // type check has to fail.
    wrongKind->_overrideRebinders = {Box("capsule", {1, 1, 1})};
    auto unlinked = MeshElement(Mesh());
    unlinked->_binder = Linked("nothing");
    const Case cases[] = {{"map element missing", missingElement},
                          {"collider of another kind", wrongKind},
                          {"no link for the tag", unlinked}};
    // No default skin is set, so the meshes seen below come only from the direct ApplySkin calls.
    root->SetActive(true);
    for (const Case& c : cases) {
        // A new mesh for each case, so the result of the case before cannot satisfy the check.
        auto first = Mesh();
        // Placed behind the failing element: if the skin went on after the exception, the body
        // would show this mesh instead of first.
        auto after = MeshElement(Mesh());
        EXPECT_ANY_THROW(builder->ApplySkin(Skin("hero", {MeshElement(first), c.failing, after}))) << c.what;
        EXPECT_EQ(Shown(), first) << c.what;
    }
}

TEST_F(SkinningTest, RecordingsCaptureTheMapAsItIs) {
    // The model stays inactive in this test, as recording reads the components directly and needs
    // no running builder or map.
    box->set_size({7, 7, 7});
    prop->set_localPosition({1, 2, 3});
    auto collisions = ConfigAsset::CreateInstance<CollisionBuildShareData>();
    collisions->Record({Element("box", box), Element("prop", prop)});
    ASSERT_EQ(collisions->CollectRebinders().size(), 2u);
    EXPECT_EQ(collisions->CollectRebinders()[0]._type, CollisionType::Box);
    EXPECT_EQ(collisions->CollectRebinders()[0]._boxSize, Vector3(7, 7, 7));
    // The prop is a plain transform without a collider, so it is recorded by its local position
    // and rotation.
    EXPECT_EQ(collisions->CollectRebinders()[1]._type, CollisionType::Transform);
    auto transforms = ConfigAsset::CreateInstance<TransformBuildShareData>();
    transforms->Record({Element("prop", prop)});
    // 14 is 2 + 4 + 8: a recording includes scale, while a rebinder made by hand starts at 6 and
    // leaves it out.
    EXPECT_EQ(transforms->Rebinders()[0]._options, 14);
    EXPECT_EQ(transforms->Rebinders()[0]._localPosition, Vector3(1, 2, 3));
}

}  // namespace
}  // namespace Game::Scripts::Runtime::Skinning
