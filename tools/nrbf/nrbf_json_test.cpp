// The JSON form carries a whole graph: dump then write gives the same bytes for the reference
// streams and the same graph for any graph the writer accepts.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/core/base/exceptions.h"
#include "engine/serialization/nrbf_reader.h"
#include "engine/serialization/nrbf_writer.h"
#include "engine/serialization/test_files.h"
#include "tools/nrbf/nrbf_json.h"

namespace Engine::Tools {
namespace {

TEST(NrbfJson, DumpThenWriteGivesTheReferenceBytes) {
    for (const auto& name : Testing::ReferenceFiles()) {
        auto bytes = Testing::ReadTestFile(name);
        // The compact path is stream to graph to JSON, then indented text back to JSON, graph and
        // stream, so a loss in either direction shows up as a byte difference.
        Json dumped = NrbfToJson(NrbfReader::Read(bytes));
        // Through text, as the tool does.
        Json parsed = Json::parse(dumped.dump(2));
        // Byte equality is stricter than the SameGraph check used for hand-built graphs below:
        // ids, record order and sharing must all come back as they were read.
        EXPECT_EQ(NrbfWriter::Write(NrbfFromJson(parsed)), bytes) << name;
    }
}

TEST(NrbfJson, DumpShowsKindsNamesAndSharing) {
    Json j = NrbfToJson(NrbfReader::Read(Testing::ReadTestFile("entries-primitives.save")));
    EXPECT_EQ(j["root"], 1);
    EXPECT_EQ(j["libraries"][0]["name"],
              "Tarnwick.Saving.Runtime, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
    // The entry is looked up by its id, so the test does not depend on its position in "objects".
    // The pointer refers into j, which must outlive it and keep its array unchanged.
    const Json* first = nullptr;
    for (auto& o : j["objects"])
        if (o["id"] == -3) first = &o;
    // ASSERT rather than EXPECT, because the lines below dereference the pointer.
    ASSERT_NE(first, nullptr);
    EXPECT_EQ((*first)["kind"], "class");
    EXPECT_EQ((*first)["type"], "Tarnwick.Saving.Runtime.AdaptableSave+Entry");
    EXPECT_EQ((*first)["inline"], true);
    EXPECT_EQ((*first)["members"][0]["name"], "key");
    EXPECT_EQ((*first)["members"][0]["type"], "String");
    // A primitive value is an object whose single key names its type, here {"Int32": 42}. The
    // outer parentheses keep the macro from splitting the braces at the comma.
    EXPECT_EQ((*first)["members"][1]["value"], (Json{{"Int32", 42}}));
    std::string text = j.dump();
    // dump() without an indent writes no spaces, and ordered_json keeps insertion order, so these
    // substrings also fix the key order.
    EXPECT_NE(text.find(R"({"DateTime":{"ticks":639342288000000000,"kind":"Local"}})"), std::string::npos);
    EXPECT_NE(text.find(R"({"ref":24,"shared":true})"), std::string::npos);
}

TEST(NrbfJson, EveryPrimitiveSurvivesTheTextForm) {
    using T = NrbfPrimitiveType;
    // Integers and floats given in braces are raw bits: SByte 0x80 is -128, Int16 0x8000 is
    // -32768, Single 0xff800000 is negative infinity and the Double 0x7ff8000000000001 is a NaN
    // with a payload. JSON numbers cannot express infinities or NaN, and the Decimal's trailing
    // zeros would be lost as a number.
    const std::vector<NrbfPrimitive> prims = {
        NrbfPrimitive::Boolean(true),
        {T::SByte, 0x80, {}},
        {T::Char, 0x1F600, {}},
        {T::Decimal, 0, "1.2500"},
        NrbfPrimitive::Double(-0.0),
        NrbfPrimitive::Double(0.1),
        {T::Double, 0x7ff8000000000001, {}},
        NrbfPrimitive::Single(0.70710677f),
        {T::Single, 0xff800000, {}},
        {T::Int16, 0x8000, {}},
        NrbfPrimitive::Int32(std::numeric_limits<int32_t>::min()),
        NrbfPrimitive::Int64(std::numeric_limits<int64_t>::min()),
        {T::UInt64, ~uint64_t{0}, {}},
        {T::UInt32, 0xffffffff, {}},
        {T::UInt16, 0xffff, {}},
        NrbfPrimitive::Byte(200),
        NrbfPrimitive::TimeSpan(-1),
        NrbfPrimitive::DateTime(3155378975999999999, 1),
        NrbfPrimitive::DateTime(1, 3),
    };
    NrbfGraph g;
    g.rootId = 1;
    // Object elements each carry their own type, so one array can hold the whole mix.
    NrbfArray a{NrbfMemberType::Object(), {}};
    for (auto& p : prims) a.elements.push_back(NrbfValue::Of(p));
    g.objects[1] = NrbfObject{a, false};
    NrbfGraph back = NrbfFromJson(Json::parse(NrbfToJson(g).dump()));
    EXPECT_TRUE(back.SameGraph(g));
}

TEST(NrbfJson, MalformedFormsAreRefusedWithTheirPath) {
    // Each reason starts with the JSON path, so a case fails if the right error is reported at the
    // wrong place. Byte 256 is one past the largest value, 255.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"objects": []})", "$: missing \"root\""},
        {R"({"root": 1, "objects": [{"id": 1, "kind": "blob"}]})", "$.objects[0].kind: unknown kind"},
        {R"({"root": 1, "objects": [{"id": 1, "kind": "string", "value": "a"}, {"id": 1, "kind": "string", "value": "b"}]})",
         "$.objects[1].id: duplicate id 1"},
        {R"({"root": 1, "objects": [{"id": 1, "kind": "array", "elementType": "Object", "elements": [{"Int33": 1}]}]})",
         "$.objects[0].elements[0]: unknown primitive type"},
        {R"({"root": 1, "objects": [{"id": 1, "kind": "array", "elementType": "Object", "elements": [{"Byte": 256}]}]})",
         "$.objects[0].elements[0].Byte: integer out of range"},
        {R"({"root": 1, "objects": [{"id": 1, "kind": "array", "elementType": {"Class": "C"}, "elements": []}]})",
         "$.objects[0].elementType: missing \"library\""},
        {R"({"root": 0, "objects": []})", "$.root: id out of range"},
    };
    for (auto& [text, reason] : cases) {
        try {
            NrbfFromJson(Json::parse(text));
            // Reached only when nothing was thrown; the loop then goes on to the remaining cases.
            ADD_FAILURE() << text;
        } catch (const SerializationException& e) {
            EXPECT_NE(e.Message().find(reason), std::string::npos) << e.Message();
        }
    }
}

// The inspector is pointed at files a player sends in: a FIFO must not hang it, and an oversized
// file is refused before it is read.
TEST(NrbfInput, ReadsRegularFilesOfBoundedSizeOnly) {
    // The process id keeps concurrent test runs out of each other's directory.
    const std::string dir = ::testing::TempDir() + "nrbf-input-" + std::to_string(::getpid());
    std::filesystem::create_directories(dir);
    const std::string fifo = dir + "/pipe", big = dir + "/big.save", small = dir + "/small.save";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The temporary stream closes at the end of the statement, so the file exists on disk before
    // it is resized.
    std::ofstream(big).put('x');
    // One byte over the limit, 67108865 in all, tests the exact boundary.
    std::filesystem::resize_file(big, kMaxInputBytes + 1);  // sparse
    std::ofstream(small) << "ab";

    // Nothing ever opens the pipe for writing, so a plain blocking open for reading would wait
    // forever here instead of failing.
    EXPECT_THROW(ReadInput(fifo), IOException);
    EXPECT_THROW(ReadInput(big), IOException);
    EXPECT_THROW(ReadInput(dir), IOException);
    EXPECT_EQ(ReadInput(small), (std::vector<uint8_t>{'a', 'b'}));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace Engine::Tools
