/*
 * Walks an object graph from its root and appends it as a record stream. Objects wait in a queue
 * and are written one after another, but strings and inlined objects are written inside the record
 * that first mentions them, and later mentions become references. Before a class or array record
 * is begun, the libraries its types name are written, since no library record may interrupt its
 * type information. An inconsistent graph ends in an exception, and the output may by then hold
 * part of a stream.
 */
#include "engine/serialization/nrbf_writer.h"

#include <cstdlib>
#include <deque>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/base/exceptions.h"
#include "engine/core/text/utf.h"
#include "engine/serialization/nrbf_bytes.h"
#include "engine/serialization/nrbf_reader.h"
#include "engine/serialization/nrbf_records.h"

namespace Engine {

namespace {

using namespace NrbfRecord;

// Marked noreturn so that checks can call it in the middle of a function and the code after them
// can rely on the condition.
[[noreturn]] void Bad(const std::string& reason) {
    throw SerializationException("Cannot write NRBF graph: " + reason);
}

class Emitter {
public:
    // New library ids start above the largest magnitude of any object or library id: with ids 1, 5
    // and -100 the first new one is 101. The magnitude is taken in 64 bits, because that of the
    // lowest 32-bit id does not fit in 32.
    Emitter(const NrbfGraph& g, std::vector<uint8_t>& out) : _g(g), _out(out) {
        int64_t top = 0;
        for (auto& [id, o] : g.objects) top = std::max<int64_t>(top, std::llabs(static_cast<int64_t>(id)));
        for (auto& [name, id] : g.libraryIds) {
            top = std::max<int64_t>(top, std::llabs(static_cast<int64_t>(id)));
            _usedLibraryIds.insert(id);
        }
        _nextLibraryId = top + 1;
        _scheduled.assign(g.objects.size(), 0);
        _targets.resize(NrbfReader::kMaxDepth + 2);  // never reallocated: WriteObject holds references
        out.reserve(out.size() + 16 * g.objects.size());
    }

    // The root's index is looked up before the first byte goes out, so a graph without its root
    // produces no output.
    void Run() {
        const int64_t root = _g.objects.IndexOf(_g.rootId);
        if (root < 0) Bad("root object " + std::to_string(_g.rootId) + " is missing");
        _out.U8(Header);
        _out.I32(_g.rootId);
        _out.I32(-1);
        _out.I32(1);
        _out.I32(0);
        Schedule(static_cast<size_t>(root));
        Drain();
        // Objects the root does not reach are kept, after the reachable ones, in id order; inlined
        // ones go with the record that holds them, unless nothing does.
        if (_scheduledCount < _g.objects.size()) {
            const auto sorted = _g.objects.Sorted();
            // The first pass leaves inlined objects alone, to give every holder the chance to
            // write them in place; the second picks up those still unwritten. Draining after each
            // entry writes all that the entry leads to before the next id is considered.
            for (bool inlinedToo : {false, true}) {
                for (const auto* entry : sorted) {
                    if (entry->second.inlined && !inlinedToo) continue;
                    Schedule(static_cast<size_t>(_g.objects.IndexOf(entry->first)));
                    Drain();
                }
            }
        }
        _out.U8(MessageEnd);
    }

private:
    // Objects go by their index in the table, so that the graph is searched once per reference.
    bool MarkScheduled(size_t index) {
        // True only on the first call for an object. Each object is therefore written once, and a
        // cycle ends in a reference instead of endless recursion.
        if (_scheduled[index]) return false;
        _scheduled[index] = 1;
        ++_scheduledCount;
        return true;
    }

    void Schedule(size_t index) {
        if (MarkScheduled(index)) _queue.push_back(index);
    }

    void Drain() {
        while (!_queue.empty()) {
            // The index is read before pop_front removes it. WriteObject may add to the queue, so
            // the loop runs until no new object turns up.
            const auto& [id, o] = _g.objects.EntryAt(_queue.front());
            _queue.pop_front();
            // A queued object is a record of its own, not nested in another, so its depth starts
            // again at 0. Long chains of references therefore never reach the depth cap.
            WriteObject(id, o, 0);
        }
    }

