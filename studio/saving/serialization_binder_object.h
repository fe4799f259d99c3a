#pragma once
// SerializationBinderObject: a configuration asset that supplies the type binder the save system
// installs on the shared serializer at start-up.
#include <memory>

#include "engine/core/config_asset.h"
#include "engine/serialization/binder.h"

namespace Tarnwick::Saving::Runtime {

class SerializationBinderObject : public ::Engine::ConfigAsset {
    ENGINE_TYPE_PLAIN(SerializationBinderObject, ::Engine::ConfigAsset,
                      "Tarnwick.Saving.Runtime.SerializationBinderObject", "Tarnwick.Saving.Runtime")

public:
    virtual std::shared_ptr<::Engine::IBinder> Binder() const = 0;
};

}  // namespace Tarnwick::Saving::Runtime
