#pragma once
// Start-up wiring of this library, called once by the application before its start-up phases:
// registers the library's types (RegisterTypes, so content can name them) and adds the run-on-load
// entries: the engine-loop hooks after code load, the sub-systems' Init before the first scene,
// the "subsystems_updater" relay after it.
namespace Tarnwick::Common::Runtime {

void RegisterStartup();

}  // namespace Tarnwick::Common::Runtime
