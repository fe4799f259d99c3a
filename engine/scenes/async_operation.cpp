#include "engine/scenes/async_operation.h"

#include "engine/core/base/exceptions.h"
#include "engine/core/debug.h"

namespace Engine {

void AsyncOperation::Complete() {
    if (_done) return;
    _done = true;
    _progress = 1.0f;
    try {
        _completed.RaiseThenClear(*this);
    } catch (const std::exception& e) {
        Debug::LogException(e);
    } catch (...) {
        Debug::LogException(Exception("Unknown exception in an operation's completed handler"));
    }
}

}  // namespace Engine
