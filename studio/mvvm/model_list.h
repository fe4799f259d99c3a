#pragma once
// ModelList<T>: the list a collection member holds. Like a vector, but its iterators fail loudly: the
// first step after the list changed throws InvalidOperationException ("Collection was modified; ...").
#include "engine/core/text/checked_list.h"

namespace Tarnwick::MVVM::Runtime {

template <class T>
using ModelList = ::Engine::CheckedList<T>;

}  // namespace Tarnwick::MVVM::Runtime
