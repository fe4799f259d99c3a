/*
 * Checks that RegisterModelTypes by itself makes the accessors findable by type name: three are
 * compared with their compile-time types, and the whole generated list is passed along by name.
 */
#include "game/models/model_types.h"

#include <gtest/gtest.h>

#include "engine/core/type_registration_test_util.h"
#include "game/models/bonus_carousel_interface.h"
#include "game/models/game_events_interface.h"
#include "game/models/scene_manager_model_interface.h"

namespace Tarnwick::MVVM::Runtime {
namespace {

using ::Engine::TypeOf;

// The generated accessors' type names (their code is in the build tree, not in the folder).
std::vector<std::string> GeneratedTypeNames() {
    std::vector<std::string> names;
    // className holds the bare class name, so GameEventsInterface becomes
    // Tarnwick.MVVM.Runtime.GameEventsInterface.
    for (const GeneratedAccessor& a : GeneratedAccessors())
        names.push_back(std::string("Tarnwick.MVVM.Runtime.") + a.className);
    return names;
}

// One of the three names carries the ", Game.Scripts" suffix, so lookup is tried both with and
// without it.
TEST(ModelTypes, RegistrationAloneMakesEveryDescribedTypeFindable) {
    ::Engine::Testing::ExpectRegistersAll(
        &RegisterModelTypes,
        {
            {"Tarnwick.MVVM.Runtime.BonusCarouselInterface", &TypeOf<BonusCarouselInterface>},
            {"Tarnwick.MVVM.Runtime.GameEventsInterface, Game.Scripts", &TypeOf<GameEventsInterface>},
            {"Tarnwick.MVVM.Runtime.SceneManagerModelInterface", &TypeOf<SceneManagerModelInterface>},
        },
        GeneratedTypeNames());
}

}  // namespace
}  // namespace Tarnwick::MVVM::Runtime
