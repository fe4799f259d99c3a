#pragma once
// Attributes read by the designer tools: which members a field may take, how a member kind is shown.
#include <string>
#include <vector>

#include "engine/core/type_core.h"

namespace Tarnwick::MVVM::Runtime {

// The field, method or property of the annotated component that yields the model whose members the
// field may take ("CurrentDataModel" in the library and the game).
struct ModelConstraintAttribute {
    std::string _dataModelPath;
};

enum class AcceptMode { All = 0, Whitelist = 1, Blacklist = 2 };

// On event lists (AcceptAllEventsAttribute) and tag lists (AcceptAllTagsAttribute).
struct AcceptAllEventsAttribute {
    using Mode = AcceptMode;
    Mode _mode = Mode::All;
    std::vector<const ::Engine::Type*> _types;
};
struct AcceptAllTagsAttribute {
    using Mode = AcceptMode;
    Mode _mode = Mode::All;
    std::vector<const ::Engine::Type*> _types;
};

// A class attribute marking an element of the library's own, and a designer context-menu command.
struct OwnMVVMElementAttribute {};
struct MVVMMemberContextMenuAttribute {
    std::string MethodName;
    std::string ContextName;
};

}  // namespace Tarnwick::MVVM::Runtime

namespace Tarnwick::MVVM::Runtime::Members {

// How designers see a member class.
struct CustomMemberDisplayName {
    std::string DisplayName;

    // True and the attribute when the class (or a base) carries one.
    static bool TryGet(const ::Engine::Type* memberClass, const CustomMemberDisplayName*& attribute);
};

}  // namespace Tarnwick::MVVM::Runtime::Members
