#pragma once
// KeyDropPoint: where a key may drop (a killed character, a broken cage). Each try reads its remote
// parameters; a negative start level switches drops off. A drop adds one to the level's keys.
// Malformed parameters log an error and leave drops off.
#include <optional>
#include <string>

#include "engine/core/script_behaviour.h"
#include "engine/core/type.h"
#include "game/integrations/remote_params.h"
#include "studio/mvvm/value_provider.h"

namespace Game::Scripts::Runtime::Level {

class KeyDropPoint : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(KeyDropPoint, ::Engine::ScriptBehaviour, "Game.Scripts.Runtime.Meta.KeyDropPoint",
                "Game.Scripts")

public:
    bool TryDrop(::Engine::Vector3 atPosition);
    bool TryDrop();
    void Drop();
    const Integrations::AdFeatureParams& Params() const { return _params; }

    void set_DropRate(::Tarnwick::MVVM::Runtime::ValueProvider<float> v) { _dropRate = std::move(v); }
    void set_LevelKeys(::Tarnwick::MVVM::Runtime::ValueProvider<int> v) { _levelKeys = std::move(v); }
    void set_RawParams(::Tarnwick::MVVM::Runtime::ValueProvider<std::optional<std::string>> v) {
        _rawParams = std::move(v);
    }

private:
    ::Tarnwick::MVVM::Runtime::ValueProvider<float> _dropRate{1.0f};
    ::Tarnwick::MVVM::Runtime::ValueProvider<int> _levelKeys{0};
    ::Tarnwick::MVVM::Runtime::ValueProvider<std::optional<std::string>> _rawParams{
        std::optional<std::string>("1;-1;0")};
    Integrations::AdFeatureParams _params;
};

}  // namespace Game::Scripts::Runtime::Level
