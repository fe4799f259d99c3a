/*
 * Turns a byte stream in the .NET binary format (NRBF) into an NrbfGraph, or fails with an offset
 * and a reason. Read gives the stream its own Parser; Run takes the header, then top-level records
 * up to MessageEnd. ReadObject handles strings itself and passes classes and arrays on to
 * ReadClassBody and ReadArray. Both get their contents from ReadSlot, which calls ReadObject again
 * for inline records. References stay plain ids and are checked, with the root, once all records
 * are read, while libraries and class metadata must come before their first use.
 */
#include "engine/serialization/nrbf_reader.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "engine/serialization/nrbf_bytes.h"
#include "engine/serialization/nrbf_records.h"

namespace Engine {

namespace {

using namespace NrbfRecord;

// A lower bound on the encoded size of one value, used by ReadArray to refuse a length before it
// reserves memory. It must never be too high, or valid arrays would be refused. Char is 1 because
// it is stored as UTF-8, and Decimal is 1 for the length byte of its text.
size_t PrimitiveMinSize(NrbfPrimitiveType t) {
    switch (t) {
        case NrbfPrimitiveType::Boolean:
        case NrbfPrimitiveType::Byte:
        case NrbfPrimitiveType::SByte:
        case NrbfPrimitiveType::Char:
        case NrbfPrimitiveType::Decimal:
            return 1;
        case NrbfPrimitiveType::Int16:
        case NrbfPrimitiveType::UInt16:
            return 2;
        case NrbfPrimitiveType::Int32:
        case NrbfPrimitiveType::UInt32:
        case NrbfPrimitiveType::Single:
            return 4;
        default:
            return 8;
    }
}

// Holds the state of one stream and is good for one Run, which moves the graph out. The null
// budget and the record count are totals for the whole stream, not for each array.
class Parser {
public:
    explicit Parser(std::span<const uint8_t> bytes) : _in(bytes) {
        _nullBudget = NrbfReader::kNullRunAllowance;
    }

    NrbfGraph Run() {
        ReadHeader();
        for (;;) {
            // Taken before the type byte, so errors point at the start of the record.
            size_t at = _in.Offset();
            uint8_t type = _in.U8();
            if (type == MessageEnd) break;
            if (type == BinaryLibrary) {
                ReadLibrary();
                continue;
            }
            if (!IsObjectRecord(type)) RejectRecord(type, at, "at top level");
            ReadObject(type, at, 0, false);
        }
        // MessageEnd has to be the last byte; anything after it makes the stream invalid.
        if (_in.Remaining() != 0) {
            _in.Fail(std::to_string(_in.Remaining()) + " trailing bytes after MessageEnd");
        }
        size_t end = _in.Offset();
        // Checked only now because a reference may point forward: array 1 can name object 2 before
        // its record is read. The stored offset lets the error point at the reference itself.
        for (auto& [id, at] : _references) {
            if (!_graph.objects.count(id))
                NrbfByteReader::FailAt(at, "unresolved reference to object " + std::to_string(id));
        }
        if (!_graph.objects.count(_graph.rootId)) {
            NrbfByteReader::FailAt(end, "root object " + std::to_string(_graph.rootId) + " is missing");
        }
        return std::move(_graph);
    }

private:
    // The record types that carry an id and add an object. ReadObject treats every type it does
    // not name as an array, so a type added here needs its own case there unless it is an array.
    static bool IsObjectRecord(uint8_t t) {
        return t == ClassWithId || t == SystemClassWithMembersAndTypes || t == ClassWithMembersAndTypes ||
               t == BinaryObjectString || t == BinaryArray || t == ArraySinglePrimitive ||
               t == ArraySingleObject || t == ArraySingleString;
    }

