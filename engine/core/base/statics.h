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
};

}  // namespace Engine
