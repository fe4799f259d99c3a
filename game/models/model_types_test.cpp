#include "game/models/model_types.h"

#include <gtest/gtest.h>

#include "engine/core/type_registration_test_util.h"
#include "game/models/bonus_carousel_interface.h"
#include "game/models/game_events_interface.h"
#include "game/models/scene_manager_model_interface.h"

namespace Tarnwick::MVVM::Runtime {
namespace {

using ::Engine::TypeOf;

TEST(ModelTypes, RegistrationAloneMakesEveryDescribedTypeFindable) {
    ::Engine::Testing::ExpectRegistersAll(
        &RegisterModelTypes,
        {
            {"Tarnwick.MVVM.Runtime.BonusCarouselInterface", &TypeOf<BonusCarouselInterface>},
            {"Tarnwick.MVVM.Runtime.GameEventsInterface, Game.Scripts", &TypeOf<GameEventsInterface>},
            {"Tarnwick.MVVM.Runtime.SceneManagerModelInterface", &TypeOf<SceneManagerModelInterface>},
        },
        ::Engine::Testing::DescribedTypeNames("game/models"));
}

}  // namespace
}  // namespace Tarnwick::MVVM::Runtime