    // Picks the message for a record that cannot be used where it stands. Object records have no
    // case and would be reported as unknown, so callers only pass types that are not object
    // records.
    [[noreturn]] void RejectRecord(uint8_t type, size_t at, const char* where) {
        switch (type) {
            case SystemClassWithMembers:
            case ClassWithMembers:
                NrbfByteReader::FailAt(at, "record type " + std::to_string(type) +
                                               " (class without member types) is not supported");
            case MethodCall:
            case MethodReturn:
                NrbfByteReader::FailAt(
                    at, "record type " + std::to_string(type) + " (remote method) is not supported");
            case Header:
            case MemberPrimitiveTyped:
            case MemberReference:
            case ObjectNull:
            case MessageEnd:
            case ObjectNullMultiple256:
            case ObjectNullMultiple:
            case BinaryLibrary:
                NrbfByteReader::FailAt(at, "record type " + std::to_string(type) + " is not valid " + where);
            default:
                NrbfByteReader::FailAt(at, "unknown record type " + std::to_string(type));
        }
    }

    void ReadHeader() {
        size_t at = _in.Offset();
        uint8_t type = _in.U8();
        if (type != Header) NrbfByteReader::FailAt(at, "stream does not start with a header record");
        _graph.rootId = _in.I32();
        _in.I32();  // header id
        // The type byte and two Int32s come first, so the version is at offset 9 when the header
        // starts at 0.
        size_t versionAt = _in.Offset();
        int32_t major = _in.I32();
        int32_t minor = _in.I32();
        if (major != 1 || minor != 0) {
            NrbfByteReader::FailAt(versionAt, "unsupported format version " + std::to_string(major) + "." +
                                                  std::to_string(minor));
        }
        // The root id follows the type byte, hence at + 1. No object can have id 0, so such a root
        // could never be found.
        if (_graph.rootId == 0) NrbfByteReader::FailAt(at + 1, "root id 0");
    }

    // Called with the type byte already read, from the top level and from ReadSlot, since a
    // library record may also stand in front of a member or element.
    void ReadLibrary() {
        size_t at = _in.Offset();
        int32_t id = _in.I32();
        std::string name = _in.String();
        if (name.empty()) NrbfByteReader::FailAt(at, "empty library name");
        // The name is copied into the map here, which leaves it free to be moved on the next line.
        if (!_libraries.emplace(id, name).second)
            NrbfByteReader::FailAt(at, "duplicate library id " + std::to_string(id));
        _graph.libraryIds.emplace(std::move(name), id);
    }

    // Unlike object references, library ids are resolved at once, so the library record must come
    // before the class or type that names it.
    const std::string& LibraryName(size_t at, int32_t id) {
        auto it = _libraries.find(id);
        if (it == _libraries.end()) NrbfByteReader::FailAt(at, "unknown library id " + std::to_string(id));
        return it->second;
    }

    // The id of a new object; Add checks that it is not taken.
    int32_t NewId(size_t at) {
        int32_t id = _in.I32();
        if (id == 0) NrbfByteReader::FailAt(at, "object id 0");
        // Remembered for Add, which reports a duplicate at the id rather than at the start of the
        // record.
        _idAt = at;
        return id;
    }

    // Every object goes through here, so the record limit and the check for duplicate ids hold for
    // the whole stream. The returned reference stays valid while more objects are added, which the
    // callers need as they fill in contents afterwards.
    NrbfObject& Add(int32_t id, size_t at, NrbfObject obj) {
        if (++_records > NrbfReader::kMaxRecords)
            NrbfByteReader::FailAt(
                at, "more than " + std::to_string(NrbfReader::kMaxRecords) + " object records");
        NrbfObject* added = _graph.objects.Insert(id, std::move(obj));
        if (!added) NrbfByteReader::FailAt(_idAt, "duplicate object id " + std::to_string(id));
        return *added;
    }

    NrbfPrimitiveType PrimitiveCode() {
        size_t at = _in.Offset();
        uint8_t code = _in.U8();
        if (!IsNrbfPrimitiveType(code))
            NrbfByteReader::FailAt(at, "invalid primitive type " + std::to_string(code));
        return static_cast<NrbfPrimitiveType>(code);
    }

