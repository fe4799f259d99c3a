#include "engine/serialization/boxed_array.h"

#include <mutex>
#include <unordered_map>

#include "engine/core/text/format.h"
#include "engine/core/type.h"

namespace Engine {
namespace {

// Type metadata: array types are made once and never reset, like every other registered type.
struct ArrayTable {
    std::mutex mutex;
    std::unordered_map<const Type*, const Type*> byElement;
    std::unordered_map<const Type*, const Type*> elementOf;
};
ArrayTable& Table() {
    static ArrayTable* t = new ArrayTable();
    return *t;
}

}  // namespace

bool BoxedArray::Accepts(const Type* element, const Boxed& value) {
    if (element == Builtin::Object()) return true;
    if (value.IsNull()) return !element->IsValueType();
    if (element->IsValueType()) return detail::ValueTypeMatches(value.GetType(), element);
    return element->IsAssignableFrom(value.GetType());
}

const Type* BoxedArray::TypeFor(const Type* element) {
    if (!element) return nullptr;
    if (element == Builtin::Byte()) return Builtin::ByteArray();
    auto& t = Table();
    std::lock_guard lock(t.mutex);
    auto it = t.byElement.find(element);
    if (it != t.byElement.end()) return it->second;
    Type* type = detail::TypeAccess::New(element->FullName() + "[]", element->Module());
    detail::TypeAccess::SetFlags(*type, false, element->IsSerializable(),
                                 element->IsSaveRecord() || element == Builtin::Object());
    detail::TypeAccess::Finish(*type);
    Type::Register(type);
    t.byElement.emplace(element, type);
    t.elementOf.emplace(type, element);
    return type;
}

const Type* BoxedArray::ElementType(const Type* arrayType) {
    auto& t = Table();
    std::lock_guard lock(t.mutex);
    auto it = t.elementOf.find(arrayType);
    return it == t.elementOf.end() ? nullptr : it->second;
}

Boxed BoxedArray::Make(const Type* element, std::vector<Boxed> elements) {
    if (!element) throw ArgumentNullException("Value cannot be null.", "element");
    if (element == Builtin::Byte())
        throw ArgumentException("Byte[] is a list box, not an element array.", "element");
    for (const Boxed& e : elements)
        if (!Accepts(element, e))
            throw ArgumentException("An element of type '" +
                                    (e.IsNull() ? std::string("null") : e.GetType()->FullName()) +
                                    "' cannot be stored in an array of '" + element->FullName() + "'.");
    const Type* type = TypeFor(element);
    return Boxed::Make(type,
                       std::shared_ptr<void>(std::make_shared<std::vector<Boxed>>(std::move(elements))));
}

const std::vector<Boxed>& BoxedArray::Elements(const Boxed& array) {
    if (array.IsNull()) Boxed::ThrowNull();
    if (!ElementType(array.GetType()) || !array.Pointer())
        throw InvalidCastException(Format(BoxText::InvalidCast, array.GetType()->FullName(), "System.Array"));
    return *static_cast<const std::vector<Boxed>*>(array.Pointer());
}

}  // namespace Engine
