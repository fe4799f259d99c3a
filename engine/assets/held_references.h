#pragma once
// HeldReferences: the engine objects an object points to through its described fields, looking
// into records, lists, boxed values and values held by reference. A value shared by several slots
// (the same record instance, the same boxed handle) is looked into once, so every handle stored
// in memory is reported once however many slots reach it. Handles kept in undescribed members
// are not seen.
#include <functional>
#include <unordered_set>
#include <vector>

#include "engine/core/boxed.h"
#include "engine/core/object.h"

namespace Engine {

class HeldReferences {
public:
    using Visit = std::function<void(Object* target)>;

    // Calls visit for each live object behind a handle in the described fields of object. Sharing
    // is tracked across calls on the same HeldReferences.
    void Collect(const Object& object, const Visit& visit);

private:
    void Walk(const Boxed& value, const std::function<Boxed()>& again, const Visit& visit);

    std::unordered_set<const void*> _seen;
    std::vector<Boxed> _keepAlive;  // shared values whose addresses are in _seen
};

}  // namespace Engine
