#include "studio/mvvm/data_model_property.h"

namespace Tarnwick::MVVM::Runtime {

void DataModelProperty<void>::Describe(::Engine::TypeBuilder<DataModelProperty<void>>&) {}

}  // namespace Tarnwick::MVVM::Runtime
