#pragma once
// SerializationHooks: a record or component that wants to hear about content reads and writes.
// OnAfterDeserialize runs after a file's values and references are in place (and on clones made by
// Instantiate), before any Awake; OnBeforeSerialize runs before a tool writes the object out.
// A record declares it in its Describe with t.Implements<Engine::SerializationHooks>().
#include "engine/core/type.h"

namespace Engine {

class SerializationHooks {
    ENGINE_INTERFACE(SerializationHooks, "Engine.SerializationHooks", "Engine")

public:
    virtual ~SerializationHooks() = default;
    virtual void OnBeforeSerialize() {}
    virtual void OnAfterDeserialize() {}
};

}  // namespace Engine
