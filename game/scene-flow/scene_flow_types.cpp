#include "game/scene-flow/scene_flow_types.h"

#include "game/scene-flow/boss_marker.h"
#include "game/scene-flow/serialization_binder.h"

namespace Game::Scripts::Runtime {

void RegisterSceneFlowTypes() {
    using Saving::SerializationBinder;
    ::Engine::RegisterTypesOf<SerializationBinder, SerializationBinder::AssemblyConversion,
                              SerializationBinder::RenamingData, SerializationBinder::CustomBinder,
                              SceneHandles::BossMarker>();
}

}  // namespace Game::Scripts::Runtime