    // Writes a library record the first time a name is seen; an empty name means a system class
    // and needs none. The shortcut goes by the string's address, which is sound because the graph
    // is const and its strings stay where they are while the Emitter runs.
    void Library(const std::string& name) {
        // Most calls name a library already written, through the same metadata string.
        if (name.empty() || _writtenLibraryTexts.count(&name)) return;
        if (_writtenLibraries.count(name)) {
            _writtenLibraryTexts.insert(&name);
            return;
        }
        int32_t id;
        // An id the graph already has for this library is kept, which a rewrite to the same bytes
        // depends on.
        auto it = _g.libraryIds.find(name);
        if (it != _g.libraryIds.end()) {
            id = it->second;
        } else {
            while (_usedLibraryIds.count(static_cast<int32_t>(_nextLibraryId)) ||
                   _g.objects.count(static_cast<int32_t>(_nextLibraryId)))
                ++_nextLibraryId;
            // The counter has 64 bits, so it can pass INT32_MAX and be refused here instead of
            // wrapping into a used or negative id.
            if (_nextLibraryId > INT32_MAX) Bad("no library id left");
            id = static_cast<int32_t>(_nextLibraryId++);
            _usedLibraryIds.insert(id);
        }
        _libraryIds[name] = id;
        _writtenLibraries.insert(name);
        _out.U8(BinaryLibrary);
        _out.I32(id);
        _out.String(name);
    }

    // Throws if the library was not written yet, so LibrariesBefore must have run for the record
    // in progress.
    int32_t LibraryId(const std::string& name) { return _libraryIds.at(name); }

    void TypeLibraries(const NrbfMemberType& t) {
        if (t.binaryType == NrbfBinaryType::Class) {
            if (t.library.empty()) Bad("class type \"" + t.className + "\" has no library");
            Library(t.library);
        }
    }

    // Libraries of the record itself, of its member types, and of the objects its values will
    // schedule, all before the record.
    // targets: table indices of the objects a class's values refer to (-1 for other values and
    // missing objects), found once here.
    void LibrariesBefore(const NrbfObject& o, std::vector<int64_t>& targets) {
        if (auto* c = o.AsClass()) {
            Library(c->info->library);
            for (auto& t : c->info->memberTypes) TypeLibraries(t);
            targets.clear();
            // One entry per value, in the same order, so that WriteClass can pair targets[i] with
            // values[i].
            for (auto& v : c->values) targets.push_back(ScheduledLibraries(v));
        } else if (auto* a = o.AsArray()) {
            TypeLibraries(a->elementType);
        }
    }

    // Handles an object that this record will put in the queue. An inlined object is passed over,
    // as WriteObject writes its libraries when it gets there, and so is one already scheduled. The
    // index is returned in those cases too, which saves Slot a second search.
    int64_t ScheduledLibraries(const NrbfValue& v) {
        if (!v.IsReference()) return -1;
        const int64_t index = _g.objects.IndexOf(v.id);
        if (index < 0) return index;
        const NrbfObject& o = _g.objects.EntryAt(static_cast<size_t>(index)).second;
        if (o.inlined || _scheduled[static_cast<size_t>(index)]) return index;
        if (auto* c = o.AsClass(); c && c->info) Library(c->info->library);
        if (auto* a = o.AsArray()) TypeLibraries(a->elementType);
        return index;
    }

    // Writes what a type needs beyond its one-byte code: a primitive kind, a class name, or a
    // class name with its library id. Object, String and their array types need nothing more.
    void TypeInfo(const NrbfMemberType& t) {
        switch (t.binaryType) {
            case NrbfBinaryType::Primitive:
            case NrbfBinaryType::PrimitiveArray:
                _out.U8(static_cast<uint8_t>(t.primitive));
                break;
            case NrbfBinaryType::SystemClass:
                _out.String(t.className);
                break;
            case NrbfBinaryType::Class:
                _out.String(t.className);
                _out.I32(LibraryId(t.library));
                break;
            default:
                break;
        }
    }

    void Primitive(const NrbfPrimitive& p) {
        switch (p.type) {
            case NrbfPrimitiveType::Boolean:
            case NrbfPrimitiveType::Byte:
            case NrbfPrimitiveType::SByte:
                _out.U8(static_cast<uint8_t>(p.bits));
                break;
            case NrbfPrimitiveType::Char:
                // One UTF-16 code unit that is a character of its own.
                if (p.bits > 0xFFFF)
                    Bad("Char value U+" + std::to_string(p.bits) +
                        " is outside the basic multilingual plane");
                // A surrogate is half of a pair and has no UTF-8 encoding of its own.
                if (p.bits >= 0xD800 && p.bits <= 0xDFFF) Bad("Char value is a surrogate");
                _out.Utf8Char(static_cast<uint32_t>(p.bits));
                break;
            case NrbfPrimitiveType::Decimal:
                if (!IsNrbfDecimalText(p.text)) Bad("Decimal text \"" + p.text + "\" is not a decimal");
                _out.String(p.text);
                break;
            case NrbfPrimitiveType::Int16:
            case NrbfPrimitiveType::UInt16:
                _out.U16(static_cast<uint16_t>(p.bits));
                break;
            case NrbfPrimitiveType::Int32:
            case NrbfPrimitiveType::UInt32:
            case NrbfPrimitiveType::Single:
                // Single goes out as its raw bits, without a float conversion, so NaN payloads and
                // negative zero are kept.
                _out.U32(static_cast<uint32_t>(p.bits));
                break;
            default:
                // The 64-bit kinds end up here, but so would a type code that is no primitive at
                // all, hence the check before writing.
                if (!IsNrbfPrimitiveType(static_cast<uint8_t>(p.type))) Bad("invalid primitive type");
                _out.U64(p.bits);
                break;
        }
    }

