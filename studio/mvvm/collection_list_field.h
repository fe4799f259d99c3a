#pragma once
// The live list of a collection member: a shared ModelList (identity is what listeners compare,
// and an enumeration fails on its next step after a change). In data it reads and writes as a
// List`1 of the element type; a copy gets its own list.
#include <memory>
#include <vector>

#include "engine/core/boxed.h"
#include "studio/mvvm/model_list.h"

namespace Tarnwick::MVVM::Runtime {

template <class T>
struct CollectionListField {
    std::shared_ptr<ModelList<T>> list;
};

}  // namespace Tarnwick::MVVM::Runtime

namespace Engine {

template <class T>
struct TypeTraits<::Tarnwick::MVVM::Runtime::CollectionListField<T>> {
    static const Type* Get() { return TypeOf<std::vector<T>>(); }
};

template <class T>
struct BoxTraits<::Tarnwick::MVVM::Runtime::CollectionListField<T>> {
    using Field = ::Tarnwick::MVVM::Runtime::CollectionListField<T>;
    static Boxed Box(const Field& f) { return Boxed::From(f.list ? f.list->ToVector() : std::vector<T>{}); }
    static bool Can(const Boxed& b) { return BoxTraits<std::vector<T>>::Can(b); }
    static Field Unbox(const Boxed& b) {
        return Field{
            std::make_shared<::Tarnwick::MVVM::Runtime::ModelList<T>>(BoxTraits<std::vector<T>>::Unbox(b))};
    }
};

}  // namespace Engine
