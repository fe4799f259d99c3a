#pragma once
// SaveableBase: a save asset with an identifier, the system it is registered with, and a loaded flag.
// Subclasses load, save and default their data through the registered system.
#include <string>

#include "engine/core/boxed.h"
#include "engine/core/ref.h"
#include "studio/saving/isave_system.h"
#include "studio/saving/nested_asset.h"
#include "studio/saving/save_id.h"

namespace Tarnwick::Saving::Runtime {

class SaveableBase : public NestedAsset {
    ENGINE_TYPE(SaveableBase, NestedAsset, "Tarnwick.Saving.Runtime.SaveableBase", "Tarnwick.Saving.Runtime")

public:
    virtual std::string ID() const { return _saveID.ToString(); }
    // Stores the system, then registers with it.
    virtual bool Register(const ::Engine::Ref<ISaveSystem>& saveSystem);
    // True when a file was read; otherwise the defaults were loaded.
    virtual bool Load() = 0;
    virtual void Save() = 0;
    virtual void LoadDefault() = 0;
    virtual void SetLoadState(bool state) { SuccessfulyLoaded = state; }
    virtual void DeserializeWithoutType(const ::Engine::Boxed& object) = 0;
    virtual ::Engine::Boxed SerializeWithoutType() = 0;

    const SaveID& saveID() const { return _saveID; }
    void set_saveID(SaveID id) { _saveID = std::move(id); }
    // "name (Full.Type.Name)", for messages.
    std::string DisplayText() const;

    bool SuccessfulyLoaded = false;
    ::Engine::Ref<ISaveSystem> SaveSystem;

protected:
    // The registered system; throws InvalidOperationException before Register.
    ISaveSystem& RegisteredSystem() const;

    SaveID _saveID;
};

}  // namespace Tarnwick::Saving::Runtime
