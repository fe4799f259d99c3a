#pragma once
// DataModelSave: persists data models, one entry per model (model GUID -> its MemberSave array).
// Listed models are restored on load (reset to defaults when the file has no entry for them); models
// added to RuntimeModels at run time are written too but restored only by an explicit LoadModel.
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/text/ordered_set.h"
#include "studio/mvvm/data_model.h"
#include "studio/saving/adaptable_save.h"

namespace Tarnwick::Saving::Runtime {

class DataModelSave : public AdaptableSave {
    ENGINE_TYPE(DataModelSave, AdaptableSave, "Tarnwick.Saving.Runtime.DataModelSave",
                "Tarnwick.Saving.Runtime")

public:
    using DataModel = ::Tarnwick::MVVM::Runtime::DataModel;

    ::Engine::OrderedSet<::Engine::Ref<DataModel>>& RuntimeModels() { return _runtimeModels; }
    // Editing the designer list (tools and tests).
    void AddModel(const ::Engine::Ref<DataModel>& model) { _models.push_back(model); }
    const std::vector<::Engine::Ref<DataModel>>& Models() const { return _models; }

    // _models in order, then RuntimeModels; empty or destroyed entries are skipped.
    std::vector<::Engine::Ref<DataModel>> EnumerateModels() const;

    // A GUID shared by two models throws DuplicateKeyException; nothing is written then.
    Entries Serialize() override;
    void Deserialize(Entries entries) override;
    // Restores the model from its entry, or resets it to its defaults; an entry that is no
    // MemberSave array is an InvalidCastException.
    void LoadModel(const ::Engine::Ref<DataModel>& model);
    void LoadDefault() override { Deserialize({}); }

private:
    std::vector<::Engine::Ref<DataModel>> _models;
    ::Engine::OrderedSet<::Engine::Ref<DataModel>> _runtimeModels;
};

}  // namespace Tarnwick::Saving::Runtime
