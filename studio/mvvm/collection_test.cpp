/*
 * Tests what a collection member announces on each kind of change, and how references to it
 * behave. The fixture fills an int collection with 1, 2, 3 and subscribes handlers that write
 * marks to a journal, so the order of events can be compared as text. List handles compare by
 * identity, which separates edits in place from a swapped list, while item vectors compare by
 * content. The last tests reach the member through references, including empty and mistyped ones.
 */
#include <gtest/gtest.h>

#include "studio/mvvm/collection_members.h"
#include "studio/mvvm/collection_property.h"
#include "studio/mvvm/mvvm_test_support.h"
#include "studio/mvvm/property_members.h"

namespace {

using namespace Tarnwick::MVVM::Runtime;
using Engine::Ref;
using List = ReadOnlyList<int>;

class CollectionMember : public MVVMTest::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        ints = Add<IntCollectionProperty>("ints", true);
        // Filled before the handlers are attached, so the journal starts empty.
        ints->SetValueWithoutNotify(std::vector<int>{1, 2, 3});
        ints->ItemAdded().Add([this](const int& v) { journal.push_back("+" + std::to_string(v)); });
        ints->ItemRemoved().Add([this](const int& v) { journal.push_back("-" + std::to_string(v)); });
        ints->VoidValueChanged().Add([this] { journal.push_back("void"); });
        ints->ValueChanged().Add([this](const List& o, const List& n) {
            journal.push_back("typed");
            // Keeps the handles rather than the items, so the tests can check which list object
            // was passed as old and new.
            changes.emplace_back(o, n);
        });
    }
    std::vector<int> Items() const { return ints->Value()->ToVector(); }

    Ref<IntCollectionProperty> ints;
    std::vector<std::pair<List, List>> changes;
};

TEST_F(CollectionMember, InPlaceOperationsNotifyPerItemThenOnceWithTheSameList) {
    struct Case {
        const char* what;
        std::function<void(IntCollectionProperty&)> op;
        std::vector<std::string> journal;
        std::vector<int> after;
    };
    // Each row starts from 1, 2, 3. Item marks precede "void" and "typed"; Clear removes from the
    // back, hence -3, -2, -1. Set(1, 2) writes the value already there and still notifies, without
    // item marks, while removing an absent value is silent.
    const std::vector<Case> cases = {
        {"Add", [](auto& c) { c.Add(4); }, {"+4", "void", "typed"}, {1, 2, 3, 4}},
        {"Insert", [](auto& c) { c.Insert(0, 9); }, {"+9", "void", "typed"}, {9, 1, 2, 3}},
        {"Remove", [](auto& c) { EXPECT_TRUE(c.Remove(2)); }, {"-2", "void", "typed"}, {1, 3}},
        {"Remove absent", [](auto& c) { EXPECT_FALSE(c.Remove(8)); }, {}, {1, 2, 3}},
        {"RemoveAt", [](auto& c) { c.RemoveAt(0); }, {"-1", "void", "typed"}, {2, 3}},
        {"Clear", [](auto& c) { c.Clear(); }, {"-3", "-2", "-1", "void", "typed"}, {}},
        {"Set equal", [](auto& c) { c.Set(1, 2); }, {"void", "typed"}, {1, 2, 3}},
        {"InvokeUpdate", [](auto& c) { c.InvokeUpdate(); }, {"void", "typed"}, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        ints->SetValueWithoutNotify(std::vector<int>{1, 2, 3});
        journal.clear();
        changes.clear();
        // Read after the reset above, because that can put a different list object in place.
        List before = ints->Value();
        c.op(*ints);
        EXPECT_EQ(journal, c.journal) << c.what;
        EXPECT_EQ(Items(), c.after) << c.what;
        EXPECT_EQ(ints->Value(), before) << c.what;  // same list object
        // Old and new are one list here, so a handler cannot recover the former items from the old
        // argument.
        for (const auto& [o, n] : changes) {
            EXPECT_EQ(o, before) << c.what;
            EXPECT_EQ(n, before) << c.what;
        }
    }
    // The first call empties the list; the second shows that clearing an empty one still notifies,
    // with no item marks.
    ints->Clear();
    journal.clear();
    ints->Clear();
    EXPECT_EQ(journal, (std::vector<std::string>{"void", "typed"}));
}

TEST_F(CollectionMember, WholeValueSetComparesSequencesInOrder) {
    List before = ints->Value();
    // Equal items in equal order count as no change: no event, and the present list object stays.
    ints->set_Value(std::vector<int>{1, 2, 3});
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(ints->Value(), before);
    ints->set_Value(ints->Value());  // its own list
    EXPECT_TRUE(journal.empty());
    // The same items in another order do count as a change. The list is swapped as a whole, so no
    // item marks appear.
    ints->set_Value(std::vector<int>{3, 2, 1});
    EXPECT_EQ(journal, (std::vector<std::string>{"void", "typed"}));
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].first, before);
    // The old list keeps its items, so a handler can compare both states, unlike after an edit in
    // place.
    EXPECT_EQ(before->ToVector(), (std::vector<int>{1, 2, 3}));
    EXPECT_NE(changes[0].second, before);
    EXPECT_EQ(Items(), (std::vector<int>{3, 2, 1}));
    EXPECT_THROW(ints->set_Value(List()), Engine::ArgumentNullException);
    // 64-bit items are not narrowed to int; the set fails and the value stays 3, 2, 1.
    EXPECT_THROW(ints->set_State(Engine::Boxed::From(std::vector<std::int64_t>{1})),
                 Engine::InvalidCastException);
    EXPECT_EQ(Items(), (std::vector<int>{3, 2, 1}));
}

