#pragma once
// Object: base of everything the engine creates (scene objects, components, assets).
//
// Lifetime: scenes own their root GameObjects, GameObjects own their components and (through
// their Transform) their children; the asset registry owns assets. Everyone else holds Ref<T>,
// which turns null when the object is destroyed.
//   Destroy(obj)          at the end of the frame (or after `delay` seconds of scaled time);
//                         the object stays alive until then; a second Destroy is a no-op.
//   DestroyImmediate(obj) at once.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/type.h"

namespace Engine {

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    static const Type* StaticType();
    virtual const Type* GetType() const { return StaticType(); }
    static void Describe(TypeBuilder<Object>&) {}

    int GetInstanceID() const { return _instanceId; }
    // Components answer with their GameObject's name.
    virtual const std::string& name() const { return _name; }
    virtual void set_name(std::string name) { _name = std::move(name); }
    // name + " (" + full type name + ")" unless a class fixes its own text.
    virtual std::string ToString() const;

    // Destroyed: every Ref to it is null.
    bool IsDestroyed() const { return _life->destroyed; }
    // A Destroy is scheduled (at the end of this frame or after its delay).
    bool IsMarkedForDestroy() const { return _destroyScheduled; }

    static void Destroy(Object* obj, float delay = 0.0f);
    template <class T>
    static void Destroy(const Ref<T>& obj, float delay = 0.0f) {
        Destroy(obj.GetObject(), delay);
    }
    static void DestroyImmediate(Object* obj);
    template <class T>
    static void DestroyImmediate(const Ref<T>& obj) {
        DestroyImmediate(obj.GetObject());
    }
    // Moves the root of obj's hierarchy (obj is a GameObject or a component) into the
    // persistent scene, which scene unloads never remove.
    static void DontDestroyOnLoad(Object* obj);
    template <class T>
    static void DontDestroyOnLoad(const Ref<T>& obj) {
        DontDestroyOnLoad(obj.GetObject());
    }

    // Objects and components on active GameObjects of every loaded scene and then the persistent
    // scene, in load order and hierarchy order (each object, then its components in order).
    template <class T>
    static std::vector<Ref<T>> FindObjectsOfType() {
        std::vector<Ref<T>> out;
        for (Object* o : CollectActiveSceneObjects())
            if (auto* t = dynamic_cast<T*>(o)) out.emplace_back(t);
        return out;
    }
    template <class T>
    static Ref<T> FindObjectOfType() {
        for (Object* o : CollectActiveSceneObjects())
            if (auto* t = dynamic_cast<T*>(o)) return Ref<T>(t);
        return {};
    }

    // --- engine internals ---
    const std::shared_ptr<ObjectLife>& LifeState() const { return _life; }
    // Due for destruction this frame: gets no more Start or per-frame callbacks.
    bool IsDestroyDue() const { return _destroyDue; }

protected:
    // Per-frame dispatch state of behaviours (phase bits and kDispatchRunnable), kept beside the
    // vtable pointer so the dispatch loop touches one cache line per object.
    static constexpr std::uint8_t kDispatchRunnable = 16;
    std::uint8_t _dispatchBits = 0;

    // Destroys at once: kinds with callbacks and owners (GameObject, Component) override it.
    // The default marks the object destroyed; its owner keeps the memory.
    virtual void DestroyNow();
    // Marks every Ref dead. Called last by DestroyNow implementations.
    void MarkDestroyed();

private:
    friend struct ObjectAccess;
    static std::vector<Object*> CollectActiveSceneObjects();

    std::shared_ptr<ObjectLife> _life;
    int _instanceId;
    bool _destroyScheduled = false;
    bool _destroyDue = false;
    std::string _name;
};

// Engine-internal access to Object's destroy machinery.
struct ObjectAccess {
    static void DestroyNow(Object* o) { o->DestroyNow(); }
    static void SetDestroyScheduled(Object* o, bool v) { o->_destroyScheduled = v; }
    static void SetDestroyDue(Object* o, bool v) {
        o->_destroyDue = v;
        if (v) o->_dispatchBits &= static_cast<std::uint8_t>(~Object::kDispatchRunnable);
    }
};

}  // namespace Engine
