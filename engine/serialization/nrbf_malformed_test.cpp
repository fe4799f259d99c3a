// Untrusted streams: every malformed input fails with SerializationException naming the offset
// and the reason, never with a crash, a hang or a huge allocation.
#include <gtest/gtest.h>

#include "engine/core/base/exceptions.h"
#include "engine/serialization/nrbf_reader.h"
#include "engine/serialization/nrbf_stream_builder.h"
#include "engine/serialization/test_files.h"

namespace Engine {
namespace {

using namespace Testing;

// Turns the outcome into text: an accepted stream gives a marker that matches no expected reason,
// so the calling test fails and shows it. Other exception types pass through.
std::string ReadError(const Bytes& bytes) {
    try {
        NrbfReader::Read(bytes);
    } catch (const SerializationException& e) {
        return e.Message();
    }
    return "<no error>";
}

// Inline class records nested depth levels below a top-level one.
Bytes Nested(int depth) {
    // The one member of class 1 is left open here; each record added by the loop fills the open
    // member and opens its own.
    Bytes b = Header(1) + Library(2, "L") + ObjectClass(1, 2);
    // These records reuse the metadata of class 1 while class 1 is still being read, so the reader
    // must register metadata before members. The negative ids stay clear of 1.
    for (int i = 0; i < depth; ++i) b = b + ClassWithId(-10 - i, 1);
    // The null fills the member of the innermost record, which closes all of them at once.
    return b + Null() + End();
}

// A chain of top-level arrays, each referring to the next.
Bytes Chain(int length) {
    // Each array is a top-level record at depth 0, so the length of the chain does not count
    // towards the nesting limit. Most references point forward to an array that comes later in the
    // stream.
    Bytes b = Header(1);
    for (int i = 1; i < length; ++i) b = b + ObjectArray(i, 1) + Ref(i + 1);
    // The last array has no elements, so the chain ends without a dangling reference.
    return b + ObjectArray(length, 0) + End();
}

// The smallest stream here with an inline object: an array of one element holding string 2. The
// trailing bytes case appends to it, and the limits test checks that it is accepted as it stands.
Bytes Valid() {
    return Header(1) + ObjectArray(1, 1) + String(2, "x") + End();
}

// Each case breaks one rule and is otherwise as well formed as it needs to be to get that far.
// Where a reason starts with an offset, it also pins the place reported. The header takes 17
// bytes, one for the type and four Int32s, so the first record starts at 17. An ObjectArray head
// adds 9 (type, id, length), so its first element is at 26, where the unresolved reference is
// reported. The Char case adds a record type and a primitive code, which puts the character at 28.
TEST(NrbfMalformed, HandBuiltStreamsFailWithOffsetAndReason) {
    struct Case {
        const char* name;
        Bytes bytes;
        const char* reason;
    };
    // The largest Int32, used as a length that must be refused before memory is reserved for it.
    const int32_t big = 0x7fffffff;
    // Some inputs need working out. The prefix ff ff ff ff 0f decodes to 32 one bits, past the
    // Int32 range. The bytes c0 af are a two-byte spelling of '/', and c3 28 lacks a continuation
    // byte. The DateTime words join, low word first, to 0x3fffffffffffffff, far above the tick
    // limit. In the budget case array 2 uses up all 1048576 nulls, so the run of 2 in array 3
    // fails, though its length still passes the check against the bytes left.
    const Case cases[] = {
        {"empty", {}, "at offset 0: truncated"},
        {"no header", Library(2, "L") + End(), "at offset 0: stream does not start with a header"},
        {"version 2.0", U8(0) + I32(1) + I32(-1) + I32(2) + I32(0) + End(),
         "at offset 9: unsupported format version 2.0"},
        {"root id 0", Header(0) + End(), "root id 0"},
        {"no MessageEnd", Header(1) + ObjectArray(1, 0), "truncated"},
        {"trailing bytes", Valid() + U8(0), "1 trailing bytes after MessageEnd"},
        {"unknown record type", Header(1) + U8(0x63), "at offset 17: unknown record type 99"},
        {"record type 2", Header(1) + U8(2) + I32(1), "record type 2 (class without member types)"},
        {"record type 3", Header(1) + U8(3) + I32(1), "record type 3 (class without member types)"},
        {"record type 21", Header(1) + U8(21), "record type 21 (remote method)"},
        {"record type 22", Header(1) + U8(22), "record type 22 (remote method)"},
        {"reference at top level", Header(1) + Ref(1) + End(), "record type 9 is not valid at top level"},
        {"null run in a member", Header(1) + Library(2, "L") + ObjectClass(1, 2) + U8(13) + U8(2) + End(),
         "record type 13 is not valid outside an array"},
        {"string length past the end", Header(1) + U8(6) + I32(1) + U8(50) + U8('a'),
         "string length 50 exceeds"},
        {"string length prefix too long",
         Header(1) + U8(6) + I32(1) + Bytes{0x80, 0x80, 0x80, 0x80, 0x80, 0x01},
         "string length prefix longer than 5 bytes"},
        {"negative string length", Header(1) + U8(6) + I32(1) + Bytes{0xff, 0xff, 0xff, 0xff, 0x0f},
         "string length prefix out of range"},
        {"invalid UTF-8", Header(1) + U8(6) + I32(1) + U8(2) + Bytes{0xc3, 0x28} + End(), "not valid UTF-8"},
        {"overlong UTF-8", Header(1) + U8(6) + I32(1) + U8(2) + Bytes{0xc0, 0xaf} + End(), "not valid UTF-8"},
        {"negative array length", Header(1) + ObjectArray(1, -1) + End(), "negative array length -1"},
        {"huge primitive array", Header(1) + Int32Array(1, big) + End(), "array length 2147483647 exceeds"},
        {"huge object array", Header(1) + ObjectArray(1, big) + U8(14) + I32(big) + End(),
         "array length 2147483647 exceeds"},
        {"null run past the end", Header(1) + ObjectArray(1, 2) + U8(13) + U8(3) + End(),
         "null run of 3 passes the end"},
        {"empty null run", Header(1) + ObjectArray(1, 2) + U8(13) + U8(0) + End(), "null run of 0 elements"},
        {"null runs beyond the budget",
         Header(1) + ObjectArray(1, 2) + Ref(2) + Ref(3) + ObjectArray(2, 1 << 20) + U8(14) + I32(1 << 20) +
             ObjectArray(3, 2) + U8(13) + U8(2) + End(),
         "null runs add more than 1048576 elements"},
        {"duplicate object id", Header(1) + ObjectArray(1, 1) + String(1, "x") + End(),
         "duplicate object id 1"},
        {"object id 0", Header(1) + ObjectArray(1, 1) + String(0, "x") + End(), "object id 0"},
        {"reference to id 0", Header(1) + ObjectArray(1, 1) + Ref(0) + End(), "reference to object id 0"},
        {"unresolved reference", Header(1) + ObjectArray(1, 1) + Ref(7) + End(),
         "at offset 26: unresolved reference to object 7"},
        {"missing root", Header(5) + ObjectArray(1, 0) + End(), "root object 5 is missing"},
        {"inline nesting past 64", Nested(65), "records nested deeper than 64"},
        {"unknown library", Header(1) + ObjectClass(1, 9) + Null() + End(), "unknown library id 9"},
        {"duplicate library", Header(1) + Library(2, "L") + Library(2, "M") + End(),
         "duplicate library id 2"},
        {"empty library name", Header(1) + Library(2, "") + End(), "empty library name"},
        {"unknown metadata id", Header(1) + ClassWithId(1, 4) + End(), "unknown metadata id 4"},
        {"negative member count", Header(1) + U8(4) + I32(1) + Str("C") + I32(-2),
         "negative member count -2"},
        {"huge member count", Header(1) + U8(4) + I32(1) + Str("C") + I32(1000) + End(),
         "member count 1000 exceeds"},
        {"duplicate member name",
         Header(1) + U8(4) + I32(1) + Str("C") + I32(2) + Str("a") + Str("a") + U8(2) + U8(2) + Null() +
             Null() + End(),
         "duplicate member name \"a\""},
        {"invalid member type",
         Header(1) + U8(4) + I32(1) + Str("C") + I32(1) + Str("a") + U8(8) + Null() + End(),
         "invalid member type 8"},
        {"invalid primitive type 18", Header(1) + ObjectArray(1, 1) + U8(8) + U8(18) + End(),
         "invalid primitive type 18"},
        {"invalid primitive type 4", Header(1) + U8(15) + I32(1) + I32(0) + U8(4) + End(),
         "invalid primitive type 4"},
        {"primitive in a string array", Header(1) + U8(17) + I32(1) + I32(1) + U8(8) + U8(8) + I32(3) + End(),
         "record type 8 is not valid in a string slot"},
        {"rectangular array", Header(1) + U8(7) + I32(1) + U8(2) + I32(2) + I32(1) + I32(1) + U8(2) + End(),
         "unsupported array kind 2"},
        {"offset array", Header(1) + U8(7) + I32(1) + U8(3) + I32(1) + I32(0) + I32(5) + U8(2) + End(),
         "lower bound other than 0"},
        {"rectangular offset array",
         Header(1) + U8(7) + I32(1) + U8(5) + I32(1) + I32(0) + I32(0) + U8(2) + End(),
         "unsupported array kind 5"},
        {"rank 2", Header(1) + U8(7) + I32(1) + U8(0) + I32(2) + I32(1) + I32(1) + U8(2) + End(),
         "unsupported array rank 2"},
        {"DateTime out of range",
         Header(1) + ObjectArray(1, 1) + U8(8) + U8(13) + I32(-1) + I32(0x3fffffff) + End(),
         "DateTime ticks out of range"},
        {"malformed Char", Header(1) + ObjectArray(1, 1) + U8(8) + U8(3) + U8(0xff) + End(),
         "malformed UTF-8 character"},
        {"Char outside the basic plane",
         Header(1) + ObjectArray(1, 1) + U8(8) + U8(3) + Bytes{0xf0, 0x9f, 0x98, 0x80} + End(),
         "at offset 28: Char outside the basic multilingual plane"},
        {"Decimal that is not a decimal", Header(1) + ObjectArray(1, 1) + U8(8) + U8(5) + Str("1e5") + End(),
         "Decimal text \"1e5\" is not a decimal"},
    };
    // All cases run even when one fails, and the name in the output tells which one it was.
    for (const auto& c : cases) {
        std::string message = ReadError(c.bytes);
        // Checks the common start of the message, which shows that an offset is reported even in
        // cases whose reason does not name one.
        EXPECT_NE(message.find("Invalid NRBF stream at offset "), std::string::npos)
            << c.name << ": " << message;
        // A substring match, so a reason may leave out the end of the message.
        EXPECT_NE(message.find(c.reason), std::string::npos) << c.name << ": " << message;
    }
}

// Valid graphs the reader must take whole: references are not followed at the wire level.
TEST(NrbfMalformed, CyclesLongChainsAndJaggedArraysAreValid) {
    struct Case {
        const char* name;
        Bytes bytes;
        std::size_t objects;
    };
    // The counts cover objects only: a library record adds none, so the class cycle has 2. The
    // jagged array counts 3, the outer array and the two Int32 arrays it refers to. In the cycles,
    // references may point at an object still being read or not read yet, because the reader
    // resolves them only at the end.
    const Case cases[] = {
        {"reference cycle", Header(1) + ObjectArray(1, 1) + Ref(2) + ObjectArray(2, 1) + Ref(1) + End(), 2},
        {"self reference", Header(1) + ObjectArray(1, 1) + Ref(1) + End(), 1},
        {"class cycle",
         Header(1) + Library(2, "L") + ObjectClass(1, 2) + Ref(3) + ClassWithId(3, 1) + Ref(1) + End(), 2},
        {"chain of 2000", Chain(2000), 2000},
        // int[][] {{1, 2}, {3}} as the format defines it: a jagged BinaryArray of Int32 arrays.
        {"jagged array",
         Header(1) + U8(7) + I32(1) + U8(1) + I32(1) + I32(2) + U8(7) + U8(8) + Ref(2) + Ref(3) +
             Int32Array(2, 2) + I32(1) + I32(2) + Int32Array(3, 1) + I32(3) + End(),
         3},
        {"jagged array with lower bound 0",
         Header(1) + U8(7) + I32(1) + U8(4) + I32(1) + I32(1) + I32(0) + U8(6) + Null() + End(), 1},
    };
    // The trace name is attached to each failure in the loop body, including an exception reported
    // by the assertion.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NrbfGraph g;
        ASSERT_NO_THROW(g = NrbfReader::Read(c.bytes));
        EXPECT_EQ(g.objects.size(), c.objects);
    }
}

// The accepting side of the limits that the malformed cases cross by a little.
TEST(NrbfMalformed, LimitsAcceptTheDeepestAllowedStreams) {
    // The top-level class is depth 0 and the 64th inline record is depth 64, the last one allowed.
    // Nested(65) in the failing cases goes one further.
    EXPECT_NO_THROW(NrbfReader::Read(Nested(64)));
    // One link more than the nesting limit would allow if references counted as nesting.
    EXPECT_NO_THROW(NrbfReader::Read(Chain(65)));
    EXPECT_NO_THROW(NrbfReader::Read(Valid()));
    // A null run as long as the allowance is fine on its own.
    EXPECT_NO_THROW(NrbfReader::Read(Header(1) + ObjectArray(1, 1 << 20) + U8(14) + I32(1 << 20) + End()));
}

// No proper prefix can be complete, because MessageEnd is the last byte of a valid stream. A cut
// either falls inside a record or leaves the reader looking for the next record type.
TEST(NrbfMalformed, EveryTruncationOfEveryReferenceFileFails) {
    for (const auto& name : ReferenceFiles()) {
        Bytes bytes = ReadTestFile(name);
        // Stops before the full size, as the whole file has to parse; n = 0 covers the empty
        // stream.
        for (size_t n = 0; n < bytes.size(); ++n) {
            Bytes cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
            EXPECT_THROW(NrbfReader::Read(cut), SerializationException) << name << " cut at " << n;
        }
    }
}

TEST(NrbfMalformed, EverySingleByteCorruptionFailsCleanlyOrParses) {
    // Flipping any byte of a small file either still parses or fails as a SerializationException.
    Bytes bytes = ReadTestFile("entries-primitives.save");
    for (size_t i = 0; i < bytes.size(); ++i) {
        // The masks flip the lowest bit, the highest bit and all eight bits, which gives near
        // values, sign or continuation changes, and complements.
        for (uint8_t flip : {uint8_t{0x01}, uint8_t{0x80}, uint8_t{0xff}}) {
            // A fresh copy for each flip, so exactly one byte differs from the file.
            Bytes copy = bytes;
            copy[i] ^= flip;
            try {
                // The result is ignored because a changed value byte can still give a valid graph.
                // Any other exception type is not caught here and fails the test.
                NrbfReader::Read(copy);
            } catch (const SerializationException&) {
            }
        }
    }
}

}  // namespace
}  // namespace Engine
