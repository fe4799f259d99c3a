// Graphs written by NrbfWriter read back to the same graph, for every value kind and layout.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/base/exceptions.h"
#include "engine/serialization/nrbf_reader.h"
#include "engine/serialization/nrbf_stream_builder.h"
#include "engine/serialization/nrbf_writer.h"

namespace Engine {
namespace {

using T = NrbfPrimitiveType;

// Sets the raw bits directly, for kinds and bit patterns that need more control than a typed value
// gives. The text stays empty; Decimal is the kind that uses it.
NrbfPrimitive Prim(T type, uint64_t bits) {
    return {type, bits, {}};
}

// One value of every primitive kind, extremes included.
std::vector<NrbfPrimitive> AllPrimitives() {
    // The raw patterns sit at the edges: 0x80 is SByte -128 and 0x8000 is Int16 -32768. The Chars
    // take one UTF-8 byte ('A') and three (0x2603, 0xFFFF), and the Decimal is the lowest value
    // that type can hold.
    return {
        NrbfPrimitive::Boolean(true),
        NrbfPrimitive::Boolean(false),
        NrbfPrimitive::Byte(255),
        Prim(T::SByte, 0x80),
        Prim(T::Char, 'A'),
        Prim(T::Char, 0x2603),
        Prim(T::Char, 0xFFFF),
        {T::Decimal, 0, "-79228162514264337593543950335"},
        NrbfPrimitive::Double(-0.0),
        NrbfPrimitive::Double(std::numeric_limits<double>::denorm_min()),
        NrbfPrimitive::Double(std::numeric_limits<double>::infinity()),
        Prim(T::Double, 0x7ff8000000000001),  // NaN payload kept
        Prim(T::Int16, 0x8000),
        NrbfPrimitive::Int32(std::numeric_limits<int32_t>::min()),
        NrbfPrimitive::Int64(std::numeric_limits<int64_t>::max()),
        NrbfPrimitive::Single(std::numeric_limits<float>::denorm_min()),
        Prim(T::Single, 0x7fc00001),
        NrbfPrimitive::TimeSpan(-864000000000),
        NrbfPrimitive::DateTime(0, 0),
        NrbfPrimitive::DateTime(3155378975999999999, 1),
        NrbfPrimitive::DateTime(639342288000000000, 2),
        Prim(T::UInt16, 0xffff),
        Prim(T::UInt32, 0xffffffff),
        Prim(T::UInt64, ~uint64_t{0}),
    };
}

// The inlined flag stays false, because the writer puts a string in place at its first use
// whatever the flag says.
NrbfObject Str(std::string s) {
    return {NrbfString{std::move(s)}, false};
}
NrbfObject Arr(NrbfMemberType t, std::vector<NrbfValue> e, bool inlined = false) {
    return {NrbfArray{std::move(t), std::move(e)}, inlined};
}
NrbfObject Cls(std::shared_ptr<const NrbfClassInfo> info, std::vector<NrbfValue> v, bool inlined = false) {
    return {NrbfClass{std::move(info), std::move(v)}, inlined};
}
NrbfValue V(NrbfPrimitive p) {
    return NrbfValue::Of(std::move(p));
}
NrbfValue R(int32_t id) {
    return NrbfValue::Ref(id);
}

NrbfGraph RoundTrip(const NrbfGraph& g) {
    return NrbfReader::Read(NrbfWriter::Write(g));
}

// Compares both ways: the graph after a read, and the bytes after a second write. The second
// catches a writer whose output depends on something the reader does not restore.
void ExpectRoundTrip(const NrbfGraph& g) {
    std::vector<uint8_t> first = NrbfWriter::Write(g);
    NrbfGraph back = NrbfReader::Read(first);
    EXPECT_TRUE(back.SameGraph(g));
    EXPECT_TRUE(back.objects == g.objects);  // inlined records stay inlined
    // Writing what was read gives the same bytes again.
    EXPECT_EQ(NrbfWriter::Write(back), first);
}

TEST(NrbfRoundTrip, EveryPrimitiveBoxedTypedAndInArrays) {
    auto prims = AllPrimitives();
    NrbfGraph g;
    g.rootId = 1;
    std::vector<NrbfValue> boxed;
    // In an object array each primitive is written with its own type code, unlike in the class and
    // the typed arrays below.
    for (auto& p : prims) boxed.push_back(V(p));
    // Links the class and the array holder to the root, so all three forms are reached in one
    // pass.
    boxed.push_back(R(2));
    boxed.push_back(R(3));
    g.objects[1] = Arr(NrbfMemberType::Object(), boxed);

    // Every primitive as an untyped member of one class.
    auto info = std::make_shared<NrbfClassInfo>();
    info->name = "Ns.AllKinds";
    info->library = "Lib, Version=1.0.0.0";
    std::vector<NrbfValue> values;
    for (size_t i = 0; i < prims.size(); ++i) {
        info->memberNames.push_back("m" + std::to_string(i));
        // The declared type must match the value's kind exactly, since the writer refuses a
        // primitive member of another kind.
        info->memberTypes.push_back(NrbfMemberType::Primitive(prims[i].type));
        values.push_back(V(prims[i]));
    }
    g.objects[2] = Cls(info, values);

    // Every primitive kind as a primitive array, held by an object array.
    std::vector<NrbfValue> arrays;
    // Starts at 10 to stay clear of objects 1 to 3.
    int32_t next = 10;
    for (auto& p : prims) {
        g.objects[next] = Arr(NrbfMemberType::Primitive(p.type), {V(p), V(p)});
        arrays.push_back(R(next++));
    }
    g.objects[3] = Arr(NrbfMemberType::Object(), arrays);
    ExpectRoundTrip(g);
}

TEST(NrbfRoundTrip, StringsNullRunsSharingAndLayouts) {
    NrbfGraph g;
    g.rootId = 1;
    auto entry = std::make_shared<NrbfClassInfo>(NrbfClassInfo{
        "Ns.Outer+Entry", "Lib", {"key", "value"}, {NrbfMemberType::String(), NrbfMemberType::Object()}});
    auto system = std::make_shared<NrbfClassInfo>(
        NrbfClassInfo{"System.Holder",
                      "",
                      {"a", "b", "c", "d"},
                      {NrbfMemberType::StringArray(), NrbfMemberType::PrimitiveArray(T::Int32),
                       NrbfMemberType::ObjectArray(), NrbfMemberType::SystemClass("System.Other")}});
    auto other = std::make_shared<NrbfClassInfo>(NrbfClassInfo{"System.Other", "", {}, {}});
    auto typed = std::make_shared<NrbfClassInfo>(NrbfClassInfo{
        "Ns.Typed",
        "Other.Lib",
        {"inner", "when"},
        {NrbfMemberType::Class("Ns.Outer+Entry", "Lib"), NrbfMemberType::Primitive(T::DateTime)}});

    // Root: an Entry array with inline elements reusing one class record.
    std::vector<NrbfValue> entries;
    // Inline records get negative ids here, -100 to -103, apart from the positive ids of the other
    // objects.
    for (int i = 0; i < 4; ++i) entries.push_back(R(-100 - i));
    g.objects[1] = Arr(NrbfMemberType::Class("Ns.Outer+Entry", "Lib"), entries);
    g.objects[20] = Str("shared");
    g.objects[21] = Str("");
    g.objects[22] = Str("\xE2\x98\x83 snow");
    g.objects[-100] = Cls(entry, {R(20), R(21)}, true);
    g.objects[-101] = Cls(entry, {R(22), R(20)}, true);  // shared string as a reference
    g.objects[-102] = Cls(entry, {R(20), R(30)}, true);
    // A null key and a reference to object 40, which brings the second library into the graph.
    g.objects[-103] = Cls(entry, {NrbfValue::Null(), R(40)}, true);

    // Null runs of every length class in a string array.
    std::vector<NrbfValue> texts{R(22)};
    // Length 1 gives a single-null record, 2 and 255 the one-byte count, 256 and 300 the 32-bit
    // count. The string added after each run keeps neighbouring runs from merging into one.
    for (int run : {1, 2, 255, 256, 300}) {
        texts.insert(texts.end(), run, NrbfValue::Null());
        texts.push_back(R(21));
    }
    texts.insert(texts.end(), 3, NrbfValue::Null());  // trailing run
    g.objects[30] = Cls(system, {R(31), R(32), R(33), R(34)});
    g.objects[31] = Arr(NrbfMemberType::String(), texts);
    g.objects[32] = Arr(NrbfMemberType::Primitive(T::Int32), {});
    // Array 31 is also member "a" of object 30, so one array is reached by two paths and must stay
    // a single object.
    g.objects[33] = Arr(NrbfMemberType::Object(),
                        {NrbfValue::Null(), NrbfValue::Null(), R(31), V(NrbfPrimitive::Int32(1))});
    g.objects[34] = Cls(other, {});

    // A class in another library with a typed class member and an inline array of arrays.
    g.objects[40] = Cls(typed, {R(41), V(NrbfPrimitive::DateTime(5, 2))});
    g.objects[41] = Cls(entry, {R(20), R(42)});
    // Both outer slots refer to array 43, which is not inlined, so the array must come back once
    // with two references to it.
    g.objects[42] = Arr(NrbfMemberType::PrimitiveArray(T::Byte), {R(43), NrbfValue::Null(), R(43)}, true);
    g.objects[43] = Arr(NrbfMemberType::Primitive(T::Byte), {V(NrbfPrimitive::Byte(1))});
    ExpectRoundTrip(g);

    NrbfGraph back = RoundTrip(g);
    // The two are "Lib" and "Other.Lib"; system classes have an empty library name and add none.
    EXPECT_EQ(back.libraryIds.size(), 2u);
}

// Root 2 is written first, then object 1, which the root does not reach. String 3 goes inside
// array 1, its first use, so it needs no turn of its own.
TEST(NrbfRoundTrip, UnreachableObjectsAreKept) {
    NrbfGraph g;
    g.rootId = 2;
    g.objects[2] = Str("root");
    g.objects[1] = Arr(NrbfMemberType::Object(), {R(3)});
    g.objects[3] = Str("later");
    ExpectRoundTrip(g);
}

TEST(NrbfRoundTrip, ClassRecordsNestUpToTheReadersCap) {
    // Inline records chained 64 deep write and read; one more is refused by the writer.
    auto info = std::make_shared<NrbfClassInfo>(NrbfClassInfo{"C", "L", {"m"}, {NrbfMemberType::Object()}});
    // Object 1 sits at depth 0 and objects -1 to -depth at depths 1 to depth, the last holding
    // null. For 64 the deepest record is exactly at the cap; for 65 it is one past it.
    auto chain = [&](int depth) {
        NrbfGraph g;
        g.rootId = 1;
        g.objects[1] = Cls(info, {R(-1)});
        for (int i = 1; i <= depth; ++i)
            g.objects[-i] = Cls(info, {i == depth ? NrbfValue::Null() : R(-i - 1)}, true);
        return g;
    };
    ExpectRoundTrip(chain(64));
    EXPECT_THROW(NrbfWriter::Write(chain(65)), SerializationException);
}

TEST(NrbfRoundTrip, InconsistentGraphsAreRefused) {
    auto info = std::make_shared<NrbfClassInfo>(
        NrbfClassInfo{"C", "L", {"n"}, {NrbfMemberType::Primitive(T::Int32)}});
    auto strInfo =
        std::make_shared<NrbfClassInfo>(NrbfClassInfo{"C", "L", {"s"}, {NrbfMemberType::String()}});
    // The member's value in this case is null, so the refusal comes from the declared type alone.
    auto noLib =
        std::make_shared<NrbfClassInfo>(NrbfClassInfo{"C", "L", {"c"}, {NrbfMemberType::Class("D", "")}});
    struct Case {
        const char* name;
        NrbfGraph graph;
    };
    // The object is stored under id 1 whatever the root is, so passing root 2 gives a graph whose
    // root is missing.
    auto one = [](int32_t root, NrbfObject o) {
        NrbfGraph g;
        g.rootId = root;
        g.objects[1] = std::move(o);
        return g;
    };
    const Case cases[] = {
        {"missing root", one(2, Str("x"))},
        {"missing object", one(1, Arr(NrbfMemberType::Object(), {R(9)}))},
        {"primitive of the wrong kind", one(1, Cls(info, {V(NrbfPrimitive::Int64(1))}))},
        {"null in a primitive member", one(1, Cls(info, {NrbfValue::Null()}))},
        {"too few values", one(1, Cls(info, {}))},
        {"primitive in a string slot", one(1, Cls(strInfo, {V(NrbfPrimitive::Int32(1))}))},
        {"class type without library", one(1, Cls(noLib, {NrbfValue::Null()}))},
        {"invalid UTF-8", one(1, Str("\xff"))},
        {"Char outside the basic plane",
         one(1, Arr(NrbfMemberType::Primitive(T::Char), {V(Prim(T::Char, 0x1F600))}))},
        {"Char that is a surrogate",
         one(1, Arr(NrbfMemberType::Primitive(T::Char), {V(Prim(T::Char, 0xD800))}))},
    };
    for (const auto& c : cases) EXPECT_THROW(NrbfWriter::Write(c.graph), SerializationException) << c.name;
    // The last two are out of range: one unit above the largest decimal, and one fractional digit
    // more than the smallest fraction accepted below.
    for (const char* text : {"", "-", "1.", ".5", "1e5", "+1", "1,5", "NaN", " 1",
                             "79228162514264337593543950336", "0.00000000000000000000000000001"}) {
        NrbfGraph g =
            one(1, Arr(NrbfMemberType::Primitive(T::Decimal), {V(NrbfPrimitive{T::Decimal, 0, text})}));
        try {
            NrbfWriter::Write(g);
            ADD_FAILURE() << "Decimal \"" << text << "\" written";
        } catch (const SerializationException& e) {
            // The message is checked as well, so a refusal for some other reason does not count as
            // a pass.
            EXPECT_NE(std::string(e.what()).find("is not a decimal"), std::string::npos) << e.what();
        }
    }
    // Leading zeros do not count against the range: without them and the point, the last text has
    // the digits of the largest decimal, 79228162514264337593543950335.
    for (const char* text :
         {"0", "-0.5", "1.50", "0.0000000000000000000000000001", "007922816251426433759354395033.5"})
        EXPECT_TRUE(IsNrbfDecimalText(text)) << text;
}

}  // namespace
}  // namespace Engine
