/*
 * Hands the component library's types to the engine's registry through one function. The calls are
 * grouped by topic: shared contents, menus, screen and world adjusters, particles, parameters and
 * colliders, the singleton, and the gradient. Two namespaces besides this one contribute types,
 * which is why some names are written with a prefix.
 */
#include "studio/components/components_types.h"

#include "studio/components/collider_filler.h"
#include "studio/components/framerate_adjuster.h"
#include "studio/components/linear_gradient_tweaker.h"
#include "studio/components/menu.h"
#include "studio/components/menu_group.h"
#include "studio/components/modular_singleton.h"
#include "studio/components/multi_touch_adjuster.h"
#include "studio/components/particles_target_follow.h"
#include "studio/components/pool_fields_holder.h"
#include "studio/components/safe_area_fitter.h"
#include "studio/components/set_parameter.h"
#include "studio/components/shared_content_element.h"
#include "studio/components/shared_content_element_property.h"
#include "studio/components/shared_content_request.h"
#include "studio/components/shared_content_requester.h"
#include "studio/components/world_ui.h"

namespace Tarnwick::Components::Runtime {
// Nested enumerations such as WorldUI::Mode are listed beside their class, because naming the
// class does not name them. A new type needs its header included above and an entry in one of
// these lists; the registration test compares against the type names described under
// studio/components.
void RegisterTypes() {
    namespace Shared = ::Tarnwick::SharedContents::Runtime;

    ::Engine::RegisterTypesOf<Shared::SharedContentElement, Shared::SharedContentElementProperty,
                              Shared::SharedContentRequest, Shared::SharedContentRequest::RequestType,
                              Shared::GenericSharedContentRequest, Shared::StatableSharedContentRequest,
                              Shared::SharedContentRequester>();
    ::Engine::RegisterTypesOf<MenuType, Menu, MenuGroup>();
    ::Engine::RegisterTypesOf<SafeAreaFitter, WorldUI, WorldUI::Mode, FramerateAdjuster,
                              MultiTouchAdjuster>();
    ::Engine::RegisterTypesOf<ParticlesTargetFollow, ParticlesTargetFollow::OverrideType>();
    ::Engine::RegisterTypesOf<SetParameter, SetParameter::SetContext, ColliderFiller,
                              ColliderFiller::DrawType, PoolFieldsTest>();
    ::Engine::RegisterTypesOf<ModularSingleton>();
    ::Engine::RegisterTypesOf<::Tarnwick::UIGradient::Runtime::GradientProperties,
                              ::Tarnwick::UIGradient::Runtime::LinearGradientTweaker>();
}

}  // namespace Tarnwick::Components::Runtime
