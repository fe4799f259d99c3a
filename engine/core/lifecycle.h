#pragma once
// The world's lifecycle: dispatch lists, activation batches, deferred destruction.
//
// Rules:
// - Awake runs once, when the object is first active in the hierarchy (also for a disabled
//   component). OnEnable follows when the component is enabled on an active object; OnDisable
//   whenever it stops being both, and before OnDestroy.
// - Components activated together (one SetActive, one ActivationBatch) get Awake for all, then
//   OnEnable for all, each in ascending execution order, then hierarchy order.
// - Start runs once before the first per-frame callback, only for an enabled component on an
//   active object; pending Starts run at frame begin and at the start of Update.
// - Per-frame phases visit components in ascending execution order, then creation order.
// - Nothing is called on destroyed objects, nor Start or per-frame hooks on objects due for
//   destruction this frame. Every callback runs inside a catch that logs the exception with the
//   component as context; the next callback runs.
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class Component;
class GameObject;
class Object;
class ScriptBehaviour;

namespace Lifecycle {

// Frame-loop entry points.
void RunPendingStarts();
void FixedUpdate();
void Update();  // runs the pending Starts first
void LateUpdate();
void OnGUI();
// Destroys the objects whose Destroy is due (OnDisable, then OnDestroy, pre-order per subtree).
void ProcessDestroys();
void ApplicationFocus(bool focused);
void ApplicationPause(bool paused);
// OnApplicationQuit on every active and enabled behaviour (execution order, then creation order).
void ApplicationQuit();
// Destroys every object: loaded scenes in load order, the persistent scene last.
void DestroyAllForQuit();
// Frees every object silently (no callbacks) and empties every list; registered with Statics.
void ResetWorld();

// Objects created and components added while a batch is open get no Awake/OnEnable until the
// outermost batch closes; then the whole batch runs as one (scene loads, Instantiate).
class ActivationBatch {
public:
    ActivationBatch();
    ~ActivationBatch();
    ActivationBatch(const ActivationBatch&) = delete;
    ActivationBatch& operator=(const ActivationBatch&) = delete;
};

namespace detail {
void ScheduleDestroy(Object* obj, float delay);
// A component was attached to its object.
void ComponentAdded(Component* c);
// Brings each component's state in line with its object and enabled flag; `batch` runs Awake for
// all before any OnEnable. The list is in hierarchy order.
void Refresh(const std::vector<Component*>& components, bool batch);
void DestroyGameObjectNow(GameObject* go);
void DestroyComponentNow(Component* c);
// Memory of a destroyed object, released once no callback is running.
void Bury(std::unique_ptr<Object> obj);
void Unregister(ScriptBehaviour* b);
// Runs f, logging any exception with context.
void Guarded(const Object* context, const std::function<void()>& f);
// Open callbacks (the graveyard is freed when this returns to zero).
struct CallbackScope {
    CallbackScope();
    ~CallbackScope();
};
}  // namespace detail

}  // namespace Lifecycle

// Lifecycle access to component internals.
struct LifecycleAccess;

}  // namespace Engine
