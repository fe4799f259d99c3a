/*
 * Hands RegisterAssetTypes to a shared helper with the expected type names, each paired with its
 * TypeOf function, and the names DescribedTypeNames gives for engine/assets; a newly described
 * type belongs in this list too.
 */
#include "engine/assets/asset_types.h"

#include <gtest/gtest.h>

#include "engine/assets/serialization_hooks.h"
#include "engine/assets/text_asset.h"
#include "engine/core/type_registration_test_util.h"

namespace Engine {
namespace {

TEST(AssetTypes, RegistrationAloneMakesEveryDescribedTypeFindable) {
    Testing::ExpectRegistersAll(&RegisterAssetTypes,
                                {
                                    {"Engine.TextAsset", &TypeOf<TextAsset>},
                                    {"Engine.SerializationHooks, Engine", &TypeOf<SerializationHooks>},
                                },
                                Testing::DescribedTypeNames("engine/assets"));
}

}  // namespace
}  // namespace Engine
