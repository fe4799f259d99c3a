/*
 * Both getters throw for every event type, typed ones included, so code that walks members can
 * test SaveState before reading state.
 */
#include "studio/mvvm/data_model_event.h"

#include "engine/core/base/exceptions.h"
#include "studio/mvvm/mvvm_messages.h"

namespace Tarnwick::MVVM::Runtime {

::Engine::Boxed DataModelEvent<void>::State() const {
    throw ::Engine::NotSupportedException(Messages::NoState);
}

::Engine::Boxed DataModelEvent<void>::DefaultState() const {
    throw ::Engine::NotSupportedException(Messages::NoState);
}

}  // namespace Tarnwick::MVVM::Runtime
