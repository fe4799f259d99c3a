/*
 * Checks that calling RegisterTypes is enough for the library's types to be found by name.
 */
#include "studio/components/components_types.h"

#include <gtest/gtest.h>

#include "engine/core/type_registration_test_util.h"
#include "studio/components/menu.h"
#include "studio/components/shared_content_element_property.h"
#include "studio/components/shared_content_request.h"
#include "studio/components/world_ui.h"

namespace Tarnwick::Components::Runtime {
namespace {

using ::Engine::TypeOf;
namespace Shared = ::Tarnwick::SharedContents::Runtime;

// The pairs sample a component, two nested enumerations (joined with +) and a name that carries
// its assembly after a comma. TypeOf is passed by address, so building the table calls none of
// these functions and touches no type before the helper takes over.
TEST(ComponentsTypes, RegistrationAloneMakesEveryDescribedTypeFindable) {
    ::Engine::Testing::ExpectRegistersAll(
        &RegisterTypes,
        {
            {"Tarnwick.Components.Runtime.Menu", &TypeOf<Menu>},
            {"Tarnwick.Components.Runtime.WorldUI+Mode", &TypeOf<WorldUI::Mode>},
            {"Tarnwick.SharedContents.Runtime.SharedContentElementProperty, Tarnwick.SharedContents.Runtime",
             &TypeOf<Shared::SharedContentElementProperty>},
            {"Tarnwick.SharedContents.Runtime.SharedContentRequest+RequestType",
             &TypeOf<Shared::SharedContentRequest::RequestType>},
        },
        ::Engine::Testing::DescribedTypeNames("studio/components"));
}

}  // namespace
}  // namespace Tarnwick::Components::Runtime
