#pragma once
// Start-up wiring of the pools, called once by the application before its start-up phases:
// registers the library's types and adds PoolingProjectSettings.Init to the before-first-scene step,
// so every listed pool asset is built before the first scene loads.
namespace Tarnwick::Pooling::Runtime {

void RegisterStartup();

}  // namespace Tarnwick::Pooling::Runtime
