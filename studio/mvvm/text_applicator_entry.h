#pragma once
// One value of a text applicator: the model property shown, the wildcard of the template it fills
// (empty: the whole designed text), whether a number counts towards new values, and the decimals
// printed (also the display step of counting).
#include <string>

#include "engine/core/type.h"
#include "studio/mvvm/property_reference.h"

namespace Tarnwick::MVVM::Runtime {

struct TextApplicatorEntry {
    ENGINE_RECORD(TextApplicatorEntry, void, "Tarnwick.MVVM.Runtime.TextApplicator+Entry",
                  "Tarnwick.MVVM.Runtime")

    Property<> property;
    std::string wildcard;
    bool smooth = false;
    int maxDigitsAfterPoint = 0;
};

}  // namespace Tarnwick::MVVM::Runtime
