/*
 * Implements object lifetime and the scene walk behind type searches. Each object shares an
 * ObjectLife record with its handles, and the record can outlive the object's memory. Destroy only
 * schedules through Lifecycle, while DestroyImmediate calls the virtual DestroyNow at once.
 */
#include "engine/core/object.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>
#include <typeinfo>

#include "engine/core/component.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/lifecycle.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"

namespace Engine {
namespace {
// Atomic, so objects built on different threads still get distinct ids.
std::atomic<int> gNextInstanceId{1};

// The class's own name ("Target" for Game::Target), also for classes without a described Type.
std::string ClassName(const Object& o) {
    int status = 0;
    // The demangled buffer is allocated with malloc, hence the free below, which also accepts
    // null.
    char* full = abi::__cxa_demangle(typeid(o).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && full ? full : o.GetType()->Name();
    std::free(full);
    // Template arguments go first: in A::B<C::D> the last "::" lies inside the brackets and would
    // yield "D>" instead of "B".
    if (auto lt = name.find('<'); lt != std::string::npos) name.resize(lt);
    if (auto colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
    return name;
}
}  // namespace

namespace detail {
std::shared_ptr<ObjectLife> LifeOf(const Object* o) {
    return o->LifeState();
}

void ThrowDeadRef(const ObjectLife* life) {
    if (!life) throw NullReferenceException("Object reference not set to an instance of an object.");
    throw MissingReferenceException("The object of type '" + life->typeName +
                                    "' has been destroyed but you are still trying to access it.");
}

void ThrowNotEngineObject() {
    throw ArgumentException("A Ref can only point to an engine object.");
}
}  // namespace detail

Object::Object() : _life(std::make_shared<ObjectLife>()), _instanceId(gNextInstanceId.fetch_add(1)) {
    _life->object = this;
}

Object::~Object() {
    // Safety net: whatever path frees an object, its handles die with it.
    _life->destroyed = true;
    _life->object = nullptr;
}

const Type* Object::StaticType() {
    static const Type* t = TypeBuilder<Object>::Build<void>("Engine.Object", "Engine", false);
    return t;
}

std::string Object::ToString() const {
    return name() + " (" + GetType()->FullName() + ")";
}

void Object::MarkDestroyed() {
    if (_life->destroyed) return;
    // Taken while the object is whole, because ThrowDeadRef needs it later and typeid inside
    // ~Object would see only Object.
    _life->typeName = ClassName(*this);
    _life->destroyed = true;
}

void Object::DestroyNow() {
    MarkDestroyed();
}

void Object::Destroy(Object* obj, float delay) {
    // The first request wins: a later Destroy with a shorter delay changes nothing.
    if (!obj || obj->IsDestroyed() || obj->_destroyScheduled) return;
    Lifecycle::detail::ScheduleDestroy(obj, delay);
}

void Object::DestroyImmediate(Object* obj) {
    // A pending Destroy does not block this, so a scheduled object can still go at once.
    if (!obj || obj->IsDestroyed()) return;
    obj->DestroyNow();
}

void Object::DontDestroyOnLoad(Object* obj) {
    if (!obj || obj->IsDestroyed()) return;
    GameObject* go = dynamic_cast<GameObject*>(obj);
    if (!go) {
        if (auto* c = dynamic_cast<Component*>(obj)) go = c->gameObject().Get();
    }
    if (!go) return;  // assets and plain objects are not scene-bound
    // The whole hierarchy moves, even when obj is a deep child.
    GameObject* root = go->transform()->root()->gameObject().Get();
    SceneRegistry::MoveRootToScene(root, SceneRegistry::PersistentScene());
}

// Returns raw pointers that own nothing, so use them before anything is destroyed.
std::vector<Object*> Object::CollectActiveSceneObjects() {
    std::vector<Object*> out;
    std::vector<Scene> scenes = SceneRegistry::LoadedScenes();
    scenes.push_back(SceneRegistry::PersistentScene());
    std::vector<GameObject*> roots;
    for (const Scene& s : scenes) {
        SceneRegistry::RootObjects(s, roots);
        for (GameObject* root : roots)
            root->VisitHierarchy(false, [&out](GameObject& g) {
                out.push_back(&g);
                for (Component* c : g.ComponentList()) out.push_back(c);
            });
    }
    return out;
}

}  // namespace Engine
