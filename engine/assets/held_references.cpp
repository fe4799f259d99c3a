#include "engine/assets/held_references.h"

#include "engine/core/list_ops.h"
#include "engine/core/member_info.h"
#include "engine/core/type.h"

namespace Engine {
namespace {

bool MayHoldReferences(const Type* t) {
    if (!t) return true;
    if (t->IsEnum() || t == Builtin::Boolean() || t == Builtin::String() || t == Builtin::Single() ||
        t == Builtin::Double())
        return false;
    return !(t->IsValueType() && !t->IsRecord());  // numbers, math values, dates
}

}  // namespace

void HeldReferences::Collect(const Object& object, const Visit& visit) {
    Instance target(const_cast<Object&>(object));
    for (const FieldInfo* f : object.GetType()->Fields()) {
        if (!MayHoldReferences(f->FieldType())) continue;
        Walk(
            f->Get(target), [&] { return f->Get(target); }, visit);
    }
}

void HeldReferences::Walk(const Boxed& v, const std::function<Boxed()>& again, const Visit& visit) {
    if (!v || !v.Pointer()) return;
    const Type* t = v.GetType();
    if (!MayHoldReferences(t)) return;
    // Reading the slot again gives the same storage when the slot shares it (a boxed value, a record
    // held by reference) rather than copying it out (a handle or a record by value).
    if (again().Pointer() == v.Pointer()) {
        if (!_seen.insert(v.Pointer()).second) return;
        _keepAlive.push_back(v);
    }
    if (t->IsEngineObject()) {
        if (Object* o = static_cast<const Ref<Object>*>(v.Pointer())->GetObject()) visit(o);
        return;
    }
    if (const ListOps* ops = ListOps::For(t)) {
        if (!MayHoldReferences(ops->elementType)) return;
        const void* list = v.Pointer();
        std::size_t n = ops->count(list);
        for (std::size_t i = 0; i < n; ++i)
            Walk(
                ops->get(list, i), [&] { return ops->get(list, i); }, visit);
        return;
    }
    if (!t->IsRecord()) return;
    Instance record(v);
    for (const FieldInfo* f : t->Fields()) {
        if (!MayHoldReferences(f->FieldType())) continue;
        Walk(
            f->Get(record), [&] { return f->Get(record); }, visit);
    }
}

}  // namespace Engine
