#pragma once
// Registers the binding side of the library by name: value providers, component references and their
// link, the binder and the event components, with the closed generics content uses.
namespace Tarnwick::MVVM::Runtime {

void RegisterBindingTypes();

}  // namespace Tarnwick::MVVM::Runtime
