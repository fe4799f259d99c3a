/*
 * Runs component queries over one small object tree and checks which components come back and in
 * what order. The fixture builds the tree before each test, with a disabled component on one
 * object and one inactive subtree, and Owners turns a result into "object:Type" strings so that
 * whole lists compare at once. The tests search downwards, upwards and on a single object, by
 * class, by interface and by runtime type.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/script_behaviour.h"
#include "engine/core/transform.h"

namespace Engine {
namespace {

// The virtual destructor makes this polymorphic, which the dynamic_cast in RefCast needs to get
// from a marker back to its Component.
class IMarker {
public:
    virtual ~IMarker() = default;
};

class Tagged : public ScriptBehaviour, public IMarker {
    ENGINE_TYPE_PLAIN(Tagged, ScriptBehaviour, "Tests.Query.Tagged", "Tests")
};
// Derives from Tagged, so a query for Tagged has to return it too, under its own type name.
class TaggedChild : public Tagged {
    ENGINE_TYPE_PLAIN(TaggedChild, Tagged, "Tests.Query.TaggedChild", "Tests")
};
class Plain : public ScriptBehaviour {};

// root
//   a (Tagged, disabled TaggedChild)
//     a1 (Tagged)            <- inactive
//       a1x (Tagged)
//   b (Plain)
//     b1 (Tagged)
class QueryTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = GameObject::Create("root");
        a = Child("a", root);
        a1 = Child("a1", a);
        a1x = Child("a1x", a1);
        b = Child("b", root);
        b1 = Child("b1", b);
        a->AddComponent<Tagged>();
        a->AddComponent<TaggedChild>()->set_enabled(false);
        a1->AddComponent<Tagged>();
        a1x->AddComponent<Tagged>();
        b->AddComponent<Plain>();
        b1->AddComponent<Tagged>();
        // Only a1 is switched off; a1x keeps its own setting but drops out of active searches
        // because its parent is inactive.
        a1->SetActive(false);
    }
    static Ref<GameObject> Child(const char* name, const Ref<GameObject>& parent) {
        return GameObject::Create(name, parent->transform().Get());
    }
    // T may be an interface without gameObject(), so each handle is first cross-cast to Component.
    template <class T>
    static std::vector<std::string> Owners(const std::vector<Ref<T>>& list) {
        std::vector<std::string> out;
        for (auto& r : list)
            out.push_back(RefCast<Component>(r)->gameObject()->name() + ":" +
                          RefCast<Component>(r)->GetType()->Name());
        return out;
    }
    using Names = std::vector<std::string>;
    Ref<GameObject> root, a, a1, a1x, b, b1;
};

TEST_F(QueryTest, ChildrenArePreOrderInSiblingOrderAndSkipInactiveSubtrees) {
    struct Case {
        bool includeInactive;
        Names expected;
    } cases[] = {
        {false, {"a:Tagged", "a:TaggedChild", "b1:Tagged"}},
        {true, {"a:Tagged", "a:TaggedChild", "a1:Tagged", "a1x:Tagged", "b1:Tagged"}},
    };
    // The class, interface and runtime type forms must agree. Even without the flag the disabled
    // TaggedChild is listed: enabled does not filter, only object activity does.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.includeInactive);
        EXPECT_EQ(Owners(root->GetComponentsInChildren<Tagged>(c.includeInactive)), c.expected);
        EXPECT_EQ(Owners(root->GetComponentsInChildren<IMarker>(c.includeInactive)), c.expected);
        std::vector<Ref<Component>> byType;
        root->GetComponentsInChildren(TypeOf<Tagged>(), c.includeInactive, byType);
        EXPECT_EQ(Owners(byType), c.expected);
    }
    // The object itself comes first, even for an inactive start with the flag.
    EXPECT_EQ(Owners(a1->GetComponentsInChildren<Tagged>(true)), (Names{"a1:Tagged", "a1x:Tagged"}));
    EXPECT_TRUE(a1->GetComponentsInChildren<Tagged>(false).empty());
    EXPECT_EQ(root->GetComponentInChildren<Plain>()->gameObject()->name(), "b");
}

TEST_F(QueryTest, ParentsAreNearestFirstAndSkipInactiveWithoutTheFlag) {
    // The walk goes a1x, a1, a; on a itself the two components keep the order in which they were
    // added.
    EXPECT_EQ(Owners(a1x->GetComponentsInParent<Tagged>(true)),
              (Names{"a1x:Tagged", "a1:Tagged", "a:Tagged", "a:TaggedChild"}));
    EXPECT_EQ(Owners(b1->GetComponentsInParent<IMarker>()), (Names{"b1:Tagged"}));
    EXPECT_EQ(b1->GetComponentInParent<Plain>()->gameObject()->name(), "b");
    EXPECT_EQ(a1x->GetComponentInParent<Tagged>(true)->gameObject()->name(), "a1x");
    EXPECT_EQ(a1x->GetComponentInParent(TypeOf<TaggedChild>(), true)->gameObject()->name(), "a");
}

TEST_F(QueryTest, OnTheObjectByClassInterfaceAndTypeIncludingDisabled) {
    Ref<TaggedChild> disabled = a->GetComponent<TaggedChild>();
    ASSERT_TRUE(disabled);
    EXPECT_FALSE(disabled->enabled());
    EXPECT_EQ(Owners(a->GetComponents<Tagged>()), (Names{"a:Tagged", "a:TaggedChild"}));
    // Two components on a match Tagged, so both forms must settle on the same one.
    EXPECT_TRUE(a->GetComponent(TypeOf<Tagged>()) == a->GetComponent<Tagged>());
    EXPECT_TRUE(a->GetComponent(TypeOf<TaggedChild>()) == disabled);
    EXPECT_TRUE(a->GetComponent<Transform>() == a->transform());

    Ref<IMarker> marker;
    EXPECT_TRUE(b1->TryGetComponent(marker));
    // marker still holds b1's component from the call before, so the failed lookup has to reset it
    // to null.
    EXPECT_FALSE(b->TryGetComponent(marker));
    EXPECT_FALSE(marker);

    // Component queries go through the object; a list is cleared first.
    std::vector<Ref<Tagged>> list{a->GetComponent<Tagged>()};
    // The list starts with a component of a; if the call appended instead, "a:Tagged" would still
    // be in front.
    b1->GetComponent<Tagged>()->GetComponents(list);
    EXPECT_EQ(Owners(list), (Names{"b1:Tagged"}));
}

}  // namespace
}  // namespace Engine
