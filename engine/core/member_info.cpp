/*
 * Resolves a target to the raw pointer an accessor expects, then reads, writes or zeroes members
 * through it.
 */
#include "engine/core/member_info.h"

#include "engine/core/object.h"

namespace Engine {

Instance::Instance(const Boxed& box) {
    const Type* t = box.GetType();
    if (t && t->IsEngineObject()) {
        // The box holds a Ref, so the object is taken out of it; otherwise For would treat the
        // handle itself as the record.
        _object = static_cast<const Ref<Object>*>(box.Pointer())->GetObject();
    } else {
        // Borrowed from the box; nothing here keeps it alive.
        _ptr = box.Pointer();
        _type = t;
    }
}

void* Instance::For(const Type* declaring) const {
    void* p = nullptr;
    if (_object)
        p = declaring->FromObject(_object);
    else if (_ptr && _type)
        p = _type->Upcast(_ptr, declaring);
    // Reached both for an empty Instance and for one of an unrelated class.
    if (!p) throw ArgumentException(ReflectionText::TargetMismatch, "obj");
    return p;
}

bool FieldInfo::HasName(std::string_view name) const {
    if (Name() == name) return true;
    for (const auto& n : _formerNames)
        if (n == name) return true;
    return false;
}

Boxed PropertyInfo::GetValue(const Instance& target) const {
    if (!_get) throw InvalidOperationException(ReflectionText::NotReadable);
    return _get(target.For(DeclaringType()));
}

void PropertyInfo::SetValue(const Instance& target, const Boxed& value) const {
    if (!_set) throw InvalidOperationException(ReflectionText::NotWritable);
    _set(target.For(DeclaringType()), value);
}

namespace detail {
void ZeroDescribedFields(void* instance, const Type* type) {
    // type must be the exact class, since For upcasts from it.
    Instance target(instance, type);
    for (const FieldInfo* f : type->Fields()) f->SetZero(target);
}
}  // namespace detail

}  // namespace Engine
