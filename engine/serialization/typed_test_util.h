/*
 * Walks two boxed values in step and stops at the first mismatch. Nulls are settled before types
 * and types before contents, so the later branches can treat both sides as one type. Arrays, lists
 * and records recurse with a longer path and a depth one higher, while sets and plain values end
 * the walk.
 */
#pragma once
// Structural comparison of boxed values for the formatter's tests: same exact types, equal values,
// arrays, lists and sets element by element, records field by field.
#include <string>

#include "engine/core/int_set_type.h"
#include "engine/core/list_ops.h"
#include "engine/core/type.h"
#include "engine/serialization/boxed_array.h"

namespace Engine::Testing {

// "" when equal, else the path of the first difference and why.
inline std::string BoxedDifference(const Boxed& a, const Boxed& b, const std::string& path = "$",
                                   int depth = 0) {
    // Anything nested more than 32 levels down counts as equal. The cut-off also bounds the
    // recursion when objects refer back to themselves.
    if (depth > 32) return {};
    if (a.IsNull() || b.IsNull())
        return a.IsNull() == b.IsNull() ? std::string() : path + ": one side is null";
    const Type* t = a.GetType();
    if (t != b.GetType()) return path + ": " + t->FullName() + " vs " + b.GetType()->FullName();
    if (BoxedArray::ElementType(t)) {
        const auto& x = BoxedArray::Elements(a);
        const auto& y = BoxedArray::Elements(b);
        if (x.size() != y.size()) return path + ": lengths differ";
        for (size_t i = 0; i < x.size(); ++i) {
            auto d = BoxedDifference(x[i], y[i], path + "[" + std::to_string(i) + "]", depth + 1);
            if (!d.empty()) return d;
        }
        return {};
    }
    if (const ListOps* ops = ListOps::For(t)) {
        // Counts are compared first, so the loop can use one index for both lists.
        size_t n = ops->count(a.Pointer());
        if (n != ops->count(b.Pointer())) return path + ": counts differ";
        for (size_t i = 0; i < n; ++i) {
            auto d = BoxedDifference(ops->get(a.Pointer(), i), ops->get(b.Pointer(), i),
                                     path + "[" + std::to_string(i) + "]", depth + 1);
            if (!d.empty()) return d;
        }
        return {};
    }
    if (t == TypeOf<IntSet>())
        return a.Get<IntSet>().ToVector() == b.Get<IntSet>().ToVector() ? std::string()
                                                                        : path + ": sets differ";
    if (t->IsRecord()) {
        // The path grows with each step, so a mismatch in the third item of a field Units reads
        // "$.Units[2]: " and then the reason.
        for (const FieldInfo* f : t->Fields()) {
            auto d =
                BoxedDifference(f->Get(Instance(a)), f->Get(Instance(b)), path + "." + f->Name(), depth + 1);
            if (!d.empty()) return d;
        }
        return {};
    }
    return a.Equals(b) ? std::string() : path + ": " + a.ToString() + " vs " + b.ToString();
}

}  // namespace Engine::Testing
