#pragma once
// SerializableMethodInfo: a static method stored by its declaring type's module, full name and name.
#include <string>

#include "engine/core/type.h"

namespace Tarnwick::Core::Runtime::Debugging {

struct SerializableMethodInfo {
    ENGINE_RECORD(SerializableMethodInfo, void, "Tarnwick.Core.Runtime.Debugging.SerializableMethodInfo",
                  "Tarnwick.Core.Runtime.Debugging")

    std::string assembly;
    std::string type;
    std::string method;

    bool operator==(const SerializableMethodInfo&) const = default;
};

}  // namespace Tarnwick::Core::Runtime::Debugging
