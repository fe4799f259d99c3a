/*
 * Registers the scene-flow types with the engine, from the serialization binder and boss marker to
 * the fade screens and world graph buttons, so that content can name them.
 */
#include "game/scene-flow/scene_flow_types.h"

#include "game/scene-flow/boss_marker.h"
#include "game/scene-flow/screen_fades.h"
#include "game/scene-flow/sdk_fade_screens.h"
#include "game/scene-flow/serialization_binder.h"
#include "game/scene-flow/world_graph_buttons.h"

namespace Game::Scripts::Runtime {

// Nested types, such as the binder's conversion data and WorldGraphButtonBase::Type, are listed in
// their own right. A type newly described in this library needs an entry here too.
void RegisterSceneFlowTypes() {
    using Saving::SerializationBinder;
    ::Engine::RegisterTypesOf<SerializationBinder, SerializationBinder::AssemblyConversion,
                              SerializationBinder::RenamingData, SerializationBinder::CustomBinder,
                              SceneHandles::BossMarker>();
    ::Engine::RegisterTypesOf<TransitionProfile, ScreenTransitionAnimator, FadeScreen,
                              TransitionFadeScreen>();
    ::Engine::RegisterTypesOf<AdFadeScreen, PrivacyPolicyFadeScreen>();
    ::Engine::RegisterTypesOf<WorldGraphButtonBase::Type, WorldGraphButtonBase, WorldGraphEventInvokeButton,
                              WorldGraphEventWithTransitionInvokeButton, WorldGraphWithTransition,
                              WorldsManager>();
}

}  // namespace Game::Scripts::Runtime
