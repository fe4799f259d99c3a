#pragma once
// ITweenHandle<>: the remote control of a tween or sequence; ITweenHandle<T> implements it on a
// Handle<T>. The operations ending in IfAlive do nothing once the target is gone.
#include <memory>

#include "studio/tweening/handle.h"
#include "studio/tweening/tween_contract.h"

namespace Tarnwick::Tweening::Runtime {

template <class T = void>
class ITweenHandle;

template <>
class ITweenHandle<void> {
public:
    virtual ~ITweenHandle() = default;
    virtual void StopIfAlive(bool invokeCallbacks = false) = 0;
    virtual void SetPauseIfAlive(bool isPaused) = 0;
    virtual void ResetValuesIfAlive() = 0;
    virtual void CompleteIfAlive() = 0;
    virtual void Push(UpdateType updateType = UpdateType::PerFrame) = 0;
    virtual void AddOnStartIfAlive(StartCallback startCallback) = 0;
    virtual void AddOnCompleteIfAlive(CompleteCallback completeCallback) = 0;
    virtual void AddOnUpdateIfAlive(UpdateCallback updateCallback) = 0;
    virtual std::shared_ptr<ITween> Value() const = 0;
    virtual bool IsAlive() const = 0;
};

// A caller's handle variable of either kind.
using ITweenHandlePtr = std::shared_ptr<ITweenHandle<>>;

template <class T>
class ITweenHandle : public Handle<T>, public ITweenHandle<void> {
public:
    ITweenHandle() = default;
    explicit ITweenHandle(std::shared_ptr<T> target) : Handle<T>(std::move(target)) {}

    bool IsAlive() const override { return Handle<T>::IsAlive(); }
    std::shared_ptr<ITween> Value() const override { return this->GetValue(); }

    void StopIfAlive(bool invokeCallbacks = false) override {
        if (auto t = Alive()) t->Stop(invokeCallbacks);
    }
    void SetPauseIfAlive(bool isPaused) override {
        if (auto t = Alive()) t->SetPause(isPaused);
    }
    void ResetValuesIfAlive() override {
        if (auto t = Alive()) t->ResetValues();
    }
    void CompleteIfAlive() override {
        if (auto t = Alive()) t->Complete();
    }
    void AddOnStartIfAlive(StartCallback startCallback) override {
        if (auto t = Alive()) t->Started().Add(std::move(startCallback));
    }
    void AddOnCompleteIfAlive(CompleteCallback completeCallback) override {
        if (auto t = Alive()) t->Completed().Add(std::move(completeCallback));
    }
    void AddOnUpdateIfAlive(UpdateCallback updateCallback) override {
        if (auto t = Alive()) t->Updated().Add(std::move(updateCallback));
    }

    // Hands the target to the engine of the update type; the handle keeps its strong reference when
    // the engine refused the target.
    void Push(UpdateType updateType = UpdateType::PerFrame) override {
        std::shared_ptr<T> t = this->GetValue();
        if (!t) throw ::Engine::NullReferenceException(Messages::NoTween);
        t->Push(updateType);
        if (t->Pushed()) this->DisposeStrongReference();
    }

protected:
    std::shared_ptr<T> Alive() const {
        std::shared_ptr<T> t;
        return this->TryGetValue(t) ? t : nullptr;
    }
    // The target for the building operations (no alive check: they need it to exist).
    T& Target() const {
        std::shared_ptr<T> t = this->GetValue();
        if (!t) throw ::Engine::NullReferenceException(Messages::NoTween);
        return *t;
    }
};

}  // namespace Tarnwick::Tweening::Runtime
