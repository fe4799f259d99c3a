#pragma once
// ValueReader: content JSON into described values and fields, one reader per file.
//
// Kinds by the target Type: Boolean (true/false); integers (numbers with an integral value in range);
// Single and Double (numbers, or "NaN", "Infinity", "-Infinity"); String (text; null is null, kept apart
// from ""); enumerations (a number or a name, "A, B" for flags); math values ({"x":..} by field name or
// [..] in field order; a Quaternion also {"euler": [x, y, z]}); DateTime as round-trip text with its
// kind ("2026-12-30T12:00:00.0000000Z" Utc, "...+02:00" Local, no suffix Unspecified); TimeSpan as
// "[-][d.]hh:mm:ss[.fffffff]"; nullable values (null or the value); lists and Byte[] (arrays);
// HashSet<Int32> (an array in insertion order, a repeated number refused); records by value
// ({fields}); polymorphic values by reference
// ({"$type": "Full.Name", fields}, shared within the file by "$id": a later {"$id": n} is the same
// value; an unknown $type loads as none with an error logged); engine objects ({"ref": localId} in
// the file, {"asset": path, "sub": name} across files, null for none).
//
// Record and component fields: by name or former name; missing ones keep their defaults; unknown or
// non-serialized names log a warning. Every other problem throws ContentException naming the file,
// the field path and the reason.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/content_json.h"
#include "engine/core/object.h"
#include "engine/core/type.h"

namespace Engine {

class ValueReader {
public:
    explicit ValueReader(std::string file);

    const std::string& File() const { return _file; }

    // An object of this file under its local id (a number or a text); a repeated id throws.
    void AddLocal(const ContentJson& id, Object* object);
    Object* FindLocal(const ContentJson& id) const;
    const std::unordered_map<std::string, Object*>& Locals() const { return _locals; }

    // The value for a slot of the declared type.
    Boxed Read(const ContentJson& value, const Type* declared);
    // Every member of a JSON object into the target's fields; keys in skip are left alone,
    // unknownKey (when set) sees the keys that match no serialized field before the warning
    // (returning true when it handled the key).
    void ReadFields(
        const Instance& target, const Type* type, const ContentJson& object,
        std::initializer_list<std::string_view> skip = {},
        const std::function<bool(std::string_view key, const ContentJson& value)>& unknownKey = {});

    // OnAfterDeserialize on a record box whose type implements SerializationHooks (records get it
    // as soon as they are read: the file's objects exist by then).
    static void AfterDeserialize(const Boxed& record);

    // Field path segments, for messages.
    class Scope {
    public:
        Scope(ValueReader& r, std::string_view key) : _r(r) { _r._path.push_back({key, 0, true}); }
        Scope(ValueReader& r, std::size_t index) : _r(r) { _r._path.push_back({{}, index, false}); }
        ~Scope() { _r._path.pop_back(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        ValueReader& _r;
    };

    struct Segment {
        std::string_view key;
        std::size_t index;
        bool isKey;
    };
    using Path = std::vector<Segment>;
    // The current field path, and a scope that puts a saved one back (views into the file's JSON).
    const Path& CurrentPath() const { return _path; }
    class PathRestore {
    public:
        PathRestore(ValueReader& r, Path path) : _r(r), _saved(std::move(r._path)) {
            _r._path = std::move(path);
        }
        ~PathRestore() { _r._path = std::move(_saved); }
        PathRestore(const PathRestore&) = delete;
        PathRestore& operator=(const PathRestore&) = delete;

    private:
        ValueReader& _r;
        Path _saved;
    };

    std::string PathText() const;
    [[noreturn]] void Fail(const std::string& reason) const;
    void Warn(const std::string& message) const;
    void LogError(const std::string& message) const;

private:
    Boxed ReadNumber(const ContentJson& v, const Type* t);
    Boxed ReadEnum(const ContentJson& v, const Type* t);
    Boxed ReadDateTime(const ContentJson& v);
    Boxed ReadTimeSpan(const ContentJson& v);
    Boxed ReadIntSet(const ContentJson& v);
    Boxed ReadValueType(const ContentJson& v, const Type* t);
    Boxed ReadList(const ContentJson& v, const Type* t);
    Boxed ReadRecord(const ContentJson& v, const Type* declared);
    Boxed ReadReference(const ContentJson& v, const Type* declared);
    Boxed ReadAny(const ContentJson& v);

    std::string _file;
    Path _path;
    std::unordered_map<std::string, Object*> _locals;
    std::unordered_map<std::string, Boxed> _shared;
};

// Whether a JSON value is an engine-object reference ({"ref": ..} or {"asset": ..}).
bool IsReferenceJson(const ContentJson& v);
// Text key of a local id.
std::string LocalIdKey(const ContentJson& id);
// The object that fits a slot of type want: the object itself, a component of a referenced GameObject,
// the GameObject (or a sibling component) of a referenced component; nullptr when none fits.
Object* FitReference(Object* object, const Type* want);

}  // namespace Engine
