/*
 * Gives module types their pooling and their link to a tween. A concrete type T derives from
 * TweenModule of T, supplies at least the parameterless Activate, OnUpdate and CopyValuesTo, and
 * must be default-constructible for the pool. CopyPooled draws an instance from the type's pool
 * and fills it, Activate(tween) links it, OnUpdate then runs with the progress, and Dispose
 * unlinks it and hands it back. A holder must not use a module after disposing of it, because the
 * next Get may give it to another tween.
 */
#pragma once
// Tween modules: what a tween acts on. A module captures its target's start state when it is added
// to its tween and writes the target's state for the eased progress at every update. Every module
// type keeps a pool of its instances; a disposed module goes back to its pool with default settings.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/base/tagged_static.h"
#include "engine/core/debug.h"
#include "engine/core/enum_type.h"
#include "engine/core/type.h"
#include "studio/tweening/block_allocator.h"

namespace Tarnwick::Tweening::Runtime {

class Tween;

class ITweenModule : public std::enable_shared_from_this<ITweenModule> {
    ENGINE_INTERFACE(ITweenModule, "Tarnwick.Tweening.Runtime.ITweenModule", "Tarnwick.Tweening.Runtime")

public:
    virtual ~ITweenModule() = default;
    virtual const ::Engine::Type* GetType() const = 0;

    virtual bool RelativeValues() const = 0;
    virtual void Activate(Tween& tween) = 0;
    virtual void OnUpdate(float tweenProgress) = 0;
    virtual void OnLoopCompleted() = 0;
    virtual std::shared_ptr<ITweenModule> Copy() const = 0;
    virtual std::shared_ptr<ITweenModule> CopyPooled() const = 0;
    virtual void Dispose() = 0;
};

class ITweenModulePool {
public:
    virtual ~ITweenModulePool() = default;
    virtual int CountAll() const = 0;
    virtual int CountActive() const = 0;
    virtual int CountInactive() const = 0;
};

inline constexpr const char* ReleasedTwiceMessage =
    "Trying to release an object that has already been released to the pool.";

// Designer-interface markers; no effect at run time.
struct TweenModuleDescriptionAttribute {
    std::string _description = "DEFAULT DESCRIPTION (Modify it in attribute constructor)";
};
struct ExcludeTweenModuleFromEditorAttribute {};

template <class T>
class TweenModule : public ITweenModule {
public:
    static constexpr int MaxIdle = 10000;
    static constexpr int InitialCapacity = 10;

    class ModulePool final : public ITweenModulePool {
    public:
        ModulePool() : _default(std::make_shared<T>()) { _innerPool.reserve(InitialCapacity); }

        std::shared_ptr<T> Get() {
            if (_innerPool.empty()) {
                // Counts the instances made here, idle or in use: with 3 made and 1 returned,
                // CountAll is 3, CountInactive 1 and CountActive 2.
                ++_countAll;
                return std::allocate_shared<T>(BlockAllocator<T>());
            }
            std::shared_ptr<T> m = std::move(_innerPool.back());
            _innerPool.pop_back();
            m->_inPool = false;
            return m;
        }
        void Release(std::shared_ptr<T> module) {
            // Pushing an instance twice would let two later Get calls hand the same module to two
            // tweens.
            if (module->_inPool) {
                ::Engine::Debug::LogError(ReleasedTwiceMessage);
                return;
            }
            // Resets the settings before the module goes idle, so Get only has to clear the flag.
            // A field that T leaves out of CopyValuesTo keeps its old value for the next user.
            _default->CopyValuesTo(*module);
            module->_inPool = true;
            // With MaxIdle modules already idle the pool lets go of this one and takes it off the
            // count: 10001 made with 1 in use becomes 10000 made with 0 in use.
            if (static_cast<int>(_innerPool.size()) < MaxIdle)
                _innerPool.push_back(std::move(module));
            else
                --_countAll;
        }
        int CountAll() const override { return _countAll; }
        int CountActive() const override { return _countAll - CountInactive(); }
        int CountInactive() const override { return static_cast<int>(_innerPool.size()); }
        void Clear() {
            _innerPool.clear();
            _countAll = 0;
        }

    private:
        std::shared_ptr<T> _default;  // never handed out
        std::vector<std::shared_ptr<T>> _innerPool;
        int _countAll = 0;
    };

    TweenModule() = default;
    // Leaves _inPool at false, so a copy starts as not pooled whatever the source's state, but
    // carries the tween pointer over.
    TweenModule(const TweenModule& other) : ITweenModule(), _tween(other._tween) {}
    // Keeps this object's own _inPool, which tells where the object is and is not one of its
    // settings.
    TweenModule& operator=(const TweenModule& other) {
        _tween = other._tween;
        return *this;
    }

    // The owning tween while the module is active.
    Runtime::Tween* Tween() const { return _tween; }

    void Activate(Runtime::Tween& tween) final {
        // Linked first, so that T's Activate() can already read Tween().
        _tween = &tween;
        Activate();
    }
    virtual void Activate() = 0;
    void OnLoopCompleted() override {}
    void Dispose() override {
        _tween = nullptr;
        // The module must be held by a shared_ptr, or shared_from_this throws std::bad_weak_ptr.
        // The pointer made here also keeps the module alive while Release works on it.
        ReleaseInstance(std::static_pointer_cast<T>(shared_from_this()));
    }
    virtual void CopyValuesTo(T& to) const = 0;

    std::shared_ptr<ITweenModule> Copy() const override {
        return std::make_shared<T>(static_cast<const T&>(*this));
    }
    // Takes only what CopyValuesTo writes, unlike Copy, which uses T's copy constructor and a new
    // allocation outside the pool.
    std::shared_ptr<ITweenModule> CopyPooled() const override {
        std::shared_ptr<T> m = GetInstance();
        CopyValuesTo(*m);
        return m;
    }

    static std::shared_ptr<T> GetInstance() { return _pool().Get(); }
    static void ReleaseInstance(std::shared_ptr<T> module) { _pool().Release(std::move(module)); }
    // The TweenModule specialisation serves as the tag, so each T gets a separate pool.
    static ModulePool& _pool() {
        return ::Engine::TaggedStatic<ModulePool, TweenModule>([](ModulePool& p) { p.Clear(); });
    }

private:
    friend class ModulePool;
    Runtime::Tween* _tween = nullptr;
    bool _inPool = false;
};

// Shared enumerations of the transform modules.
enum class TranslationTarget : std::int32_t { Transform = 0, Rigidbody = 1 };
ENGINE_ENUM(TranslationTarget, "Tarnwick.Tweening.Runtime.TranslationTarget", "Tarnwick.Tweening.Runtime",
            Transform, Rigidbody)

enum class Axis : std::uint8_t { None = 0, X = 1, Y = 2, Z = 4 };
// Each axis has its own bit, so X and Z together are 1 + 4 = 5.
ENGINE_FLAGS_ENUM(Axis, "Tarnwick.Tweening.Runtime.Axis", "Tarnwick.Tweening.Runtime", None, X, Y, Z)

}  // namespace Tarnwick::Tweening::Runtime
