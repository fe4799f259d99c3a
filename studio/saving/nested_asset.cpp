/*
 * Exposes _editorName to the engine's serialization, so the shown name is stored with the asset.
 */
#include "studio/saving/nested_asset.h"

namespace Tarnwick::Saving::Runtime {

void NestedAsset::Describe(::Engine::TypeBuilder<NestedAsset>& t) {
    t.Field("_editorName", &NestedAsset::_editorName).SerializeField();
}

}  // namespace Tarnwick::Saving::Runtime
