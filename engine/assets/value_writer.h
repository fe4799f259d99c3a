#pragma once
// ValueWriter: described values and fields as content JSON, for tools (the inverse of ValueReader).
// Numbers as numbers (Single in its shortest form; NaN and infinities as "NaN", "Infinity",
// "-Infinity"), enumerations as integers, math values as arrays in field order, DateTime as round-trip
// text ("o") and TimeSpan as "c" text, HashSet<Int32> as an array in insertion order, records as objects
// ("$type" when the value's type differs from the declared one), values held by reference with "$type"
// and, when the same value appears again, "$id" sharing. Engine objects: {"ref": id} for objects of
// the written file, {"asset": path, "sub": name} for loaded assets, null (with a warning) otherwise.
#include <string>
#include <unordered_map>

#include "engine/assets/content_json.h"
#include "engine/core/object.h"
#include "engine/core/type.h"

namespace Engine {

class ValueWriter {
public:
    void AddLocal(const Object* object, int id) { _locals[object] = id; }

    // byReference: the slot holds the value by reference (so it may be shared).
    ContentJson Write(const Boxed& value, const Type* declared, bool byReference = false);
    // The serialized fields of target, in declaration order.
    ContentJson WriteFields(const Instance& target, const Type* type);
    // Drops the "$id" of values that were written once only.
    void Finish(ContentJson& doc) const;

private:
    ContentJson WriteRecord(const Boxed& value, const Type* declared, bool byReference);
    ContentJson WriteReference(const Object* object);

    std::unordered_map<const Object*, int> _locals;
    std::unordered_map<const void*, int> _shared;
    std::vector<Boxed> _keepAlive;
    int _nextShared = 1;
};

}  // namespace Engine
