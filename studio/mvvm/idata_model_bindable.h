#pragma once
// IDataModelBindable: a component whose member references a DataModelBinder re-targets to its bound
// model. Around each re-targeting the binder calls BeforeModelBinded (drop subscriptions) and
// AfterModelBinded (subscribe again, refresh what is shown). With UseReflectionsBinding the members
// marked for binding (see binding_util.h) are bound before those listed by GetUsedMembers.
#include "engine/core/ref.h"
#include "engine/core/type.h"
#include "studio/mvvm/member_reference_sink.h"

namespace Tarnwick::MVVM::Runtime {

class DataModelBinder;

class IDataModelBindable {
    ENGINE_INTERFACE(IDataModelBindable, "Tarnwick.MVVM.Runtime.IDataModelBindable", "Tarnwick.MVVM.Runtime")

public:
    virtual ~IDataModelBindable() = default;

    virtual bool UseReflectionsBinding() const = 0;
    // The binder that controls the bindable, kept by the bindable.
    virtual ::Engine::Ref<DataModelBinder> Binder() const = 0;
    virtual void set_Binder(const ::Engine::Ref<DataModelBinder>& binder) = 0;
    virtual void BeforeModelBinded() = 0;
    virtual void GetUsedMembers(MemberReferenceSink& references) = 0;
    virtual void AfterModelBinded() = 0;
};

}  // namespace Tarnwick::MVVM::Runtime