    // Keeps the raw bits without sign extension: an Int16 of -1 is held as 0xFFFF. Decimal is the
    // exception and keeps its text.
    NrbfPrimitive ReadPrimitive(NrbfPrimitiveType t) {
        NrbfPrimitive p;
        p.type = t;
        size_t at = _in.Offset();
        switch (t) {
            case NrbfPrimitiveType::Boolean:
                // Any nonzero byte counts as true and is stored as 1, so a byte of 5 does not
                // survive as 5.
                p.bits = _in.U8() != 0;
                break;
            case NrbfPrimitiveType::Byte:
            case NrbfPrimitiveType::SByte:
                p.bits = _in.U8();
                break;
            case NrbfPrimitiveType::Char:
                p.bits = _in.Utf8Char();
                // A Char is a single UTF-16 unit, so a code point such as 0x1F600, which needs
                // two, cannot be held.
                if (p.bits > 0xFFFF) NrbfByteReader::FailAt(at, "Char outside the basic multilingual plane");
                break;
            case NrbfPrimitiveType::Decimal:
                p.text = _in.String();
                if (!IsNrbfDecimalText(p.text))
                    NrbfByteReader::FailAt(at, "Decimal text \"" + p.text + "\" is not a decimal");
                break;
            case NrbfPrimitiveType::Int16:
            case NrbfPrimitiveType::UInt16:
                p.bits = _in.U16();
                break;
            case NrbfPrimitiveType::Int32:
            case NrbfPrimitiveType::UInt32:
            case NrbfPrimitiveType::Single:
                p.bits = _in.U32();
                break;
            case NrbfPrimitiveType::DateTime:
                p.bits = _in.U64();
                if (p.DateTimeTicks() > MaxDateTimeTicks)
                    NrbfByteReader::FailAt(at, "DateTime ticks out of range");
                break;
            // The remaining types are all read as eight bytes, in line with the default size in
            // PrimitiveMinSize.
            default:
                p.bits = _in.U64();
                break;
        }
        return p;
    }

    // Reads what follows a type code. Only primitives, primitive arrays and the two class kinds
    // have extra data; the others take no bytes here.
    NrbfMemberType ReadTypeInfo(NrbfBinaryType bt) {
        NrbfMemberType m;
        m.binaryType = bt;
        switch (bt) {
            case NrbfBinaryType::Primitive:
            case NrbfBinaryType::PrimitiveArray:
                m.primitive = PrimitiveCode();
                break;
            case NrbfBinaryType::SystemClass:
                m.className = _in.String();
                break;
            case NrbfBinaryType::Class: {
                m.className = _in.String();
                // Read in its own statement because the order in which call arguments are
                // evaluated is not fixed, and the offset must be taken before the id.
                size_t at = _in.Offset();
                m.library = LibraryName(at, _in.I32());
                break;
            }
            default:
                break;
        }
        return m;
    }

    NrbfBinaryType BinaryTypeCode() {
        size_t at = _in.Offset();
        uint8_t code = _in.U8();
        if (code > 7) NrbfByteReader::FailAt(at, "invalid member type " + std::to_string(code));
        return static_cast<NrbfBinaryType>(code);
    }

    // ClassInfo and MemberTypeInfo of a class record.
    std::shared_ptr<NrbfClassInfo> ReadClassInfo(size_t at) {
        auto info = std::make_shared<NrbfClassInfo>();
        info->name = _in.String();
        int32_t count = _in.Count("member count");
        // Each member needs at least a name length byte and a type byte.
        if (static_cast<size_t>(count) > _in.Remaining() / 2) {
            NrbfByteReader::FailAt(at, "member count " + std::to_string(count) + " exceeds the bytes left");
        }
        // Reserves only after the check above, so a large count in a short stream costs no memory.
        info->memberNames.reserve(count);
        for (int32_t i = 0; i < count; ++i) {
            size_t nameAt = _in.Offset();
            std::string name = _in.String();
            if (std::find(info->memberNames.begin(), info->memberNames.end(), name) !=
                info->memberNames.end()) {
                NrbfByteReader::FailAt(nameAt, "duplicate member name \"" + name + "\"");
            }
            info->memberNames.push_back(std::move(name));
        }
        std::vector<NrbfBinaryType> kinds;
        kinds.reserve(count);
        // The stream lists the type codes of all members first and their extra data afterwards, so
        // this takes two passes. Two Int32 members are stored as two type codes followed by two
        // primitive codes.
        for (int32_t i = 0; i < count; ++i) kinds.push_back(BinaryTypeCode());
        info->memberTypes.reserve(count);
        for (auto k : kinds) info->memberTypes.push_back(ReadTypeInfo(k));
        return info;
    }