TEST_F(CollectionMember, IndexErrorsAndModifiedEnumerationFailBeforeNotifying) {
    // With three items the last index is 2, so RemoveAt(3) is one past the end.
    EXPECT_THROW(ints->Insert(5, 1), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(ints->RemoveAt(3), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(ints->Set(-1, 1), Engine::ArgumentOutOfRangeException);
    EXPECT_TRUE(journal.empty());
    // Add(7) itself succeeds at the first item; the throw comes from the next step of the loop.
    // The list is left as 1, 2, 3, 7.
    EXPECT_THROW(
        {
            for (int v : *ints)
                if (v == 1) ints->Add(7);
        },
        Engine::InvalidOperationException);
    // A list replaced during an enumeration does not disturb it.
    int seen = 0;
    // The loop keeps walking the four items left by the block above, although its body replaces
    // the member's list with an empty one on the first pass.
    for (int v : *ints) {
        (void)v;
        ++seen;
        ints->SetValueWithoutNotify(std::vector<int>{});
    }
    EXPECT_EQ(seen, 4);
}

TEST_F(CollectionMember, ReferencesShareTheMemberAndEmptyOnesFailExceptCount) {
    CollectionProperty<int> a{Ref<DataModelMember>(ints)}, b{Ref<DataModelMember>(ints)}, empty;
    int added = 0;
    a.ItemAdded().Add([&](const int&) { ++added; });
    b.Add(5);
    EXPECT_EQ(added, 1);
    EXPECT_EQ(a.Count(), 4);
    EXPECT_EQ(a[3], 5);
    EXPECT_EQ(empty.Count(), 0);
    EXPECT_FALSE(empty.IsReadOnly());
    EXPECT_THROW(empty.Add(1), Engine::NullReferenceException);
    // Construction accepts a member of the wrong type; the mismatch shows on first use.
    CollectionProperty<std::string> wrong{Ref<DataModelMember>(ints)};
    EXPECT_THROW(wrong.Add("x"), Engine::InvalidCastException);
    CollectionProperty<int> single{Ref<DataModelMember>(Add<Members::IntProperty>("single"))};
    // Count gives 0 just for an empty reference. This one holds a member, so the cast runs and
    // fails.
    EXPECT_THROW(single.Count(), Engine::InvalidCastException);
}

TEST_F(CollectionMember, AfterLoadCheckClearsMembersOfAnotherElementTypeOrKind) {
    auto single = Add<Members::IntProperty>("single");
    CollectionProperty<std::string> strings{Ref<DataModelMember>(ints)};
    CollectionProperty<int> fromSingle{Ref<DataModelMember>(single)};
    CollectionProperty<int> fine{Ref<DataModelMember>(ints)};
    for (auto* r : std::initializer_list<DataModelMemberReference*>{&strings, &fromSingle, &fine})
        r->OnAfterDeserialize();
    EXPECT_FALSE(strings.HasReference());
    EXPECT_FALSE(fromSingle.HasReference());
    EXPECT_TRUE(fine.HasReference());
    // Errors come in the order of the calls and name the member's type, then the wanted element
    // type. The matching reference adds none.
    EXPECT_EQ(
        Errors(),
        (std::vector<std::string>{
            Engine::Format(Messages::InvalidTypeReference, ints->GetType()->FullName(), "System.String"),
            Engine::Format(Messages::InvalidTypeReference, single->GetType()->FullName(), "System.Int32")}));
}

}  // namespace
