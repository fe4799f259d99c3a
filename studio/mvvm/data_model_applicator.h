#pragma once
// DataModelApplicator: base of the components that put model values on screen. It is bindable, keeps
// the binder that controls it, and looks that binder up again when it is enabled, disabled or moved
// to another parent (the nearest binder from its own object upwards refreshes its bindables; with no
// binder above, Binder becomes none).
#include "engine/core/ref.h"
#include "engine/core/script_behaviour.h"
#include "studio/mvvm/applicator_lerp_settings.h"
#include "studio/mvvm/data_model.h"
#include "studio/mvvm/idata_model_bindable.h"
#include "studio/mvvm/member_reference_sink.h"

namespace Tarnwick::MVVM::Runtime {

class DataModelBinder;

class DataModelApplicator : public ::Engine::ScriptBehaviour, public IDataModelBindable {
    ENGINE_TYPE(DataModelApplicator, ::Engine::ScriptBehaviour, "Tarnwick.MVVM.Runtime.DataModelApplicator",
                "Tarnwick.MVVM.Runtime")

public:
    using LerpSettings = ApplicatorLerpSettings;

    bool UseReflectionsBinding() const override { return false; }
    ::Engine::Ref<DataModelBinder> Binder() const override { return _binder; }
    void set_Binder(const ::Engine::Ref<DataModelBinder>& binder) override { _binder = binder; }

    bool HasBinder() const { return static_cast<bool>(_binder); }
    // The binder's current model, or none without a binder.
    ::Engine::Ref<DataModel> CurrentDataModel() const;
    void RefreshBinder();

protected:
    void OnEnable() override { RefreshBinder(); }
    void OnDisable() override { RefreshBinder(); }
    void OnTransformParentChanged() override { RefreshBinder(); }

private:
    ::Engine::Ref<DataModelBinder> _binder;
};

}  // namespace Tarnwick::MVVM::Runtime