    // Depth is 0 at top level and grows by one for each inline record, which bounds the recursion
    // through ReadSlot. The type must already have passed IsObjectRecord.
    void ReadObject(uint8_t type, size_t at, int depth, bool inlined) {
        if (depth > NrbfReader::kMaxDepth) {
            NrbfByteReader::FailAt(at, "records nested deeper than " + std::to_string(NrbfReader::kMaxDepth));
        }
        switch (type) {
            case BinaryObjectString: {
                int32_t id = NewId(_in.Offset());
                const size_t idAt = _idAt;
                NrbfObject obj;
                obj.body = NrbfString{_in.String()};
                _idAt = idAt;
                Add(id, at, std::move(obj));
                return;
            }
            case ClassWithId: {
                int32_t id = NewId(_in.Offset());
                size_t metaAt = _in.Offset();
                int32_t metadataId = _in.I32();
                // The metadata id is the object id of an earlier class record that carried its own
                // member types. The new object shares that metadata instead of copying it.
                auto it = _classInfos.find(metadataId);
                if (it == _classInfos.end())
                    NrbfByteReader::FailAt(metaAt, "unknown metadata id " + std::to_string(metadataId));
                ReadClassBody(id, at, it->second, depth, inlined, false);
                return;
            }
            case SystemClassWithMembersAndTypes:
            case ClassWithMembersAndTypes: {
                int32_t id = NewId(_in.Offset());
                auto info = ReadClassInfo(at);
                // Only this record type has a library id, placed after the member types. System
                // classes leave the library unset.
                if (type == ClassWithMembersAndTypes) {
                    size_t libAt = _in.Offset();
                    info->library = LibraryName(libAt, _in.I32());
                }
                ReadClassBody(id, at, std::move(info), depth, inlined, true);
                return;
            }
            // All that is left are the four array records, because callers have filtered the type.
            default:
                ReadArray(type, at, depth, inlined);
                return;
        }
    }

    // defines: the record carries its metadata, which later ClassWithId records may name.
    void ReadClassBody(int32_t id, size_t at, std::shared_ptr<const NrbfClassInfo> info, int depth,
                       bool inlined, bool defines) {
        // Done before the members are read, so an inline member may already use this class's
        // metadata, as in a list node holding the next node. If the id is taken, emplace changes
        // nothing and Add then reports the duplicate.
        if (defines) _classInfos.emplace(id, info);
        // Registered before its members so that an inline member cannot reuse the id. Table
        // entries stay put, so the object can be filled in place.
        const NrbfClassInfo& members = *info;
        NrbfObject obj;
        obj.inlined = inlined;
        // The pointer is moved into the object, but the members reference stays valid because the
        // object in the table keeps the metadata alive.
        obj.body = NrbfClass{std::move(info), {}};
        NrbfObject& added = Add(id, at, std::move(obj));
        std::vector<NrbfValue> values;
        values.reserve(members.memberTypes.size());
        // Reads one value per declared member, so values line up with memberNames by index. The
        // null pointer makes ReadSlot refuse null runs, which are for arrays only.
        for (const auto& mt : members.memberTypes) values.push_back(ReadSlot(mt, depth, nullptr));
        std::get<NrbfClass>(added.body).values = std::move(values);
    }

