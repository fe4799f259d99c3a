#pragma once
// AsyncOperation: work the engine finishes at a later frame begin (scene loads and unloads).
// Routines await it with `co_await op` (a shared pointer; a null one waits one frame).
#include <memory>

#include "engine/core/base/event.h"

namespace Engine {

class AsyncOperation {
public:
    bool isDone() const { return _done; }
    // 0 until done, then 1; 0.9 while a due load waits for allowSceneActivation.
    float progress() const { return _progress; }
    // A load whose activation is not allowed waits, due, and holds back the operations after it.
    bool allowSceneActivation() const { return _allowSceneActivation; }
    void set_allowSceneActivation(bool value) { _allowSceneActivation = value; }
    // Recorded only.
    int priority() const { return _priority; }
    void set_priority(int value) { _priority = value; }

    // Raised once, when the operation is done (a handler's exception is logged).
    EventSink<AsyncOperation&>& completed() { return _completed; }

    // Driver side.
    void SetProgress(float value) { _progress = value; }
    void Complete();

private:
    bool _done = false;
    float _progress = 0.0f;
    bool _allowSceneActivation = true;
    int _priority = 0;
    Event<AsyncOperation&> _completed;
};

}  // namespace Engine
