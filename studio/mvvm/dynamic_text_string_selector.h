#pragma once
// A value that chooses its own text when a text applicator shows it.
#include <string>

#include "engine/core/type.h"

namespace Tarnwick::MVVM::Runtime {

class IDynamicTextStringSelector {
    ENGINE_INTERFACE(IDynamicTextStringSelector, "Tarnwick.MVVM.Runtime.IDynamicTextStringSelector",
                     "Tarnwick.MVVM.Runtime")

public:
    virtual ~IDynamicTextStringSelector() = default;
    virtual std::string GetTextApplicatorString() const = 0;
};

}  // namespace Tarnwick::MVVM::Runtime