    void ReadArray(uint8_t type, size_t at, int depth, bool inlined) {
        int32_t id = NewId(_in.Offset());
        NrbfMemberType elementType;
        int32_t length = 0;
        if (type == BinaryArray) {
            // Single (0) and Jagged (1, an array of arrays), and their forms with lower bounds (3, 4)
            // when those are 0; rectangular arrays are not supported.
            size_t kindAt = _in.Offset();
            uint8_t kind = _in.U8();
            if (kind != 0 && kind != 1 && kind != 3 && kind != 4)
                NrbfByteReader::FailAt(kindAt, "unsupported array kind " + std::to_string(kind));
            size_t rankAt = _in.Offset();
            int32_t rank = _in.I32();
            if (rank != 1) NrbfByteReader::FailAt(rankAt, "unsupported array rank " + std::to_string(rank));
            length = _in.Count("array length");
            // The forms with bounds store one Int32 here, as the rank is known to be 1. It must be
            // read even though only 0 is accepted, or the element type would be read from the
            // wrong place.
            if (kind >= 3) {
                size_t boundAt = _in.Offset();
                if (_in.I32() != 0)
                    NrbfByteReader::FailAt(boundAt,
                                           "arrays with a lower bound other than 0 are not supported");
            }
            elementType = ReadTypeInfo(BinaryTypeCode());
        } else {
            // In the single array records the length comes right after the id, and only the
            // primitive form stores an element type.
            length = _in.Count("array length");
            if (type == ArraySinglePrimitive) {
                elementType = NrbfMemberType::Primitive(PrimitiveCode());
            } else {
                elementType = type == ArraySingleObject ? NrbfMemberType::Object() : NrbfMemberType::String();
            }
        }
        NrbfObject obj;
        obj.inlined = inlined;
        obj.body = NrbfArray{elementType, {}};
        // Takes the id before any element is read: array 1 holding an inline string with id 1
        // fails at the string as a duplicate.
        NrbfObject& added = Add(id, at, std::move(obj));

        std::vector<NrbfValue> elements;
        if (elementType.binaryType == NrbfBinaryType::Primitive) {
            size_t min = PrimitiveMinSize(elementType.primitive);
            // Divides rather than multiplies, so a huge length cannot overflow. With 40 bytes
            // left, at most 10 Int32 elements pass.
            if (static_cast<size_t>(length) > _in.Remaining() / min) {
                NrbfByteReader::FailAt(at,
                                       "array length " + std::to_string(length) + " exceeds the bytes left");
            }
            elements.reserve(length);
            for (int32_t i = 0; i < length; ++i)
                elements.push_back(NrbfValue::Of(ReadPrimitive(elementType.primitive)));
        } else {
            // Null runs let few bytes stand for many elements; they draw on a budget.
            if (length > static_cast<int64_t>(_in.Remaining()) + _nullBudget) {
                NrbfByteReader::FailAt(at,
                                       "array length " + std::to_string(length) + " exceeds the bytes left");
            }
            // Any element that is not part of a null run takes at least one byte, so more than the
            // bytes left is never reserved up front. Null runs grow the vector later, as the
            // budget allows.
            elements.reserve(std::min<size_t>(length, _in.Remaining()));
            while (elements.size() < static_cast<size_t>(length)) {
                int64_t run = 0;
                NrbfValue v = ReadSlot(elementType, depth, &run);
                // ReadSlot refuses a run of 0, so 0 here can only mean that v is a single value.
                if (run == 0) {
                    elements.push_back(std::move(v));
                    continue;
                }
                // Compares with the room left: in an array of 2 with one element read, a run of 2
                // fails. This keeps the resize below from going past the declared length.
                if (run > static_cast<int64_t>(length) - static_cast<int64_t>(elements.size())) {
                    _in.Fail("null run of " + std::to_string(run) + " passes the end of the array");
                }
                // Shared by all arrays of the stream, so many small runs cannot add up to more
                // than one large run could.
                _nullBudget -= run;
                if (_nullBudget < 0)
                    _in.Fail("null runs add more than " + std::to_string(NrbfReader::kNullRunAllowance) +
                             " elements");
                // The new elements are default-constructed, so a default NrbfValue has to mean
                // null.
                elements.resize(elements.size() + static_cast<size_t>(run));
            }
        }
        std::get<NrbfArray>(added.body).elements = std::move(elements);
    }

