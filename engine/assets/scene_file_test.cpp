/*
 * Checks how scene files become live objects: the tree, its references, the wake order, the error
 * messages and the clean-up after a failure. Each test writes JSON below scenes/, loads it into
 * the target scene and compares roots, fields or the shared Journal. One larger scene text serves
 * two tests, one for the finished tree and one for the order of callbacks.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/assets_test_fixture.h"
#include "engine/assets/scene_file.h"
#include "engine/core/scene.h"

namespace AssetsTest {
namespace {

using Engine::GameObject;
using Engine::Ref;
using Engine::Scene;
using Engine::SceneRegistry;
using Engine::Vector3;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class SceneFiles : public ContentTest {
protected:
    // GoogleTest makes a new fixture object for each test, so the scene is created again each
    // time.
    Scene target = SceneRegistry::Create("Level", "scenes/Level");
};

// The references run both ways: Player's Mover 2 points forward to Enemy 10 and its Mover 11,
// while Mover 11 points back to Gun 5. Id 10 fills a GameObject field and a Transform field, and
// component id 11 also stands in a list of GameObjects, so the fitting of an id to the type of its
// slot is covered too.
constexpr const char* kLevel = R"({"objects": [
  {"name": "Player", "id": 1, "layer": 8, "tag": "MainCamera",
   "transform": {"localPosition": [1, 2, 3], "localRotation": {"euler": [0, 90, 0]}, "localScale": {"x": 2, "y": 2, "z": 2}},
   "components": [{"$type": "AssetsTest.Mover", "id": 2, "speed": 4, "target": {"ref": 10}, "partner": {"ref": 11},
                   "anchor": {"ref": 10}, "list": [{"ref": 1}, null, {"ref": 11}],
                   "inner": {"target": {"ref": 1}}, "shape": {"$type": "AssetsTest.Circle"}}],
   "children": [{"name": "Gun", "active": false, "id": 5,
                 "components": [{"$type": "AssetsTest.Mover", "enabled": false, "partner": {"ref": 2}}]}]},
  {"name": "Enemy", "id": 10, "components": [{"$type": "AssetsTest.Mover", "id": 11, "target": {"ref": 5}}]}
]})";

TEST_F(SceneFiles, BuildsTheTreeWithPoseAndReferencesInAnyOrder) {
    Write("scenes/Level.scene.json", kLevel);
    std::vector<Ref<GameObject>> roots = Engine::LoadSceneObjects("scenes/Level", target);
    ASSERT_EQ(roots.size(), 2u);
    // The returned roots match the scene's own list, in file order. Gun is a child of Player and
    // therefore in neither.
    EXPECT_EQ(target.GetRootGameObjects(), roots);
    GameObject& player = *roots[0];
    GameObject& enemy = *roots[1];
    EXPECT_EQ(player.layer(), 8);
    EXPECT_EQ(player.tag(), "MainCamera");
    EXPECT_EQ(player.transform()->localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(player.transform()->localScale(), Vector3(2, 2, 2));
    Ref<GameObject> gun = player.transform()->Find("Gun")->gameObject();
    EXPECT_FALSE(gun->activeSelf());

    Ref<Mover> m = player.GetComponent<Mover>();
    Ref<Mover> enemyMover = enemy.GetComponent<Mover>();
    Ref<Mover> gunMover = gun->GetComponent<Mover>();
    EXPECT_EQ(m->speed, 4.0f);
    EXPECT_EQ(m->target, roots[1]);
    EXPECT_EQ(m->partner, enemyMover);        // forward reference to a component
    EXPECT_EQ(m->anchor, enemy.transform());  // an object's id fits a Transform slot
    EXPECT_THAT(m->list,
                ElementsAre(roots[0], Ref<GameObject>(), roots[1]));  // a component id fits a GameObject slot
    EXPECT_EQ(m->inner.target, roots[0]);
    // The $type in the JSON decides which class is created, so the cast to Circle must succeed.
    EXPECT_TRUE(std::dynamic_pointer_cast<Circle>(m->shape));
    EXPECT_EQ(enemyMover->target, gun);
    EXPECT_EQ(gunMover->partner, m);
    // The object's active flag and the component's enabled flag are separate values in the file,
    // and Gun has both set to false.
    EXPECT_FALSE(gunMover->enabled());
}

// Gun is reported before Enemy, because the children of one root come before the next root.
TEST_F(SceneFiles, OneBatchAfterReferencesAreInPlace) {
    Write("scenes/Level.scene.json", kLevel);
    Engine::LoadSceneObjects("scenes/Level", target);
    // Every OnAfterDeserialize, then Awake for the active ones, then OnEnable; the inactive gun gets none.
    EXPECT_THAT(Journal(), ElementsAre("After Player", "After Gun", "After Enemy", "Awake Player",
                                       "Awake Enemy", "OnEnable Player", "OnEnable Enemy"));
}

TEST_F(SceneFiles, AnErrorLeavesNoObjectBehind) {
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {R"({"objects": [{"name": "A"}, {"name": "B", "components": [{"$type": "AssetsTest.Mover", "speed": "x"}]}]})",
         "scenes/Bad.scene.json: objects[1].components[0].speed: expected a number"},
        {R"({"objects": [{"name": "A", "children": [{"id": 1}, {"id": 1}]}]})",
         "scenes/Bad.scene.json: objects[0].children[1].id: the id 1 is used twice in this file"},
        {R"({"objects": [{"components": [{"$type": "AssetsTest.Mover", "target": {"ref": 9}}]}]})",
         "scenes/Bad.scene.json: objects[0].components[0].target.ref: no object with id 9 in this file"},
        {R"({"objects": [{"layer": 40}]})",
         "scenes/Bad.scene.json: objects[0].layer: a layer must be a number from 0 to 31"},
        {R"({"objects": [{"components": [{"$type": "Engine.Transform"}]}]})",
         "the Transform is given by the object's"},
        {R"({"objects": [{"components": [{"$type": "AssetsTest.AllKinds"}]}]})",
         "AssetsTest.AllKinds is not a component type that can be added"},
        {"{\"objects\": [\n{\"name\": \"A\",}]}",
         "scenes/Bad.scene.json: objects[0].name: malformed JSON: parse error at line 2"},
    };
    // The cases share one target and one journal, so anything left over from a case would also
    // show up in the ones after it.
    for (const Case& c : cases) {
        Write("scenes/Bad.scene.json", c.text);
        EXPECT_THAT(ErrorOf([&] { Engine::LoadSceneObjects("scenes/Bad", target); }), HasSubstr(c.expected))
            << c.text;
        EXPECT_EQ(target.rootCount(), 0) << c.text;
        EXPECT_THAT(Journal(), ElementsAre()) << c.text;  // nothing woke
    }
    EXPECT_THAT(ErrorOf([&] { Engine::LoadSceneObjects("scenes/None", target); }),
                HasSubstr("scenes/None: no scene file for this path"));
}

// An unknown component type is logged and skipped, and the Mover next to it is still added. The
// path is given with its extension, which FileOf then does not add again.
TEST_F(SceneFiles, UnknownComponentTypeIsLeftOutWithAnError) {
    Write(
        "scenes/Level.scene.json",
        R"({"objects": [{"name": "A", "components": [{"$type": "Old.Script"}, {"$type": "AssetsTest.Mover"}]}]})");
    auto roots = Engine::SceneFile::Instantiate("scenes/Level.scene.json", target);
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_TRUE(roots[0]->GetComponent<Mover>());
    EXPECT_THAT(
        Engine::Debug::CapturedMessages(Engine::LogType::Error),
        ElementsAre(HasSubstr(
            "scenes/Level.scene.json: objects[0].components[0].$type: unknown component type 'Old.Script'")));
}

TEST_F(SceneFiles, LoadingTwiceMakesTwoCopiesAndPrefabReferencesResolve) {
    Write("prefabs/Bullet.prefab.json", R"({"components": [{"$type": "AssetsTest.Mover", "id": 1}],
        "children": [{"name": "Tip", "id": 2}]})");
    // One asset path fills three kinds of field: target gets the prefab's root, partner gets the
    // root's Mover, and anchor gets the Transform of the child named by sub.
    Write("scenes/Level.scene.json",
          R"({"objects": [{"name": "Gun", "components": [{"$type": "AssetsTest.Mover",
        "target": {"asset": "prefabs/Bullet"}, "partner": {"asset": "prefabs/Bullet"},
        "anchor": {"asset": "prefabs/Bullet", "sub": "Tip"}}]}]})");
    auto first = Engine::LoadSceneObjects("scenes/Level", target);
    auto second = Engine::LoadSceneObjects("scenes/Level", target);
    // Scene objects are made anew by each load, in contrast to the prefab they refer to.
    EXPECT_NE(first[0], second[0]);
    Ref<Mover> a = first[0]->GetComponent<Mover>();
    Ref<Mover> b = second[0]->GetComponent<Mover>();
    ASSERT_TRUE(a->target);
    EXPECT_EQ(a->target, b->target);  // the prefab loads once
    EXPECT_EQ(a->target->name(), "Bullet");
    EXPECT_FALSE(a->target->scene().IsValid());  // prefabs are in no scene
    EXPECT_EQ(a->partner, a->target->GetComponent<Mover>());
    EXPECT_EQ(a->anchor->name(), "Tip");
    // The prefab's own component never woke.
    EXPECT_THAT(Journal(), ElementsAre("After Bullet", "After Gun", "Awake Gun", "OnEnable Gun", "After Gun",
                                       "Awake Gun", "OnEnable Gun"));
}

}  // namespace
}  // namespace AssetsTest
