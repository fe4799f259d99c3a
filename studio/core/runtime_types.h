#pragma once
// Registration of every type this library describes (records, settings assets, relays, interfaces
// used as keys, enumerations), so that content and saves can name them from the start. Generic
// templates are registered by the libraries that close them. Call once before loading.
namespace Tarnwick::Core::Runtime {

void RegisterTypes();

}  // namespace Tarnwick::Core::Runtime
