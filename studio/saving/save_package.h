#pragma once
// SavePackage: several saves in one file. Each entry holds one sub-save's record under the sub-save's
// identifier, exactly as that sub-save's own file root would be. Sub-saves get no files of their own
// while saved through the package; a sub-save the file has no entry for loads its defaults.
#include <vector>

#include "engine/core/ref.h"
#include "studio/saving/adaptable_save.h"

namespace Tarnwick::Saving::Runtime {

class SavePackage : public AdaptableSave {
    ENGINE_TYPE(SavePackage, AdaptableSave, "Tarnwick.Saving.Runtime.SavePackage", "Tarnwick.Saving.Runtime")

public:
    const std::vector<::Engine::Ref<SaveableBase>>& SubSaves() const { return _subSaves; }
    // Editing the list (tools and tests).
    void AddSubSave(const ::Engine::Ref<SaveableBase>& save) { _subSaves.push_back(save); }

    // The package, then each sub-save in order; true only when all succeeded. A null sub-save is a
    // configuration error (ArgumentNullException) before anything is registered.
    bool Register(const ::Engine::Ref<ISaveSystem>& saveSystem) override;
    void SetLoadState(bool state) override;
    void LoadDefault() override;
    // Two sub-saves with one identifier throw DuplicateKeyException.
    Entries Serialize() override;
    void Deserialize(Entries entries) override;

private:
    void CheckSubSaves() const;

    std::vector<::Engine::Ref<SaveableBase>> _subSaves;
};

}  // namespace Tarnwick::Saving::Runtime
