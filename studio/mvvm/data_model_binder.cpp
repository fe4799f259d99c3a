/*
 * Keeps the current model for a part of the object tree and points the references of the bindables
 * there at its members. Start chooses the definition or a clone of it, and set_CurrentModel then
 * validates, stores, binds, passes the model to linked binders and raises the change event, in
 * that order. Bind and Refresh share one list of bindables that each search refills.
 */
#include "studio/mvvm/data_model_binder.h"

#include "engine/core/application.h"
#include "engine/core/base/exceptions.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/text/format.h"
#include "studio/mvvm/binding_util.h"

namespace Tarnwick::MVVM::Runtime {

using ::Engine::Ref;

void DataModelBinder::Describe(::Engine::TypeBuilder<DataModelBinder>& t) {
    t.Field("_modelDefinition", &DataModelBinder::_modelDefinition).SerializeField();
    t.Field("_cloneDefinition", &DataModelBinder::_cloneDefinition).SerializeField();
    t.Field("_linkedBinders", &DataModelBinder::_linkedBinders).SerializeField();
}

Ref<DataModel> DataModelBinder::CurrentModel() const {
    // Outside play mode Start has chosen no model, so the definition itself is shown.
    return ::Engine::Application::isPlaying() ? _currentModel : _modelDefinition;
}

void DataModelBinder::Start() {
    if (!_cloneDefinition) {
        set_CurrentModel(_modelDefinition);
        return;
    }
    if (!_modelDefinition) throw ::Engine::NullReferenceException(::Engine::BoxText::NullReference);
    set_CurrentModel(_modelDefinition->Clone());
}

void DataModelBinder::set_CurrentModel(const Ref<DataModel>& model) {
    // Also ends the recursion when binders link to each other: A sets B, B sets A, and A returns
    // here because its model was stored before the linked binders were called.
    if (model == _currentModel) return;
    if (!_modelDefinition) throw ::Engine::Exception(BinderText::NoDefinition);
    if (!model) throw ::Engine::NullReferenceException(::Engine::BoxText::NullReference);
    // The definition itself passes this check, which is what lets Start use it without cloning.
    if (!model->ClonedFrom(_modelDefinition.Get()))
        throw ::Engine::Exception(
            ::Engine::Format(BinderText::NotCloned, model->ToString(), _modelDefinition->ToString()));
    const Ref<DataModel> old = _currentModel;
    _currentModel = model;
    if (::Engine::Application::isPlaying()) Bind();
    // A copy: a linked binder's handlers may edit this binder's list.
    const std::vector<Ref<DataModelBinder>> linked = _linkedBinders;
    for (const Ref<DataModelBinder>& binder : linked)
        if (binder) binder->set_CurrentModel(model);
    _modelChanged.Raise(old, model);
}

void DataModelBinder::Bind() {
    const Ref<DataModel> model = _currentModel;
    const Bindables& bindables = GetControlledBindables();
    FunctionSink sink([&model](DataModel::IMemberReference* reference) { model->Bind({reference}); });
    // By index: a bindable's callbacks may run another search, which refills the list.
    for (std::size_t i = 0; i < bindables.size(); ++i) {
        // Holds its own reference, so the bindable stays alive if a callback refills the list.
        const Ref<IDataModelBindable> bindable = bindables[i];
        if (!bindable) continue;
        bindable->BeforeModelBinded();
        BindingUtil::GetAllReferences(*bindable, sink);
        bindable->AfterModelBinded();
    }
    _modelBinded.Raise(model, _bindablesCache);
}

const DataModelBinder::Bindables& DataModelBinder::GetControlledBindables() {
    _bindablesCache.clear();
    Ref<::Engine::GameObject> owner = gameObject();
    if (!owner) return _bindablesCache;
    owner->GetComponentsInChildren<IDataModelBindable>(false, _bindablesCache);
    const Ref<DataModelBinder> self(this);
    // Runs from the back so that erasing an entry does not shift those still to be visited.
    for (std::size_t i = _bindablesCache.size(); i-- > 0;) {
        auto* component = dynamic_cast<::Engine::Component*>(_bindablesCache[i].Get());
        Ref<DataModelBinder> nearest =
            component ? component->GetComponentInParent<DataModelBinder>(true) : nullptr;
        // A bindable below a nested binder belongs to that one and is dropped here, as is one that
        // is no component and so has no nearest binder.
        if (nearest != self) _bindablesCache.erase(_bindablesCache.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return _bindablesCache;
}

void DataModelBinder::Refresh() {
    const Ref<DataModelBinder> self(this);
    const Bindables& bindables = GetControlledBindables();
    for (std::size_t i = 0; i < bindables.size(); ++i)
        if (const Ref<IDataModelBindable> bindable = bindables[i]) bindable->set_Binder(self);
}

}  // namespace Tarnwick::MVVM::Runtime
