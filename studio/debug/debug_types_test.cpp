/*
 * Checks that calling RegisterTypes is enough to make the library's types findable by name.
 */
#include "studio/debug/debug_types.h"

#include <gtest/gtest.h>

#include "engine/core/type_registration_test_util.h"
#include "studio/debug/debug_panel.h"

namespace Tarnwick::Core::Runtime::Debugging {
namespace {

using ::Engine::TypeOf;

// The function is passed as a pointer for the helper to run. Two names are also paired with their
// TypeOf accessors.
TEST(DebugTypes, RegistrationAloneMakesEveryDescribedTypeFindable) {
    ::Engine::Testing::ExpectRegistersAll(
        &RegisterTypes,
        {
            {"Tarnwick.Core.Runtime.Debugging.DebugPanel", &TypeOf<DebugPanel>},
            {"Tarnwick.Core.Runtime.Debugging.SafeAreaZone", &TypeOf<SafeAreaZone>},
        },
        ::Engine::Testing::DescribedTypeNames("studio/debug"));
}

}  // namespace
}  // namespace Tarnwick::Core::Runtime::Debugging
