#pragma once
// NativeBridge: the registry that stands in for the phone's native classes. Code calls a class's
// method by name; whatever registered a handler for that pair answers (tests, the headless run).
// An unregistered pair answers nothing, as a missing class would. Main thread.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/boxed.h"

namespace Engine {

struct NativeBridge {
    using Handler = std::function<Boxed(const std::vector<Boxed>& args)>;

    // Replaces any handler of the pair; an empty handler removes it.
    static void Register(std::string_view className, std::string_view method, Handler handler);
    static bool Has(std::string_view className, std::string_view method);
    // The handler's answer, or nothing when the pair is not registered.
    static std::optional<Boxed> Call(std::string_view className, std::string_view method,
                                     const std::vector<Boxed>& args = {});
};

}  // namespace Engine
