#pragma once
// Arrays in object slots: a box of type "Elem[]" holding a shared std::vector<Boxed>, one box per
// element (null, or a value of the element type). Byte[] is the built-in list box instead. Array
// types are made on first request and live in the type registry ("Ns.Item[]" in Item's module).
#include <memory>
#include <vector>

#include "engine/core/boxed.h"
#include "engine/core/type_core.h"

namespace Engine {

class BoxedArray {
public:
    // The array type over element ("System.Byte[]" for Byte).
    static const Type* TypeFor(const Type* element);
    // The element type of an array type made here, or nullptr.
    static const Type* ElementType(const Type* arrayType);
    static bool IsArray(const Boxed& box) { return box.GetType() && ElementType(box.GetType()); }

    // Whether value may be an element of an array of element (null only for reference elements).
    static bool Accepts(const Type* element, const Boxed& value);
    // Throws ArgumentException when an element is not of the element type (or null for a value type).
    static Boxed Make(const Type* element, std::vector<Boxed> elements);
    // The elements of an array box; InvalidCastException for any other box.
    static const std::vector<Boxed>& Elements(const Boxed& array);

    template <class T>
    static Boxed From(const std::vector<T>& items) {
        std::vector<Boxed> boxes;
        boxes.reserve(items.size());
        for (const T& item : items) boxes.push_back(Boxed::From(item));
        return Make(TypeOf<T>(), std::move(boxes));
    }
    // The elements of a T[] box (exactly T's array type) unboxed as T; null gives an empty vector.
    template <class T>
    static std::vector<T> To(const Boxed& array) {
        if (array.IsNull()) return {};
        if (array.GetType() != TypeFor(TypeOf<T>())) array.ThrowCast(TypeFor(TypeOf<T>()));
        std::vector<T> out;
        const auto& elements = Elements(array);
        out.reserve(elements.size());
        for (const Boxed& e : elements) out.push_back(e.template Get<T>());
        return out;
    }
};

}  // namespace Engine
