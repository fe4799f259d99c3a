#pragma once
// Registration of every type this library describes (components, request records, enumerations,
// the shared-content member), so that content can name them from the start. Call once before loading.
namespace Tarnwick::Components::Runtime {

void RegisterTypes();

}  // namespace Tarnwick::Components::Runtime
