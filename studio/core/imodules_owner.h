#pragma once
// IModulesOwner<OwnerType>: an owner of modules of OwnerType. The generic AddNewModule and
// RegisterModule overloads are templates on ModulesOwnerBehaviour; the interface keeps the
// non-generic registration.
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/type.h"
#include "studio/core/imodule.h"

namespace Tarnwick::Common::Runtime {

template <class OwnerType>
class ModulesContainer;

template <class OwnerType>
class IModulesOwner {
public:
    using ModuleList = std::vector<::Engine::Ref<IModule<OwnerType>>>;

    static const ::Engine::Type* StaticType() {
        static const ::Engine::Type* t =
            ::Engine::TypeBuilder<IModulesOwner>::template BuildGeneric<void, OwnerType>(
                "Tarnwick.Common.Runtime.IModulesOwner`1", "Tarnwick.Common.Runtime", true);
        return t;
    }
    static void Describe(::Engine::TypeBuilder<IModulesOwner>&) {}

    virtual ~IModulesOwner() = default;
    virtual ModulesContainer<OwnerType>& Modules() = 0;
    // Init and LateInit at once, DelayedInit one frame later.
    virtual void RegisterModule(::Engine::Ref<IModule<OwnerType>> module) = 0;
    // Library use: every module on the owner's object and its descendants (inactive ones
    // included), in hierarchy order. The same list object each time, refilled by every query.
    virtual const ModuleList& FindAllModules() = 0;
};

}  // namespace Tarnwick::Common::Runtime
