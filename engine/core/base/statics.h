#pragma once
// Registry of resets for stateful statics, so tests start every case from a clean run.
#include <functional>

namespace Engine {

template <class T, class Tag>
T& TaggedStatic();

class Statics {
public:
    // Registers a reset; called once by each static when it is first initialised.
    static void Register(std::function<void()> reset);
    // Runs every reset, most recently registered first.
    static void ResetAll();

    // One lazily created instance of T that every ResetAll returns to its first state: through
    // T::Reset() when T has one, else by assigning a fresh T (TaggedStatic<T, T>).
    template <class T>
    static T& Instance() {
        return TaggedStatic<T, T>();
    }
};

}  // namespace Engine

#include "engine/core/base/tagged_static.h"
