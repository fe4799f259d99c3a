// ConfigAsset::CreateInstance: assets made at run time belong to the asset registry.
#include <memory>

#include "engine/assets/asset_database.h"
#include "engine/core/config_asset.h"
#include "engine/core/debug.h"

namespace Engine {

// A type that cannot be created logs an error and gives a null reference instead of throwing.
Ref<ConfigAsset> ConfigAsset::CreateInstance(const Type* type) {
    if (!type || !type->IsAsset() || !type->CanCreateObject() || type->IsAbstract()) {
        Debug::LogError("CreateInstance: " + std::string(type ? type->FullName() : "null") +
                        " is not a configuration asset type that can be created.");
        return {};
    }
    std::unique_ptr<Object> made(type->CreateObject());
    auto* asset = dynamic_cast<ConfigAsset*>(made.get());
    if (!asset) return {};
    // Registered before RunEnable, so an OnEnable that asks AssetDatabase about the asset finds
    // it. The raw pointer stays good because only ownership moves.
    AssetDatabase::Adopt(std::move(made));
    asset->RunEnable();
    return Ref<ConfigAsset>(asset);
}

}  // namespace Engine