    // Writes one record and, through Slot, the records nested in it. The depth check has to come
    // first, because depth also indexes _targets.
    void WriteObject(int32_t id, const NrbfObject& o, int depth) {
        if (depth > NrbfReader::kMaxDepth)
            Bad("records nested deeper than " + std::to_string(NrbfReader::kMaxDepth));
        if (auto* s = o.AsString()) {
            if (!IsValidUtf8(s->value)) Bad("string " + std::to_string(id) + " is not valid UTF-8");
            _out.U8(BinaryObjectString);
            _out.I32(id);
            _out.String(s->value);
            return;
        }
        // Each depth has its own list: a nested record fills one while its holder is still reading
        // from another.
        std::vector<int64_t>& targets = _targets[static_cast<size_t>(depth)];
        LibrariesBefore(o, targets);
        if (auto* c = o.AsClass()) {
            WriteClass(id, *c, depth, targets);
        } else {
            WriteArray(id, *o.AsArray(), depth);
        }
    }

    void WriteClass(int32_t id, const NrbfClass& c, int depth, const std::vector<int64_t>& targets) {
        if (!c.info) Bad("class object " + std::to_string(id) + " has no metadata");
        const NrbfClassInfo& info = *c.info;
        if (info.memberNames.size() != info.memberTypes.size() ||
            c.values.size() != info.memberTypes.size()) {
            Bad("class object " + std::to_string(id) + " (" + info.name + ") has mismatched member counts");
        }
        int32_t metadataId = 0;
        // The pointer test settles the usual case of shared metadata quickly; the full comparison
        // finds equal metadata held in separate objects. Of four elements with the same class, the
        // first writes names and types and the other three only 9 bytes before their values: code,
        // id and metadata id.
        for (auto& [known, knownId] : _classMetadata) {
            if (known == c.info.get() || *known == info) {
                metadataId = knownId;
                break;
            }
        }
        if (metadataId != 0) {
            _out.U8(ClassWithId);
            _out.I32(id);
            _out.I32(metadataId);
        } else {
            // Registered before the values are written, so an object of the same class nested in
            // them can already refer to this record.
            _classMetadata.emplace_back(c.info.get(), id);
            _out.U8(info.IsSystem() ? SystemClassWithMembersAndTypes : ClassWithMembersAndTypes);
            _out.I32(id);
            _out.String(info.name);
            _out.I32(static_cast<int32_t>(info.memberNames.size()));
            for (auto& n : info.memberNames) _out.String(n);
            // The format wants the type codes of all members first and only then their extra
            // information, so these two loops cannot be merged.
            for (auto& t : info.memberTypes) _out.U8(static_cast<uint8_t>(t.binaryType));
            for (auto& t : info.memberTypes) TypeInfo(t);
            if (!info.IsSystem()) _out.I32(LibraryId(info.library));
        }
        // Values carry no names or positions; a reader matches them to the members by order alone.
        for (size_t i = 0; i < c.values.size(); ++i)
            Slot(info.memberTypes[i], c.values[i], depth, info.memberNames[i], targets[i]);
    }

