#pragma once
// SaveFileCodec<T>: a save's record as the root object of its file and back. The default boxes and
// unboxes under the exact rules (a root of another type is an InvalidCastException); a codec for
// array records is specialised beside the element type.
#include "engine/core/boxed.h"

namespace Tarnwick::Saving::Runtime {

template <class T>
struct SaveFileCodec {
    static ::Engine::Boxed Box(const T& value) { return ::Engine::Boxed::From(value); }
    static T Unbox(const ::Engine::Boxed& object) { return object.template Get<T>(); }
};

}  // namespace Tarnwick::Saving::Runtime
