#pragma once
// Registry of resets for stateful statics, so tests start every case from a clean run.
#include <functional>

namespace Engine {

class Statics {
public:
    // Registers a reset; called once by each static when it is first initialised.
    static void Register(std::function<void()> reset);
    // Runs every reset, most recently registered first.
    static void ResetAll();

    // One lazily created instance of T that every ResetAll returns to its first state: through
    // T::Reset() when T has one, else by assigning a fresh T.
    template <class T>
    static T& Instance() {
        static T* instance = [] {
            auto* created = new T();
            Register([created] {
                if constexpr (requires { created->Reset(); })
                    created->Reset();
                else
                    *created = T();
            });
            return created;
        }();
        return *instance;
    }
};

}  // namespace Engine
