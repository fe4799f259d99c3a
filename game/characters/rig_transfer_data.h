#pragma once
// RigTransferData: the list of bone names used when transferring a humanoid rig. Data only.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/config_asset.h"
#include "engine/core/type.h"

namespace Game::Scripts::Runtime::Characters {

class RigTransferData : public ::Engine::ConfigAsset {
    ENGINE_TYPE(RigTransferData, ::Engine::ConfigAsset, "Game.Scripts.Runtime.Characters.RigTransferData",
                "Game.Scripts")

public:
    void SetBones(std::vector<std::string> bones) { _bones = std::move(bones); }
    const std::vector<std::string>& GetBones() const { return _bones; }

private:
    std::vector<std::string> _bones;
};

}  // namespace Game::Scripts::Runtime::Characters
