#pragma once
// Designer-side rules over member attributes: the model a constrained field may take its members
// from, and which events or tags a list may hold.
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "studio/mvvm/data_model.h"
#include "studio/mvvm/member_attributes.h"

namespace Tarnwick::MVVM::Runtime {

struct MemberConstraints {
    // The model named by the attribute on target: the first field, method (no arguments) or property of
    // that name, searching from target's class up its bases. Anything else, or nothing found, is a
    // NotSupportedException ("<member> is not supported for ModelConstraintAttribute").
    static ::Engine::Ref<DataModel> GetModel(const ModelConstraintAttribute& attribute,
                                             ::Engine::Object& target);
    // No object, or not an event (a tag): false; All: true; Whitelist: exact class listed; Blacklist: not
    // listed; any other mode: ArgumentOutOfRangeException.
    static bool IsValidObject(const AcceptAllEventsAttribute& attribute, const ::Engine::Object* object);
    static bool IsValidObject(const AcceptAllTagsAttribute& attribute, const ::Engine::Object* object);
};

}  // namespace Tarnwick::MVVM::Runtime
