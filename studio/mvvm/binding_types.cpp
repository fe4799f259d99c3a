/*
 * Registers the binding types in groups: provider basics, the closed provider and property
 * templates, component references, the binder and the event types. A helper expands a single list
 * of value types into both templates, which keeps the two sets in step.
 */
#include "studio/mvvm/binding_types.h"

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/math/color.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"
#include "engine/core/transform.h"
#include "studio/mvvm/component_reference.h"
#include "studio/mvvm/component_reference_link.h"
#include "studio/mvvm/data_model_binder.h"
#include "studio/mvvm/events_hub.h"
#include "studio/mvvm/idata_model_bindable.h"
#include "studio/mvvm/mvvm_event_invoke_button.h"
#include "studio/mvvm/value_provider.h"

namespace Tarnwick::MVVM::Runtime {

namespace {
// A provider and the property reference it holds.
template <class... T>
void TouchProviders() {
    ::Engine::RegisterTypesOf<ValueProvider<T>..., Property<T>...>();
}
}  // namespace

void RegisterBindingTypes() {
    ::Engine::RegisterTypesOf<IValueProvider, ValueProviderMode, ComponentReferenceType,
                              ::Tarnwick::Core::Runtime::ComponentReferenceLink>();
    // Each type listed yields two registrations, so float gives ValueProvider<float> and
    // Property<float>, and the nine types here give eighteen. A new value type is added once, in
    // this list, and gets both.
    TouchProviders<float, std::int32_t, bool, std::optional<std::string>, double, std::int64_t,
                   ::Engine::Vector2, ::Engine::Vector3, ::Engine::Color>();
    ::Engine::RegisterTypesOf<ComponentReference<::Engine::Component>,
                              ComponentReference<::Engine::Transform>>();
    ::Engine::RegisterTypesOf<IDataModelBindable, DataModelBinder>();
    ::Engine::RegisterTypesOf<EventsHub, EventsHub::Entry, MVVMEventInvokeButton>();
}

}  // namespace Tarnwick::MVVM::Runtime
