#pragma once
// ApplicatorManipulator<T>: what an applicator does each time it is enabled, picked by the designer
// as an inline value of a concrete kind.
#include "engine/core/type.h"

namespace Tarnwick::MVVM::Runtime {

template <class T>
class ApplicatorManipulator {
    ENGINE_GENERIC_RECORD(ApplicatorManipulator, void, "Tarnwick.MVVM.Runtime.ApplicatorManipulator`1",
                          "Tarnwick.MVVM.Runtime", T)

    virtual ~ApplicatorManipulator() = default;
    virtual void Execute(T& applicator) = 0;
};

template <class T>
void ApplicatorManipulator<T>::Describe(::Engine::TypeBuilder<ApplicatorManipulator<T>>&) {}

}  // namespace Tarnwick::MVVM::Runtime
