#pragma once
// HashSet<Int32> as an insertion-ordered set: TypeOf<IntSet>() is "System.Collections.Generic.HashSet`1
// [[System.Int32, ...]]"; a box holds a copy behind a shared pointer, like any other reference value.
#include <cstdint>

#include "engine/core/text/ordered_set.h"
#include "engine/core/type_of.h"

namespace Engine {

using IntSet = OrderedSet<std::int32_t>;

template <>
struct TypeTraits<IntSet> {
    static const Type* Get() { return Builtin::HashSetOfInt32(); }
};

}  // namespace Engine
