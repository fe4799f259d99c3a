#pragma once
// ListOps: element access on a list box (std::vector<T> behind a List`1 type, or Byte[]) for code that
// knows the list only by its Type, such as content readers and writers.
#include <cstddef>
#include <vector>

#include "engine/core/boxed.h"

namespace Engine {

struct ListOps {
    const Type* elementType;
    std::size_t (*count)(const void* list);
    Boxed (*get)(const void* list, std::size_t index);
    // The element is unboxed under the exact rules (InvalidCastException, NullReferenceException).
    void (*add)(void* list, const Boxed& element);
    void (*clear)(void* list);

    // The operations of a closed list type or Byte[], or nullptr for any other type.
    static const ListOps* For(const Type* listType);
};

template <class T>
const ListOps* ListOpsOf() {
    static const ListOps ops{
        TypeOf<T>(),
        [](const void* l) { return static_cast<const std::vector<T>*>(l)->size(); },
        [](const void* l, std::size_t i) {
            return Boxed::From(static_cast<T>((*static_cast<const std::vector<T>*>(l))[i]));
        },
        [](void* l, const Boxed& e) { static_cast<std::vector<T>*>(l)->push_back(e.Get<T>()); },
        [](void* l) { static_cast<std::vector<T>*>(l)->clear(); },
    };
    return &ops;
}

}  // namespace Engine
