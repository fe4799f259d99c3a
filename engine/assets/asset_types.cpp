/*
 * Calls TypeOf once per type for its registering effect, discarding the result.
 */
#include "engine/assets/asset_types.h"

#include "engine/assets/serialization_hooks.h"
#include "engine/assets/text_asset.h"

namespace Engine {

void RegisterAssetTypes() {
    (void)TypeOf<TextAsset>();
    (void)TypeOf<SerializationHooks>();
}

}  // namespace Engine
