/*
 * Finds the nearest binder above the component and leaves the assignment to that binder.
 */
#include "studio/mvvm/data_model_applicator.h"

#include "engine/core/game_object.h"
#include "studio/mvvm/data_model_binder.h"

namespace Tarnwick::MVVM::Runtime {

void DataModelApplicator::Describe(::Engine::TypeBuilder<DataModelApplicator>& t) {
    t.Implements<IDataModelBindable>();
}

::Engine::Ref<DataModel> DataModelApplicator::CurrentDataModel() const {
    return _binder ? _binder->CurrentModel() : ::Engine::Ref<DataModel>();
}

void DataModelApplicator::RefreshBinder() {
    ::Engine::Ref<DataModelBinder> binder = gameObject()->GetComponentInParent<DataModelBinder>();
    // The binder found is not stored here: its Refresh calls set_Binder on each bindable it
    // controls. Only the missing case is written directly.
    if (binder)
        binder->Refresh();
    else
        _binder = ::Engine::Ref<DataModelBinder>();
}

}  // namespace Tarnwick::MVVM::Runtime
