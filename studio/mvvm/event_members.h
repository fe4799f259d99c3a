/*
 * Defines one event without an argument and four with one; raising and listening come from
 * DataModelEvent, and the classes add their registered types.
 */
#pragma once
// The concrete events.
#include <cstdint>
#include <string>

#include "studio/mvvm/data_model_event.h"

namespace Tarnwick::MVVM::Runtime {

class VoidEvent : public DataModelEvent<void> {
    ENGINE_TYPE_PLAIN(VoidEvent, DataModelEvent<void>, "Tarnwick.MVVM.Runtime.VoidEvent",
                      "Tarnwick.MVVM.Runtime")

public:
    // NoValue takes the place of an argument type, so the event still has a type to report.
    const ::Engine::Type* GetGenericType() const override { return ::Engine::TypeOf<NoValue>(); }
};

// #Name puts the class name into the registered name, so renaming a class also changes how it is
// registered.
#define TW_MVVM_EVENT_MEMBER(Name, ArgType)                                              \
    class Name : public DataModelEvent<ArgType> {                                        \
        ENGINE_TYPE_PLAIN(Name, DataModelEvent<ArgType>, "Tarnwick.MVVM.Runtime." #Name, \
                          "Tarnwick.MVVM.Runtime")                                       \
    }

TW_MVVM_EVENT_MEMBER(BoolEvent, bool);
TW_MVVM_EVENT_MEMBER(IntEvent, std::int32_t);
TW_MVVM_EVENT_MEMBER(FloatEvent, float);
TW_MVVM_EVENT_MEMBER(StringEvent, std::string);

#undef TW_MVVM_EVENT_MEMBER

}  // namespace Tarnwick::MVVM::Runtime
