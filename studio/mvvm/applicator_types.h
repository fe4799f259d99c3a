#pragma once
// Registers the applicator, progress-bar and text-applicator types by name (called by the library's
// registration function).
namespace Tarnwick::MVVM::Runtime {

void RegisterApplicatorTypes();

}  // namespace Tarnwick::MVVM::Runtime
