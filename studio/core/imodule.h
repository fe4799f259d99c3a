#pragma once
// IModule<>: the calls every module of an owner receives after its own Init.
// IModule<OwnerType>: a module of an owner of class OwnerType (an engine object).
#include "engine/core/ref.h"
#include "engine/core/type.h"

namespace Tarnwick::Common::Runtime {

template <class OwnerType = void>
class IModule;

template <>
class IModule<void> {
    ENGINE_INTERFACE(IModule, "Tarnwick.Common.Runtime.IModule", "Tarnwick.Common.Runtime")

public:
    virtual ~IModule() = default;
    virtual void LateInit() = 0;
    virtual void DelayedInit() = 0;
    virtual void OnModuleEnable() = 0;
    virtual void OnModuleDisable() = 0;
};

template <class OwnerType>
class IModule : public virtual IModule<void> {
public:
    static const ::Engine::Type* StaticType() {
        static const ::Engine::Type* t =
            ::Engine::TypeBuilder<IModule>::template BuildGeneric<void, OwnerType>(
                "Tarnwick.Common.Runtime.IModule`1", "Tarnwick.Common.Runtime", true);
        return t;
    }
    static void Describe(::Engine::TypeBuilder<IModule>& t) { t.template Implements<IModule<void>>(); }

    virtual ::Engine::Ref<OwnerType> Owner() const = 0;
    virtual void Init(::Engine::Ref<OwnerType> owner) = 0;
};

}  // namespace Tarnwick::Common::Runtime
