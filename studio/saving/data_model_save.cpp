/*
 * Turns each model's state into a boxed entry under its GUID, and back. Saving gathers listed and
 * runtime models into _runtimeData; loading fills _runtimeData and _file from the entries, then
 * walks the listed models. LoadModel looks only in _runtimeData, so it answers from the latest
 * load or save.
 */
#include "studio/saving/data_model_save.h"

#include "engine/serialization/boxed_array.h"

namespace Tarnwick::Saving::Runtime {

using ::Tarnwick::MVVM::Runtime::MemberSave;

std::vector<::Engine::Ref<DataModelSave::DataModel>> DataModelSave::EnumerateModels() const {
    std::vector<::Engine::Ref<DataModel>> out;
    for (const auto& model : _models)
        if (model) out.push_back(model);
    for (const auto& model : _runtimeModels)
        if (model) out.push_back(model);
    return out;
}

AdaptableSave::Entries DataModelSave::Serialize() {
    // Build aside first: a duplicate GUID leaves the working dictionary as it was.
    RuntimeData filled;
    for (const auto& model : EnumerateModels())
        filled.Add(model->GUID(), ::Engine::BoxedArray::From(model->GetState()));
    _runtimeData = std::move(filled);
    return _runtimeData.ToSave();
}

void DataModelSave::Deserialize(Entries entries) {
    // Has to come before the move below, after which entries can no longer be relied on.
    _runtimeData.FromSave(entries);
    _file = std::move(entries);
    for (const auto& model : _models)
        if (model) LoadModel(model);
}

void DataModelSave::LoadModel(const ::Engine::Ref<DataModel>& model) {
    // The conversion runs before SetState is called, so a wrong entry type throws with the model's
    // state untouched.
    if (const ::Engine::Boxed* state = _runtimeData.Find(model->GUID()))
        model->SetState(::Engine::BoxedArray::To<MemberSave>(*state));
    else
        model->SetDefaultState();
}

void DataModelSave::Describe(::Engine::TypeBuilder<DataModelSave>& t) {
    t.Field("_models", &DataModelSave::_models).SerializeField();
}

}  // namespace Tarnwick::Saving::Runtime
