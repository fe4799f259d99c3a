/*
 * Completes an operation once, setting its state before raising the event so that handlers see it
 * done.
 */
#include "engine/scenes/async_operation.h"

#include "engine/core/debug.h"

namespace Engine {

void AsyncOperation::Complete() {
    if (_done) return;
    _done = true;
    _progress = 1.0f;
    Debug::Guarded([this] { _completed.RaiseThenClear(*this); });
}

}  // namespace Engine
