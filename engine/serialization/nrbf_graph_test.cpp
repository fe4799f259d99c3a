// The object table: ids anywhere in the 32-bit range, addresses that stay put while the table
// grows, insertion order for iteration and id order on request.
#include <gtest/gtest.h>

#include <climits>

#include "engine/serialization/nrbf_graph.h"
#include "engine/serialization/nrbf_reader.h"
#include "engine/serialization/nrbf_writer.h"

namespace Engine {
namespace {

NrbfObject Text(std::string s) {
    return NrbfObject{NrbfString{std::move(s)}, false};
}

// Mixes small ids with both ends of the 32-bit range, in an order that is neither ascending nor
// descending, so insertion order and id order give different results below.
TEST(NrbfObjectTable, FarAndNegativeIdsBesideCompactOnes) {
    NrbfObjectTable table;
    const int32_t ids[] = {3, -7, INT32_MAX, INT32_MIN, 1, 40'000'000, -1};
    for (int32_t id : ids) ASSERT_NE(table.Insert(id, Text(std::to_string(id))), nullptr) << id;
    // A taken id makes Insert return null; the size and the texts checked next show that the
    // refused insert neither added nor overwrote anything.
    EXPECT_EQ(table.Insert(INT32_MIN, Text("again")), nullptr);
    EXPECT_EQ(table.Insert(3, Text("again")), nullptr);
    EXPECT_EQ(table.size(), std::size(ids));

    for (int32_t id : ids) {
        const NrbfObject* o = table.Find(id);
        ASSERT_NE(o, nullptr) << id;
        EXPECT_EQ(o->AsString()->value, std::to_string(id));
    }
    // Zero and direct neighbours of stored ids, to catch a lookup that lands on a nearby entry.
    for (int32_t missing : {0, 2, -2, INT32_MAX - 1, INT32_MIN + 1}) EXPECT_EQ(table.Find(missing), nullptr);

    std::vector<int32_t> inserted, sorted;
    for (auto& [id, o] : table) inserted.push_back(id);
    for (const auto* e : table.Sorted()) sorted.push_back(e->first);
    EXPECT_EQ(inserted, std::vector<int32_t>(std::begin(ids), std::end(ids)));
    EXPECT_EQ(sorted, (std::vector<int32_t>{INT32_MIN, -7, -1, 1, 3, 40'000'000, INT32_MAX}));
}

TEST(NrbfObjectTable, AddressesStayWhileTheTableGrows) {
    NrbfObjectTable table;
    NrbfObject* first = table.Insert(1, Text("first"));
    // Odd ids stay positive and even ones are negated (2 becomes -2, 3 stays 3), so the table
    // grows on both sides of zero. The reader depends on this stability: it holds a reference to
    // an object while it adds that object's inline members.
    for (int32_t id = 2; id < 20'000; ++id) table.Insert(id % 2 ? id : -id, Text("x"));
    EXPECT_EQ(table.Find(1), first);
    EXPECT_EQ(first->AsString()->value, "first");
}

TEST(NrbfObjectTable, EqualityIgnoresInsertionOrder) {
    NrbfObjectTable a, b;
    a.Insert(1, Text("a"));
    a.Insert(2, Text("b"));
    b.Insert(2, Text("b"));
    b.Insert(1, Text("a"));
    EXPECT_TRUE(a == b);
    // Id 1 already exists, so this replaces its object in place; the ids still match and only the
    // content differs.
    b[1] = Text("changed");
    EXPECT_FALSE(a == b);
}

// A graph with ids in both tables round-trips through the wire format.
TEST(NrbfObjectTable, GraphWithFarIdsRoundTrips) {
    NrbfGraph g;
    g.rootId = INT32_MAX;
    // The array names object 5 twice, so the trip has to keep one shared object with two
    // references to it.
    g.objects[INT32_MAX] =
        NrbfObject{NrbfArray{NrbfMemberType::String(),
                             {NrbfValue::Ref(5), NrbfValue::Ref(-900'000'000), NrbfValue::Ref(5)}},
                   false};
    g.objects[5] = Text("near");
    g.objects[-900'000'000] = Text("far");
    NrbfGraph back = NrbfReader::Read(NrbfWriter::Write(g));
    EXPECT_TRUE(back.SameGraph(g));
}

}  // namespace
}  // namespace Engine
