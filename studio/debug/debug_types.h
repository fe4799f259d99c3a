#pragma once
// Registration of every type the debug panel library describes. Call once before loading content.
namespace Tarnwick::Core::Runtime::Debugging {

void RegisterTypes();

}  // namespace Tarnwick::Core::Runtime::Debugging
