/*
 * Gives the generic data-model collection of humanoid bones a concrete type with its own
 * registered name; storage and behaviour are inherited, and the class adds nothing of its own.
 */
#pragma once
// HumanBonesCollection: a data-model collection member of humanoid bones.
#include "engine/core/math/humanoid_bone.h"
#include "studio/mvvm/data_model_collection_property.h"

namespace Game::Scripts::Runtime::Characters {

class HumanBonesCollection final
    : public ::Tarnwick::MVVM::Runtime::DataModelCollectionProperty<::Engine::HumanoidBone> {
    ENGINE_TYPE_PLAIN(HumanBonesCollection,
                      ::Tarnwick::MVVM::Runtime::DataModelCollectionProperty<::Engine::HumanoidBone>,
                      "Game.Scripts.Runtime.Characters.HumanBonesCollection", "Game.Scripts")
};

}  // namespace Game::Scripts::Runtime::Characters
