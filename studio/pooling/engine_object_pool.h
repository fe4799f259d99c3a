#pragma once
// EngineObjectPool<T>: a pool of engine objects copied from a source object. Get hands out the most
// recently released inactive element, or a new copy when none is left; Release keeps the element
// for the next Get while fewer than maxSize are inactive, and destroys it otherwise.
//
// Hooks, in the order they run (element callbacks only with abstractionSupport, on IPoolElements):
//   create:  CreateObject, then Pool = this pool and OnCreateInPool.
//   get:     OnGetInPool, then OnGetObject.
//   release: Pool = this pool and OnReleaseInPool, then OnReleaseObject.
//   destroy: OnDestroyInPool, then DestroyObject.
// Pools are not copyable; elements that outlive their pool see an empty Pool.
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/assets/instantiate.h"
#include "engine/core/base/exceptions.h"
#include "engine/core/object.h"
#include "engine/core/text/format.h"
#include "studio/pooling/pool_config.h"
#include "studio/pooling/pool_interfaces.h"
#include "studio/pooling/pooled_object.h"
#include "studio/pooling/pooling_messages.h"

namespace Tarnwick::Pooling::Runtime {

template <class T>
class EngineObjectPool : public IPool {
public:
    explicit EngineObjectPool(::Engine::Ref<T> source, const PoolConfig& config = PoolConfig::Default())
        : objectSource(std::move(source)),
          _abstractionSupport(config.abstractionSupport),
          _collectionCheck(config.collectionCheck),
          _maxSize(config.maxSize) {
        if (config.maxSize <= 0)
            throw ::Engine::ArgumentException(PoolingText::MaxSizeNotPositive, "maxSize");
        _inactive.reserve(static_cast<std::size_t>(std::max(config.defaultCapacity, 0)));
    }
    EngineObjectPool(const EngineObjectPool&) = delete;
    EngineObjectPool& operator=(const EngineObjectPool&) = delete;
    ~EngineObjectPool() override { _link->pool = nullptr; }

    // IPool: the element must be a T.
    void Release(IPoolElement& element) override {
        T* typed = dynamic_cast<T*>(&element);
        if (!typed) {
            const auto* object = dynamic_cast<const ::Engine::Object*>(&element);
            throw ::Engine::InvalidCastException(
                ::Engine::Format(PoolingText::ElementTypeMismatch,
                                 object ? object->GetType()->FullName() : std::string("element"),
                                 ::Engine::TypeOf<T>()->FullName()));
        }
        Release(::Engine::Ref<T>(typed));
    }

    // Release hook; then kept while fewer than maxSize are inactive, else destroyed.
    virtual void Release(const ::Engine::Ref<T>& element) {
        if (!element) throw ::Engine::ArgumentNullException(PoolingText::ElementNull, "element");
        if (_collectionCheck && Contains(element))
            throw ::Engine::InvalidOperationException(PoolingText::AlreadyReleased);
        OnRelease(element);
        if (CountInactive() < _maxSize) {
            _inactive.push_back(element);
        } else {
            --_countAll;
            OnDestroy(element);
        }
    }
    void Release(const std::vector<::Engine::Ref<T>>& elements) {
        for (const auto& e : elements) Release(e);
    }

    virtual int CountInactive() const { return static_cast<int>(_inactive.size()); }
    // Elements created and not destroyed (adopted elements are not counted).
    int CountAll() const { return _countAll; }
    int CountActive() const { return _countAll - CountInactive(); }

    // The last released inactive element, or a new one.
    virtual ::Engine::Ref<T> Get() {
        ::Engine::Ref<T> element;
        while (!_inactive.empty() && !element) {
            element = _inactive.back();
            _inactive.pop_back();
            // Destroyed while inactive (its holder went away): it is gone for good.
            if (!element) --_countAll;
        }
        if (!element) {
            element = CreateObject();
            if (!element) throw ::Engine::InvalidOperationException(PoolingText::CreateFailed);
            ++_countAll;
            OnCreate(element);
        }
        OnGet(element);
        return element;
    }
    // As Get, with a handle whose disposal releases the element back into this pool.
    virtual PooledObject<T> Get(::Engine::Ref<T>& value) {
        value = Get();
        return PooledObject<T>(_link, this, value);
    }

    // Destroys every inactive element; handed-out elements are left alone.
    virtual void Clear() {
        auto inactive = std::move(_inactive);
        _inactive.clear();
        _countAll = 0;
        for (const auto& e : inactive)
            if (e) OnDestroy(e);
    }

    // A handle to this pool, as elements hold it.
    PoolRef Handle() const { return PoolRef(_link); }

protected:
    virtual ::Engine::Ref<T> CreateObject() { return ::Engine::Instantiate(objectSource); }
    virtual void OnGetObject(const ::Engine::Ref<T>&) {}
    virtual void OnReleaseObject(const ::Engine::Ref<T>&) {}
    virtual void DestroyObject(const ::Engine::Ref<T>& element) { ::Engine::Object::Destroy(element); }

    ::Engine::Ref<T> objectSource;

private:
    IPoolElement* Callbacks(const ::Engine::Ref<T>& element) const {
        return _abstractionSupport ? dynamic_cast<IPoolElement*>(element.Get()) : nullptr;
    }
    void OnCreate(const ::Engine::Ref<T>& element) {
        if (auto* e = Callbacks(element)) {
            e->set_Pool(Handle());
            e->OnCreateInPool();
        }
    }
    void OnGet(const ::Engine::Ref<T>& element) {
        if (auto* e = Callbacks(element)) e->OnGetInPool();
        OnGetObject(element);
    }
    void OnRelease(const ::Engine::Ref<T>& element) {
        if (auto* e = Callbacks(element)) {
            e->set_Pool(Handle());
            e->OnReleaseInPool();
        }
        OnReleaseObject(element);
    }
    void OnDestroy(const ::Engine::Ref<T>& element) {
        if (auto* e = Callbacks(element)) e->OnDestroyInPool();
        DestroyObject(element);
    }
    bool Contains(const ::Engine::Ref<T>& element) const {
        const auto* id = element.Identity();
        return id && std::any_of(_inactive.begin(), _inactive.end(),
                                 [id](const ::Engine::Ref<T>& e) { return e.Identity() == id; });
    }

    std::shared_ptr<PoolLink> _link = std::make_shared<PoolLink>(PoolLink{this});
    std::vector<::Engine::Ref<T>> _inactive;
    int _countAll = 0;
    bool _abstractionSupport;
    bool _collectionCheck;
    int _maxSize;
};

}  // namespace Tarnwick::Pooling::Runtime
