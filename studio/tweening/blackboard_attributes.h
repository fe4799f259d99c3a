#pragma once
// Attributes on module fields: a binding to a blackboard slot, and a field whose designer display
// depends on a bool property of its module.
#include <string>

#include "engine/core/type_core.h"

namespace Tarnwick::Tweening::Runtime {

struct BindBlackboardFieldAttribute {
    BindBlackboardFieldAttribute(std::string fieldPath, std::string displayIf = {})
        : FieldPath(std::move(fieldPath)), DisplayIf(std::move(displayIf)) {}

    std::string FieldPath;
    // A bool property of the module deciding whether the binding is shown; empty: always.
    std::string DisplayIf;
    // Editor hints.
    std::string DisplayName;
    std::string Tooltip;
    const ::Engine::Type* ObjectType = nullptr;
};

struct TweenModulePropertyAttribute {
    explicit TweenModulePropertyAttribute(std::string conditionName, bool inverseCondition = false)
        : ConditionName(std::move(conditionName)), InverseCondition(inverseCondition) {}

    std::string ConditionName;
    bool InverseCondition = false;
};

}  // namespace Tarnwick::Tweening::Runtime
