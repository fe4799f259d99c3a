#pragma once
// Registration of the asset library's types (text assets, the serialization-hooks interface), so that
// content can name them from the start. Call once before loading.
namespace Engine {

void RegisterAssetTypes();

}  // namespace Engine
