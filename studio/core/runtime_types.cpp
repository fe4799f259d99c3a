#include "studio/core/runtime_types.h"

#include "studio/core/delayed_call.h"
#include "studio/core/dynamic_service_locator.h"
#include "studio/core/guid_field.h"
#include "studio/core/imodule.h"
#include "studio/core/interface_wrapper.h"
#include "studio/core/pointer_input.h"
#include "studio/core/project_settings_asset.h"
#include "studio/core/random_weighted_picker.h"
#include "studio/core/serializable_reference_picker.h"
#include "studio/core/serializable_type.h"
#include "studio/core/service_locator.h"
#include "studio/core/service_locator_callbacks.h"
#include "studio/core/service_locator_interface.h"
#include "studio/core/service_scope.h"
#include "studio/core/service_scope_runtime.h"
#include "studio/core/stat.h"
#include "studio/core/stat_modifier.h"
#include "studio/core/static_player_loop.h"
#include "studio/core/sub_system.h"
#include "studio/core/sub_systems_initializer.h"
#include "studio/core/sub_systems_project_settings.h"
#include "studio/core/sub_systems_updater.h"

namespace Tarnwick::Core::Runtime {
void RegisterTypes() {
    namespace Common = ::Tarnwick::Common::Runtime;
    namespace Locator = ServiceLocatorPattern;
    namespace Loop = ::Dovecrest::Core::Runtime;

    ::Engine::RegisterTypesOf<SerializableType, GUIDField>();
    ::Engine::RegisterTypesOf<Locator::IServiceLocator, Locator::IUnregisterableServiceLocator,
                              Locator::IServiceLocatorCallbacks, Locator::IServiceScope,
                              Locator::ServiceLocator, Locator::DynamicServiceLocator,
                              Locator::RuntimeServiceScopeBase>();
    ::Engine::RegisterTypesOf<Common::Stat, Common::StatModifier, Common::StatModifier::Type,
                              Common::InterfaceWrapper<void>, Common::SerializableReferencePicker<void>,
                              Common::IModule<void>, Common::IRandomWeighted, Common::DelayedCall::Engine,
                              Common::Input::Engine>();
    ::Engine::RegisterTypesOf<Common::SubSystem, Common::SubSystemsProjectSettings,
                              Common::SubSystemsInitializer::IUpdater,
                              Common::SubSystemsInitializer::Updater>();
    ::Engine::RegisterTypesOf<::Tarnwick::ProjectSettings::Runtime::ProjectSettingsAsset<void>>();
    ::Engine::RegisterTypesOf<Loop::StaticPlayerLoop::RunBeforeUpdate, Loop::StaticPlayerLoop::RunAfterUpdate,
                              Loop::StaticPlayerLoop::RunBeforePhysicsUpdate,
                              Loop::StaticPlayerLoop::RunAfterPhysicsUpdate>();
}

}  // namespace Tarnwick::Core::Runtime
