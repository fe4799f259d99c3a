#pragma once
// Registers the library's member, model and record types by name, so content can name them.
namespace Tarnwick::MVVM::Runtime {

struct MVVMTypes {
    static void Register();
};

}  // namespace Tarnwick::MVVM::Runtime