    // Primitive, object and string elements have compact record kinds of their own. Any other
    // element type takes the general array record, which spells out its shape, rank, length and
    // element type.
    void WriteArray(int32_t id, const NrbfArray& a, int depth) {
        const NrbfMemberType& t = a.elementType;
        switch (t.binaryType) {
            case NrbfBinaryType::Primitive:
                _out.U8(ArraySinglePrimitive);
                _out.I32(id);
                _out.I32(static_cast<int32_t>(a.elements.size()));
                _out.U8(static_cast<uint8_t>(t.primitive));
                break;
            case NrbfBinaryType::Object:
            case NrbfBinaryType::String:
                _out.U8(t.binaryType == NrbfBinaryType::Object ? ArraySingleObject : ArraySingleString);
                _out.I32(id);
                _out.I32(static_cast<int32_t>(a.elements.size()));
                break;
            default:
                _out.U8(BinaryArray);
                _out.I32(id);
                // An array of arrays is a jagged array; any other element type a single one.
                _out.U8(t.binaryType == NrbfBinaryType::PrimitiveArray ||
                                t.binaryType == NrbfBinaryType::ObjectArray ||
                                t.binaryType == NrbfBinaryType::StringArray
                            ? 1
                            : 0);
                // The rank: one dimension, so a single length follows.
                _out.I32(1);
                _out.I32(static_cast<int32_t>(a.elements.size()));
                _out.U8(static_cast<uint8_t>(t.binaryType));
                TypeInfo(t);
                break;
        }
        const std::string where = "element";
        for (size_t i = 0; i < a.elements.size();) {
            // Primitive arrays are left out because their values are stored bare, with no record
            // that could stand for a null; Slot refuses a null there.
            if (t.binaryType != NrbfBinaryType::Primitive && a.elements[i].IsNull()) {
                // Finds the whole run and writes the smallest record for it. 300 nulls become one
                // record of 5 bytes, where single null records would take 300.
                size_t j = i;
                while (j < a.elements.size() && a.elements[j].IsNull()) ++j;
                size_t run = j - i;
                if (run == 1) {
                    _out.U8(ObjectNull);
                } else if (run < 256) {
                    _out.U8(ObjectNullMultiple256);
                    _out.U8(static_cast<uint8_t>(run));
                } else {
                    _out.U8(ObjectNullMultiple);
                    _out.I32(static_cast<int32_t>(run));
                }
                i = j;
                continue;
            }
            // No index is passed, so Slot looks the object up itself; only class values were
            // looked up beforehand.
            Slot(t, a.elements[i], depth, where);
            ++i;
        }
    }

    // Writes one member value or array element. known is the object's table index if the caller
    // has it; -1 makes Slot search, and a missing object is refused only after that search.
    void Slot(const NrbfMemberType& t, const NrbfValue& v, int depth, const std::string& name,
              int64_t known = -1) {
        if (t.binaryType == NrbfBinaryType::Primitive) {
            if (!v.IsPrimitive() || v.primitive.type != t.primitive) {
                Bad("\"" + name + "\" needs a " + NrbfPrimitiveName(t.primitive) + " value");
            }
            Primitive(v.primitive);
            return;
        }
        switch (v.kind) {
            case NrbfValue::Kind::Null:
                _out.U8(ObjectNull);
                return;
            case NrbfValue::Kind::Primitive:
                if (t.binaryType == NrbfBinaryType::String)
                    Bad("\"" + name + "\" holds a primitive in a string slot");
                // The slot's declared type does not tell the kind of this primitive, so its type
                // code goes in front of the value.
                _out.U8(MemberPrimitiveTyped);
                _out.U8(static_cast<uint8_t>(v.primitive.type));
                Primitive(v.primitive);
                return;
            case NrbfValue::Kind::Reference:
                break;
        }
        const int64_t index = known >= 0 ? known : _g.objects.IndexOf(v.id);
        if (index < 0) Bad("\"" + name + "\" refers to missing object " + std::to_string(v.id));
        // The first mention decides. A string or inlined object is written here in full; any other
        // object is queued and only referred to. Marking comes before the recursion, so an inlined
        // object that leads back to itself meets a reference.
        if (MarkScheduled(static_cast<size_t>(index))) {
            const NrbfObject& o = _g.objects.EntryAt(static_cast<size_t>(index)).second;
            if (o.AsString() || o.inlined) {
                WriteObject(v.id, o, depth + 1);
                return;
            }
            // Pushed directly, since Schedule would find the object already marked and skip it.
            _queue.push_back(static_cast<size_t>(index));
        }
        _out.U8(MemberReference);
        _out.I32(v.id);
    }

    const NrbfGraph& _g;
    NrbfByteWriter _out;
    std::deque<size_t> _queue;
    std::vector<uint8_t> _scheduled;  // by table index
    size_t _scheduledCount = 0;
    std::unordered_map<std::string, int32_t> _libraryIds;
    // Holds the names whose record is already in the stream; _writtenLibraryTexts is only a faster
    // way to the same answer.
    std::unordered_set<std::string> _writtenLibraries;
    std::unordered_set<const std::string*> _writtenLibraryTexts;
    std::vector<std::vector<int64_t>> _targets;  // per inline depth: scratch of WriteObject
    std::unordered_set<int32_t> _usedLibraryIds;
    // The first object written for each class and the id that later objects of that class name.
    // The pointers stay valid because the graph owns the metadata.
    std::vector<std::pair<const NrbfClassInfo*, int32_t>> _classMetadata;
    int64_t _nextLibraryId = 1;
};

}  // namespace

// A new Emitter for each call, because its records of written libraries, classes and objects hold
// for one stream only.
void NrbfWriter::Write(const NrbfGraph& graph, std::vector<uint8_t>& out) {
    Emitter(graph, out).Run();
}

}  // namespace Engine