    // One member or element of the declared type. Null runs are allowed only when run is given;
    // they leave their count there.
    NrbfValue ReadSlot(const NrbfMemberType& type, int depth, int64_t* run) {
        // Slots of a declared primitive type hold the bare value with no record type byte in
        // front, so they must be handled before that byte is read.
        if (type.binaryType == NrbfBinaryType::Primitive) return NrbfValue::Of(ReadPrimitive(type.primitive));
        for (;;) {
            size_t at = _in.Offset();
            uint8_t rt = _in.U8();
            switch (rt) {
                case BinaryLibrary:
                    ReadLibrary();
                    // A library record only announces a name; the loop goes on to the record that
                    // holds the value.
                    continue;
                case ObjectNull:
                    return NrbfValue::Null();
                case MemberReference: {
                    int32_t id = _in.I32();
                    if (id == 0) NrbfByteReader::FailAt(at, "reference to object id 0");
                    // The object may not have been read yet, so the id and its offset are kept for
                    // the check at the end of Run.
                    _references.emplace_back(id, at);
                    return NrbfValue::Ref(id);
                }
                case MemberPrimitiveTyped: {
                    if (type.binaryType == NrbfBinaryType::String) RejectRecord(rt, at, "in a string slot");
                    // The value brings its own type code, which lets a slot declared as Object
                    // hold a primitive.
                    NrbfPrimitiveType pt = PrimitiveCode();
                    return NrbfValue::Of(ReadPrimitive(pt));
                }
                case ObjectNullMultiple256:
                case ObjectNullMultiple: {
                    if (!run) RejectRecord(rt, at, "outside an array");
                    // The short form has a one-byte count, up to 255; the long form has an Int32.
                    int64_t count = rt == ObjectNullMultiple256 ? _in.U8() : _in.Count("null count");
                    if (count == 0) NrbfByteReader::FailAt(at, "null run of 0 elements");
                    *run = count;
                    // The caller drops this value when run is set and adds the nulls itself.
                    return NrbfValue::Null();
                }
                default: {
                    if (!IsObjectRecord(rt)) RejectRecord(rt, at, "as a value");
                    // The id follows the record type in every object record.
                    _in.Need(4);
                    // Looks ahead on a copy, leaving _in in front of the id, because ReadObject
                    // has to read the id again for its own checks.
                    NrbfByteReader peek = _in;
                    int32_t id = peek.I32();
                    // One level deeper than the holder. Classes and arrays are marked as inlined,
                    // strings are not. The holder gets a reference by id, which needs no entry in
                    // _references because the object is in the table by the time ReadObject
                    // returns.
                    ReadObject(rt, at, depth + 1, rt != BinaryObjectString);
                    return NrbfValue::Ref(id);
                }
            }
        }
    }

    NrbfByteReader _in;
    NrbfGraph _graph;
    std::unordered_map<int32_t, std::string> _libraries;
    // Keyed by the object id of the defining class record. The pointers are shared, so all objects
    // made from one definition use the same metadata.
    std::unordered_map<int32_t, std::shared_ptr<const NrbfClassInfo>> _classInfos;
    std::vector<std::pair<int32_t, size_t>> _references;
    int64_t _nullBudget = 0;
    int64_t _records = 0;
    // Offset of the id read last. Add must run before another NewId call, or a duplicate would be
    // reported at the wrong place.
    size_t _idAt = 0;
};

}  // namespace

// A new Parser for each call, so library ids, metadata and budgets never carry over from one
// stream to the next.
NrbfGraph NrbfReader::Read(std::span<const uint8_t> bytes) {
    return Parser(bytes).Run();
}

}  // namespace Engine
