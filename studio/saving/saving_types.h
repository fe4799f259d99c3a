#pragma once
// Registration of every type the save library describes (saves, records, settings, the save system
// and its autosaver), so content and save files can name them from the start. Call once before loading.
namespace Tarnwick::Saving::Runtime {

void RegisterTypes();

}  // namespace Tarnwick::Saving::Runtime
